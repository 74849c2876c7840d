#pragma once

#include <functional>
#include <string>

#include "ui/Host.h"

struct Mix_Chunk;

namespace sound {

struct Mixer;

// Plays WAV files by path through SDL2_mixer, one at a time: starting a sound
// stops the one still playing. The mixer library is loaded at the first play,
// not with the program, so that a game that stays silent never pays for it;
// without it every play fails with OtherFailure. The audio device is opened at
// the first play too (and tried again at the next play while it cannot be
// opened); without one, every play fails with OtherFailure as well.
class Player {
public:
    // The shared library of SDL2_mixer as the system's loader finds it; it
    // brings SDL2 along.
    static constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

    explicit Player(std::string mixerLibrary = kMixerLibrary);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Plays the file at path. The result is known at the call: NotFound or
    // OtherFailure as readSoundFile tells, OtherFailure also when there is no
    // mixer library or audio device or the mixer refuses the sound, otherwise
    // Played. With wait, returns once the sound has ended, calling
    // whileWaiting every few milliseconds meanwhile. Any sound still playing
    // stops first, also when the new one then fails.
    ui::SoundResult play(const std::string& path, bool wait, const std::function<void()>& whileWaiting = {});

    // Silences the sound still playing, if any.
    void stop();

    bool playing() const;

private:
    bool openDevice();
    void closeDevice();
    void release();

    std::string mixerLibrary_;
    const Mixer* mix_ = nullptr;  // set once the device is open
    bool deviceOpen_ = false;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace sound
