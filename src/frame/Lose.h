#pragma once

#include "ui/App.h"

// The lose window: every lost game ends here. 100 ms after it loads, its timer
// clears away the windows of the lost game.
class Lose : public ui::Window {
public:
    static constexpr const char* kName = "Lose";
    Lose();

    ui::Timer Timer1{this, "Timer1", 100, true};
    ui::Button Command3{this, "Command3", "E&xit", {2640, 840, 1335, 495}};
    ui::Button Command2{this, "Command2", "&Main Screen", {0, 840, 1335, 495}};
    ui::Button Command1{this, "Command1", "&Load", {1320, 840, 1335, 495}};
    ui::Label Label1{this, "Label1",
                     "Well, you either died, got caught, or lost in some other way.  Oh well, that's why they "
                     "invented saved games.",
                     {120, 240, 3855, 495}};
};

// The last step of every loss, after the losing handler's own boxes, gunshots
// and unloads: the timers of the scene windows stop and the lose window shows.
void GoLose();
