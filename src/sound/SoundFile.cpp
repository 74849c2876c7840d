#include "sound/SoundFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>

namespace sound {

namespace {

// Far more than any sound of the game; a bigger file is not read at all.
constexpr std::size_t kMaxBytes = 64u * 1024u * 1024u;

using ui::SoundResult;

SoundResult missingOr(int error) {
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG ? SoundResult::NotFound
                                                                        : SoundResult::OtherFailure;
}

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// --- WAV ------------------------------------------------------------------------------

// The player converts every sound into the format of the device, and SDL's
// converter takes no more channels than this and only rates below the next.
constexpr std::uint32_t kMaxConvertedChannels = 8;
constexpr std::uint32_t kMaxConvertedRateExclusive = INT_MAX / 512;

enum Encoding : std::uint16_t { Pcm = 0x0001, Float = 0x0003, ALaw = 0x0006, MuLaw = 0x0007, Extensible = 0xFFFE };

// The file as SDL reads it from memory: a seek past the end fails, a read
// there finds nothing.
struct Bytes {
    const unsigned char* data;
    std::uint64_t size;

    std::uint32_t le(std::uint64_t at, int n) const {
        std::uint32_t v = 0;
        for (int k = n - 1; k >= 0; --k) v = v << 8 | data[at + static_cast<std::uint64_t>(k)];
        return v;
    }
    bool tagAt(std::uint64_t at, const char* tag) const { return std::memcmp(data + at, tag, 4) == 0; }
};

struct Chunk {
    std::uint32_t tag = 0;
    std::uint64_t position = 0;  // where its data begins
    std::uint32_t length = 0;
};

// The extensible format names its encoding by a GUID: the encoding's tag in
// the first four bytes, then always the same twelve.
std::uint16_t extensibleEncoding(const Bytes& fmt) {
    static const unsigned char kTail[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    const std::uint32_t tag = fmt.le(24, 4);
    if (tag > 0xFFFF || std::memcmp(fmt.data + 28, kTail, sizeof kTail) != 0) return 0;
    return static_cast<std::uint16_t>(tag);
}

// The format chunk (as far as it could be read, at most 1046 bytes) against
// the length of the data chunk.
bool formatPlays(const Bytes& fmt, std::uint32_t dataLength) {
    if (fmt.size < 14) return false;
    std::uint16_t encoding = static_cast<std::uint16_t>(fmt.le(0, 2));
    const std::uint32_t channels = fmt.le(2, 2);
    const std::uint32_t frequency = fmt.le(4, 4);
    const std::uint32_t blockAlign = fmt.le(12, 2);
    const std::uint32_t bits = fmt.size >= 16 ? fmt.le(14, 2) : 0;
    if (encoding == Extensible) {
        const std::uint32_t extraSize = fmt.size >= 18 ? fmt.le(16, 2) : 0;
        if (fmt.size < 40 || extraSize < 22) return false;
        encoding = extensibleEncoding(fmt);
    }
    if (channels == 0 || channels > 255 || frequency == 0 || frequency > INT_MAX) return false;
    if (channels > kMaxConvertedChannels || frequency >= kMaxConvertedRateExclusive) return false;
    if (encoding != Pcm && encoding != Float && encoding != ALaw && encoding != MuLaw) return false;
    if (fmt.size < 16 || bits == 0 || blockAlign == 0) return false;

    if (encoding == Pcm || encoding == Float) {
        if (encoding == Pcm ? bits != 8 && bits != 16 && bits != 24 && bits != 32 : bits != 32) return false;
        if (channels * bits % (blockAlign * 8) != 0) return false;
    } else if (bits != 8 || blockAlign != channels) {
        return false;
    }
    // Part of a sample frame at the end is a truncated file.
    return blockAlign == 1 || dataLength % blockAlign == 0;
}

}  // namespace

bool isPlayableWav(const unsigned char* data, std::size_t size) {
    const Bytes file{data, size};
    if (file.size < 8) return false;

    // "RIFF", its length and "WAVE"; or "WAVE" alone, of unknown length.
    Chunk riff;
    if (file.tagAt(0, "RIFF")) {
        if (file.size < 12 || !file.tagAt(8, "WAVE")) return false;
        riff = {0, 8, file.le(4, 4)};
    } else if (!file.tagAt(0, "WAVE")) {
        return false;
    }
    const std::uint64_t riffEnd = riff.position + (riff.length == 0 ? std::uint64_t{UINT32_MAX} : riff.length);

    // Every chunk up to the end of RIFF must be there whole; the first format
    // chunk comes before the first data chunk.
    Chunk chunk{0, riff.position + 4, 0}, fmt, wav;
    bool haveFmt = false, haveData = false;
    for (int count = 0; riffEnd > chunk.position + chunk.length + (chunk.length & 1); ++count) {
        if (count >= 10000) return false;
        const std::uint64_t next = chunk.position + chunk.length + (chunk.length & 1);
        if (next + 8 > file.size) return false;
        chunk = {file.le(next, 4), next + 8, file.le(next + 4, 4)};
        if (file.tagAt(next, "fmt ") && !haveFmt) {
            if (haveData) return false;
            fmt = chunk;
            haveFmt = true;
        } else if (file.tagAt(next, "data") && !haveData) {
            wav = chunk;
            haveData = true;
        }
        if (riffEnd < chunk.position + chunk.length) return false;
    }
    if (!haveFmt || !haveData) return false;
    if (chunk.tag != wav.tag && chunk.position + chunk.length > file.size) return false;
    if (fmt.length < 14) return false;

    const std::uint64_t fmtRead = std::min<std::uint64_t>({fmt.length, 1046, file.size - fmt.position});
    if (!formatPlays(Bytes{data + fmt.position, fmtRead}, wav.length)) return false;
    return wav.position + wav.length <= file.size;
}

SoundFile readSoundFile(const std::string& path, const WavDecoder& decodes) {
    SoundFile file;
    if (path.empty()) return file;

    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        file.result = missingOr(errno);
        return file;
    }
    file.result = SoundResult::OtherFailure;
    if (!S_ISREG(st.st_mode)) return file;

    // Non-blocking, so that something swapped in for the file since the check
    // cannot hold the game; it is checked again once open.
    Fd in{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0) {
        file.result = missingOr(errno);
        return file;
    }
    if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) return file;

    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    for (;;) {
        ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return file;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxBytes) return file;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    if (decodes ? !decodes(bytes) : !isPlayableWav(bytes)) return file;

    file.result = SoundResult::Played;
    file.bytes = std::move(bytes);
    return file;
}

}  // namespace sound
