/*
 * Runs the gates hallway looking West. Clicks are answered through VerbTest, and Look at the
 * flight board can lead to the close-up in Form6, whose Close button changes back to this window.
 * Load tests HallVisited before raising it, which keeps the passers-by in place for the first
 * visit.
 */
#include "scenes/airport/Form5.h"

#include "frame/SceneSteps.h"
#include "scenes/airport/Form6.h"

Form5::Form5() : ui::Window(kName, "", {120, 480, 9390, 6165}) {
    border = ui::Border::FixedSingle;

    Image1.onClick = [] {
        VerbTest({.look = Say("You are standing in the gates hallway."),
                  .hand = Say("What do you want to touch?"),
                  .talk = Say("You don't really want to talk to the airport.")});
    };
    Image2.onClick = [] {
        VerbTest({.look =
                      [] {
                          if (GameState.MissionStage == 0) {
                              // Until the briefcase is collected the board is worth a close look; the verb
                              // stays chosen, so the close-up answers the next click.
                              ChangeScene(kName, Form6::kName);
                          } else {
                              Say("It's the flight board.")();
                          }
                      },
                  .hand = Say("It feels like...a sign."),
                  .talk = Say("You don't really want to talk to the sign, do you?")});
    };
    Image3.onClick = [] {
        VerbTest({.look = Say("It's a person in a hurry."),
                  .hand = Say("You don't touch him, after all."),
                  .talk = Say("He's in too much of a hurry.")});
    };
    Image4.onClick = [] {
        VerbTest({.look = Say("It's just another person in the hallway."),
                  .hand = Say("There's no reason to touch her."),
                  .talk = Say("There's nothing to say to her.")});
    };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form5::Load() {
    SceneEnter(Facing::West, {.west = true, .east = true}, std::nullopt);
    // The passers-by are there on the first visit only.
    if (GameState.HallVisited == 1) {
        Image3.Visible = false;
        Image4.Visible = false;
    }
    // Has to follow the test above: raised earlier, the flag would hide both passers-by on the
    // very first visit. Any value other than 0 is kept.
    if (GameState.HallVisited == 0) GameState.HallVisited = 1;
    // SceneEnter got no room number, so it is set here, as the last step.
    GameState.CurRoom = 5;
}
