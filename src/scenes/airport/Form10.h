#pragma once

#include "ui/App.h"

// The gates hallway at the entrance to gate 3, where the loudspeaker calls the
// player to the red phone once the briefcase has been taken.
class Form10 : public ui::Window {
public:
    static constexpr const char* kName = "Form10";
    Form10();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3480, 5640, 2295, 255}};
    ui::Image Image1{this, "Image1", {5550, 795, 2010, 5595}, {"Form10.Image1", 134, 373}};
    ui::Image Image2{this, "Image2", {0, 0, 9375, 6390}, {"Form10.Image2", 625, 426}};
};
