// The taxi and the office terminal where scenarios cannot look: the icons of
// the terminal's boxes, the sound left playing by the early ending, and when
// the address directory seeds the random generator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/GameState.h"
#include "frame/Windows.h"
#include "headless/HeadlessHost.h"
#include "scenes/Scenes.h"
#include "ui/App.h"

namespace {

// Writes down, in order, every seeding of the generator and every draw.
class DrawLogHost : public HeadlessHost {
public:
    void seedRandom() override { draws.push_back("seed"); }
    double random() override {
        draws.push_back("draw");
        return HeadlessHost::random();
    }
    std::vector<std::string> draws;
};

class Consulate : public ::testing::Test {
protected:
    Consulate() : app(host) {
        registerGameWindows(app);
        startGame(app);
        GameState.PlayerName = "Ann Lee";
    }

    // Opens a scene as a loaded game does.
    void enter(int room) {
        GameState.CurRoom = static_cast<std::int16_t>(room);
        app.unload("Form31");
        app.show("Form" + std::to_string(room));
        app.show("Con");
    }

    void click(const std::string& window, const std::string& control) {
        ASSERT_EQ(app.click(window, control), "") << window << "." << control;
    }

    void type(const std::string& window, const std::string& control, const std::string& text) {
        ASSERT_EQ(app.type(window, control, text), "") << window << "." << control;
    }

    // "Enter" on the terminal with this text typed.
    void enterText(const std::string& text) {
        type("Form15", "Text1", text);
        click("Form15", "Command4");
    }

    void wait(std::int64_t ms) {
        app.advanceTo(host.clock + ms, [this](std::int64_t t) { host.clock = t; });
    }

    DrawLogHost host;
    ui::App app;
};

// "Silly!" and the directory's jokes are information boxes, except the dot,
// which has neither icon nor title of its own.
TEST_F(Consulate, TerminalBoxesAndTheirIcons) {
    struct Case {
        const char* program;  // "Command2" Telnet, "Command3" Address Directory
        const char* typed;
        const char* title;
        ui::BoxIcon icon;
    };
    const std::vector<Case> cases = {
        {"Command2", "", "Silly!", ui::BoxIcon::Information},
        {"Command3", "Tamsin Oakes", "Yeah!", ui::BoxIcon::Information},
        {"Command3", "Gizmo", "Gizmo!", ui::BoxIcon::Information},
        {"Command3", "--->*<---", "Quorvale", ui::BoxIcon::None},
        {"Command3", "vask", "!", ui::BoxIcon::Information},
    };
    enter(15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        click("Form15", c.program);
        enterText(c.typed);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes.front().title, c.title);
        EXPECT_EQ(host.boxes.front().icon, c.icon);
        host.boxes.clear();
        click("Form15", "Command5");
    }
}

// Each search that lists made-up entries seeds the generator afresh before its
// three draws; "Corvantis" and the jokes neither seed nor draw.
TEST_F(Consulate, EveryRandomSearchSeedsBeforeItsDraws) {
    enter(15);
    click("Form15", "Command3");
    const std::vector<std::string> search = {"seed", "draw", "draw", "draw"};

    enterText("corvantis");
    EXPECT_EQ(host.draws, search);
    host.draws.clear();
    enterText("");
    EXPECT_EQ(host.draws, search);
    host.draws.clear();
    enterText("Corvantis");
    enterText("Gizmo");
    host.boxes.clear();
    EXPECT_TRUE(host.draws.empty());
}

// Arriving at the consulate with the briefcase ends the program after its
// box, and the dialog's sound is not stopped on the way out.
TEST_F(Consulate, SuccessEndingLeavesTheSoundPlaying) {
    GameState.SoundOn = 1;
    GameState.GameDir = std::string(QUORVALE_SOUND_DIR) + "/";
    GameState.MissionStage = 2;
    GameState.SoundStage = 1;
    enter(1);
    click("Con", "ComSouth");
    click("Form14", "Command2");
    ASSERT_FALSE(host.plays.empty());
    EXPECT_TRUE(host.plays.back().path.ends_with("sound2.wav"));
    EXPECT_EQ(host.plays.back().result, ui::SoundResult::Played);
    wait(10000);
    host.boxes.clear();
    const int stops = host.stops;
    const std::size_t plays = host.plays.size();

    click("Form12", "Command1");
    EXPECT_TRUE(app.ended());
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes.front().title, "What's Happening");
    EXPECT_EQ(host.boxes.front().icon, ui::BoxIcon::Information);
    EXPECT_EQ(host.stops, stops);
    EXPECT_EQ(host.plays.size(), plays);
}

}  // namespace
