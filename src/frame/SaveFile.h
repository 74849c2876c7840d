#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/GameState.h"

// The saved-game file: one record of 45 fields of GameState, separated by
// commas and ended by a carriage return and a line feed. Integers are written
// bare; texts in double quotes, a quote inside a text doubled, one byte per
// character in Windows-1252 (GameState holds its texts in UTF-8).
//
// Every failure has a number, which the error box of the save/load prompt shows.
namespace savefail {
constexpr int kNone = 0;
constexpr int kBadCharacter = 5;    // a text the file's character set cannot carry (either way)
constexpr int kOverflow = 6;        // an integer field outside -32768..32767
constexpr int kTooLarge = 7;        // the file is larger than kMaxFileSize
constexpr int kBadField = 13;       // a field that is not a whole number or not a quoted text
constexpr int kBadFileName = 52;    // an empty path
constexpr int kFileNotFound = 53;   // no file at the path
constexpr int kIoError = 57;        // a read, write, flush, close or rename that failed
constexpr int kEndOfFile = 62;      // the file ends before its 45th field
constexpr int kPermission = 70;     // the system refused access
constexpr int kNotAFile = 75;       // the path names a directory, a device or the like
constexpr int kPathNotFound = 76;   // a directory of the path does not exist
constexpr int kBadValue = 380;      // a room that opens no scene, a SoundOn other than 0 or 1,
                                    // or a NewLine that is not one line feed
constexpr int kSavingOff = 383;     // saving is switched off where the game is now
}  // namespace savefail

// Files larger than this are refused unread.
constexpr std::size_t kMaxFileSize = 1024 * 1024;

// The window that shows a room: "Form<N>" for the numbered scenes, the gate
// room "Form8" for 8, -1, -2 and -3; empty for a number that names no scene.
std::string sceneWindowOfRoom(int room);

// UTF-8 to Windows-1252 and back; nothing when a character has no counterpart.
std::optional<std::string> toWindows1252(std::string_view utf8);
std::optional<std::string> fromWindows1252(std::string_view bytes);

struct RecordBytes {
    int failure = savefail::kNone;
    std::string bytes;
};
// The file's bytes for state.
RecordBytes writeRecord(const GameStateRecord& state);

struct ParsedRecord {
    int failure = savefail::kNone;
    GameStateRecord record;
};
// Reads a record from bytes into a copy of base: on success the copy holds the
// 45 fields read (NewLine is checked but keeps base's value; FileMode is not in
// the file); on failure record is base unchanged. Bytes after the 45th field are
// ignored.
ParsedRecord parseRecord(std::string_view bytes, const GameStateRecord& base);

// Reads the whole file at path (a regular file of at most kMaxFileSize bytes).
int readSaveFile(const std::string& path, std::string& bytes);

// Writes bytes to a temporary file beside the target and renames it over the
// target once every write, the flush and the close have succeeded. On failure
// the file that was at path is left as it was. A symbolic link at path is
// followed (its file need not exist yet) and is never replaced itself; an
// existing file the player may not write is refused (kPermission), and one
// that is replaced keeps its mode.
int writeSaveFile(const std::string& path, const std::string& bytes);
