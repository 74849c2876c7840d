// The save/load prompt: saving, loading, its error box and its modes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FrameGameFixture.h"
#include "frame/SaveFile.h"

namespace {

using namespace framegame;

// The fixed part of the error box. expectFailure() puts the failure number directly after the two
// line feeds and compares the whole text, so a changed space or line feed here fails every
// rejection test.
const std::string kErrorText =
    "Something went wrong.  You may have entered an invalid path, or something else.  The fact is there are so "
    "many things that could have gone wrong that I can't list them all here.  I recommend that you just try "
    "again.\n\n";

// A record of 45 raw fields (the first count of them), each as its default
// unless overridden by position (1 to 45).
std::string record(const std::map<int, std::string>& overrides = {}, int count = 45) {
    // Overrides go in exactly as given, with no quotes added or doubled, which lets a test build
    // fields the writer would never produce. A text field therefore brings its own quotes: {35,
    // "\"abc\"x"} puts "abc"x in the name's place, while {35, "Ann"} leaves the name bare.
    std::string out;
    for (int pos = 1; pos <= count; ++pos) {
        std::string field;
        if (auto it = overrides.find(pos); it != overrides.end()) {
            field = it->second;
        } else if (pos == 36) {
            // Positions 36 and 37 lie inside the text range 34 to 43 tested further down, so they
            // must be handled first. Otherwise the room would come out as an empty text and the
            // record would no longer be valid by default.
            field = "4";  // CurRoom: the entrance hall
        } else if (pos == 37) {
            field = "\"\n\"";
        } else if (pos >= 34 && pos <= 43) {
            field = "\"\"";
        } else {
            field = "0";
        }
        if (pos > 1) out += ',';
        out += field;
    }
    return out + "\r\n";
}

// Cuts the last two characters unseen, so it fits only strings that end in "\r\n", as those from
// record() do. It lets a case carry on the same line, such as adding an unclosed 34th field to a
// record of 33.
std::string withoutLineEnd(const std::string& r) { return r.substr(0, r.size() - 2); }

const char* const kLoadLabel =
    "Type in the full path of the file you are loading.  The file name must end with .wqz.  EXAMPLE: "
    "c:\\mygames\\game.wqz";

// The tests work the prompt as a player does: openWith() picks a menu item and types the path,
// okay() presses the button, and the test then looks at the state, the windows and the files, or
// calls expectFailure(). The menu item decides between saving and loading; the later steps are the
// same for both.
class SavePrompt : public FrameGame {
protected:
    SavePrompt() {
        GameState.NewLine = "\n";
        GameState.PlayerName = "Ann Lee";
        GameState.MissionStage = 1;
        GameState.CameraCase = 1;
    }

    // A failed ASSERT here leaves only this helper, not the test that called it, so the test
    // carries on and may report further failures that follow from the first.
    void openWith(const char* menuItem, const std::string& path) {
        ASSERT_EQ(app.click(Con::kName, menuItem), "");
        ASSERT_TRUE(visible(Form30::kName));
        ASSERT_EQ(app.type(Form30::kName, "Text1", path), "");
    }
    void okay() { ASSERT_EQ(app.click(Form30::kName, "Command1"), ""); }

    // The one box shown was the error box with this number, and the prompt is
    // waiting for another try with the path still typed.
    void expectFailure(int number, const std::string& path) {
        // This has to be an ASSERT, since front() on an empty list of boxes is undefined.
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes.front().title, "Error");
        EXPECT_EQ(host.boxes.front().text, kErrorText + std::to_string(number));
        EXPECT_EQ(host.boxes.front().icon, ui::BoxIcon::Exclamation);
        // Tests call this several times with the same host. Without the clearing, the second
        // rejected file would find two boxes and fail the count of one.
        host.boxes.clear();
        EXPECT_EQ(front(), Form30::kName);
        EXPECT_EQ(prompt().Text1.Text, path);
    }

    // A directory iterator gives names in no fixed order, so they are sorted to compare with a
    // plain list. Subdirectories are not entered.
    std::vector<std::string> filesInDir() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SavePrompt, SaveWritesTheRecordAndTheGameGoesOn) {
    playIn("Form4");
    std::string path = (dir / "game.wqz").string();
    openWith("MnuSave", path);
    EXPECT_EQ(prompt().Caption, "Save a Game");
    EXPECT_EQ(prompt().Label1.Caption,
              "Type in the full path of the file you are saving your game in.  The file name must end with .wqz.  "
              "EXAMPLE: c:\\mygames\\game.wqz");
    // Copied once the prompt is open, so anything that opening it changes is already in the copy
    // and the comparison below covers the save alone.
    GameStateRecord before = GameState;
    okay();
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FALSE(app.isLoaded(Form30::kName));
    EXPECT_EQ(readFile(path), writeRecord(before).bytes);
    EXPECT_EQ(firstDifference(GameState, before), "");
    EXPECT_TRUE(visible("Form4"));
    EXPECT_TRUE(visible(Con::kName));
}

TEST_F(SavePrompt, LoadReopensTheSavedRoomWithAFreshControlWindow) {
    playIn("Form4");
    std::string path = (dir / "game.wqz").string();
    openWith("MnuSave", path);
    okay();
    GameStateRecord saved = GameState;

    // The game goes on elsewhere, with every kind of window open.
    GameState.MissionStage = 3;
    // With the stage now 3 and the name changed, a load that did nothing could not pass the
    // comparison with the saved state.
    GameState.PlayerName = "Somebody Else";
    app.unload("Form4");
    app.show("Form1");
    app.show("Form5");
    app.show("Inven");
    app.show("Conv");
    app.show(Lose::kName);
    app.show(Con::kName);
    // Marks this Control window. If the load kept it instead of making a new one, the caption
    // would still read "Look" at the end.
    control().label.Caption = "Look";
    // Both counters may already be above zero, so the checks compare with the values taken here:
    // one more stop when the load prompt opens, one more load of the hall when the file is read.
    int stops = host.stops;
    int hallLoads = StandIn::loads["Form4"];

    openWith("MnuOpen", path);
    EXPECT_EQ(host.stops, stops + 1);
    EXPECT_EQ(prompt().Caption, "Load a Game");
    EXPECT_EQ(prompt().Label1.Caption, kLoadLabel);
    okay();

    EXPECT_TRUE(host.boxes.empty());
    // The copy was taken after saving, and the mode is not part of the file, so the copy needs the
    // load mode that File > Open sets.
    saved.FileMode = 2;
    EXPECT_EQ(firstDifference(GameState, saved), "");
    EXPECT_EQ(StandIn::loads["Form4"], hallLoads + 1);
    EXPECT_TRUE(visible("Form4"));
    EXPECT_EQ(front(), Con::kName);
    EXPECT_EQ(control().label.Caption, "");  // a fresh Control window
    for (const char* gone : {"Form1", "Form5", "Form30", "Lose", "Inven", "Conv", "Form31", "Form32"}) {
        EXPECT_FALSE(app.isLoaded(gone)) << gone;
    }
}

TEST_F(SavePrompt, TheGateRoomReopensForEachOfItsRooms) {
    for (int room : {8, -1, -2, -3}) {
        SCOPED_TRACE(room);
        GameStateRecord g = GameState;
        // From the second round on, g starts from the record loaded in the round before; only the
        // room differs between the files.
        g.CurRoom = static_cast<std::int16_t>(room);
        std::string path = (dir / ("gate" + std::to_string(room) + ".wqz")).string();
        writeFile(path, writeRecord(g).bytes);
        // Each round starts from the hall again, so that its disappearance is the work of this
        // load. Since all four rooms share Form8, the window cannot tell them apart and CurRoom is
        // checked as well.
        playIn("Form4");
        openWith("MnuOpen", path);
        okay();
        EXPECT_TRUE(host.boxes.empty());
        EXPECT_TRUE(visible("Form8"));
        EXPECT_FALSE(app.isLoaded("Form4"));
        EXPECT_EQ(GameState.CurRoom, room);
    }
}

// The prompt left open in save mode and opened again by File > Open loads:
// it must not save over the file the player meant to load.
TEST_F(SavePrompt, EveryOpenerSetsTheModeAndKeepsThePath) {
    GameStateRecord wanted = GameState;
    wanted.MissionStage = 4;
    wanted.CurRoom = 4;
    std::string path = (dir / "wanted.wqz").string();
    std::string bytes = writeRecord(wanted).bytes;
    writeFile(path, bytes);

    playIn("Form4");
    openWith("MnuSave", path);
    ASSERT_EQ(app.click(Con::kName, "MnuOpen"), "");
    EXPECT_EQ(prompt().Caption, "Load a Game");
    EXPECT_EQ(prompt().Label1.Caption, kLoadLabel);
    EXPECT_EQ(prompt().Text1.Text, path);
    okay();
    EXPECT_TRUE(host.boxes.empty());
    // Had the prompt stayed in save mode, okay() would have written the running game, at stage 1,
    // over this file. The unchanged bytes and the loaded stage 4 together rule that out.
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_EQ(GameState.MissionStage, 4);

    openWith("MnuOpen", path);
    // The opposite switch, by shortcut key: a prompt opened for loading turns to saving and keeps
    // its path.
    ASSERT_EQ(app.key(Con::kName, "Ctrl+S"), "");
    EXPECT_EQ(prompt().Caption, "Save a Game");
    EXPECT_EQ(prompt().Text1.Text, path);
}

TEST_F(SavePrompt, RejectedFilesLeaveTheGameAsItWas) {
    struct Case {
        const char* name;
        std::string bytes;  // written to the file unless path is given
        int number;
        std::string path = "";
    };
    // The numbers sort the faults: 62 when the data ends too soon, 13 for a field of the wrong
    // form, 6 for an integer outside 16 bits, 380 for a well-formed value the game does not
    // accept. The split record asks for 44 fields because the line end in field 10 makes two zeros
    // of it, 45 values in all, so it cannot fail for being short. The oversized file begins with a
    // valid record, so only its length can reject it.
    const std::vector<Case> cases = {
        {"empty file", "", 62},
        {"44 fields", record({}, 44), 62},
        {"unterminated quote", withoutLineEnd(record({}, 33)) + ",\"c:\\sounds\\", 62},
        {"junk after a closing quote", record({{35, "\"abc\"x"}}), 13},
        {"40000", record({{1, "40000"}}), 6},
        {"-32769", record({{45, "-32769"}}), 6},
        {"1.5", record({{6, "1.5"}}), 13},
        {"blank integer", record({{2, ""}}), 13},
        {"integer of blanks", record({{2, "  "}}), 13},
        {"plus sign", record({{2, "+1"}}), 13},
        {"integer in quotes", record({{3, "\"1\""}}), 13},
        {"text without quotes", record({{35, "Ann"}}), 13},
        {"line end between fields", record({{10, "0\r\n0"}}, 44), 13},
        {"room 0", record({{36, "0"}}), 380},
        {"room 12", record({{36, "12"}}), 380},
        {"room 14", record({{36, "14"}}), 380},
        {"room 19", record({{36, "19"}}), 380},
        {"room 29", record({{36, "29"}}), 380},
        {"room -4", record({{36, "-4"}}), 380},
        {"NewLine not one line feed", record({{37, "\"\r\n\""}}), 380},
        {"a byte that is no character", record({{35, "\"\x81\""}}), 5},
        {"over the size cap", record() + std::string(kMaxFileSize, ' '), 7},
        {"missing file", "", 53, "none.wqz"},
        {"missing directory", "", 76, "no/such/dir/game.wqz"},
        {"a file used as a directory", "", 76, "plain/game.wqz"},
        {"a directory", "", 75, "."},
        {"a device", "", 75, "/dev/null"},
        {"empty path", "", 52, ""},
    };
    writeFile(dir / "plain", "x");
    playIn("Form4");
    // The records built by record() hold an empty ConvText1, so a load that stopped halfway and
    // kept what it had read would wipe this text and be noticed.
    GameState.ConvText1 = "    Kept.\n";
    GameState.FileMode = 2;
    int hallLoads = StandIn::loads["Form4"];
    // Opened once for all cases: a rejected file leaves the prompt up, and each round just types
    // another path.
    openWith("MnuOpen", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path;
        // An empty path in the table normally means a file named after the case, so "40000"
        // becomes 40000.wqz in the test directory. Number 52 marks the one case that really types
        // nothing. Other paths are joined to the test directory unless they start with a slash, as
        // /dev/null does.
        if (c.path.empty() && c.number != 52) {
            path = (dir / (std::string(c.name) + ".wqz")).string();
            writeFile(path, c.bytes);
        } else if (!c.path.empty()) {
            path = c.path[0] == '/' ? c.path : (dir / c.path).string();
        }
        ASSERT_EQ(app.type(Form30::kName, "Text1", path), "");
        GameStateRecord before = GameState;
        okay();
        expectFailure(c.number, path);
        EXPECT_EQ(firstDifference(GameState, before), "");
        EXPECT_TRUE(visible("Form4"));
        EXPECT_TRUE(visible(Con::kName));
        // The saved room is often the hall itself, so a visible Form4 proves little; the unchanged
        // count shows that it was not reopened.
        EXPECT_EQ(StandIn::loads["Form4"], hallLoads);
    }
}

TEST_F(SavePrompt, ASecondTryWithAGoodPathSucceeds) {
    playIn("Form4");
    std::string bad = (dir / "missing" / "game.wqz").string();
    std::string good = (dir / "game.wqz").string();
    openWith("MnuSave", bad);
    okay();
    expectFailure(76, bad);
    ASSERT_EQ(app.type(Form30::kName, "Text1", good), "");
    okay();
    EXPECT_FALSE(app.isLoaded(Form30::kName));
    EXPECT_EQ(readFile(good), writeRecord(GameState).bytes);

    // The file just saved holds stage 1. Moving on to 3 makes the last check prove that the second
    // try really loaded it.
    GameState.MissionStage = 3;
    openWith("MnuOpen", bad);
    okay();
    expectFailure(76, bad);
    ASSERT_EQ(app.type(Form30::kName, "Text1", good), "");
    okay();
    EXPECT_FALSE(app.isLoaded(Form30::kName));
    EXPECT_EQ(GameState.MissionStage, 1);
}

TEST_F(SavePrompt, FailedSavesKeepTheOldFile) {
    struct Case {
        const char* name;
        int number;
        std::string path;  // relative to the test directory
        // Defaults to a function that does nothing, because calling an empty std::function throws.
        std::function<void()> before = [] {};
        bool limitFileSize = false;
    };
    const std::string old = "the old saved game\r\n";
    const std::vector<Case> cases = {
        {"missing directory", 76, "missing/old.wqz"},
        {"a directory", 75, "."},
        {"empty path", 52, ""},
        {"a name the file cannot carry", 5, "old.wqz", [] { GameState.PlayerName = "Ann 李"; }},
        {"File > Save switched off", 383, "old.wqz", [this] { control().MnuSave.Enabled = false; }},
        {"no Control window", 383, "old.wqz", [this] { app.unload(Con::kName); }},
        {"a write that fails", 57, "old.wqz", [] { GameState.ConvText1 = std::string(4000, 'x'); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir / "old.wqz", old);
        // Undoes what earlier cases did to the name, the text and the menu item. The Control
        // window is looked at only while loaded, as one case unloads it.
        GameState.PlayerName = "Ann Lee";
        GameState.ConvText1.clear();
        if (app.isLoaded(Con::kName)) control().MnuSave.Enabled = true;
        playIn("Form4");
        std::string path = c.path.empty() ? "" : (dir / c.path).string();
        openWith("MnuSave", path);
        // Must follow openWith(), which needs the Control window and its Save item to open the
        // prompt. The state is copied after this step, so the case's own change does not count as
        // a difference.
        c.before();
        GameStateRecord before = GameState;

        struct rlimit saved {};
        void (*oldHandler)(int) = nullptr;
        if (c.limitFileSize) {
            // Writes beyond 1000 bytes fail, as on a full disk.
            getrlimit(RLIMIT_FSIZE, &saved);
            // Passing the limit raises SIGXFSZ, which by default ends the process. With the signal
            // ignored, the write returns an error instead, which is what the case needs: its text
            // of 4000 letters alone exceeds the 1000 bytes allowed.
            oldHandler = signal(SIGXFSZ, SIG_IGN);
            struct rlimit small = saved;
            // Only the soft limit is lowered, so an unprivileged process can raise it again
            // afterwards.
            small.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        okay();
        if (c.limitFileSize) {
            // The limit holds for the whole process, so it is lifted before anything else writes a
            // file.
            setrlimit(RLIMIT_FSIZE, &saved);
            signal(SIGXFSZ, oldHandler);
        }

        expectFailure(c.number, path);
        EXPECT_EQ(firstDifference(GameState, before), "");
        EXPECT_EQ(readFile(dir / "old.wqz"), old);
        // Besides the old contents, this checks that the failed save left no second file behind,
        // even when it broke off partway.
        EXPECT_EQ(filesInDir(), std::vector<std::string>{"old.wqz"});
        // Closes the prompt, so the next case opens its own.
        ASSERT_EQ(app.click(Form30::kName, "Command2"), "");
        EXPECT_FALSE(app.isLoaded(Form30::kName));
    }
}

TEST_F(SavePrompt, ASaveReplacesTheFileALinkNames) {
    writeFile(dir / "real.wqz", "old");
    fs::create_symlink(dir / "real.wqz", dir / "link.wqz");
    playIn("Form4");
    openWith("MnuSave", (dir / "link.wqz").string());
    okay();
    EXPECT_TRUE(host.boxes.empty());
    // is_symlink looks at the link without following it. A save that put a new file in place of
    // the link would fail here and would leave "old" in real.wqz, which the next check catches.
    EXPECT_TRUE(fs::is_symlink(dir / "link.wqz"));
    EXPECT_EQ(readFile(dir / "real.wqz"), writeRecord(GameState).bytes);
}

}  // namespace
