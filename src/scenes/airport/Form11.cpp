/*
 * Runs the hallway scene at gate 4, where a traveller stands on the first visit only.
 */
#include "scenes/airport/Form11.h"

#include "frame/SceneSteps.h"
#include "scenes/airport/GateEntrance.h"

Form11::Form11() : ui::Window(kName, "", {135, 825, 9345, 6135}) {
    hasIcon = true;

    Image1.onClick = [] {
        ClickGateHallway("You are standing in the gates hallway, looking at the entrance to gate 4.");
    };
    Image2.onClick = [] {
        VerbTest({.look = Say("It's another traveler.  This is an airport, you know."),
                  .hand = Say("You can't touch her."),
                  .talk = Say("There's nothing to say to her.")});
    };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form11::Load() {
    EnterGateEntrance();
    // The traveller is there on the first visit only.
    if (GameState.Gate4Visited == 1) Image2.Visible = false;
    // The flag is set after the test above: set earlier, it would hide the traveller on the first
    // visit already. The first Load finds 0 and leaves 1; the second finds 1 and hides her.
    if (GameState.Gate4Visited == 0) GameState.Gate4Visited = 1;
    GameState.CurRoom = 11;
}
