#pragma once

#include "ui/App.h"

// The front of the airplane cabin, looking down the aisle: the flight
// attendant at the door, Dravik Corvantis in his seat and, for a while, the
// drink trolley. Talking to Corvantis while the trolley hides him from the man
// across the aisle decides how the bathroom goes.
class Form21 : public ui::Window {
public:
    static constexpr const char* kName = "Form21";
    Form21();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {2160, 4920, 2295, 255}};
    ui::Image Image5{this, "Image5", {2065, 685, 2010, 4455}, {"Form21.Image5", 134, 297}};
    ui::Image Image4{this, "Image4", {4800, 1560, 2250, 3735}, {"Form21.Image4", 150, 249}};
    ui::Image Image3{this, "Image3", {1020, 30, 2160, 5250}, {"Form21.Image3", 144, 350}};
    ui::Image Image1{this, "Image1", {-30, -30, 7095, 5310}, {"Form21.Image1", 473, 354}};

private:
    static void lookAtCorvantis();
    static void handCorvantis();
    void talkToCorvantis();
    void conversationWithCorvantis();
};
