/*
 * Runs the London living room as two timed scenes, with GameState.Overheard choosing which one
 * Load sets up. On 0 the player hears voices and has until Timer1 ticks to pull the couch forward
 * and press "Hide", which leads on to Form28. On 1 both men are already in the room with guns, and
 * talking to either one stops Timer2 and opens the final question. A tick of either timer ends in
 * the loss, and so does drawing the gun. The couch's handler tells the scenes apart by what is
 * visible, so image visibility is state here as well as display.
 */
#include "scenes/flight/Form27.h"

#include "frame/Conv.h"
#include "frame/Lose.h"
#include "frame/SceneSteps.h"
#include "frame/Sound.h"
#include "frame/Steps.h"

namespace {

// Pages of the final question: every paragraph ends in a line feed.
std::string Paragraphs(std::initializer_list<std::string> pieces) { return Lines(pieces) + GameState.NewLine; }

}  // namespace

Form27::Form27() : ui::Window(kName, "", {1245, 720, 6990, 5175}) {
    hasIcon = true;
    // The room is the window's own picture, so the general answers hang on the window's onClick
    // and not on a full-size background image as in the airplane scenes.
    picture = {"Form27", 472, 352};
    // Image1, the couch against the wall, is left out because it is there from the start. The
    // others wait for moveCouch, Load or caughtInTheOpen to show them.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Image2, &Image3, &Image4, &Command1}) {
        c->Visible = false;
    }

    onClick = [] {
        VerbTest({.look = Say("You are in the house."),
                  .hand = Say("What do you want to touch?"),
                  .talk = Say("You can't talk to the house.")});
    };
    // The couch against the wall.
    Image1.onClick = [this] {
        VerbTest({.look = Say("It is a couch."),
                  .hand =
                      [this] {
                          // Corvantis being visible stands for "held at gunpoint": Load shows him
                          // on the second entry, before the player can reach the couch. Refusing
                          // here keeps "Hide" from appearing in that scene.
                          if (Image3.Visible) {
                              Say("If you move you'll probably be shot.")();
                          } else {
                              moveCouch();
                          }
                      },
                  .talk = Say("Why would you want to talk to the couch?")});
    };
    // The couch pulled forward.
    Image2.onClick = [] {
        VerbTest({.look = Say("It's the couch pushed forward."),
                  .hand = Say("It feels like...a couch."),
                  .talk = Say("Why would you want to talk to the couch?")});
    };
    Command1.onClick = [this] { hide(); };
    Image3.onClick = [this] { clickMan("It is Dravik Corvantis, pointing a gun at you."); };
    Image4.onClick = [this] { clickMan("It is the German, pointing a gun at you."); };
    Timer1.onTimer = [this] { caughtInTheOpen(); };
    Timer2.onTimer = [this] { shotWithoutAWord(); };
}

void Form27::Load() {
    // The empty braces name no direction, where the corridor passes south and east. The way on
    // from here is "Hide" or the final question.
    SceneEnter(Facing::North, {}, 27);
    const std::string& name = GameState.PlayerName;
    if (GameState.Overheard == 0) {
        ShowStory("What's Happening",
                  Lines({"    You walk into the house and the door locks behind you.  You hear voices from the other "
                         "room.",
                         "    'What I don't understand is why you sent it back to the U.S. to be exchanged,' a voice "
                         "you don't recognize says in a German accent.",
                         "    'It's just safer.' That is Dravik Corvantis's voice.",
                         "    'But won't the Americans be on the alert for it because of that CIA agent, what's his "
                         "name..." + name + "?",
                         "    'Oh come on, how will them 'being on the alert' affect our agent's mission?  Look, the "
                         "whole thing is really quite simple.  Let's go into the other room and sit down and I'll "
                         "explain it to you.'"}));
        // Started after the story box, so the time spent reading it does not count against the
        // player.
        Timer1.setEnabled(true);
    }
    // Load does not change Overheard itself, so one entry gets at most one of the two scenes, and
    // a value other than 0 or 1 starts neither timer.
    if (GameState.Overheard == 1) {
        Image3.Visible = true;
        Image4.Visible = true;
        ShowStory("What's Happening",
                  Lines({"    'Well, if it isn't my guardian angel,' says Corvantis. 'Hello, " + name + ".'",
                         "    'I think we should shoot him,' says the German.",
                         "    'I hate to,' says Corvantis. 'He's been so helpful to me.  But you're right, I think.  "
                         "It would be too difficult to hold onto him.  Thanks for your help, " + name +
                             ".  I'm sorry I have to do this."}));
        // From here the player must talk to one of the men before the tick; looking at them or
        // trying to touch them leaves the clock running.
        Timer2.setEnabled(true);
    }
}

// The couch comes away from the wall and "Hide" appears; the verb label keeps "Hand".
void Form27::moveCouch() {
    ShowStory("What's Happening", "You move the couch up.");
    // Hiding this image takes its click handler out of play too, so the couch is moved once.
    // Timer1 is left alone: moving the couch buys no time, and "Hide" must still be pressed before
    // the tick.
    Image1.Visible = false;
    Image2.Visible = true;
    Command1.Visible = true;
}

// The clock stops first, so a sound that fails costs no life: the player stays
// with "Hide" until the sound is sorted out.
void Form27::hide() {
    Timer1.setEnabled(false);
    if (!PlayGameSound("sound6.wav", false, SoundGuard::ErrorBox)) return;
    ChangeScene(kName, "Form28");
}

// First entry, too slow: Corvantis walks in. The lose window's tick clears the room.
void Form27::caughtInTheOpen() {
    // Stopped before the box opens, because a timer keeps running under a box and could tick again
    // while this one is being read.
    Timer1.setEnabled(false);
    Image3.Visible = true;
    ShowStory("What's Happening", Lines({"    Suddenly Dravik Corvantis walks into the room.",
                                         "    'What!?' he says. 'You!  You're dead!'  He shoots you."}));
    // The result is ignored, unlike in hide: the loss follows whether or not the shot could be
    // played.
    PlayGameSound("gunshot.wav", true);
    GoLose();
}

// Second entry, silent too long: the entry's own box has said what comes.
void Form27::shotWithoutAWord() {
    // Unloading the window also ends Timer2, so it needs no separate stop before the sound and the
    // loss.
    ui::app().unload(kName);
    PlayGameSound("gunshot.wav", true);
    GoLose();
}

// Timer2 runs on under the box; the unload ends it before it can tick.
void Form27::drawGun() {
    ShowStory("What's Happening", "You try to draw your gun, and they both shoot you.");
    PlayGameSound("gunshot.wav", true);
    ui::app().unload(kName);
    GoLose();
}

// The lie about the mole: no more time limit, and "Say it" takes the answer.
void Form27::askTheFinalQuestion() {
    // Stopped before the conversation opens, otherwise a tick could shoot the player in the middle
    // of reading or typing the answer.
    Timer2.setEnabled(false);
    Conv& conv = OpenConversation(
        Paragraphs({"    'Wait,' you say hurridly. 'I can help you.'",
                    "    'Oh really?' says Corvantis.  It seems like he really does want an excuse to spare you. "
                    "'How?'",
                    "    'I overheard your conversation.  Agent 043 has been discovered by us,' you lie. 'I know of "
                    "British mole in the CIA that hasn't been discovered.'",
                    "    'You expect us to believe that?' the German laughs. 'You're from the CIA!  How on earth "
                    "would you know of an agent that hasn't been discovered if you haven't discovered him yet!'",
                    "    'I found his agent number from a telnet site that was on Paul Tenbrook, the man I shot in "
                    "your apartment, Corvantis.  Also, I believe that it really doesn't matter who has the AIDS "
                    "cure, as long as it gets used.  We're all the same, you know.  That's the joke.'",
                    "    'You can see me laughing,' says Corvantis sarcastically. 'You haven't reported this mole "
                    "yet?'",
                    "    'I put the telnet site in my report, but I can assure you that my boss won't read it for a "
                    "couple days.'"}),
        Paragraphs({"    'It amazes me that the CIA can possibly be so disorganized,' says the German.",
                    "    'Trust me,' you say, 'it's possible.'",
                    "    'I believe him,' says Corvantis. 'The CIA has always been incompetent.  We have a few days "
                    "before his report is read.  What is the agent number of the undiscovered mole?'"}));
    conv.Label2.Top = 3200;
    // The conversation cannot simply be closed at this point, which would leave the question
    // unanswered with the time limit already gone. The text field and its button are shown to take
    // the agent number instead.
    conv.Command1.Enabled = false;
    conv.Command5.Visible = true;
    conv.Text1.Visible = true;
}

// Corvantis and the German answer alike but for Look.
void Form27::clickMan(const char* look) {
    // The three outcomes differ in what they do to Timer2: Look and Hand let it run on, Talk stops
    // it, and Gun loses at once.
    VerbTest({.look = Say(look),
              .hand = Say("He would shoot you."),
              .talk = [this] { askTheFinalQuestion(); },
              .items = {{"Gun", [this] { drawGun(); }}}});
}
