// The saved-game reader on arbitrary bytes. Beyond not crashing, it checks:
// - a refused file leaves the record exactly as it was;
// - an accepted record names a room whose window the game has registered;
// - NewLine and FileMode never come from the file;
// - an accepted record, written again, reads back the same, byte for byte.
// A broken check prints what broke and aborts, which libFuzzer keeps as a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "frame/GameState.h"
#include "frame/SaveFile.h"
#include "headless/HeadlessHost.h"
#include "headless/StateDifference.h"
#include "scenes/Scenes.h"
#include "ui/App.h"

namespace {

// The game's windows are registered, never shown: the reader needs the list only.
ui::App& game() {
    static HeadlessHost world;
    static ui::App app(world);
    static bool registered = [] {
        registerGameWindows(app);
        return true;
    }();
    (void)registered;
    return app;
}

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "saved-game reader: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// A record in which every field holds a value of its own, so that any field a
// read touches shows. Its NewLine is not the file's line feed and its FileMode
// is no mode, so that neither can pass for a value read from the file.
GameStateRecord markedBase() {
    GameStateRecord r;
    int k = 0;
    for (const GameStateField& f : gameStateFields()) {
        ++k;
        if (auto m = std::get_if<std::int16_t GameStateRecord::*>(&f.member)) {
            r.*(*m) = static_cast<std::int16_t>(-1000 - 7 * k);
        } else {
            r.*std::get<std::string GameStateRecord::*>(f.member) = "base " + std::string(f.name);
        }
    }
    r.NewLine = "<base NewLine>";
    r.FileMode = 1234;
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ui::App& app = game();
    static const GameStateRecord base = markedBase();
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    ParsedRecord read = parseRecord(bytes, base);
    if (read.failure != savefail::kNone) {
        std::string d = firstStateDifference(read.record, base);
        if (!d.empty()) broken("a refused file (failure " + std::to_string(read.failure) + ") changed " + d);
        return 0;
    }
    const GameStateRecord& r = read.record;
    std::string scene = sceneWindowOfRoom(r.CurRoom);
    if (scene.empty()) broken("accepted room " + std::to_string(r.CurRoom) + " has no scene window");
    if (!app.isRegistered(scene)) {
        broken("accepted room " + std::to_string(r.CurRoom) + " names " + scene + ", which the game does not have");
    }
    if (r.NewLine != base.NewLine) broken("NewLine came from the file");
    if (r.FileMode != base.FileMode) broken("FileMode came from the file");

    // The game's own NewLine is one line feed; written with it, the record reads back the same.
    GameStateRecord again = r;
    again.NewLine = "\n";
    RecordBytes written = writeRecord(again);
    if (written.failure != savefail::kNone) {
        broken("an accepted record cannot be written (failure " + std::to_string(written.failure) + ")");
    }
    GameStateRecord other = base;
    other.NewLine = "\n";
    other.FileMode = 2;
    ParsedRecord reread = parseRecord(written.bytes, other);
    if (reread.failure != savefail::kNone) {
        broken("a written record is refused (failure " + std::to_string(reread.failure) + ")");
    }
    again.FileMode = other.FileMode;
    std::string d = firstStateDifference(reread.record, again);
    if (!d.empty()) broken("a written record reads back with another " + d);
    if (writeRecord(reread.record).bytes != written.bytes) broken("writing a record twice gives other bytes");
    return 0;
}
