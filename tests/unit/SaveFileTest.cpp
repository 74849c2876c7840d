// The saved-game record: writing, reading and the file's character set.
#include <gtest/gtest.h>

#include <functional>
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

}  // namespace
