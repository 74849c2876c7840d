// The saved-game record: writing, reading and the file's character set; the
// saved-game file: links, permissions and long names.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "FrameGameFixture.h"
#include "frame/GameState.h"
#include "frame/SaveFile.h"

namespace {

using framegame::firstDifference;

// A new game as it enters its first scene.
GameStateRecord freshGame() {
    GameStateRecord g;
    g.NewLine = "\n";
    g.CurRoom = 1;
    return g;
}

// A state in which every field differs from the fresh one.
GameStateRecord lateGame() {
    GameStateRecord g = freshGame();
    g.GunPlace = 1;
    g.CameraCase = 2;
    g.HallVisited = 1;
    g.Gate2Visits = 2;
    g.MissionStage = 5;
    g.TaxiDest = -1;
    g.MetBoss = 1;
    g.HasAshtray = 1;
    g.DoorPicked = 1;
    g.HasPaper = 1;
    g.AgentTalk = 2;
    g.AgentShot = 1;
    g.HasNote = 1;
    g.DocShown = 3;
    g.PagesRead = 3;
    g.TicketStage = 2;
    g.TravelAgentMet = 1;
    g.LondonPurchase = 2;
    g.HasRomeTicket = 1;
    g.AttendantPos = 4;
    g.FlightStage = 8;
    g.Trolley = 2;
    g.SeenTalking = 1;
    g.TrolleyCall = 2;
    g.Gate4Visited = 1;
    g.HasBodyNote = 1;
    g.Overheard = 1;
    g.SoundOn = 1;
    g.GameDir = "C:\\Games\\Quorvale\\";
    g.PlayerName = "Zoë \"Ace\" Çelik";
    g.CurRoom = -3;
    g.ConvText1 = "    Paid £10 — fine.\n     'Merci,' he says.";
    g.ConvText3 = "€5";
    g.DocText = "a, b";
    g.TypedAddr = "Mühürdar Cd.";
    g.FightStage = 20;
    g.SoundStage = 3;
    return g;
}

// The bytes of lateGame(): the texts in Windows-1252, quotes doubled.
const std::string kLateGameBytes =
    "1,2,1,2,0,5,-1,1,0,1,1,1,2,1,1,3,3,2,1,2,1,0,4,8,2,1,2,1,1,0,1,0,1,"
    "\"C:\\Games\\Quorvale\\\",\"Zo\xEB \"\"Ace\"\" \xC7"
    "elik\",-3,\"\n\",\"    Paid \xA3"
    "10 \x97 fine.\n     'Merci,' he says.\",\"\",\"\x80"
    "5\",\"\",\"a, b\",\"M\xFC"
    "h\xFC"
    "rdar Cd.\",20,3\r\n";

// What parsing starts from: a game with other values, in load mode.
GameStateRecord parseBase() {
    GameStateRecord g = freshGame();
    g.PlayerName = "Somebody Else";
    g.MissionStage = 2;
    g.CurRoom = 5;
    g.FileMode = 2;
    return g;
}

TEST(SaveFile, RoundTrip) {
    struct Case {
        const char* name;
        std::function<void(GameStateRecord&)> change;
    };
    const std::vector<Case> cases = {
        {"fresh game", [](GameStateRecord&) {}},
        {"late game", [](GameStateRecord& g) { g = lateGame(); }},
        {"multi-line ConvText1",
         [](GameStateRecord& g) { g.ConvText1 = "    'Merhaba,' you say.\n     'Merhaba,' he says.\n"; }},
        {"empty name", [](GameStateRecord& g) { g.PlayerName = ""; }},
        {"directory ending in a backslash", [](GameStateRecord& g) { g.GameDir = "c:\\quorvale\\"; }},
        {"directory ending in a slash", [](GameStateRecord& g) { g.GameDir = "/usr/share/quorvale/sounds/"; }},
        {"the game's own letters", [](GameStateRecord& g) { g.ConvText2 = "ü ö ç Ü £"; }},
        {"quotes and commas",
         [](GameStateRecord& g) {
             g.PlayerName = "Ann \"Ace\" Lee";
             g.TypedAddr = "\",\"";
             g.DocText = "\"\"";
             g.ConvText4 = "one, two,, \"three\"";
         }},
        {"carriage returns in a text", [](GameStateRecord& g) { g.ConvText3 = "a\r\nb\r"; }},
        {"integer limits",
         [](GameStateRecord& g) {
             g.GunPlace = -32768;
             g.SoundStage = 32767;
             g.CurRoom = 28;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameStateRecord state = freshGame();
        c.change(state);
        RecordBytes written = writeRecord(state);
        ASSERT_EQ(written.failure, 0);
        ParsedRecord read = parseRecord(written.bytes, parseBase());
        ASSERT_EQ(read.failure, 0);
        GameStateRecord expected = state;
        expected.FileMode = 2;  // not in the file
        EXPECT_EQ(firstDifference(read.record, expected), "");
    }
}

TEST(SaveFile, GoldenBytesBothWays) {
    RecordBytes written = writeRecord(lateGame());
    ASSERT_EQ(written.failure, 0);
    EXPECT_EQ(written.bytes, kLateGameBytes);

    ParsedRecord read = parseRecord(kLateGameBytes, freshGame());
    ASSERT_EQ(read.failure, 0);
    EXPECT_EQ(firstDifference(read.record, lateGame()), "");
}

TEST(SaveFile, ReadsAFileAsTheOriginalGameWritesIt) {
    // Saved at the entrance hall with the briefcase, sound on: no quote inside a
    // text, a line feed inside a conversation page, one byte per letter.
    const std::string original =
        "0,1,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,\"c:\\quorvale\\\",\"J\xFCrgen "
        "\xD6zt\xFCrk\",4,\"\n\",\"    The man hands you the briefcase.\n     'Take it,' he says.\",\"\",\"\","
        "\"\",\"\",\"\",0,1\r\n";
    ParsedRecord read = parseRecord(original, parseBase());
    ASSERT_EQ(read.failure, 0);
    GameStateRecord expected = freshGame();
    expected.CameraCase = 1;
    expected.MissionStage = 1;
    expected.SoundOn = 1;
    expected.GameDir = "c:\\quorvale\\";
    expected.PlayerName = "Jürgen Öztürk";
    expected.CurRoom = 4;
    expected.ConvText1 = "    The man hands you the briefcase.\n     'Take it,' he says.";
    expected.SoundStage = 1;
    expected.FileMode = 2;
    EXPECT_EQ(firstDifference(read.record, expected), "");
    // Written again, the same bytes come out.
    EXPECT_EQ(writeRecord(read.record).bytes, original);
}

// Input the writer never makes but a reader meets: blanks around fields, a
// missing final line end, anything after the 45th field.
TEST(SaveFile, ReaderAcceptsBlanksAndIgnoresWhatFollowsTheRecord) {
    const std::string body = kLateGameBytes.substr(0, kLateGameBytes.size() - 2);
    const std::vector<std::string> variants = {
        body,
        body + "\n",
        body + "\r\nwhatever comes after the record, \"even\" this",
        body + ",99,\"more\"\r\n",
        " 1 ,\t2," + body.substr(4),
        body.substr(0, body.find("\"C:")) + "  \"C:\\Games\\Quorvale\\\"  " + body.substr(body.find(",\"Zo")),
    };
    for (const auto& bytes : variants) {
        SCOPED_TRACE(bytes.substr(0, 40));
        ParsedRecord read = parseRecord(bytes, freshGame());
        ASSERT_EQ(read.failure, 0);
        EXPECT_EQ(firstDifference(read.record, lateGame()), "");
    }
}

TEST(SaveFile, ATextOutsideWindows1252CannotBeWritten) {
    for (const char* text : {"李", "Ā", "\xC3", "\xED\xA0\x80"}) {  // a CJK letter, Latin A, broken UTF-8, a surrogate
        GameStateRecord g = freshGame();
        g.PlayerName = text;
        EXPECT_EQ(writeRecord(g).failure, savefail::kBadCharacter) << text;
    }
    // Every character of the set comes back as itself.
    std::string all;
    for (int b = 1; b < 256; ++b) {
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) all += static_cast<char>(b);
    }
    std::optional<std::string> utf8 = fromWindows1252(all);
    ASSERT_TRUE(utf8);
    EXPECT_EQ(toWindows1252(*utf8), all);
    EXPECT_EQ(fromWindows1252("\x81"), std::nullopt);
}

TEST(SaveFile, RoomsAndTheirWindows) {
    struct Row {
        int room;
        const char* window;
    };
    for (const Row& r : std::vector<Row>{{1, "Form1"},  {7, "Form7"},   {8, "Form8"},   {-1, "Form8"}, {-2, "Form8"},
                                         {-3, "Form8"}, {11, "Form11"}, {13, "Form13"}, {15, "Form15"},
                                         {18, "Form18"}, {21, "Form21"}, {28, "Form28"}, {0, ""},       {12, ""},
                                         {14, ""},       {19, ""},       {20, ""},       {29, ""},      {-4, ""}}) {
        EXPECT_EQ(sceneWindowOfRoom(r.room), r.window) << r.room;
    }
}

TEST(SaveFile, FileAtTheSizeCapIsRead) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvale-cap-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    std::filesystem::path dir = pattern;
    std::string atCap = kLateGameBytes + std::string(kMaxFileSize - kLateGameBytes.size(), 'x');
    framegame::writeFile(dir / "at-cap.wqz", atCap);
    framegame::writeFile(dir / "over-cap.wqz", atCap + "x");
    std::string bytes;
    EXPECT_EQ(readSaveFile((dir / "at-cap.wqz").string(), bytes), 0);
    EXPECT_EQ(bytes, atCap);
    EXPECT_EQ(readSaveFile((dir / "over-cap.wqz").string(), bytes), savefail::kTooLarge);
    std::filesystem::remove_all(dir);
}

// New Game knows sound off (0) and sound on (1) and nothing else: a file with
// any other SoundOn would leave it with no window to show.
TEST(SaveFile, SoundIsEitherOffOrOn) {
    struct Row {
        int soundOn;
        int failure;
    };
    for (const Row& r : std::vector<Row>{{0, savefail::kNone},
                                         {1, savefail::kNone},
                                         {2, savefail::kBadValue},
                                         {-1, savefail::kBadValue},
                                         {32767, savefail::kBadValue}}) {
        SCOPED_TRACE(r.soundOn);
        GameStateRecord saved = lateGame();
        saved.SoundOn = static_cast<std::int16_t>(r.soundOn);
        RecordBytes written = writeRecord(saved);
        ASSERT_EQ(written.failure, 0);
        ParsedRecord read = parseRecord(written.bytes, parseBase());
        EXPECT_EQ(read.failure, r.failure);
        GameStateRecord expected = saved;
        expected.FileMode = 2;
        EXPECT_EQ(firstDifference(read.record, r.failure ? parseBase() : expected), "");
    }
}

namespace fs = std::filesystem;

// A fresh directory, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "quorvale-save-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (path_.empty()) return;
        // Give back whatever a test took away, so that everything can go.
        for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (it->is_directory(ec) && !it->is_symlink(ec)) fs::permissions(it->path(), fs::perms::owner_all, ec);
        }
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Every name under dir, links not followed, with what each is.
std::set<std::string> listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        std::string kind = e.is_symlink() ? " -> " + fs::read_symlink(e.path()).string()
                           : e.is_directory() ? "/"
                                              : "";
        names.insert(e.path().lexically_relative(dir).string() + kind);
    }
    return names;
}

TEST(SaveFile, ASaveThroughALinkWritesTheFileItNames) {
    struct Link {
        std::string at;      // relative to the test directory
        std::string target;  // as stored in the link; "@" stands for the test directory
    };
    struct Case {
        const char* name;
        std::vector<Link> links;
        std::string saveAt;
        int failure;
        std::string written;  // the file that holds the record afterwards; empty if none
    };
    const std::vector<Case> cases = {
        {"a link to a file", {{"link.wqz", "@/saves/old.wqz"}}, "link.wqz", 0, "saves/old.wqz"},
        {"a relative link to a file", {{"links/link.wqz", "../saves/old.wqz"}}, "links/link.wqz", 0, "saves/old.wqz"},
        {"a link to no file yet", {{"link.wqz", "@/saves/new.wqz"}}, "link.wqz", 0, "saves/new.wqz"},
        {"a relative link to no file yet", {{"links/link.wqz", "../saves/new.wqz"}}, "links/link.wqz", 0,
         "saves/new.wqz"},
        {"a chain of links ending nowhere",
         {{"links/a.wqz", "b.wqz"}, {"links/b.wqz", "@/saves/c.wqz"}, {"saves/c.wqz", "new.wqz"}},
         "links/a.wqz",
         0,
         "saves/new.wqz"},
        {"a link into a missing directory", {{"link.wqz", "@/missing/new.wqz"}}, "link.wqz", savefail::kPathNotFound,
         ""},
        {"a link to a directory", {{"link.wqz", "saves"}}, "link.wqz", savefail::kNotAFile, ""},
        {"a link to itself", {{"link.wqz", "link.wqz"}}, "link.wqz", savefail::kIoError, ""},
    };
    const std::string bytes = writeRecord(lateGame()).bytes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        const fs::path& dir = tmp.path();
        ASSERT_FALSE(dir.empty());
        fs::create_directory(dir / "saves");
        fs::create_directory(dir / "links");
        framegame::writeFile(dir / "saves/old.wqz", "old");
        for (const Link& l : c.links) {
            std::string target = l.target;
            if (target[0] == '@') target = dir.string() + target.substr(1);
            fs::create_symlink(target, dir / l.at);
        }
        std::set<std::string> expected = listing(dir);
        if (!c.written.empty()) expected.insert(c.written);

        EXPECT_EQ(writeSaveFile((dir / c.saveAt).string(), bytes), c.failure);
        // Every link is still the same link, nothing is left over, and the
        // record is in the file the links lead to.
        EXPECT_EQ(listing(dir), expected);
        if (!c.written.empty()) {
            EXPECT_EQ(framegame::readFile(dir / c.written), bytes);
        }
        if (c.written != "saves/old.wqz") {
            EXPECT_EQ(framegame::readFile(dir / "saves/old.wqz"), "old");
        }
    }
}

// The temporary file must not make a long name too long for the directory.
TEST(SaveFile, AnyNameTheDirectoryTakesCanBeSaved) {
    TempDir tmp;
    const fs::path& dir = tmp.path();
    ASSERT_FALSE(dir.empty());
    if (::pathconf(dir.c_str(), _PC_NAME_MAX) != NAME_MAX) {
        GTEST_SKIP() << "the temporary directory's file system does not take names of " << NAME_MAX << " bytes";
    }
    const std::string bytes = writeRecord(lateGame()).bytes;
    struct Row {
        std::size_t length;
        int failure;
    };
    const std::vector<Row> rows = {{5, 0}, {247, 0}, {248, 0}, {NAME_MAX, 0}, {NAME_MAX + 1, savefail::kBadFileName}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.length);
        const std::string name = std::string(r.length - 4, 'q') + ".wqz";
        const fs::path path = dir / name;
        // Once as a new file, once over the file just written.
        for (const std::string& record : {std::string("old"), bytes}) {
            EXPECT_EQ(writeSaveFile(path.string(), record), r.failure);
            if (r.failure == 0) {
                EXPECT_EQ(framegame::readFile(path), record);
            }
            EXPECT_EQ(listing(dir), r.failure ? std::set<std::string>{} : std::set<std::string>{name});
        }
        std::error_code ec;
        fs::remove(path, ec);
    }
}

// The player: nobody when the tests run as root, for whom every permission
// holds; otherwise the user running them.
constexpr uid_t kNobody = 65534;
bool asRoot() { return ::geteuid() == 0; }
uid_t playerUid() { return asRoot() ? kNobody : ::geteuid(); }

constexpr int kNoPlayer = -1000;  // the player's user could not be taken on
constexpr int kOutOfReach = -1001;  // the player cannot reach the directory

// writeSaveFile run by the player, in a child process with umask 022.
int saveAsPlayer(const fs::path& path, const std::string& bytes) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return kNoPlayer;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        int result = kNoPlayer;
        if (!asRoot() || (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)) {
            ::umask(022);
            result = ::access(path.parent_path().c_str(), X_OK) == 0 ? writeSaveFile(path.string(), bytes)
                                                                       : kOutOfReach;
        }
        [[maybe_unused]] ssize_t n = ::write(pipeFds[1], &result, sizeof result);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    int result = kNoPlayer;
    if (pid < 0 || ::read(pipeFds[0], &result, sizeof result) != sizeof result) result = kNoPlayer;
    ::close(pipeFds[0]);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    return result;
}

TEST(SaveFile, PermissionsOfTheFileAndItsDirectory) {
    struct Case {
        const char* name;
        int fileMode;          // 0: no file yet
        bool ownedByAnother;   // the old file belongs to another user (root)
        int dirMode;
        int failure;
        int modeAfter;
    };
    const std::vector<Case> cases = {
        {"a file its owner made read-only", 0444, false, 0755, savefail::kPermission, 0444},
        {"another user's file", 0644, true, 0755, savefail::kPermission, 0644},
        {"a file the player may write keeps its mode", 0600, false, 0755, 0, 0600},
        {"a new file gets the usual mode", 0, false, 0755, 0, 0644},
        {"a directory the player may not write", 0644, false, 0555, savefail::kPermission, 0644},
    };
    TempDir tmp;
    ASSERT_FALSE(tmp.path().empty());
    ASSERT_EQ(::chmod(tmp.path().c_str(), 0755), 0);
    const std::string old = "the old saved game\r\n";
    const std::string bytes = writeRecord(lateGame()).bytes;
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ownedByAnother && !asRoot()) continue;  // only root can give a file away
        fs::path dir = tmp.path() / std::to_string(++row);
        fs::path path = dir / "game.wqz";
        fs::create_directory(dir);
        if (c.fileMode) {
            framegame::writeFile(path, old);
            ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
            uid_t owner = c.ownedByAnother ? 0 : kNobody;
            if (asRoot()) {
                ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
            }
        }
        if (asRoot()) {
            ASSERT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
        }
        ASSERT_EQ(::chmod(dir.c_str(), c.dirMode), 0);

        int result = saveAsPlayer(path, bytes);
        if (result == kNoPlayer) GTEST_SKIP() << "cannot save as user nobody (" << kNobody << ")";
        if (result == kOutOfReach) {
            GTEST_SKIP() << "user nobody cannot reach the temporary directory " << tmp.path();
        }
        EXPECT_EQ(result, c.failure);
        EXPECT_EQ(framegame::readFile(path), c.failure ? old : bytes);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(c.modeAfter));
        // The replaced file is the player's; a refused one keeps its owner.
        EXPECT_EQ(st.st_uid, c.ownedByAnother ? 0 : playerUid());
        EXPECT_EQ(listing(dir), std::set<std::string>{"game.wqz"});
        ::chmod(dir.c_str(), 0755);
    }
}

}  // namespace
