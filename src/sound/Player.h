#pragma once

#include <functional>
#include <string>

#include "ui/Host.h"

struct Mix_Chunk;

namespace sound {

// Plays WAV files by path through SDL2_mixer, one at a time: starting a sound
// stops the one still playing. The audio device is opened at the first play
// (and tried again at the next play while it cannot be opened); without one,
// every play fails with OtherFailure.
class Player {
public:
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Plays the file at path. The result is known at the call: NotFound or
    // OtherFailure as readSoundFile tells, OtherFailure also when there is no
    // audio device or the mixer refuses the sound, otherwise Played. With wait,
    // returns once the sound has ended, calling whileWaiting every few
    // milliseconds meanwhile. Any sound still playing stops first, also when
    // the new one then fails.
    ui::SoundResult play(const std::string& path, bool wait, const std::function<void()>& whileWaiting = {});

    // Silences the sound still playing, if any.
    void stop();

    bool playing() const;

private:
    bool openDevice();
    void closeDevice();
    void release();

    bool deviceOpen_ = false;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace sound
