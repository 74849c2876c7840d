// The sound step on a player that gives whatever result the case asks for:
// every result, guard and wait, with sound on and off.
#include <gtest/gtest.h>

#include <string>

#include "frame/GameState.h"
#include "frame/Sound.h"
#include "frame/Windows.h"
#include "headless/HeadlessHost.h"
#include "scenes/Scenes.h"
#include "ui/App.h"

namespace {

// Clicks through small and real windows and checks what the sound code asks of its host. The fake
// host notes each play and answers with a result set beforehand, so no file or device is needed.
// The first test calls PlayGameSound from a click handler for each mix of result, guard, wait and
// sound setting, then checks the plays, the boxes, whether the handler went on and whether the app
// ended. The second drives the game's own windows on the plain headless host and counts the stops.
class FakePlayerHost : public HeadlessHost {
public:
    ui::SoundResult playSound(const std::string& path, bool wait) override {
        // The file checks of the base class are bypassed, so the path need not exist. The note
        // goes into the inherited list, which the test reads afterwards.
        plays.push_back({path, wait, next});
        return next;
    }
    // Played unless a case changes it, so only the two failing outcomes have to set it.
    ui::SoundResult next = ui::SoundResult::Played;
};

// This and the two texts below are compared whole, double spaces included, so a change to the
// game's wording has to be made here too.
const char* const kNotFoundText =
    "At this point in the game sound is supposed to play.  The program cannot find the sound file, though.  This "
    "means that you have either typed in the wrong directory where the game is located or the sound file is not "
    "on the computer.  Go to 'File' then 'Sound Options' to fix this problem.";
const char* const kOtherText =
    "At this point in the game sound is supposed play, but there is an error.  The most possible error, that the "
    "sound file doesn't exist, has been ruled out.  Perhaps your speakers are not connected properly or there is "
    "some other problem.  To turn off the sound, go to 'File' then 'Sound Options.'";
const char* const kFatalText =
    "There was an error that involved sound.  If you want to turn the sound off, go to 'File' then 'Sound "
    "Options' in the Control window.  Because of this error the game will now exit.";

// describe() uses these values as indexes into its list of names, so the order here and there must
// stay the same.
enum class Outcome { SoundOff, Played, NotFound, OtherFailure };

struct Case {
    Outcome outcome;
    SoundGuard guard;
    // What the player sees.
    const char* boxTitle;  // nullptr: no box
    const char* boxText;
    ui::BoxIcon icon;
    // Whether the code after the sound step runs, that is, whether PlayGameSound returned true.
    bool restRuns;
    bool ends;
};

using ui::BoxIcon;
// Four outcomes with three guards each. Without a guard a failure passes unnoticed and the handler
// goes on; ErrorBox shows a box that depends on the failure and skips the rest; FatalBox shows one
// text for either failure and ends the app.
const Case kCases[] = {
    {Outcome::SoundOff, SoundGuard::None, nullptr, nullptr, BoxIcon::None, true, false},
    {Outcome::SoundOff, SoundGuard::ErrorBox, nullptr, nullptr, BoxIcon::None, true, false},
    {Outcome::SoundOff, SoundGuard::FatalBox, nullptr, nullptr, BoxIcon::None, true, false},
    {Outcome::Played, SoundGuard::None, nullptr, nullptr, BoxIcon::None, true, false},
    {Outcome::Played, SoundGuard::ErrorBox, nullptr, nullptr, BoxIcon::None, true, false},
    {Outcome::Played, SoundGuard::FatalBox, nullptr, nullptr, BoxIcon::None, true, false},
    {Outcome::NotFound, SoundGuard::None, nullptr, nullptr, BoxIcon::None, true, false},
    {Outcome::NotFound, SoundGuard::ErrorBox, "Error: Sound File Not Found", kNotFoundText, BoxIcon::Information, false,
     false},
    {Outcome::NotFound, SoundGuard::FatalBox, "Error", kFatalText, BoxIcon::Critical, false, true},
    {Outcome::OtherFailure, SoundGuard::None, nullptr, nullptr, BoxIcon::None, true, false},
    {Outcome::OtherFailure, SoundGuard::ErrorBox, "Sound Error", kOtherText, BoxIcon::Information, false, false},
    {Outcome::OtherFailure, SoundGuard::FatalBox, "Error", kFatalText, BoxIcon::Critical, false, true},
};

std::string describe(const Case& c, bool wait, int soundOn) {
    // Both lists are indexed by the value of an enumerator, so SoundGuard has to keep the order
    // None, ErrorBox, FatalBox.
    const char* outcomes[] = {"sound off", "played", "not found", "other failure"};
    const char* guards[] = {"no guard", "error box", "fatal box"};
    return std::string(outcomes[static_cast<int>(c.outcome)]) + ", " + guards[static_cast<int>(c.guard)] +
           (wait ? ", waiting" : ", not waiting") + ", SoundOn " + std::to_string(soundOn);
}

TEST(SoundStep, EveryResultGuardAndWait) {
    for (const Case& c : kCases) {
        for (bool wait : {false, true}) {
            // "Off" is anything but exactly 1.
            const std::vector<int> soundOns = c.outcome == Outcome::SoundOff ? std::vector<int>{0, 2, -1}
                                                                             : std::vector<int>{1};
            // The three rows with sound off run for three settings and the nine others for one,
            // each with and without waiting: 18 + 18 = 36 runs.
            for (int soundOn : soundOns) {
                SCOPED_TRACE(describe(c, wait, soundOn));
                // A new host and app for each run, so the lists start empty and an app ended by a
                // fatal box does not affect the next case.
                FakePlayerHost host;
                ui::App app(host);
                app.registerWindow("Runner", [] {
                    return std::make_unique<ui::Window>("Runner", "Runner", ui::Rect{0, 0, 100, 100});
                });
                app.start("Runner");
                // GameState is global and outlives each run, so it is reset after the start and
                // before the values of the case go in.
                GameState = GameStateRecord{};
                GameState.SoundOn = static_cast<std::int16_t>(soundOn);
                GameState.GameDir = "/the/sounds/";
                if (c.outcome == Outcome::NotFound) host.next = ui::SoundResult::NotFound;
                if (c.outcome == Outcome::OtherFailure) host.next = ui::SoundResult::OtherFailure;

                bool restRan = false;
                // The step runs inside a real click, as its guard may end the app. restRan stays
                // false whether the call returns false or leaves the handler some other way.
                app.loaded("Runner")->onClick = [&] {
                    if (!PlayGameSound("gunshot.wav", wait, c.guard)) return;
                    restRan = true;
                };
                // An empty string means that the click was carried out; this has to hold even when
                // the click ends the app.
                ASSERT_EQ(app.clickWindow("Runner"), "");

                if (c.outcome == Outcome::SoundOff) {
                    EXPECT_TRUE(host.plays.empty());
                    // With sound off the step leaves the host alone: it neither plays nor silences
                    // what may still be running.
                    EXPECT_EQ(host.stops, 0);
                } else {
                    ASSERT_EQ(host.plays.size(), 1u);
                    EXPECT_EQ(host.plays[0].path, "/the/sounds/gunshot.wav");
                    EXPECT_EQ(host.plays[0].wait, wait);
                }
                if (c.boxTitle) {
                    ASSERT_EQ(host.boxes.size(), 1u);
                    EXPECT_EQ(host.boxes[0].title, c.boxTitle);
                    EXPECT_EQ(host.boxes[0].text, c.boxText);
                    EXPECT_EQ(host.boxes[0].icon, c.icon);
                } else {
                    EXPECT_TRUE(host.boxes.empty());
                }
                EXPECT_EQ(restRan, c.restRuns);
                // The app and the host each keep their own flag, and both have to agree with the
                // case.
                EXPECT_EQ(app.ended(), c.ends);
                EXPECT_EQ(host.ended, c.ends);
            }
        }
    }
}

}  // namespace

namespace {

// Every way of the frame that silences the sound does so, whether sound is on
// or not; turning sound on does not.
TEST(SoundStep, TheWaysThatStopTheSound) {
    struct Case {
        const char* what;
        bool inGame;  // from the Control window rather than the title screen
        std::vector<std::pair<std::string, std::string>> clicks;
        // The exact number of stops, so silencing twice fails just as not silencing does.
        int stops;
    } cases[] = {
        {"Sound On", false, {{"Form31", "Command5"}, {"MusOp", "Option1"}}, 0},
        {"Sound Off", false, {{"Form31", "Command5"}, {"MusOp", "Option2"}}, 1},
        {"Load Game", false, {{"Form31", "Command2"}}, 1},
        {"Exit", false, {{"Form31", "Command4"}}, 1},
        {"File > Open", true, {{"Con", "MnuOpen"}}, 1},
        {"File > Exit", true, {{"Con", "MnuExit"}}, 1},
        {"File > New", true, {{"Con", "MnuNew"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessHost host;
        ui::App app(host);
        registerGameWindows(app);
        startGame(app);
        if (c.inGame) {
            // The clicks that lead from the title screen to the Control window. Only the first
            // pair names its type; the others take it from there.
            for (auto [w, control] : {std::pair{"Form31", "Command1"}, {"MusOp", "Command2"}, {"Form32", "Command1"}}) {
                ASSERT_EQ(app.click(w, control), "");
            }
        }
        // Drops the boxes shown on the way in. The stops are not reset, so the count covers these
        // clicks as well: File > New expects 0, which holds only if the way in stops nothing
        // either.
        host.boxes.clear();
        for (const auto& [w, control] : c.clicks) ASSERT_EQ(app.click(w, control), "");
        EXPECT_EQ(host.stops, c.stops);
        EXPECT_TRUE(host.plays.empty());
    }
}

}  // namespace
