#include "scenes/flight/Form22.h"

#include "frame/Lose.h"
#include "frame/SceneSteps.h"
#include "frame/Steps.h"
#include "scenes/flight/Attendant.h"

Form22::Form22() : ui::Window(kName, "", {1305, 495, 7020, 5010}) {
    hasIcon = true;
    Image3.Visible = false;
    Image2.Visible = false;

    Image1.onClick = [] {
        VerbTest({.look = Say("You are inside the airplane."),
                  .hand = Say("What exactly do you want to touch?"),
                  .talk = Say("There's no point in that.")});
    };
    Image2.onClick = [] { ClickPassingAttendant(); };
    Image3.onClick = [] {
        VerbTest({.look = Say("It's the drink cart coming down the aisle."),
                  .hand = Say("You can't touch it from here."),
                  .talk = Say("You can't.")});
    };
    Command1.onClick = [] { sitDown(); };
    Command2.onClick = [] { ShowControlWindow(); };
}

void Form22::Load() {
    SceneEnter(Facing::West, {.west = true, .east = true}, 22);
    // The attendant passing through goes on to the door, the corridor or the seat.
    if (WalkAttendant({.here = 2, .next = {1, 4, 3}, .seedsOnEveryEntry = true})) Image2.Visible = true;
    // Right after the announcement the cart comes down the aisle; from now on
    // it stands at the front and at the seat instead.
    if (GameState.Trolley == 1) {
        Image3.Visible = true;
        Image2.Visible = false;
        GameState.Trolley = 2;
    }
    // The bathroom was left unlocked: someone finds the body.
    if (GameState.FlightStage == 7) {
        GameState.FlightStage = 8;
        ShowStory("What's Happening",
                  "Another passenger walks towards the bathroom, opens the door, and screams.  People rush to the "
                  "scene and find the body of Thomas Marsk.  Another passenger saw you coming out of the bathroom, "
                  "and you are restrained.");
        GoLose();
    }
}

void Form22::sitDown() {
    // The first sit-down: the attendant comes to the seat for the take-off.
    if (GameState.FlightStage == 0) {
        GameState.FlightStage = 1;
        GameState.AttendantPos = 3;
    }
    if (GameState.FlightStage == 8) {
        land();
        return;
    }
    ui::App& app = ui::app();
    app.unload(kName);
    app.show("Form23");
}

// The bathroom door is locked: the plane lands, Corvantis gets away first, and
// a London taxi waits. The Control window stays as it was.
void Form22::land() {
    ui::App& app = ui::app();
    app.unload(kName);
    ShowStory("What's Happening",
              "    You sit down and a message comes over the loudspeaker: 'We will be landing in London in fifteen "
              "minutes.  Please buckle your seatbelts and return all chairs to their upright position.'");
    ShowStory("What's Happening",
              "    The plane lands and you try to get to the front so you can follow Dravik Corvantis.  However, "
              "since he was at the front of the plane and you were in the middle, he managed to get out and leave "
              "before you.  He isn't at the luggage pick-up belt either.  You get you baggage and hail a taxi.");
    GameState.TaxiDest = 3;
    app.show("Form14");
}
