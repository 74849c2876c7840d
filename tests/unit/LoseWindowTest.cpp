// The lose window: GoLose, the clean-up tick and the three buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameGameFixture.h"
#include "frame/SaveFile.h"
#include "frame/Steps.h"

namespace {

using namespace framegame;

class LoseWindow : public FrameGame {
protected:
    LoseWindow() { GameState.NewLine = "\n"; }

    // A loss in the scene: the losing handler's box, then GoLose.
    void loseIn(const std::string& scene) {
        inHandler(scene, [] {
            ShowStory("What's Happening", "You lose.");
            GoLose();
        });
        ASSERT_EQ(boxTitles(), std::vector<std::string>{"What's Happening"});
    }

    ui::Timer& timerOf(const std::string& window) {
        return *static_cast<ui::Timer*>(app.loaded(window)->find("Timer1"));
    }
};

TEST_F(LoseWindow, TheTickClearsTheLostGameOnceAndNoSceneTimerTicksBeforeIt) {
    // The title screen is still loaded, as after a load from it; every window
    // the tick takes away is open, and the prompt and the name prompt too.
    app.show("Form4");
    app.show("Form5");
    app.show("Inven");
    app.show("Conv");
    app.show(Form32::kName);
    GameState.FileMode = 1;
    ShowFilePrompt();
    app.show(Con::kName);
    timerOf("Form4").setEnabled(true);  // due at 50
    timerOf("Form5").setEnabled(true);
    host.readingTime = 80;  // the loss's box is read past both timers' due time

    loseIn("Form4");
    wait(0);
    EXPECT_TRUE(StandIn::ticks.empty());
    EXPECT_TRUE(visible(Lose::kName));
    EXPECT_EQ(front(), Lose::kName);
    EXPECT_EQ(app.loaded(Lose::kName)->Caption, "You Lost!");

    wait(99);
    EXPECT_TRUE(app.isLoaded("Form4"));
    wait(1);
    for (const char* gone : {"Form31", "Inven", "Conv", "Form4", "Form5"}) EXPECT_FALSE(app.isLoaded(gone)) << gone;
    for (const char* kept : {"Con", "Form30", "Form32", "Lose"}) EXPECT_TRUE(app.isLoaded(kept)) << kept;
    EXPECT_FALSE(timerOf(Lose::kName).enabled());
    EXPECT_TRUE(StandIn::ticks.empty());

    // A compass move opens another scene with the lose window still up; a
    // second loss shows the same lose window, whose tick is spent.
    host.readingTime = 0;
    app.show("Form4");
    loseIn("Form4");
    wait(1000);
    EXPECT_TRUE(visible("Form4"));
    EXPECT_EQ(front(), Lose::kName);
}

TEST_F(LoseWindow, MainScreenBeforeTheTick) {
    playIn("Form4");
    app.show("Inven");
    app.show("Conv");
    GameState.MissionStage = 3;
    GameState.FightStage = 5;
    GameState.SoundStage = 2;
    GameState.SoundOn = 1;
    GameState.PlayerName = "Ann Lee";
    GameState.ConvText1 = "    Some page.";
    loseIn("Form4");
    GameState.FileMode = 1;
    ShowFilePrompt();
    int stops = host.stops;

    ASSERT_EQ(app.click(Lose::kName, "Command2"), "");
    EXPECT_EQ(host.stops, stops + 1);
    EXPECT_TRUE(visible(Form31::kName));
    for (const char* gone : {"Lose", "Form4", "Inven", "Conv", "Con"}) EXPECT_FALSE(app.isLoaded(gone)) << gone;
    EXPECT_TRUE(app.isLoaded(Form30::kName));  // the prompt stays
    EXPECT_EQ(GameState.CurRoom, 0);
    EXPECT_EQ(GameState.MissionStage, 0);
    EXPECT_EQ(GameState.FightStage, 0);
    EXPECT_EQ(GameState.SoundStage, 0);
    EXPECT_EQ(GameState.SoundOn, 1);
    EXPECT_EQ(GameState.PlayerName, "Ann Lee");
    EXPECT_EQ(GameState.FileMode, 1);
    wait(1000);
    EXPECT_TRUE(visible(Form31::kName));
}

TEST_F(LoseWindow, LoadOpensThePromptAndCancelLeavesTheLoseWindow) {
    playIn("Form4");
    loseIn("Form4");
    for (int round = 0; round < 2; ++round) {
        int stops = host.stops;
        ASSERT_EQ(app.click(Lose::kName, "Command1"), "");
        EXPECT_EQ(host.stops, stops + 1);
        EXPECT_EQ(GameState.FileMode, 2);
        EXPECT_EQ(front(), Form30::kName);
        EXPECT_EQ(prompt().Caption, "Load a Game");
        ASSERT_EQ(app.click(Form30::kName, "Command2"), "");
        EXPECT_FALSE(app.isLoaded(Form30::kName));
        EXPECT_TRUE(visible(Lose::kName));
        EXPECT_FALSE(app.isLoaded(Form31::kName));
    }
}

TEST_F(LoseWindow, ALoadClosesTheLoseWindowAndTheTitleScreen) {
    GameStateRecord saved = GameState;
    saved.CurRoom = 4;
    saved.MissionStage = 1;
    std::string path = (dir / "game.wqz").string();
    writeFile(path, writeRecord(saved).bytes);

    // Straight from the lose window.
    playIn("Form5");
    loseIn("Form5");
    ASSERT_EQ(app.click(Lose::kName, "Command1"), "");
    ASSERT_EQ(app.type(Form30::kName, "Text1", path), "");
    ASSERT_EQ(app.click(Form30::kName, "Command1"), "");
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(app.isLoaded(Lose::kName));
    EXPECT_TRUE(visible("Form4"));
    EXPECT_FALSE(app.isLoaded("Form5"));

    // Through Main Screen, with the prompt still open above the title screen.
    loseIn("Form4");
    wait(100);
    ASSERT_EQ(app.click(Lose::kName, "Command1"), "");
    ASSERT_EQ(app.type(Form30::kName, "Text1", path), "");
    ASSERT_EQ(app.click(Lose::kName, "Command2"), "");
    ASSERT_TRUE(visible(Form31::kName));
    ASSERT_TRUE(visible(Form30::kName));
    ASSERT_EQ(app.click(Form30::kName, "Command1"), "");
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(app.isLoaded(Form31::kName));
    EXPECT_TRUE(visible("Form4"));
    EXPECT_TRUE(visible(Con::kName));
    EXPECT_EQ(GameState.MissionStage, 1);
}

TEST_F(LoseWindow, ExitEndsTheProgram) {
    playIn("Form4");
    loseIn("Form4");
    int stops = host.stops;
    ASSERT_EQ(app.key(Lose::kName, "Alt+X"), "");
    EXPECT_EQ(host.stops, stops + 1);
    EXPECT_TRUE(app.ended());
}

}  // namespace
