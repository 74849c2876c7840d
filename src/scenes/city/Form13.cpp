#include "scenes/city/Form13.h"

#include "frame/SceneSteps.h"

Form13::Form13() : ui::Window(kName, "", {195, 600, 9255, 5625}) {
    hasIcon = true;

    Image1.onClick = [] {
        VerbTest({.look = Say("You are in your office."),
                  .hand = Say("What do you want to touch?"),
                  .talk = Say("You don't really want to talk to your office, do you?")});
    };
    // Hand on the computer sits down at the terminal; the terminal's Load
    // clears the narration line.
    Image2.onClick = [] {
        VerbTest({.look = Say("It's your computer."),
                  .hand = [] { ChangeScene(kName, "Form15"); },
                  .talk = Say("You can't talk to your computer.")});
    };
    Image3.onClick = [] {
        VerbTest({.look = Say("It's your telephone."),
                  .hand = Tell("There's no one to call."),
                  .talk = Say("You can't talk to your telephone.")});
    };
    Command1.onClick = [] { ShowControlWindow(); };
}

// Facing North, with the only way out to the South.
void Form13::Load() { SceneEnter(Facing::North, {.south = true}, 13); }
