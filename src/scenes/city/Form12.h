#pragma once

#include "ui/App.h"

// Inside the taxi during a ride. Two timers carry the ride: the driver drives
// for ten seconds, the player cannot get out meanwhile, and "Leave Taxi" then
// opens the place the destination dialog chose. The window is no room: it
// leaves CurRoom as the scene the taxi was taken from.
class Form12 : public ui::Window {
public:
    static constexpr const char* kName = "Form12";
    Form12();
    void Load() override;

    ui::Button Command2{this, "Command2", "Show Control Window", {3720, 6120, 2295, 255}};
    // Never switches itself off: the arrival does. Its second tick comes just
    // before the arrival, so "You're there." is the last word of the ride.
    ui::Timer Timer2{this, "Timer2", 4999, true};
    ui::Timer Timer1{this, "Timer1", 10000, false};
    ui::Button Command1{this, "Command1", "Leave Taxi", {4200, 4200, 1335, 255}};
    ui::Image Image2{this, "Image2", {900, 330, 4290, 4290}, {"Form12.Image2", 286, 286}};
    ui::Image Image1{this, "Image1", {0, 0, 9495, 7050}, {"Form12.Image1", 633, 470}};

private:
    void stillDriving();
    void arrive();
    void leaveTaxi();
    static void reportToBoss();
    [[noreturn]] static void missionAccomplished();
};
