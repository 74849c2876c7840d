// The window layer's rules, on small windows made for the tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/HeadlessHost.h"
#include "ui/App.h"

namespace {

// Alpha and Beta append their loads, clicks and ticks here, and the tests compare the sequence. It
// lives outside the windows because a handler may still write to it after its own window is
// unloaded.
std::vector<std::string> journal;
// Counts destructors of Alpha only, which lets a test tell an unloaded window from a destroyed
// one.
int destroyed = 0;

// A window with one control of each kind the tests need. Its handlers write to the journal, so
// order can be checked afterwards. Both timers start switched off, so a test decides when each
// countdown begins.
class Alpha : public ui::Window {
public:
    static constexpr const char* kName = "Alpha";
    Alpha() : ui::Window(kName, "Alpha", {0, 0, 3000, 2000}) {
        Command1.isDefault = true;
        Command1.onClick = [this] {
            journal.push_back("Command1");
            // Unloading takes the window out of the app at once, but the object must last until
            // this handler returns, since the next write still goes through this.
            ui::app().unload(kName);
            // Still running after its own window is gone.
            Label1.Caption = "after unload";
            journal.push_back("Command1 ends");
        };
        Command2.onClick = [] { journal.push_back("Command2"); };
        Command3.onClick = [] {
            ui::app().endProgram();
            // Reached only if endProgram came back to its caller; EndingStopsTheHandlerAtOnce
            // expects this entry to be missing.
            journal.push_back("after end");
        };
        // The tick carries the game time at which it ran, so a late tick shows: one due at 100 but
        // run at 450 is written as @450.
        Timer1.onTimer = [] { journal.push_back("Alpha.Timer1@" + std::to_string(ui::app().now())); };
        Timer2.onTimer = [] { journal.push_back("Alpha.Timer2@" + std::to_string(ui::app().now())); };
        Option1.setValue(true);
    }
    ~Alpha() override { ++destroyed; }
    void Load() override {
        journal.push_back("Alpha.Load");
        // Replaces the caption "design" given below, so reading "loaded" proves that Load ran
        // before the access.
        Label1.Caption = "loaded";
    }

    ui::Button Command1{this, "Command1", "&Okay", {0, 0, 900, 300}};
    ui::Button Command2{this, "Command2", "&Second", {0, 300, 900, 300}};
    ui::Button Command3{this, "Command3", "End", {0, 600, 900, 300}};
    ui::Label Label1{this, "Label1", "design", {0, 900, 900, 300}};
    ui::Frame Frame1{this, "Frame1", "Group", {1000, 0, 1500, 1000}};
    // Both options name Frame1 as their parent: they form one group, where choosing one clears the
    // other, and they cannot be clicked while the frame is hidden.
    ui::OptionButton Option1{this, "Option1", "On", {100, 200, 600, 255}, &Frame1};
    ui::OptionButton Option2{this, "Option2", "Off", {100, 500, 600, 255}, &Frame1};
    // The two intervals are equal so that both timers can fall due at the same moment; being
    // declared first makes Timer1 the earlier one in creation order.
    ui::Timer Timer1{this, "Timer1", 100, false};
    ui::Timer Timer2{this, "Timer2", 100, false};
    ui::Menu MnuFile{this, "MnuFile", "&File"};
    ui::MenuItem MnuSave{this, "MnuSave", "&Save", &MnuFile, "Ctrl+S"};
    // Shares its letter with "&Okay", listed before it.
    ui::Menu MnuOptions{this, "MnuOptions", "&Options"};
};

// The counterpart of Alpha: it has a close box, and its timer runs from the start. The two
// switches change what Load does.
class Beta : public ui::Window {
public:
    static constexpr const char* kName = "Beta";
    Beta() : ui::Window(kName, "", {0, 0, 3000, 2000}) {
        controlBox = true;
        Timer1.onTimer = [this] {
            journal.push_back("Beta.Timer1@" + std::to_string(ui::app().now()));
            // Switching itself off in its first tick gives one tick per loaded window, so long
            // waits add no further entries.
            Timer1.setEnabled(false);
        };
    }
    void Load() override {
        journal.push_back("Beta.Load");
        if (showBoxOnLoad) ui::app().box("", "hello", ui::BoxIcon::None);
        // Here the window goes away inside its own Load, before the show that caused the load has
        // finished.
        if (unloadOnLoad) ui::app().unload(kName);
    }
    // Static because the app makes the window itself, so a test has no instance to set before Load
    // runs. The values outlast a test, hence the reset in Layer's constructor.
    static inline bool showBoxOnLoad = false;
    static inline bool unloadOnLoad = false;
    ui::Timer Timer1{this, "Timer1", 250, true};
};

// A host whose boxes take game time, as a player reading them does.
class SlowReaderHost : public HeadlessHost {
public:
    void messageBox(const std::string& t, const std::string& x, ui::BoxIcon i) override {
        HeadlessHost::messageBox(t, x, i);
        // Moves the clock directly instead of through advanceTo, so no timer ticks while the box
        // is open; a countdown that runs out meanwhile is left for the next timer run.
        clock += readingTime;
    }
    int readingTime = 0;
};

// Gives each test a fresh app on a headless host, with Alpha and Beta registered but not yet
// loaded. The constructor also resets the file's shared state, which would otherwise carry over
// from the test before.
class Layer : public ::testing::Test {
protected:
    Layer() : app(host) {
        journal.clear();
        destroyed = 0;
        Beta::showBoxOnLoad = false;
        Beta::unloadOnLoad = false;
        app.registerWindow(Alpha::kName, [] { return std::make_unique<Alpha>(); });
        app.registerWindow(Beta::kName, [] { return std::make_unique<Beta>(); });
    }
    void run(const std::function<void()>& f) {
        // A player action that runs f as its handler.
        app.registerWindow("Runner", [] {
            auto w = std::make_unique<ui::Window>("Runner", "Runner", ui::Rect{0, 0, 100, 100});
            return w;
        });
        app.start("Runner");
        // The handler sits on the window itself, not on a control, which is why clickWindow is
        // used to run it.
        app.loaded("Runner")->onClick = f;
        // A failed ASSERT returns from run only; the calling test goes on with its next statement.
        ASSERT_EQ(app.clickWindow("Runner"), "");
    }
    void wait(std::int64_t ms) {
        // The app hands back each time it reaches, and the clock follows, so a tick on the way
        // sees its own due time and not the end of the wait.
        app.advanceTo(host.clock + ms, [this](std::int64_t t) { host.clock = t; });
    }

    // Declared before app, which is built on it: members are constructed in this order and
    // destroyed in reverse, so the host outlives the app.
    SlowReaderHost host;
    ui::App app;
};

TEST_F(Layer, TouchLoadsHiddenAndRunsLoadBeforeTheAccess) {
    run([&] {
        EXPECT_EQ(app.get<Alpha>().Label1.Caption, "loaded");
        EXPECT_FALSE(app.loaded("Alpha")->isVisible());
        app.show("Alpha");
        // The second show must not run Load again; the journal below holds a single entry.
        app.show("Alpha");
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"Alpha.Load"}));
    EXPECT_TRUE(app.loaded("Alpha")->isVisible());
    EXPECT_EQ(app.front()->name(), "Alpha");
}

TEST_F(Layer, AHandlerMayUnloadItsOwnWindowAndGoOn) {
    app.start("Alpha");
    // The number is kept instead of a pointer, because the window is destroyed by the click below.
    // A higher serial later proves that a new object was made.
    std::uint64_t first = app.loaded("Alpha")->serial();
    app.show("Beta");  // keeps the program alive
    ASSERT_EQ(app.click("Alpha", "Command1"), "");
    EXPECT_EQ(journal, (std::vector<std::string>{"Alpha.Load", "Beta.Load", "Command1", "Command1 ends"}));
    EXPECT_EQ(destroyed, 1);  // once the handler had returned
    EXPECT_FALSE(app.isLoaded("Alpha"));
    // The next touch loads a fresh one in its design state.
    EXPECT_EQ(app.touch("Alpha").serial() > first, true);
    EXPECT_EQ(app.get<Alpha>().Label1.Caption, "loaded");
}

// A show of the window already in front changes no order but still counts as
// a raise, so that the screen brings it forward; hiding and touching do not.
TEST_F(Layer, EveryShowCountsAsARaise) {
    app.start("Alpha");
    std::vector<ui::Window*> order = app.zOrder();
    std::uint64_t before = app.raises();
    app.show("Alpha");
    EXPECT_EQ(app.zOrder(), order);
    EXPECT_GT(app.raises(), before);
    before = app.raises();
    app.touch("Beta");
    app.hide("Alpha");
    EXPECT_EQ(app.raises(), before);
}

TEST_F(Layer, UnloadingWhatIsNotLoadedDoesNothing) {
    run([&] {
        app.unload("Alpha");
        // This name was never registered, so unload must accept names the app has no factory for.
        app.unload("NoSuchWindowYet");
    });
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(app.ended());
}

TEST_F(Layer, ALoadThatUnloadsItsWindowLeavesItUnshown) {
    Beta::unloadOnLoad = true;
    run([&] { app.show("Beta"); });
    EXPECT_FALSE(app.isLoaded("Beta"));
    EXPECT_EQ(app.front()->name(), "Runner");
}

TEST_F(Layer, ClickRules) {
    app.start("Alpha");
    app.show("Beta");
    auto& a = *static_cast<Alpha*>(app.loaded("Alpha"));
    a.Command2.Enabled = false;
    // click returns an empty string when the click went through and a non-empty one when it was
    // refused.
    EXPECT_NE(app.click("Alpha", "Command2"), "");
    a.Command2.Enabled = true;
    a.Frame1.Visible = false;
    EXPECT_NE(app.click("Alpha", "Option2"), "");  // hidden with its frame
    a.Frame1.Visible = true;
    EXPECT_EQ(app.front()->name(), "Beta");
    EXPECT_EQ(app.click("Alpha", "Option2"), "");
    EXPECT_EQ(app.front()->name(), "Alpha");  // the click raised it
    EXPECT_FALSE(a.Option1.value());
    EXPECT_TRUE(a.Option2.value());
    EXPECT_NE(app.click("Gamma", "Command1"), "");
}

TEST_F(Layer, Keys) {
    app.start("Alpha");
    auto& a = *static_cast<Alpha*>(app.loaded("Alpha"));
    int saves = 0;
    a.MnuSave.onClick = [&] { ++saves; };
    struct Case {
        const char* key;
        bool saveEnabled;
        int savesAfter;
        std::vector<std::string> journalAfter;
        const char* openMenu;  // after the key
    };
    // Alt+S presses "&Second", not the menu item "&Save"; Alt+O opens the
    // "&Options" menu and leaves "&Okay" unpressed; Alt+F opens "&File";
    // Ctrl+S acts only while Save is enabled; any key closes an open menu.
    const Case cases[] = {
        {"Alt+S", true, 0, {"Alpha.Load", "Command2"}, ""},
        {"Alt+O", true, 0, {"Alpha.Load", "Command2"}, "MnuOptions"},
        {"Alt+f", true, 0, {"Alpha.Load", "Command2"}, "MnuFile"},
        {"Alt+Z", true, 0, {"Alpha.Load", "Command2"}, ""},
        {"Ctrl+S", true, 1, {"Alpha.Load", "Command2"}, ""},
        {"Ctrl+S", false, 1, {"Alpha.Load", "Command2"}, ""},
        {"Escape", true, 1, {"Alpha.Load", "Command2"}, ""},
    };
    // All rows act on the same window, so each starts from what the last one left, and the
    // expected saves and journal are running totals. The menu opened by Alt+O gives way to MnuFile
    // on Alt+f, and Alt+Z then closes that.
    for (const auto& c : cases) {
        a.MnuSave.Enabled = c.saveEnabled;
        EXPECT_EQ(app.key("Alpha", c.key), "") << c.key;
        EXPECT_EQ(saves, c.savesAfter) << c.key;
        EXPECT_EQ(journal, c.journalAfter) << c.key;
        ui::Control* open = app.openMenu();
        EXPECT_EQ(open ? open->name() : "", c.openMenu) << c.key;
    }
    // A menu that is switched off gives its letter back to the button.
    a.MnuOptions.Enabled = false;
    EXPECT_EQ(a.accessKeyTarget('o'), &a.Command1);
    a.MnuOptions.Enabled = true;
    ASSERT_EQ(app.key("Alpha", "Alt+O"), "");
    // A click closes the menu too.
    ASSERT_EQ(app.click("Alpha", "Command2"), "");
    EXPECT_EQ(app.openMenu(), nullptr);
    // A Ctrl combination that no menu item owns is refused, unlike Alt+Z or the shortcut of a
    // disabled item, which are accepted and do nothing.
    EXPECT_NE(app.key("Alpha", "Ctrl+Q"), "");
    app.show("Beta");
    EXPECT_EQ(app.key("Alpha", "Enter"), "");  // the default button: unloads Alpha
    EXPECT_FALSE(app.isLoaded("Alpha"));
}

TEST_F(Layer, OnlyWindowsWithACloseBoxCanBeClosed) {
    app.start("Alpha");
    app.show("Beta");
    EXPECT_NE(app.close("Alpha"), "");
    EXPECT_EQ(app.close("Beta"), "");
    EXPECT_FALSE(app.isLoaded("Beta"));
    EXPECT_TRUE(app.isLoaded("Alpha"));
}

TEST_F(Layer, BoxesWithoutATitleShowTheGameName) {
    run([&] { app.box("", "text", ui::BoxIcon::Information); });
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Quorvale");
}

TEST_F(Layer, EndingStopsTheHandlerAtOnce) {
    app.start("Alpha");
    ASSERT_EQ(app.click("Alpha", "Command3"), "");
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(host.ended);
    EXPECT_EQ(journal, (std::vector<std::string>{"Alpha.Load"}));
    // The click that ended the program was itself accepted; those that follow are refused.
    EXPECT_NE(app.click("Alpha", "Command2"), "");
}

TEST_F(Layer, TheProgramEndsWhenIdleWithNothingLeftToClick) {
    struct Case {
        const char* what;
        std::function<void(ui::App&)> handler;
        bool ends;
    };
    const Case cases[] = {
        {"a moment with no window inside a handler", [](ui::App& a) {
             // For a moment no window is left, but the check waits until the handler has returned,
             // and by then Alpha is visible.
             a.unload("Runner");
             a.show("Alpha");
         }, false},
        {"no window left", [](ui::App& a) { a.unload("Runner"); }, true},
        {"windows loaded but none visible", [](ui::App& a) {
             a.touch("Alpha");
             a.hide("Runner");
         }, true},
    };
    for (const auto& c : cases) {
        // Each row needs its own host and app, since an app that has ended takes no more clicks.
        HeadlessHost h;
        ui::App a(h);
        a.registerWindow("Alpha", [] { return std::make_unique<Alpha>(); });
        a.registerWindow("Runner", [] { return std::make_unique<ui::Window>("Runner", "R", ui::Rect{}); });
        a.start("Runner");
        a.loaded("Runner")->onClick = [&] { c.handler(a); };
        a.clickWindow("Runner");
        EXPECT_EQ(a.ended(), c.ends) << c.what;
        EXPECT_EQ(h.ended, c.ends) << c.what;
    }
}

TEST_F(Layer, TimersTickInOrderOfDueTimeThenCreation) {
    app.start("Alpha");
    auto& a = *static_cast<Alpha*>(app.loaded("Alpha"));
    // Switched on in the reverse of creation order, so the expected order below cannot come from
    // the order of enabling.
    a.Timer2.setEnabled(true);  // due at 100
    a.Timer1.setEnabled(true);  // due at 100 too, but made first
    wait(100);                  // a tick due exactly at the end runs
    EXPECT_EQ(journal, (std::vector<std::string>{"Alpha.Load", "Alpha.Timer1@100", "Alpha.Timer2@100"}));
    wait(50);
    a.Timer2.setInterval(100);  // a fresh countdown: due at 250, not 200
    wait(100);
    EXPECT_EQ(std::vector<std::string>(journal.end() - 2, journal.end()),
              (std::vector<std::string>{"Alpha.Timer1@200", "Alpha.Timer2@250"}));
    a.Timer1.setEnabled(true);  // already on: its countdown goes on (due at 300)
    // Only Timer1 is due at 300; Timer2, restarted at 150 and last run at 250, is next due at 350.
    wait(50);
    EXPECT_EQ(journal.back(), "Alpha.Timer1@300");
}

// With an interval of 100 and a box of 450 ms, the due times 100, 200, 300 and 400 all pass. They
// make one tick at 450, and the next countdown starts there, so it ends at 550 and not at 500.
TEST_F(Layer, ACountdownThatRunsOutDuringAHandlerTicksOnceAfterIt) {
    app.start("Alpha");
    auto& a = *static_cast<Alpha*>(app.loaded("Alpha"));
    a.Timer1.setEnabled(true);
    host.readingTime = 450;  // the player reads a box for 450 ms
    a.Command2.onClick = [] { ui::app().box("Title", "text", ui::BoxIcon::Information); };
    ASSERT_EQ(app.click("Alpha", "Command2"), "");
    EXPECT_EQ(journal, (std::vector<std::string>{"Alpha.Load"}));  // nothing ticked inside
    app.runDueTimers();
    EXPECT_EQ(journal, (std::vector<std::string>{"Alpha.Load", "Alpha.Timer1@450"}));
    wait(99);
    EXPECT_EQ(journal.size(), 2u);
    wait(1);
    EXPECT_EQ(journal.back(), "Alpha.Timer1@550");
}

TEST_F(Layer, ATimerThatALoadStartsCountsFromTheClosingOfItsBox) {
    Beta::showBoxOnLoad = true;
    host.readingTime = 1000;
    run([&] { app.show("Beta"); });
    // The clock stands at 1000, well past 250, so a countdown begun before the box would tick
    // here.
    app.runDueTimers();
    EXPECT_EQ(journal, (std::vector<std::string>{"Beta.Load"}));
    wait(250);
    EXPECT_EQ(journal.back(), "Beta.Timer1@1250");
}

TEST_F(Layer, UnloadingDropsPendingTicks) {
    app.start("Alpha");
    app.show("Beta");
    // Due at 100, and still pending when Alpha is unloaded with the clock at 0.
    app.get<Alpha>().Timer1.setEnabled(true);
    run([&] { app.unload("Alpha"); });
    wait(1000);
    EXPECT_EQ(journal, (std::vector<std::string>{"Alpha.Load", "Beta.Load", "Beta.Timer1@250"}));
}

}  // namespace
