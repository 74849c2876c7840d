#include "scenes/flight/Form26.h"

#include "frame/SceneSteps.h"
#include "frame/Steps.h"

Form26::Form26() : ui::Window(kName, "", {1365, 855, 6975, 5220}) {
    hasIcon = true;
    picture = {"Form26", 468, 352};

    onClick = [] {
        VerbTest({.look = Say("You are standing in front of a house in London."),
                  .hand = Say("What do you want to touch?"),
                  .talk = Say("You can't talk to the house."),
                  .items = {{"Lockpick Set", [] { pickLock(); }}}});
    };
}

void Form26::Load() { SceneEnter(Facing::North, {}, 26); }

// Into the living room; its Load clears the narration line. The lockpick set
// stays in the inventory.
void Form26::pickLock() {
    ShowStory("What's Happening", "You pick the lock.");
    ChangeScene(kName, "Form27");
}
