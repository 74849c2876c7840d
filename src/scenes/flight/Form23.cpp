#include "scenes/flight/Form23.h"

#include "frame/SceneSteps.h"
#include "frame/Sound.h"
#include "frame/Steps.h"
#include "scenes/flight/Attendant.h"

Form23::Form23() : ui::Window(kName, "", {1560, 540, 6690, 5115}) {
    // The window keeps its close box, which leaves the seat as "Leave Seat"
    // does: closed without it, no scene would be left to walk on from.
    controlBox = true;
    picture = {"icon", 32, 32};
    Image4.Visible = false;
    Image2.Visible = false;

    Image1.onClick = [] {
        VerbTest({.look = Say("You are in your seat."),
                  .hand = Say("What do you want to touch?"),
                  .talk = Say("You can't talk to the Airplane.")});
    };
    Image2.onClick = [] { ClickPassingAttendant(); };
    Image3.onClick = [] {
        VerbTest({.look = [] { lookAtWatcher(); },
                  .hand = Say("There's no reason to touch him."),
                  .talk = Say("You can't think of a reason to speak to him.")});
    };
    Image4.onClick = [] {
        VerbTest({.look = Say("There is a flight attendant pushing a cart down the aisle.  The man across from you "
                              "is still staring down the aisle."),
                  .hand = Say("You can't do that."),
                  .talk = [] {
                      ShowStory("What's Happening",
                                "'Can I have an alcoholic beverage?' you ask. 'Sure,' she says. 'Here you go.'");
                  }});
    };
    Timer1.onTimer = [this] { attendantMovesOn(); };
    Command1.onClick = [this] { leaveSeat(); };
    onClose = [this] { leaveSeat(); };
    Command2.onClick = [] { ShowControlWindow(); };
}

void Form23::Load() {
    SceneEnter(Facing::South, {}, 23);
    // The attendant at the seat goes on to the door, the corridor or the aisle.
    if (WalkAttendant({.here = 3, .next = {1, 4, 2}, .seedsOnEveryEntry = false})) Image2.Visible = true;
    // The first sit-down: the take-off.
    if (GameState.FlightStage == 1) {
        ShowStory("What's Happening",
                  Lines({"    'Please sit down and fasten your seatbelt,' the flight attendant says. 'We'll be taking "
                         "off shortly.'",
                         "     The plane takes off.  The man across the aisle from you seems to spend the whole time "
                         "staring at a head down the aisle."}));
        GameState.AttendantPos = 4;
        GameState.FlightStage = 2;
        Image2.Visible = false;
    }
    // After the talk with Corvantis the two men go to the bathroom. A sound
    // that cannot be played leaves everything as it was, to try again.
    if (GameState.FlightStage == 4) {
        if (!PlayGameSound("sound5.wav", false, SoundGuard::ErrorBox)) return;
        ShowStory("What's Happening",
                  "    You sit down.  After a minute or two Corvantis walks past you and heads for the bathroom.  The "
                  "man sitting across the aisle from you gets up and follows.  You look down the aisle just in time "
                  "to see the man who was sitting across from you pull something long out of his pocket and go into "
                  "the bathroom.  It's probably a gun with a silencer.");
        Image3.Visible = false;
        GameState.FlightStage = 5;
    }
    // The drink scene: the cart stands by the seat until the timer moves it on.
    if (GameState.Trolley == 2) {
        Image3.Visible = false;
        Image2.Visible = false;
        Image4.Visible = true;
        ShowStory("What's Happening", Lines({"     'What would you like to drink?' says the flight attendant.",
                                             "     'Uh, nothing, thanks,' you say."}));
        Timer1.setEnabled(true);
    }
    if (GameState.FlightStage > 4) Image3.Visible = false;
}

void Form23::attendantMovesOn() {
    Image4.Visible = false;
    Image3.Visible = true;
    Timer1.setEnabled(false);
    ShowStory("What's Happening", "The flight attendant moves on in the aisle.");
    GameState.Trolley = 0;
}

// Leaving the seat: the drinks announcement when it is due, a refusal while
// the cart blocks the aisle, else back to the aisle.
void Form23::leaveSeat() {
    if (GameState.TrolleyCall == 1) {
        GameState.TrolleyCall = 2;
        GameState.Trolley = 1;
        ShowStory("What's Happening",
                  "     Suddenly the loudspeaker comes on.  First in Turkish, then in English, it says: 'Shortly we "
                  "will be serving drinks and little packets of peanuts from a trolley coming down the aisle. Please "
                  "remember that the trolley will completely block the aisle as the drinks and little packets of "
                  "peanuts are being served, and you will not be able to move around the plane.  Thank you.'");
    }
    if (GameState.Trolley == 2) {
        ShowStory("What's Happening", "The drink cart is blocking the aisle and you can't get out right now.");
        return;
    }
    ui::App& app = ui::app();
    app.unload(kName);
    app.show("Form22");
}

// The man across the aisle; a look at him makes the drinks announcement due.
void Form23::lookAtWatcher() {
    if (GameState.SeenTalking == 1) {
        Say("It 's a man sitting in the seat across from you.  He seems to be staring at a person sitting in a seat "
            "down the aisle.  He also glances at you now and again as well.")();
    } else {
        Say("It's a man sitting in the seat across from you.  He seems to be staring at a person sitting in a seat "
            "down the aisle.")();
    }
    if (GameState.TrolleyCall == 0) GameState.TrolleyCall = 1;
}
