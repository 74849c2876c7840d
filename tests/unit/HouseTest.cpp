// The London house where scenarios cannot reach: boxes that take the player
// time while the house's clocks run, an empty player name inside the texts, the
// overheard talk opened a second time while its box is still open, and what
// stands in the house at each box and shot of a move or a loss.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameGameFixture.h"
#include "frame/Con.h"
#include "frame/Conv.h"
#include "frame/GameState.h"
#include "frame/SceneSteps.h"
#include "frame/Windows.h"
#include "scenes/Scenes.h"

namespace {

// Notes what stands in the house at each box and each sound, so that the order
// of boxes, shots, unloads and clocks within one handler can be checked.
class WatchingHost : public framegame::ReadingHost {
public:
    void messageBox(const std::string& title, const std::string& text, ui::BoxIcon icon) override {
        events.push_back("box: " + scene());
        ReadingHost::messageBox(title, text, icon);
    }
    ui::SoundResult playSound(const std::string& path, bool wait) override {
        events.push_back(path.substr(path.rfind('/') + 1) + (wait ? " waited" : "") + ": " + scene());
        return ReadingHost::playSound(path, wait);
    }

    // The house's windows that are loaded; the living room tells whether the
    // men stand in it and whether one of its clocks runs.
    std::string scene() const {
        std::string s;
        for (const char* name : {"Form26", "Form27", "Form28", "Conv", "Lose"}) {
            ui::Window* w = app->loaded(name);
            if (!w) continue;
            if (!s.empty()) s += " ";
            s += name;
            if (std::string(name) == "Form27") {
                if (w->find("Image3")->Visible) s += "+men";
                auto running = [w](const char* timer) { return static_cast<ui::Timer*>(w->find(timer))->enabled(); };
                if (running("Timer1") || running("Timer2")) s += "+clock";
            }
        }
        return s.empty() ? "-" : s;
    }

    const ui::App* app = nullptr;
    std::vector<std::string> events;
};

class House : public ::testing::Test {
protected:
    House() : app(host) {
        host.app = &app;
        registerGameWindows(app);
        startGame(app);
        GameState.PlayerName = "Ann Lee";
    }

    // Opens a room of the house as a loaded game does.
    void enter(int room, int overheard) {
        GameState.CurRoom = static_cast<std::int16_t>(room);
        GameState.Overheard = static_cast<std::int16_t>(overheard);
        app.unload("Form31");
        app.show("Form" + std::to_string(room));
        app.show("Con");
    }

    void click(const std::string& window, const std::string& control = "") {
        ASSERT_EQ(control.empty() ? app.clickWindow(window) : app.click(window, control), "") << window << control;
    }

    void wait(std::int64_t ms) {
        app.advanceTo(host.clock + ms, [this](std::int64_t t) { host.clock = t; });
    }

    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& b : host.boxes) texts.push_back(b.text);
        host.boxes.clear();
        return texts;
    }

    int gunshots() {
        int n = 0;
        for (const auto& p : host.plays) n += p.path.ends_with("gunshot.wav");
        return n;
    }

    // A verb or an item name in the verb label, as the player chooses it.
    void choose(const std::string& caption) { app.get<Con>().label.Caption = caption; }

    WatchingHost host;
    ui::App app;
};

const char* const kCouchMoved = "You move the couch up.";
const char* const kCorvantisWalksIn =
    "    Suddenly Dravik Corvantis walks into the room.\n    'What!?' he says. 'You!  You're dead!'  He shoots you.";
const char* const kDrawGun = "You try to draw your gun, and they both shoot you.";

// The ten seconds run on while the player reads the couch box; when they ran
// out meanwhile, Corvantis comes in as soon as the box is closed.
TEST_F(House, TimeRunsOutWhileTheCouchBoxIsOpen) {
    enter(27, 0);
    boxTexts();
    wait(5000);
    host.readingTime = 6000;
    click("Con", "Command2");
    click("Form27", "Image1");
    wait(0);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kCouchMoved, kCorvantisWalksIn}));
    EXPECT_TRUE(app.isLoaded("Lose"));
    EXPECT_TRUE(app.loaded("Form27")->find("Command1")->Visible);
}

// The same box read in time leaves the rest of the ten seconds for "Hide".
TEST_F(House, HidingAfterAShortReadIsInTime) {
    enter(27, 0);
    boxTexts();
    host.readingTime = 4000;
    click("Con", "Command2");
    click("Form27", "Image1");
    wait(5999);
    click("Form27", "Command1");
    wait(0);
    EXPECT_TRUE(app.isLoaded("Form28"));
    EXPECT_FALSE(app.isLoaded("Lose"));
    EXPECT_EQ(boxTexts().size(), 2u);
}

// The gun drawn on a man with the three and a half seconds almost gone: the
// box outlasts them, but the room is unloaded before its clock can shoot again.
TEST_F(House, GunBoxOutlastsTheSecondEntrysClock) {
    GameState.SoundOn = 1;
    GameState.GameDir = std::string(QUORVALE_SOUND_DIR) + "/";
    enter(27, 1);
    boxTexts();
    wait(3000);
    host.readingTime = 5000;
    click("Con", "Command4");
    click("Con", "Command2");
    click("Inven", "Label1");
    click("Form27", "Image4");
    wait(0);
    wait(1000);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kDrawGun});
    EXPECT_EQ(gunshots(), 1);
    EXPECT_FALSE(app.isLoaded("Form27"));
    EXPECT_TRUE(app.isLoaded("Lose"));
}

// An empty name joins the pieces on either side of it directly.
TEST_F(House, EmptyPlayerNameInTheHousesTexts) {
    GameState.PlayerName = "";
    enter(27, 0);
    std::vector<std::string> texts = boxTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("what's his name...?\n"), std::string::npos) << texts[0];

    app.unload("Form27");
    enter(27, 1);
    texts = boxTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("'Hello, .'\n"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("Thanks for your help, .  I'm sorry"), std::string::npos) << texts[0];

    app.unload("Form27");
    enter(28, 0);
    wait(1100);
    EXPECT_NE(GameState.ConvText1.find("to get the case from .  He got it."), std::string::npos);
    EXPECT_TRUE(GameState.ConvText1.ends_with("didn't even notice.  Luckily, that CIA agent, , came and told me."));
    EXPECT_NE(GameState.ConvText2.find("was sent to kill me.   saved me again, though."), std::string::npos);
}

// The talk behind the couch opened again while its box is open (past More):
// the four pages are written afresh, not added to, and the box keeps the
// pages it shows, since its Load does not run again.
TEST_F(House, OverheardTalkOpenedTwiceKeepsItsPages) {
    enter(28, 0);
    wait(1100);
    ASSERT_TRUE(app.isLoaded("Conv"));
    const GameStateRecord first = GameState;
    EXPECT_TRUE(first.ConvText4.ends_with("'It looks like we have a spy, Dravik.'"));
    click("Conv", "Command2");
    TimerOf("Form28", "Timer1").setEnabled(true);
    wait(1100);
    EXPECT_EQ(GameState.ConvText1, first.ConvText1);
    EXPECT_EQ(GameState.ConvText2, first.ConvText2);
    EXPECT_EQ(GameState.ConvText3, first.ConvText3);
    EXPECT_EQ(GameState.ConvText4, first.ConvText4);
    Conv& box = app.get<Conv>();
    EXPECT_EQ(box.Label1.Caption, first.ConvText3);
    EXPECT_EQ(box.Label2.Caption, first.ConvText4);
    EXPECT_EQ(app.front()->name(), "Conv");
}

// Each loss of the living room in its own order of box, shot and unload, with
// the lose window last: the first clock leaves the room loaded, the second
// unloads it before the shot, the gun unloads it after the shot, and the wrong
// answer after its two boxes and before the shot.
TEST_F(House, LossesInTheirOrder) {
    struct Case {
        const char* name;
        int overheard;
        std::function<void()> lose;
        std::vector<std::string> events;
        bool roomLeft;
    };
    const Case cases[] = {
        {"ten seconds without hiding", 0, [this] { wait(10000); },
         {"box: Form27+men", "gunshot.wav waited: Form27+men"}, true},
        {"three and a half seconds without a word", 1, [this] { wait(3500); },
         {"gunshot.wav waited: -"}, false},
        {"the gun drawn on Corvantis", 1,
         [this] {
             choose("Gun");
             click("Form27", "Image3");
         },
         {"box: Form27+men+clock", "gunshot.wav waited: Form27+men+clock"}, false},
        {"the gun drawn on the German", 1,
         [this] {
             choose("Gun");
             click("Form27", "Image4");
         },
         {"box: Form27+men+clock", "gunshot.wav waited: Form27+men+clock"}, false},
        {"a wrong answer", 1,
         [this] {
             choose("Talk");
             click("Form27", "Image4");
             app.get<Conv>().Text1.Text = "75";
             click("Conv", "Command5");
         },
         {"box: Form27+men Conv", "box: Form27+men Conv", "gunshot.wav waited: Conv"}, false},
    };
    GameState.SoundOn = 1;
    GameState.GameDir = std::string(QUORVALE_SOUND_DIR) + "/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.unload("Lose");
        app.unload("Conv");
        app.unload("Form27");
        enter(27, c.overheard);
        host.events.clear();
        c.lose();
        EXPECT_EQ(host.events, c.events);
        EXPECT_EQ(app.front()->name(), "Lose");
        EXPECT_EQ(app.isLoaded("Form27"), c.roomLeft);
    }
}

// The way in and through the house, step by step: the box before the front
// door's window goes, the clock stopped before the hiding sound, the living
// room gone before the couch's box, and behind the couch gone (the
// Conversation Box not yet) before the second entry's box.
TEST_F(House, TheWayThroughTheHouseInItsOrder) {
    GameState.SoundOn = 1;
    GameState.GameDir = std::string(QUORVALE_SOUND_DIR) + "/";
    enter(26, 0);
    host.events.clear();
    choose("Lockpick Set");
    click("Form26");
    choose("Hand");
    click("Form27", "Image1");
    click("Form27", "Command1");
    wait(1100);
    click("Conv", "Command2");
    click("Conv", "Command1");
    EXPECT_EQ(host.events, (std::vector<std::string>{
                               "box: Form26",
                               "box: Form27",
                               "box: Form27+clock",
                               "sound6.wav: Form27",
                               "box: Form28",
                               "box: Form27+men Conv",
                           }));
    EXPECT_FALSE(app.isLoaded("Conv"));
    EXPECT_TRUE(TimerOf("Form27", "Timer2").enabled());
}

}  // namespace
