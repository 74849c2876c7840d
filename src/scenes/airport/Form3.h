#pragma once

#include "ui/App.h"

// The gates hallway looking East, with the red courtesy phone; here the
// briefcase goes to the substitute contact, who then walks off with it.
class Form3 : public ui::Window {
public:
    static constexpr const char* kName = "Form3";
    Form3();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3840, 5760, 2295, 255}};
    // The walk-away: its first step comes 10 ms after it is switched on.
    ui::Timer Timer1{this, "Timer1", 10, false};
    ui::Image Image6{this, "Image6", {3210, 2535, 810, 1800}, {"Form3.Image6", 54, 120}};
    ui::Image Image5{this, "Image5", {2970, 2295, 1335, 2775}, {"Form3.Image5", 89, 185}};
    ui::Image Image4{this, "Image4", {960, 2445, 1035, 1710}, {"Form3.Image4", 69, 114}};
    ui::Image Image3{this, "Image3", {2625, 1260, 2220, 4665}, {"Form3.Image3", 148, 311}};
    ui::Image Image2{this, "Image2", {2730, 1665, 2160, 4455}, {"Form3.Image2", 144, 297}};
    ui::Image Image1{this, "Image1", {0, -45, 9315, 6165}, {"Form3.Image1", 621, 411}};

private:
    void takeCall();
    void handOverBriefcase();
    void walkAwayStep();

    // The next step of the walk-away, 0 to 3.
    int WalkStep = 0;
};
