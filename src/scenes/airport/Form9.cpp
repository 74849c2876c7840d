/*
 * Runs the gate 2 entrance on the shared gate helpers and adds a passer-by and an intercom page.
 * Both depend on Gate2Visits, which Form4 also reads to decide whether the man in the lobby is
 * still about.
 */
#include "scenes/airport/Form9.h"

#include "frame/SceneSteps.h"
#include "frame/Steps.h"
#include "scenes/airport/GateEntrance.h"

Form9::Form9() : ui::Window(kName, "", {195, 525, 9315, 6300}) {
    controlBox = true;

    Image1.onClick = [] {
        VerbTest({.look = Say("It's just someone else wandering the halls of the airport.  This is a public place, "
                              "you know."),
                  .hand = Say("You can't touch him."),
                  .talk = Say("There's nothing to say to him.")});
    };
    Image2.onClick = [] {
        ClickGateHallway("You are standing in the gates hallway, looking at the entrance to gate 2.");
    };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form9::Load() {
    EnterGateEntrance();
    // Must be read before the count below turns 0 into 1; tested afterwards, the first visit would
    // never be noticed and the page never shown.
    const bool firstVisit = GameState.Gate2Visits == 0;
    CountHallwayVisit(GameState.Gate2Visits, Image1);
    if (firstVisit) {
        PageText =
            "Suddenly a voice over the intercom says, 'Veut Monsieur Dravik Corvantis va á la bereau d'affaires, "
            "s'il vous plait [Would Mr. Dravik Corvantis go to the desk of business, please].' You notice the man "
            "who was standing in the lobby behind you.  He turns and walks away in the opposite direction.";
        ShowStory("What's Happening", PageText);
    }
    GameState.CurRoom = 9;
}
