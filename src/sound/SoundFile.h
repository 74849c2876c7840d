#pragma once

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

// Reads and checks the WAV file at path, exactly as given: NotFound when no
// file is there; OtherFailure when the path names something else than a
// regular file (a directory, a device, a pipe), cannot be read, or does not
// decode as a complete WAV file; Played when it can be played. Needs no audio
// device.
SoundFile readSoundFile(const std::string& path);

// The same check, keeping nothing.
inline ui::SoundResult checkSoundFile(const std::string& path) { return readSoundFile(path).result; }

// Makes SDL's WAV decoder refuse truncated files instead of playing what is
// there. Done before every decode, by the check and by the player alike.
void useStrictWavDecoding();

}  // namespace sound
