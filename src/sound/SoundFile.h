#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/Host.h"

namespace sound {

// A sound file as a play finds it: read whole and decoded once, so that the
// result of a play is known at the moment of the call.
struct SoundFile {
    ui::SoundResult result = ui::SoundResult::NotFound;
    std::vector<unsigned char> bytes;  // the file's contents when result is Played
};

// Tells whether the bytes of a whole file decode as a complete WAV file.
using WavDecoder = std::function<bool(const std::vector<unsigned char>&)>;

// Whether the player would play the bytes: SDL's WAV decoder, refusing
// truncated files, decodes them (the same walk through the chunks and the same
// checks of the format, made without SDL), and SDL_mixer can convert them into
// the device's format (at most 8 channels, a rate below 4194303). It knows the
// encodings a game sound may use (PCM of 8, 16, 24 or 32 bits, 32-bit float,
// A-law and mu-law, also in the extensible format); it refuses ADPCM and every
// other encoding.
bool isPlayableWav(const unsigned char* bytes, std::size_t size);
inline bool isPlayableWav(const std::vector<unsigned char>& bytes) { return isPlayableWav(bytes.data(), bytes.size()); }

// Reads and checks the WAV file at path, exactly as given: NotFound when no
// file is there; OtherFailure when the path names something else than a
// regular file (a directory, a device, a pipe), cannot be read, or does not
// decode as a complete WAV file; Played when it can be played. Needs no audio
// device; the player decodes with SDL itself.
SoundFile readSoundFile(const std::string& path, const WavDecoder& decodes = {});

// The same check, keeping nothing.
inline ui::SoundResult checkSoundFile(const std::string& path) { return readSoundFile(path).result; }

}  // namespace sound
