/*
 * Plays a scripted eavesdropping scene in two steps joined by a timer. Load sets up the control
 * window, records the room in GameState, shows the opening text and then starts Timer1. When it
 * fires, overhearTheTalk builds four pages of dialogue around the player's name and opens the
 * conversation window. The first two pages travel as arguments, the last two through GameState,
 * and those are written before the window opens.
 */
#include "scenes/flight/Form28.h"

#include "frame/Con.h"
#include "frame/Conv.h"
#include "frame/SceneSteps.h"
#include "frame/Steps.h"

// Only sets the picture and the handlers; the control window and GameState are left alone until
// Load, so building the form does not yet move the player.
Form28::Form28() : ui::Window(kName, "", {1665, 750, 6075, 4425}) {
    hasIcon = true;
    picture = {"Form28", 412, 296};

    onClick = [] {
        VerbTest({.look = Say("You are crouched behind the couch, looking at Corvantis and his companion."),
                  .hand = Say("There really isn't much to touch."),
                  .talk = Say("You can't talk to the house.")});
    };
    // Holds a plain this; Timer1 is a member of the same form, so the handler goes away with the
    // object it points to.
    Timer1.onTimer = [this] { overhearTheTalk(); };
}

// The player faces East; South and West are hidden already (the living room
// hid them, and a fresh Control window starts with every arrow hidden).
void Form28::Load() {
    Con& c = con();
    c.label.Caption = "";
    c.North.Visible = false;
    c.East.Visible = true;
    SetExits({});
    // Set ahead of the story text and the timer, so whatever those lead to already finds room 28
    // as the current one.
    GameState.CurRoom = 28;
    ShowStory("What's Happening",
              "You crouch down behind the couch and pull it back until it's pressing against you.  The two men "
              "enter the room.  You peer out from behind the couch at them.");
    // Timer1 is declared switched off, so its 1100 ms count from this entry and not from the
    // building of the form.
    Timer1.setEnabled(true);
}

// Four pages behind "More"; Close leads back into the living room, where the
// German has the player at gunpoint.
void Form28::overhearTheTalk() {
    // Done first, and this is what keeps the scene to one run: with the timer left on, another
    // tick would build the pages and open the conversation again.
    Timer1.setEnabled(false);
    const std::string& name = GameState.PlayerName;
    const std::string& nl = GameState.NewLine;
    // The name is copied into the text, so the pages show it as it stands when the timer fires.
    const std::string page1 =
        "    'Okay,' says Dravik Corvantis. 'Listen carefully, and maybe you'll finally understand.  A scientist "
        "working for the United States developed the cure for AIDS.  They then transported it to Istanbul.  I'm "
        "not sure why, maybe just for safekeeping.  However, the British, who have a mole in the CIA, found out "
        "about it and decided they wanted it for themselves.  So they sent that buffoon Paul Tenbrook to get the "
        "case from " +
        name +
        ".  He got it.  I was following him and I made it obvious.  He saw me following him, got my name and went "
        "to my flat to try to find out who I was.  First, though, he stashed the case in some drop-off point in "
        "Taksim.  Stupid idiot.  He should have expected someone to follow him from the airport too.  So anyway, I "
        "picked it up while he was at my flat and went to the airport to come here.  The Brits must have been on "
        "their toes because they sent someone else after me on the plane who I didn't even notice.  "
        "Luckily, that CIA agent, " +
        name + ", came and told me.";
    // This page takes for granted that the player warned Corvantis on the plane and took the other
    // man's gun. Nothing here checks that, so the scene belongs on a path where both have
    // happened.
    const std::string page2 =
        "    'I didn 't worry about it too much, because I thought I could easily lose him once we landed.  But it "
        "turned out he was sent to kill me.  " +
        name +
        " saved me again, though.  He's like my guardian angel or something.  The Brit was going to shoot me in "
        "the bathroom!  Those damn English.  He made me give him everything that was in my pockets, which "
        "included the address to this house, so we'd better get out of here in the next day or so.  The CIA guy "
        "came in and took his gun.  I pulled out my extra knife and stabbed that Brit bastard, but I didn't have "
        "the heart to stab the American.  Besides, he had a gun.  He wasn't going to shoot me, so I just left and "
        "ignored him the rest of the flight.  I really hope he didn't search the Brit though, he might have found "
        "the address.  Oh well, he'll probably go to his superiors or whatever first.  We have plenty of time to "
        "get out of here.  So.  Any questions?'" +
        nl;
    GameState.ConvText3 =
        Lines({"    'Yeah!  I'm still wondering why the hell you sent John to Washington to give the case to the "
               "British!  We're in England!  You could have given it to them here!'",
               "    'Because it's safer for John.  The Brits aren't going to ask the Americans to help them get him "
               "since they stole the AIDS cure from them in the first place.  He's going to give the case to a "
               "British mole in the CIA, Agent 043, who will bring it back to England.  If he gets caught he can "
               "claim he was giving it back to the U.S.'",
               "    'You're very clever, do you know that, Dravik?' the German says, laughing. 'Have the British "
               "paid us yet?'",
               "    'All £10 million, in a bank in Switzerland,' he says, grinning. 'This is a really important "
               "discovery, and I guess they want to be the first in the world to have it.  But they must be pretty "
               "mad at us since they tried to kill me.'"}) +
        nl;
    // Written afresh: a page left over from an earlier opening is replaced, not continued.
    GameState.ConvText4 =
        Lines({"    The German comes over and sits on the couch you're hiding behind, and pushes it back into you.  "
               "You gasp from the sudden pressure.",
               "    'What?' says the German. 'What was that?' he peers over the top of the couch and into your wide "
               "eyes. 'What's this?' he says, pulling out a gun. 'It looks like we have a spy, Dravik.'"});
    // Comes after ConvText3 and ConvText4 are filled; the changes below need the window it returns
    // and adjust the state it opened in.
    Conv& conv = OpenConversation(page1, page2);
    conv.Command2.Visible = true;
    // Disabled rather than hidden; nothing in this class enables it again.
    conv.Command1.Enabled = false;
    conv.Label2.Top = 2760;
}
