/*
 * Runs the gates hallway with the red phone and carries the mission from stage 2 to stage 5.
 * Taking the call sets stage 3, at which Load shows the substitute contact; talking to him gives
 * the briefcase away and passes on stage 4. The timer handler then plays his departure picture by
 * picture and sets stage 5 at its end. GameState.MissionStage links these steps, and WalkStep
 * holds the place within the walk.
 */
#include "scenes/airport/Form3.h"

#include "frame/Con.h"
#include "frame/Conv.h"
#include "frame/Inven.h"
#include "frame/SceneSteps.h"

Form3::Form3() : ui::Window(kName, "6", {225, 510, 9285, 6075}) {
    // Image2 is the waiting contact, and Image3, Image5 and Image6 are the pictures of him walking
    // off. All start hidden, and Load or walkAwayStep shows them when their turn comes.
    for (ui::Image* i : {&Image6, &Image5, &Image3, &Image2}) i->Visible = false;

    Image1.onClick = [] {
        VerbTest({.look = Say("You are in the gates hallway, facing East."),
                  .hand = Say("What do you want to touch?"),
                  .talk = Say("You can't talk to the room.")});
    };
    // The phone and the contact bring the Control window forward whatever the
    // caption was, refusals and an empty caption included.
    Image4.onClick = [this] {
        // The stage is checked when the hand is used on the phone. takeCall moves it from 2 to 3,
        // so a second try gets the plain refusal.
        Verdict v = VerbTest({.look = Say("It is a red courtesy phone."),
                              .hand =
                                  [this] {
                                      if (GameState.MissionStage == 2) {
                                          takeCall();
                                      } else {
                                          Say("There's no reason for you to talk on it.")();
                                      }
                                  },
                              .talk = Say("You decide not to talk to the phone.")});
        // An answered click is left alone, because its action decides what comes to the front;
        // takeCall, for one, shows the Control window itself before the conversation opens.
        if (v != Verdict::Answered) ShowControlWindow();
    };
    Image2.onClick = [this] {
        // Offering the briefcase directly gets only a hint. The handover runs from the talk verb,
        // so the code words always come first.
        Verdict v = VerbTest(
            {.look = Say("It's a person.  He glances at you now and then."),
             .hand = Say("You don't touch him."),
             .talk = [this] { handOverBriefcase(); },
             .items = {{"Briefcase",
                        Say("You've got to talk to him and make sure he's the right person first.")}}});
        if (v != Verdict::Answered) ShowControlWindow();
    };
    Timer1.onTimer = [this] { walkAwayStep(); };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form3::Load() {
    SceneEnter(Facing::East, {.west = true, .east = true}, std::nullopt, "You turn around.");
    // The substitute contact waits by the phone until he has the briefcase.
    if (GameState.MissionStage == 3) Image2.Visible = true;
    // SceneEnter gets no number in its third argument here, and the room is recorded separately.
    GameState.CurRoom = 3;
}

// The fake call after the loudspeaker page: a change of plan and the code
// words of the new contact.
void Form3::takeCall() {
    ShowControlWindow();
    // Image2 is not shown here, so the contact appears when Load next runs at stage 3, not while
    // the player is still at the phone.
    GameState.MissionStage = 3;
    const std::string& name = GameState.PlayerName;
    Conv& conv = OpenConversation(
        Lines({"    You pick up the phone. 'This is " + name + ",' you say.",
               "     '" + name +
                   "!  Listen, there's been a change of plan.  We need you to give the briefcase to someone else.'",
               "     'What?' you say. 'What happened?' ",
               "     'I can't go into it now.  We think you'll be followed and may be attacked once you leave the "
               "airport.  We've arranged for you to give the briefcase to someone else.  They'll probably leave you "
               "alone if you don't have it.'",
               "     'How do I know you're authentic?' you ask.",
               "     'The password is Gizmo Siren.' You nod to yourself--that's the password for authentication of "
               "emergency change of procedure on a mission.  The rules are that you follow this man's directions. "
               "'Right,' he says. 'Listen carefully.  Your contact will be wearing a t-shirt under a jacket.  He'll "
               "have his hands in his pockets.  He doesn't know what you look like, so you'll have to approach him.  "
               "He should be standing close to this phone.  Just say Hello.  He'll say",
               "Have You Got A Match.  You'll say There's No Smoking In The Airport."}),
        Lines({"He 'll say That's Right, I Quite Forgot.  Just give the briefcase to him, and",
               "he'll get out of there through another entrance.'",
               "     'All right,' you reply. 'I'll do it.  Bye.' you hang up."}));
    conv.Label2.Top = 2930;
}

// The code words exchanged, the briefcase goes; the box's Close starts his walk-away.
void Form3::handOverBriefcase() {
    // MissionStage itself is the state handed over with the inventory item, along with the value
    // 4, so losing the briefcase and moving the mission on are one step.
    SetInvenItem(GameState.MissionStage, 4, &Inven::Label3, false);
    OpenConversation(Lines({"    You walk up to him. 'Hello,' you say.",
                            "     'Have you got a match,' he says slowly and deliberately.",
                            "     'There's no smoking in the airport,' you reply.",
                            "     'That's right, I quite forgot,' he replies.  Without a word, you take the key out, "
                            "unlock the chain around your wrist, and give the briefcase to him.  He turns and walks "
                            "away."}));
}

// He turns and walks off down the hallway in three pictures; meanwhile the
// Control window's compass, verbs and narration are off.
void Form3::walkAwayStep() {
    // Each tick of Timer1 runs one case. Tick 1 swaps Image2 for Image3, tick 2 shows Image5, tick
    // 3 shows Image6, and tick 4 clears the last picture and gives the controls back. Each case
    // hides the picture before it, so only one of the four is visible at a time.
    Con& c = con();
    switch (WalkStep) {
        case 0:
            // Set on the first tick, so the delay before the walk may differ from the 1100 between
            // its pictures.
            Timer1.setInterval(1100);
            // West and east are the only directions Load opens for this scene, so turning these
            // two off is enough to keep the compass from leading away during the walk. Whatever is
            // disabled here has to be enabled again in case 3.
            for (ui::Button* b : {&c.ComWest, &c.ComEast, &c.Command1, &c.Command2, &c.Command3, &c.Command4}) {
                b->Enabled = false;
            }
            c.label.Visible = false;
            Image2.Visible = false;
            Image3.Visible = true;
            WalkStep = 1;
            break;
        case 1:
            Image3.Visible = false;
            Image5.Visible = true;
            WalkStep = 2;
            break;
        case 2:
            Image5.Visible = false;
            Image6.Visible = true;
            WalkStep = 3;
            break;
        case 3:
            Image6.Visible = false;
            for (ui::Button* b : {&c.Command1, &c.Command2, &c.Command3, &c.Command4}) b->Enabled = true;
            // Emptied before the label is shown again, so narration from before the walk does not
            // come back.
            c.label.Caption = "";
            c.label.Visible = true;
            c.ComWest.Enabled = true;
            c.ComEast.Enabled = true;
            // Stage 5 is set only once he is out of sight and the controls work again.
            GameState.MissionStage = 5;
            Timer1.setEnabled(false);
            // With the timer stopped and the step back at 0, a later start would begin with the
            // first picture.
            WalkStep = 0;
            break;
        default:
            break;
    }
}
