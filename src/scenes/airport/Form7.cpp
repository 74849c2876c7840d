/*
 * Runs the gate 1 entrance on the shared gate helpers, adding its own picture, Look text, Control
 * button and room number, set after EnterGateEntrance.
 */
#include "scenes/airport/Form7.h"

#include "frame/SceneSteps.h"
#include "scenes/airport/GateEntrance.h"

Form7::Form7() : ui::Window(kName, "", {210, 585, 9285, 6180}) {
    picture = {"Form7", 625, 426};

    onClick = [] {
        ClickGateHallway(
            "You are standing in the gates hallway, looking at the entrance to gate 1.  ('Kapi' means 'gate,' you "
            "know.)");
    };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form7::Load() {
    EnterGateEntrance();
    GameState.CurRoom = 7;
}
