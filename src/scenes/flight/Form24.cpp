#include "scenes/flight/Form24.h"

#include "frame/Lose.h"
#include "frame/SceneSteps.h"
#include "frame/Steps.h"
#include "scenes/flight/Attendant.h"

Form24::Form24() : ui::Window(kName, "", {1545, 765, 7005, 5190}) {
    hasIcon = true;
    Image2.Visible = false;

    Image1.onClick = [] {
        VerbTest({.look = Say("You are in the airplane corridor."),
                  .hand = Say("What do you want to touch?"),
                  .talk = Say("You can't talk to the Airplane.")});
    };
    Image2.onClick = [] { ClickPassingAttendant(); };
    Image3.onClick = [] {
        VerbTest({.look = Say("It is the doornob to the bathroom.  There is a keyhole, but it's only for "
                              "emergencies."),
                  .hand = Say("Go go in the bathroom, go South."),
                  .talk = Say("You can't talk to the Airplane."),
                  .items = {{"Lockpick Set", [] {
                                 if (GameState.FlightStage == 7) {
                                     lockBathroomDoor();
                                 } else {
                                     Say("There's no point in that.")();
                                 }
                             }}}});
    };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form24::Load() {
    SceneEnter(Facing::East, {.south = true, .east = true}, 24);
    // She stands here, except just after the murder, when the player comes out
    // of the bathroom alone; either way she moves on to the cabin front, the
    // aisle or the seat.
    if (WalkAttendant({.here = 4, .next = {1, 2, 3}, .seedsOnEveryEntry = true}) && GameState.FlightStage != 6) {
        Image2.Visible = true;
    }

    if (GameState.JacketBloody == 1) {
        ShowStory("What's Happening",
                  "You step out of the bathroom right into a flight attendent.  She sees your bloody jacket and "
                  "looks at you strangely.  She opens the bathroom door and screams after seeing the body of Thomas "
                  "Marsk.  People run and restrain you.");
        GoLose();
    } else if (GameState.FlightStage == 6) {
        // The first way out of the bathroom after the murder.
        GameState.FlightStage = 7;
        Narrate("You leave the bathroom.  The door shuts behind you, but does not lock.");
        ShowControlWindow();
    }
}

// Locked from outside, the door shows "engaged" and nobody looks in.
void Form24::lockBathroomDoor() {
    ShowStory("What's Happening",
              "    You pick the lock the opposite way and lock the door.  The little sign pops up on it that says "
              "'engaged.'");
    GameState.FlightStage = 8;
    Narrate("");
}
