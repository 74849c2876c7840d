// The conclusion window: the ending, the plot summary, the credits and the ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "FrameGameFixture.h"

namespace {

using namespace framegame;

// Each test starts with a named player in Form4, and conclude() then swaps Form4 for Form29. The
// boxes told on the way stay recorded in the host, so a test that counts later boxes has to empty
// them first.
class ConclusionWindow : public FrameGame {
protected:
    ConclusionWindow() {
        GameState.NewLine = "\n";
        GameState.PlayerName = "Ann Lee";
        playIn("Form4");
    }

    // The right answer: the conversation and the scene go, the conclusion comes.
    void conclude() {
        inHandler("Form4", [] {
            ui::app().unload("Form4");
            ui::app().show(Form29::kName);
        });
    }
};

// Runs the ending three times with different sound settings. A missing sound file still counts as
// one play, because the attempt is recorded, but its error box then comes in place of the three
// ending boxes.
TEST_F(ConclusionWindow, TheEndingIsToldUnderItsSound) {
    struct Case {
        const char* name;
        int soundOn;
        std::string gameDir;
        int plays;
        std::vector<std::string> boxes;
    };
    const std::vector<std::string> ending(3, "What Happened");
    const std::vector<Case> cases = {
        {"sound off", 0, "/nowhere/", 0, ending},
        {"sound on", 1, std::string(QUORVALE_SOUND_DIR) + "/", 1, ending},
        {"sound file missing", 1, "/nowhere/", 1, {"Error: Sound File Not Found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState.SoundOn = static_cast<std::int16_t>(c.soundOn);
        GameState.GameDir = c.gameDir;
        // Plays add up over the cases, so they are cleared before each one; otherwise the second
        // case would be compared with earlier attempts as well.
        host.plays.clear();
        app.show("Form4");
        app.show(Con::kName);
        conclude();
        // A fatal check, because front() below must not be called on an empty list.
        ASSERT_EQ(host.plays.size(), static_cast<std::size_t>(c.plays));
        if (c.plays) {
            EXPECT_EQ(host.plays.front().path, c.gameDir + "sound3.wav");
            EXPECT_FALSE(host.plays.front().wait);
        }
        // The texts are read here, before boxTitles() below, which leaves the list of boxes empty.
        // The missing-file case has a single error box and no story to compare, so it skips this
        // block.
        if (c.boxes == ending) {
            EXPECT_EQ(host.boxes.front().text,
                      "    Dravik Corvantis and the German blindfold you and take you to a different house.  They "
                      "lock you in a room for two days and then blindfold you again and drop you off on a deserted "
                      "road in England.  You make your way back to the United States embassy in London, where you "
                      "hear the full story.");
            EXPECT_NE(host.boxes.back().text.find("got away with £10 million"), std::string::npos);
        }
        EXPECT_EQ(boxTitles(), c.boxes);
        EXPECT_FALSE(app.isLoaded(Con::kName));
        EXPECT_EQ(front(), Form29::kName);
        // A non-empty answer from close() means that it was refused, so the window has to be
        // unloaded directly before the next case.
        EXPECT_NE(app.close(Form29::kName), "");  // no close box
        app.unload(Form29::kName);
    }
}

TEST_F(ConclusionWindow, TheSummaryTellsThePlotEveryTime) {
    conclude();
    // Called only to drop the boxes of the ending, which would otherwise be counted among the 20
    // below.
    boxTitles();
    for (const char* name : {"Ann Lee", ""}) {
        GameState.PlayerName = name;
        ASSERT_EQ(app.click(Form29::kName, "Command1"), "");
        ASSERT_EQ(app.click(Form29::kName, "Command1"), "");
        // Two clicks of ten boxes each: 0 to 9 are the first telling and 10 to 19 the second, so
        // box 10 has to equal box 0. With the empty name the opening reads "when you, , were
        // assigned", as nothing is put in its place.
        ASSERT_EQ(host.boxes.size(), 20u);
        const std::string start = "    It started when you, " + std::string(name) + ", were assigned to get";
        EXPECT_EQ(host.boxes[0].text.substr(0, start.size()), start);
        EXPECT_EQ(host.boxes[9].text, "    Well, that's the plot.");
        EXPECT_EQ(host.boxes[10].text, host.boxes[0].text);
        EXPECT_EQ(boxTitles(), std::vector<std::string>(20, "Plot"));
    }
}

TEST_F(ConclusionWindow, TheCreditsHoldTwelveLineFeeds) {
    conclude();
    boxTitles();
    ASSERT_EQ(app.key(Form29::kName, "Alt+C"), "");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes.front().title, "Credits");
    const std::string text = host.boxes.front().text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // getline yields no extra line after a final line feed, so twelve feeds with one at the end
    // would give 12 lines. Getting 13 shows that the text ends in a credit.
    ASSERT_EQ(lines.size(), 13u);  // no line feed after the last line
    EXPECT_EQ(lines[0], "          CREDITS          ");
    EXPECT_EQ(lines[8], "Feel free to contact us!");
    EXPECT_EQ(lines[10], "Thanks for playing!");
    // The six blank lines, the four credits here and the three lines compared above make up all
    // 13, so each line is checked once.
    for (int empty : {1, 2, 4, 6, 7, 11}) EXPECT_EQ(lines[empty], "") << empty;
    for (int credit : {3, 5, 9, 12}) EXPECT_NE(lines[credit], "") << credit;
    host.boxes.clear();
}

TEST_F(ConclusionWindow, MainScreenStartsAfreshWithoutStoppingTheSound) {
    GameState.SoundOn = 0;
    GameState.GameDir = "/sounds/";
    GameState.MoleNamed = 1;
    GameState.Overheard = 1;
    GameState.CurRoom = 27;
    conclude();
    boxTitles();
    GameState.FileMode = 2;
    ShowFilePrompt();  // a prompt somehow left open goes too
    // Counted only now, since getting to this window may have stopped sounds already; what matters
    // is that the click adds none.
    int stops = host.stops;
    ASSERT_EQ(app.click(Form29::kName, "Command2"), "");
    EXPECT_EQ(host.stops, stops);
    EXPECT_TRUE(visible(Form31::kName));
    EXPECT_FALSE(app.isLoaded(Form29::kName));
    EXPECT_FALSE(app.isLoaded(Form30::kName));
    // Progress set above (27, 1 and 1) falls back to 0, while the sound folder and the player's
    // name outlive the restart.
    EXPECT_EQ(GameState.CurRoom, 0);
    EXPECT_EQ(GameState.MoleNamed, 0);
    EXPECT_EQ(GameState.Overheard, 0);
    EXPECT_EQ(GameState.GameDir, "/sounds/");
    EXPECT_EQ(GameState.PlayerName, "Ann Lee");
}

TEST_F(ConclusionWindow, ExitEndsTheProgram) {
    conclude();
    boxTitles();
    int stops = host.stops;
    ASSERT_EQ(app.click(Form29::kName, "Command3"), "");
    // Unlike the way back to the main screen, leaving the program stops the sound, and exactly
    // once.
    EXPECT_EQ(host.stops, stops + 1);
    EXPECT_TRUE(app.ended());
}

}  // namespace
