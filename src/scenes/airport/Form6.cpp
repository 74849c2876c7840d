#include "scenes/airport/Form6.h"

#include "frame/SceneSteps.h"
#include "scenes/airport/Form5.h"

Form6::Form6() : ui::Window(kName, "", {1785, 735, 5595, 4620}) {
    picture = {"Form6", 382, 310};

    // The board answers without bringing the Control window forward.
    onClick = [] {
        VerbTest({.look = Tell("You are looking at the flight board."),
                  .hand = Tell("Hmm...it feels like a flight board...how strange."),
                  .talk = Tell("You don't really want to talk to the flight board, do you?"),
                  .refusal = kNoSorry});
    };
    Command1.onClick = [] { ChangeScene(kName, Form5::kName); };
}

// A room of its own with no way out but Close: the facing arrow and the verb
// label stay as they were.
void Form6::Load() {
    SetExits({});
    GameState.CurRoom = 6;
}
