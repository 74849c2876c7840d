/*
 * Turns the game record into one line of comma-separated fields and back, and moves that line to
 * and from disk. Saving goes from writeRecord to writeSaveFile, loading from readSaveFile to
 * parseRecord; both sides take the field order from savedFields. Texts are UTF-8 in memory and
 * Windows-1252 in the file. Failures are returned as savefail codes, with 0 for success, and
 * outputs are filled in only when the whole step has worked.
 */
#include "frame/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The 45 fields in the order of the file.
const std::vector<const GameStateField*>& savedFields() {
    // The order is the file format: moving, adding or dropping a name makes existing saves
    // unreadable. FileMode is the one field left out. The last entry has to be an integer, because
    // Reader::text insists on a comma after each text. A misspelt name would put a null pointer in
    // the list, which both record functions dereference.
    static const std::vector<const GameStateField*> fields = [] {
        std::vector<const GameStateField*> list;
        for (const char* name :
             {"GunPlace",      "CameraCase",   "HallVisited",    "Gate2Visits",    "Gate3Visits",  "MissionStage",
              "TaxiDest",      "MetBoss",      "LockpickGone",   "HasAshtray",     "DoorPicked",   "HasPaper",
              "AgentTalk",     "AgentShot",    "HasNote",        "DocShown",       "PagesRead",    "TicketStage",
              "TravelAgentMet", "LondonPurchase", "HasRomeTicket", "HasLondonTicket", "AttendantPos", "FlightStage",
              "Trolley",       "SeenTalking",  "TrolleyCall",    "Gate4Visited",   "HasBodyNote",  "JacketBloody",
              "Overheard",     "MoleNamed",    "SoundOn",        "GameDir",        "PlayerName",   "CurRoom",
              "NewLine",       "ConvText1",    "ConvText2",      "ConvText3",      "ConvText4",    "DocText",
              "TypedAddr",     "FightStage",   "SoundStage"}) {
            list.push_back(findGameStateField(name));
        }
        return list;
    }();
    return fields;
}

// Windows-1252 bytes 0x80 to 0x9F; 0 where the byte has no character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Codes below 0x80 and from 0xA0 to 0xFF are their own byte. Others are looked up by position:
// 0x2019 stands at index 18, so it becomes 0x80 + 18 = 0x92. A character not in the table gives
// nothing, and so do the codes 0x80 to 0x9F themselves.
std::optional<char> windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// Decodes one UTF-8 character at s[i], moving i past it; nothing if malformed.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& i) {
    // The caller must make sure that i is inside s, since the first byte is read without a check.
    // On failure i does not move.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    int extra;
    char32_t c;
    if (b < 0x80) {
        ++i;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        extra = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3;
        c = b & 0x07;
    } else {
        return std::nullopt;
    }
    // i + extra is the index of the character's last byte, so a sequence cut off by the end of the
    // text is refused before it is read.
    if (i + extra >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        unsigned char n = byte(i + k);
        if ((n & 0xC0) != 0x80) return std::nullopt;
        // Each following byte adds six bits. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29
        // gives 0xE9.
        c = (c << 6) | (n & 0x3F);
    }
    // Smallest code that needs this many extra bytes. It rejects overlong forms: C0 AF decodes to
    // 0x2F, which is below 0x80 and should have been a single byte. Surrogates and codes above
    // 0x10FFFF are refused with it.
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += extra + 1;
    return c;
}

// Three bytes are enough here, as the highest code that fromWindows1252 passes in is 0x2122. For
// example 0x20AC becomes E2 82 AC. A code above 0xFFFF would need a fourth branch.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// --- Reading ---------------------------------------------------------------------

class Reader {
public:
    // Keeps only a view, so the bytes must outlive the reader. The position moves on from field to
    // field; after a failure the reader is not meant to be used further.
    explicit Reader(std::string_view bytes) : s_(bytes) {}

    // One field and the comma after it (none after the last): 0 or a failure.
    int integer(bool last, std::int16_t& value) {
        skipBlanks();
        bool negative = false;
        if (i_ < s_.size() && s_[i_] == '-') {
            negative = true;
            ++i_;
        }
        std::size_t digitsFrom = i_;
        long magnitude = 0;
        bool tooLarge = false;
        while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') {
            magnitude = magnitude * 10 + (s_[i_] - '0');
            // The cap keeps a long run of digits from overflowing the sum, while tooLarge
            // remembers that it happened. 32768 itself is let through because it is valid after a
            // minus sign.
            if (magnitude > 32768) {
                tooLarge = true;
                magnitude = 32768;
            }
            ++i_;
        }
        // No digit at all: a record that stops here is reported as ended early, anything else as a
        // bad field.
        if (i_ == digitsFrom) return endsHere() ? savefail::kEndOfFile : savefail::kBadField;
        skipBlanks();
        if (last) {
            // The record's end: the line's end or the file's; the rest is not read.
            if (i_ < s_.size() && s_[i_] != '\r' && s_[i_] != '\n' && s_[i_] != ',') return savefail::kBadField;
        } else if (int f = comma()) {
            return f;
        }
        long v = negative ? -magnitude : magnitude;
        // With the sign applied, -32768 fits and 32768 is an overflow. The value is stored only
        // after this check, so a failed field leaves it alone.
        if (tooLarge || v < -32768 || v > 32767) return savefail::kOverflow;
        value = static_cast<std::int16_t>(v);
        return savefail::kNone;
    }

    int text(std::string& value) {
        skipBlanks();
        if (i_ >= s_.size()) return savefail::kEndOfFile;
        if (s_[i_] != '"') return endsHere() ? savefail::kEndOfFile : savefail::kBadField;
        ++i_;
        std::string bytes;
        for (;;) {
            // Only a quote ends the text, so commas and line breaks inside it are kept. NewLine
            // depends on this, being a line break itself. Running out of bytes means the closing
            // quote is missing.
            if (i_ >= s_.size()) return savefail::kEndOfFile;
            char c = s_[i_++];
            if (c != '"') {
                bytes += c;
            } else if (i_ < s_.size() && s_[i_] == '"') {
                bytes += '"';  // a doubled quote stands for one
                ++i_;
            } else {
                break;
            }
        }
        skipBlanks();
        // A text always needs a comma behind it, which is why none can be the last field.
        if (int f = comma()) return f;
        std::optional<std::string> utf8 = fromWindows1252(bytes);
        if (!utf8) return savefail::kBadCharacter;
        value = std::move(*utf8);
        return savefail::kNone;
    }

private:
    void skipBlanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
    }
    // Only line ends and blanks are left: the record stopped early.
    bool endsHere() const {
        // Looks ahead without moving the position, so it can be asked at any point to tell a
        // shortened file from a garbled one.
        for (std::size_t k = i_; k < s_.size(); ++k) {
            if (s_[k] != '\r' && s_[k] != '\n' && s_[k] != ' ' && s_[k] != '\t') return false;
        }
        return true;
    }
    int comma() {
        if (i_ < s_.size() && s_[i_] == ',') {
            ++i_;
            return savefail::kNone;
        }
        return endsHere() ? savefail::kEndOfFile : savefail::kBadField;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// --- Files -----------------------------------------------------------------------

int failureOfErrno(int e) {
    // ENOENT has no case of its own, because the callers that read or look up a path treat it
    // separately. Unlisted errors count as general I/O failures.
    switch (e) {
        case EACCES:
        case EPERM:
        case EROFS:
            return savefail::kPermission;
        case EISDIR:
            return savefail::kNotAFile;
        case ENOTDIR:
            return savefail::kPathNotFound;
        case ENAMETOOLONG:
            return savefail::kBadFileName;
        default:
            return savefail::kIoError;
    }
}

// A path that does not exist: is it the file that is missing, or a directory on the way?
int missingFailure(const std::string& path) {
    // A bare name has no parent part and is looked for in the current directory, so only the file
    // can be missing.
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return savefail::kFileNotFound;
    std::error_code ec;
    return fs::is_directory(parent, ec) ? savefail::kFileNotFound : savefail::kPathNotFound;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than offered, so the loop goes on from done. A call
        // interrupted by a signal is repeated; a result of 0 ends the loop, which otherwise might
        // never finish.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Follows target through symbolic links to the name of the file they lead to,
// which need not exist. A relative link is taken from the link's own directory.
int followLinks(fs::path& target) {
    constexpr int kMaxLinks = 40;  // as many as the system follows in one path
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat st {};
        // Anything that is not a link ends the search, and so does a name that cannot be examined;
        // the caller's own stat then reports the reason.
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return savefail::kNone;
        std::error_code ec;
        fs::path next = fs::read_symlink(target, ec);
        if (ec) return failureOfErrno(ec.value());
        // A link saves/a that points to ../b gives saves/../b, not a path relative to the current
        // directory.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return failureOfErrno(ELOOP);
}

}  // namespace

// Also serves as the test for a playable room: an empty result means there is no scene to open.
// Room -2 gives Form8 and 13 gives Form13, while 0, 12, 14, 19 and 20 give the empty text.
std::string sceneWindowOfRoom(int room) {
    if (room == 8 || room == -1 || room == -2 || room == -3) return "Form8";
    if ((room >= 1 && room <= 11) || room == 13 || (room >= 15 && room <= 18) || (room >= 21 && room <= 28)) {
        return "Form" + std::to_string(room);
    }
    return "";
}

std::optional<std::string> toWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // nextUtf8 moves i itself, hence the loop header without a step. One character that cannot
        // be converted fails the whole text, so nothing is silently dropped or replaced.
        std::optional<char32_t> c = nextUtf8(utf8, i);
        if (!c) return std::nullopt;
        std::optional<char> b = windows1252Byte(*c);
        if (!b) return std::nullopt;
        out += *b;
    }
    return out;
}

std::optional<std::string> fromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        // Only this range differs from Unicode; the other bytes equal their code. Bytes with no
        // character fail the whole text.
        if (b >= 0x80 && b <= 0x9F) {
            c = kHighControls[b - 0x80];
            if (c == 0) return std::nullopt;
        }
        appendUtf8(out, c);
    }
    return out;
}

// Integers are written bare and texts in quotes, in the order of savedFields, with CR LF at the
// end. A text with a character outside Windows-1252 fails the whole record, and the result then
// holds no bytes.
RecordBytes writeRecord(const GameStateRecord& state) {
    RecordBytes result;
    std::string& out = result.bytes;
    bool first = true;
    for (const GameStateField* f : savedFields()) {
        if (!first) out += ',';
        first = false;
        if (auto m = std::get_if<std::int16_t GameStateRecord::*>(&f->member)) {
            out += std::to_string(state.*(*m));
            continue;
        }
        std::optional<std::string> bytes = toWindows1252(state.*std::get<std::string GameStateRecord::*>(f->member));
        if (!bytes) return {savefail::kBadCharacter, {}};
        out += '"';
        for (char c : *bytes) {
            // A quote inside a text is doubled, the form that Reader::text undoes: A"B is written
            // as "A""B".
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
    return result;
}

ParsedRecord parseRecord(std::string_view bytes, const GameStateRecord& base) {
    // Starts from a copy of base, so that FileMode, which is not in the file, keeps its present
    // value.
    ParsedRecord result{savefail::kNone, base};
    GameStateRecord& r = result.record;
    Reader reader(bytes);
    const auto& fields = savedFields();
    for (std::size_t k = 0; k < fields.size(); ++k) {
        int failure;
        if (auto m = std::get_if<std::int16_t GameStateRecord::*>(&fields[k]->member)) {
            failure = reader.integer(k + 1 == fields.size(), r.*(*m));
        } else {
            failure = reader.text(r.*std::get<std::string GameStateRecord::*>(fields[k]->member));
        }
        // Hands back base rather than the half-filled record, so a broken file changes nothing for
        // the caller.
        if (failure) return {failure, base};
    }
    // Only a room that opens a scene can be played on; sound is either off or on
    // (New Game knows no third way on); the game keeps its own NewLine.
    if (sceneWindowOfRoom(r.CurRoom).empty() || (r.SoundOn != 0 && r.SoundOn != 1) || r.NewLine != "\n") {
        return {savefail::kBadValue, base};
    }
    // Already checked to be "\n" in the file; the running game's own value is put back in its
    // place.
    r.NewLine = base.NewLine;
    return result;
}

int readSaveFile(const std::string& path, std::string& bytes) {
    // A NUL inside the path would cut it short at c_str(), and a different file would be opened.
    if (path.empty() || path.find('\0') != std::string::npos) return savefail::kBadFileName;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return errno == ENOENT ? missingFailure(path) : failureOfErrno(errno);
    }
    if (!S_ISREG(st.st_mode)) return savefail::kNotAFile;
    // O_NONBLOCK keeps the open from hanging should the name have become a pipe since the stat.
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? missingFailure(path) : failureOfErrno(errno);
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The file may have changed between the look and the open.
    if (::fstat(fd, &st) != 0) return savefail::kIoError;
    if (!S_ISREG(st.st_mode)) return savefail::kNotAFile;
    if (static_cast<std::uint64_t>(st.st_size) > kMaxFileSize) return savefail::kTooLarge;

    std::string data;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return savefail::kIoError;
        }
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
        // The size is checked again while reading, because the file can grow after fstat. The
        // caller's bytes are assigned only after the loop, once everything has been read.
        if (data.size() > kMaxFileSize) return savefail::kTooLarge;
    }
    bytes = std::move(data);
    return savefail::kNone;
}

// The bytes go to a temporary file that is then renamed over the target. Until the rename, an
// existing save keeps its old contents, so a full disk or a failed write does not cost the player
// that save.
int writeSaveFile(const std::string& path, const std::string& bytes) {
    if (path.empty() || path.find('\0') != std::string::npos) return savefail::kBadFileName;

    // A link is followed, so the file it names is the one written, whether that
    // file exists yet or not; the link itself stays a link.
    fs::path target = fs::path(path);
    if (int failure = followLinks(target)) return failure;
    struct stat old {};
    bool replacing = false;
    if (::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) return savefail::kNotAFile;
        // The rename below needs only the directory's permission: a file that the
        // player may not write (one its owner made read-only) is not replaced.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return failureOfErrno(errno);
        replacing = true;
    } else if (errno != ENOENT) {
        return failureOfErrno(errno);
    }
    if (target.filename().empty()) return savefail::kNotAFile;  // "dir/" names a directory
    fs::path dir = target.parent_path();
    // A bare file name has no parent part; "." makes the checks and the temporary file use the
    // current directory. The temporary file has to be in the target's directory, since rename does
    // not work across file systems.
    if (dir.empty()) dir = ".";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return savefail::kPathNotFound;

    // A short name of its own, so that any name the directory takes can be saved.
    std::string temp = (dir / ".qvXXXXXX").string();
    // mkstemp replaces the X letters in place, so from here on temp holds the real name.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return failureOfErrno(errno);
    // Every failure after the file is created leaves through here, so that no temporary file stays
    // behind. The failure code is worked out before the call, while errno is still that of the
    // failed step.
    auto fail = [&](int failure) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return failure;
    };

    mode_t mode;
    if (replacing) {
        // mkstemp makes a file only its owner can use, so the mode is set by hand: the replaced
        // file's permission bits, or what a newly created file would get. With a umask of 022 the
        // latter is 0666 & ~022 = 0644.
        mode = old.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is set to 0 for a moment and put
        // straight back. This affects the whole process.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return fail(savefail::kIoError);
    if (!writeAll(fd, bytes)) return fail(errno == EACCES ? savefail::kPermission : savefail::kIoError);
    // Contents are flushed before the rename; otherwise a crash could leave the new name on a file
    // whose data never reached the disk.
    if (::fsync(fd) != 0) return fail(savefail::kIoError);
    int closed = ::close(fd);
    // Cleared before the result is looked at, so that fail does not close the same descriptor a
    // second time.
    fd = -1;
    if (closed != 0) return fail(savefail::kIoError);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(failureOfErrno(errno));

    // Make the rename itself last; a failure here loses nothing already written.
    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return savefail::kNone;
}
