/*
 * Runs the hallway scene at gate 3 and moves the mission from stage 1 to stage 2 with a
 * loudspeaker call. Clicks on the hallway and the gate's entry steps go through helpers that
 * Form11 uses too, so a change to those helpers reaches both scenes.
 */
#include "scenes/airport/Form10.h"

#include "frame/SceneSteps.h"
#include "frame/Steps.h"
#include "scenes/airport/GateEntrance.h"

Form10::Form10() : ui::Window(kName, "", {165, 570, 9345, 6375}) {
    hasIcon = true;

    Image1.onClick = [] {
        VerbTest({.look = Say("It's another person in the hallway."),
                  .hand = Say("You can't touch her."),
                  .talk = Say("There's nothing for you to say to her."),
                  .items = {{"Gun", Say("Why on earth do you want to shoot her!?")}}});
    };
    Image2.onClick = [] {
        ClickGateHallway("You are standing in the gates hallway, looking at the entrance to gate 3.");
    };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form10::Load() {
    EnterGateEntrance();
    CountHallwayVisit(GameState.Gate3Visits, Image1);
    // On the way back from gate 4 with the briefcase: the page that leads to the red phone.
    if (GameState.MissionStage == 1) {
        const std::string& name = GameState.PlayerName;
        ShowStory("What's Happening", "A voice over the loudspeaker all of a sudden says in a Turkish accent, '" +
                                          name + " has an important call.  Would " + name +
                                          " pick up a red courtesy phone as soon as possible.  Would " + name +
                                          " pick up a red courtesy phone please.'");
        // Moving on to 2 keeps the call from being repeated at the next Load. It also opens the
        // next step: the red phone in Form3 takes the call only at stage 2.
        GameState.MissionStage = 2;
    }
    GameState.CurRoom = 10;
}
