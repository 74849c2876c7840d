#pragma once

#include <cstdint>
#include <string>

namespace ui {

// Icons a message box can carry.
enum class BoxIcon { None, Information, Exclamation, Critical };

// What happened to a sound, decided at the moment of the call.
enum class SoundResult { Played, NotFound, OtherFailure };

// Everything the window layer needs from the world outside it. The Qt front end
// implements it with real windows, sound and time; the scenario runner with a
// virtual clock, recorded boxes and a silent player.
class Host {
public:
    virtual ~Host() = default;

    // A modal box: returns when the player has pressed OK.
    virtual void messageBox(const std::string& title, const std::string& text, BoxIcon icon) = 0;

    // Plays a WAV file by path; with wait it returns once the sound has ended.
    virtual SoundResult playSound(const std::string& path, bool wait) = 0;
    virtual void stopSound() = 0;

    // Milliseconds on the clock the timers run by.
    virtual std::int64_t now() = 0;

    // A number in [0, 1), and seeding the generator from the clock.
    virtual double random() = 0;
    virtual void seedRandom() = 0;

    // The program ends: no handler runs after this.
    virtual void endProgram() = 0;
};

}  // namespace ui
