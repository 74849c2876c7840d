/*
 * Presents the end of a won game: the conclusion is told in story boxes as the window loads, and
 * the buttons then offer a retelling of the plot, the credits, the title screen and the exit. The
 * long texts are constant tables with one entry for each box, so the order of the entries is the
 * order in which the player reads them. Only the first plot paragraph and the credits are put
 * together at run time, since they contain the player's name and shared constants. GameState
 * supplies the name and the line break.
 */
#include "frame/Form29.h"

#include <string>

#include "frame/Form31.h"
#include "frame/GameState.h"
#include "frame/Sound.h"
#include "frame/Steps.h"

namespace {

// Load shows one box for each entry. Neighbouring literals join into one string up to the next
// comma, so a comma lost between two entries would silently merge two boxes. The text names Agent
// 074, the answer that IsRightAnswer accepts in Conv.cpp, so the two have to change together.
const char* const kEnding[] = {
    "    Dravik Corvantis and the German blindfold you and take you to a different house.  They lock you "
    "in a room for two days and then blindfold you again and drop you off on a deserted road in "
    "England.  You make your way back to the United States embassy in London, where you hear the full "
    "story.",
    "    The CIA had been keeping tabs on the British agent, Agent 074, whose real name is Henry "
    "Whitcombe.  So, when John, the person who came from Dravik Corvantis to deliver the AIDS cure, gave "
    "it to Henry Whitcombe, the CIA agents trailing him suspected that the briefcase was the one lost in "
    "Istanbul and picked up Whitcombe and the briefcase.  Luckily for you, John escaped without being "
    "captured and made it back to England, where he met back up with Corvantis and the German.",
    "    Even though Corvantis and his gang got away with £10 million, the United States still got the "
    "AIDS cure back.  Also, a British mole was captured.  Over all, it was a job well done, and who "
    "knows, maybe some day you'll have another chance at Dravik Corvantis and his band of independent "
    "spies.",
};
// The first plot paragraph is split around the player's name, and kPlotFirstRest begins with the
// comma that closes it. With the name Ann it reads "It started when you, Ann, were assigned to get
// an important briefcase".
const char* const kPlotStart = "    It started when you, ";
const char* const kPlotFirstRest =
    ", were assigned to get an important briefcase at the airport.  No one seems to know what is in it.  "
    "Then, thinking you are doing the correct thing, you give the briefcase to Paul Tenbrook, a British "
    "agent.  Meanwhile, both you and Tenbrook are being followed by Dravik Corvantis, who runs an "
    "independent intelligence operation.  He gets a call from somebody and his name is announced on the "
    "loudspeaker, and you hear it.";
// The paragraphs that follow the one with the name, in the order of telling. The summary button
// loops over the whole array, so entries can be added or removed without a count to keep in step.
const char* const kPlotRest[] = {
    "    You then go to the U.S. consulate in Istanbul and find out that you gave to case to a total "
    "stranger.  Wanting to do something, you recall Corvantis's name and look it up in Istanbul's "
    "address directory.  You then go to his apartment, where you find a coded message outlining his "
    "assignment.  However, it is not real.  It was planted by him in the hopes that it would be found by "
    "Tenbrook and trick him into thinking that he was assigned by an Intelligence service of another "
    "nation.  However, you kill Tenbrook and take the note.  You also get a telnet address from Tenbrook.",
    "    You then go back to the U.S. consulate and go to the telnet address.  It is Tenbrook's "
    "assignment.  He is instructed to take the case from you at the airport, which he did.  It also "
    "contains the code name of a mole in the CIA.  It says that two moles reported different things "
    "about what was in the case, and this indicates that one of the moles had been discovered, but the "
    "British didn't know which one.  (It is the one that says the contents of the briefcase is plans for "
    "a biological weapon, as you later find out by learning that the contents is really a cure for AIDS, "
    "which is what the other mole said.)",
    "    You then get a call from a CIA agent at the airport that says the case was spotted at the "
    "airport, but the agent doesn't say who was carrying it.  You probably think that it is not carried "
    "by Corvantis, since you think he doesn't have it.  But as you find out later, he actually followed "
    "Tenbrook before Tenbrook went to Corvantis's apartment and stole the case from a drop-off point.  "
    "So, it is actually Corvantis who is carrying the case onto the airplane.  You go on the plane after "
    "the case.",
    "    You then see Thomas Marsk, if that is his real name.  Marsk was assigned to kill Corvantis by "
    "the British, who thought that they could steal the case from him and not pay him the £10 million.  "
    "However, you tell Corvantis that he is being followed.  He lies to you and tells you that he was "
    "assigned to follow Marsk, and intentionally seems like a bungling idiot.",
    "    Corvantis goes to the bathroom and Marsk follows him.  Corvantis wasn't expecting Marsk to kill "
    "him on the plane, so is surprised when he comes into the bathroom.  Corvantis probably would have "
    "died if you hadn't intervened.  However, Corvantis kills Marsk and leaves you with him.  You get "
    "the address of Corvantis's headquarters in London, which Marsk had gotten from Corvantis before you "
    "came.",
    "    After the plane lands you try to follow Corvantis but he easily loses you.  You then go to the "
    "address on the piece of paper.  You hide behind the couch and learn that Corvantis doesn't work for "
    "a country and is just trying to get the cure for money.  You learn that he arranged to have the "
    "case given to a British mole in the U.S. who would then bring it back to England.",
    "    After you are caught you tell Corvantis that the mole his agent is going to give the briefcase "
    "to has really been found out by the CIA, which isn't true.  You tell him that the mole that has "
    "been found out really hasn't been found out.  He checks with MI-6 (the British Intelligence "
    "service) and they confirm that the mole you talked about really is a mole.  Since they knew that "
    "one of their moles had been busted but they didn't know which one, they assumed that what you said "
    "was correct and the one that had been busted really hadn't been busted.  Corvantis and the British "
    "then made arrangments to have the case given to the mole that had been busted since they thought he "
    "hadn't.",
    "    John, Corvantis's agent, then gave the case to the mole that CIA agents were trailing.  The CIA "
    "agents picked him up but John got away.  When John came back Corvantis let you go.  So, the U.S. "
    "got the AIDS cure back as well as two British spies, Corvantis and his group got their £10 million, "
    "and the British got nothing and lost a lot.  They are the real losers in the whole affair.",
    "    Well, that's the plot.",
};

}  // namespace

Form29::Form29() : ui::Window(kName, "Conclusion", {990, 1125, 7875, 5565}) {
    hasIcon = true;
    backColor = {0, 0, 0};
    picture = {"Form29", 408, 289};
    font = {"Modern No. 20", 9.75, false};

    Command1.onClick = [] {
        // The sum works because PlayerName is a string and stands in the middle: the two constants
        // are plain character pointers, which could not be added to each other.
        ShowStory("Plot", kPlotStart + GameState.PlayerName + kPlotFirstRest);
        for (const char* text : kPlotRest) ShowStory("Plot", text);
    };
    Command4.onClick = [] {
        // The line break comes from GameState, where Form31::Load puts "\n"; with an empty NewLine
        // the credits would run together.
        const std::string& nl = GameState.NewLine;
        std::string text = "          CREDITS          " + nl + nl + nl;
        text += std::string("Design, programming, music, background graphics: ") + kMakers + kMakersContact + nl + nl;
        text += std::string("People drawn by: ") + kMakers + kMakersContact + nl + nl + nl;
        text += "Feel free to contact us!" + nl;
        text += std::string("Visit the Torvelin web site: ") + kWebAddress + nl;
        text += "Thanks for playing!" + nl + nl;
        text += std::string("Quorvale: Sablemere is made by ") + kMakers + ".";
        ShowStory("Credits", text);
    };
    Command2.onClick = [] {
        // The reset comes before the title screen is shown, because Form31::Load then sets CurRoom
        // and NewLine, and a reset after it could undo that.
        ResetGame(ResetBy::ConclusionMainScreen);
        ui::app().show(Form31::kName);
    };
    Command3.onClick = [] { ExitGame(); };
}

void Form29::Load() {
    // Conv::sayIt has already unloaded the Control window before it shows this one. Doing it here
    // as well keeps the rule that the conclusion has no Control window, whichever way it was
    // reached.
    ui::app().unload("Con");
    // The ending is told only if PlayGameSound returns true; on false, Load returns early and the
    // boxes of kEnding are skipped. The summary button does not depend on this result.
    if (!PlayGameSound("sound3.wav", false, SoundGuard::ErrorBox)) return;
    for (const char* text : kEnding) ShowStory("What Happened", text);
}
