#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "ui/Host.h"

// The world of a headless game: a virtual clock that moves only when told,
// message boxes that are recorded (the player presses OK at once), random
// numbers from a queue and a silent sound player.
class HeadlessHost : public ui::Host {
public:
    struct Box {
        std::string title, text;
        ui::BoxIcon icon;
    };
    struct Play {
        std::string path;
        bool wait;
        ui::SoundResult result;
    };

    void messageBox(const std::string& title, const std::string& text, ui::BoxIcon icon) override;
    ui::SoundResult playSound(const std::string& path, bool wait) override;
    void stopSound() override { ++stops; }
    std::int64_t now() override { return clock; }
    double random() override;
    void seedRandom() override {}
    void endProgram() override { ended = true; }

    std::int64_t clock = 0;
    std::deque<Box> boxes;
    std::deque<Play> plays;
    std::deque<double> randoms;
    int stops = 0;
    bool ended = false;
};
