/*
 * Plays a taxi ride on two timers and then opens the place it leads to. Load shuts the exits and
 * saving and starts both timers; Timer2 repeats the driving line until Timer1 calls arrive, which
 * stops them both. The button then works: leaveTaxi unloads the window, allows saving again and
 * branches on TaxiDest. At the consulate, MetBoss and MissionStage choose between the plain
 * office, the report to the boss and the end of the program.
 */
#include "scenes/city/Form12.h"

#include "frame/Con.h"
#include "frame/Conv.h"
#include "frame/SceneSteps.h"
#include "frame/Steps.h"

Form12::Form12() : ui::Window(kName, "", {390, 495, 8700, 6390}) {
    hasIcon = true;

    Image2.onClick = [] {
        VerbTest({.look = Say("It's the taxi driver."),
                  .hand = Say("You can't touch him."),
                  .talk = Say("There's nothing to say to him.")});
    };
    // The taxi itself refuses nothing: any other caption, the ride's own
    // narration included, is left as it is.
    Image1.onClick = [] {
        // The label holds either the chosen verb or the last narration. Right after Load it reads
        // "He starts driving....", which matches none of the three, so a click on the taxi does
        // nothing until a verb is chosen.
        const std::string caption = con().label.Caption;
        if (caption == "Look") {
            Say("You are in a taxi.")();
        } else if (caption == "Hand") {
            Say("What do you want to touch?")();
        } else if (caption == "Talk") {
            Say("Who do you want to talk to?")();
        }
    };
    Timer2.onTimer = [this] { stillDriving(); };
    Timer1.onTimer = [this] { arrive(); };
    Command1.onClick = [this] { leaveTaxi(); };
    Command2.onClick = [] { ShowControlWindow(); };
}

// No arrow, no way to walk and no saving while the taxi drives.
void Form12::Load() {
    SceneEnter(Facing::None, {}, std::nullopt);
    // leaveTaxi switches saving on again; any new way out of this window has to do the same.
    con().MnuSave.Enabled = false;
    Narrate("He starts driving....");
    ShowControlWindow();
    // Timer2 does more than narrate: while it is enabled, leaveTaxi treats the taxi as moving.
    Timer2.setEnabled(true);
    Timer1.setEnabled(true);
}

void Form12::stillDriving() {
    Narrate("Still driving...");
    ShowControlWindow();
}

void Form12::arrive() {
    Narrate("You're there.");
    ShowControlWindow();
    // The timer stops itself too, so that the arrival is announced once.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
}

void Form12::leaveTaxi() {
    // There is no separate flag for the ride. Until arrive has switched Timer2 off, the button
    // ends here and the window stays.
    if (Timer2.enabled()) {
        Narrate("The taxi is moving and you can't get out.");
        ShowControlWindow();
        return;
    }
    ui::App& app = ui::app();
    // The taxi window is gone from here on, so the rest must keep off its controls. reportToBoss
    // and missionAccomplished are members but use nothing that belongs to the window.
    app.unload(kName);
    con().MnuSave.Enabled = true;
    switch (GameState.TaxiDest) {
        case -1:
            // An address that matched nothing: the driver asks again, and this
            // time there is no getting out of the cab.
            ShowStory("What's Happening",
                      "You arive at " + GameState.TypedAddr + ".  However, it's not anywhere you care about.");
            app.show("Form14");
            // Has to come after the show, since it reaches into the window that was just opened.
            ControlOf("Form14", "Command4").Enabled = false;
            // Cleared only now, because the story text above still needed the address.
            GameState.TypedAddr = "";
            break;
        case 0:
            ShowStory("What's Happening", "You arrive at the airport.");
            app.show("Form1");
            break;
        case 1:
            // Later arrivals go straight to the office, so the report or the ending is played on
            // the first arrival alone.
            if (GameState.MetBoss != 0) {
                app.show("Form13");
                break;
            }
            // The first arrival at the consulate: the boss hears how it went.
            GameState.MetBoss = 1;
            // Stage 4 or more means the briefcase has left the player's hands and leads to the
            // report; with 3 the case is handed in and the game ends. Form4::Load draws its line
            // at the same value.
            if (GameState.MissionStage > 3) {
                reportToBoss();
            } else {
                missionAccomplished();
            }
            break;
        case 2:
            ShowStory("What's Happening", "You arrive at 124 Kemear St.");
            app.show("Form16");
            break;
        case 4:
            ShowStory("What's Happening", "You arrive at 10054 Crosscreek Road.");
            app.show("Form26");
            break;
        // The taxi is already unloaded at this point, so a new destination needs a case of its own
        // that shows a window.
        default:
            break;
    }
}

// The briefcase went to the man from the phone call: the boss never made that
// call. The talk opens over the office; its Close gives South back.
void Form12::reportToBoss() {
    const std::string page1 =
        Lines({"    You arrive at the U.S. consulate and go up to your boss to report.",
               "     'Sir,' you say, 'the mission is carried out.  I hope our man got away safely.'",
               "     'Yes...' he replies absently, then looks up. 'What?  What man?'",
               "     You start to feel a little sick in the stomach. 'The man I was assigned to give the briefcase "
               "to in the emergency change of procedure over the phone,' you reply.",
               "     He stares at you for a moment. 'We never made such a call,' he says.",
               "     You tell him about the call you got and what happened to the case. 'Right,' he says, after "
               "hearing the story. 'The briefcase is in the open and we don't know who has it.  You just handed it "
               "to them.  This is not good.'",
               "     'Sir,' you say, 'he had the proper password for emergency change of procedure.  I had to trust "
               "him.  It was the rules.'",
               "     'You're right,' he replies. 'It's just that sometimes in this job you have to trust your "
               "instinct.'",
               "     'Sir,' you say hesitantly, 'my instinct didn't tell me anything.'",
               ""});
    const std::string page2 =
        Lines({"     'Okay, look,' he says. 'They've won, whoever they are.  We've just got to accept that.  I don't "
               "think the contents of the case was that important anyway, even though I'm not sure what was in "
               "it.  Go and give a description of the man you gave the case to to Quill.  We'll tell our agents at "
               "the airport to keep an eye out for him.  Other than that, I don't know what else we can do.  "
               "You're dismissed.'",
               "     'Sir, you're going to give up that easily?' you ask.",
               "     'There's nothing I can do, okay?' he says. 'Now, I said you were dismissed.' You nod and go "
               "describe the man to Quill, the suspect sketcher. You then go to your office."});
    // The office is shown before the talk, so that it lies underneath and is there when the talk
    // closes.
    ui::app().show("Form13");
    Conv& conv = OpenConversation(page1, page2);
    conv.Label2.Top = 2930;
}

// The briefcase reaches the consulate after all: the story ends here, and so
// does the program (a sound still playing is not stopped).
void Form12::missionAccomplished() {
    ShowStory("What's Happening",
              Lines({"    You arrive at the U.S. consulate and go up to your boss to report.",
                     "     'Sir,' you say, 'the mission is carried out.  Here is the briefcase.' You hand it to him.",
                     "     'Thank you,' he says. 'You did well.  Report for your next mission in a week, unless "
                     "called sooner.  Dismissed.'",
                     "     'Thank you sir,' you say, and leave for your little vacation.  Well, that mission was "
                     "pretty easy, even though you are a little curious about what was in the case.  Oh well, spies "
                     "are often kept in the dark about their own government's secrets too."}));
    // Must follow the story page, which could not be read once the program ends. leaveTaxi opens
    // nothing after this call.
    ui::app().endProgram();
}
