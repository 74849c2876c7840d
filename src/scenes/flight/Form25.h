#pragma once

#include "ui/App.h"

// The airplane bathroom. When Corvantis and the watcher are inside, the
// player bursts in: seen talking to Corvantis, the player is shot at once;
// otherwise the watcher holds Corvantis at gunpoint and has to be disarmed
// within four seconds. Questioned, he is stabbed by Corvantis, who slips out;
// the body holds a note, and the jacket must be scrubbed at the sink.
class Form25 : public ui::Window {
public:
    static constexpr const char* kName = "Form25";
    Form25();
    void Load() override;

    ui::Button Command2{this, "Command2", "Shoot", {4800, 4920, 1095, 255}};
    // The stand-off: the watcher shoots unless disarmed first.
    ui::Timer Timer1{this, "Timer1", 4000, false};
    ui::Button Command1{this, "Command1", "Show Control Window", {2280, 4920, 2295, 255}};
    ui::Image Image7{this, "Image7", {480, 3620, 3360, 1650}, {"Form25.Image7", 224, 110}};
    ui::Image Image6{this, "Image6", {1680, 4275, 795, 975}, {"Form25.Image6", 53, 65}};
    ui::Image Image5{this, "Image5", {2760, 0, 2985, 5265}, {"Form25.Image5", 199, 351}};
    ui::Image Image4{this, "Image4", {2880, 35, 3045, 5235}, {"Form25.Image4", 203, 349}};
    ui::Image Image3{this, "Image3", {2760, -15, 2895, 5280}, {"Form25.Image3", 193, 352}};
    ui::Image Image2{this, "Image2", {-10, 480, 2700, 4755}, {"Form25.Image2", 180, 317}};
    ui::Image Image1{this, "Image1", {-30, -30, 7035, 5295}, {"Form25.Image1", 469, 353}};

private:
    void shotOnEntry();
    void standOff();
    void disarmWatcher();
    void questionWatcher();
    void watcherShoots();
    void shootWatcher();
    static void gunshot();
};
