#include "sound/SoundFile.h"

#include <SDL.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool decodes(const std::vector<unsigned char>& bytes) {
    useStrictWavDecoding();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length)) return false;
    SDL_FreeWAV(samples);
    return true;
}

}  // namespace

void useStrictWavDecoding() {
    SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "verystrict", SDL_HINT_OVERRIDE);
}

SoundFile readSoundFile(const std::string& path) {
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
    if (!decodes(bytes)) return file;

    file.result = SoundResult::Played;
    file.bytes = std::move(bytes);
    return file;
}

}  // namespace sound
