#pragma once

#include "ui/App.h"

// The gates hallway looking West, towards the gates, with the flight board on the
// left wall and, on the first visit only, two passers-by.
class Form5 : public ui::Window {
public:
    static constexpr const char* kName = "Form5";
    Form5();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3000, 5760, 2295, 255}};
    ui::Image Image4{this, "Image4", {1260, 1785, 1425, 4380}, {"Form5.Image4", 95, 292}};
    ui::Image Image3{this, "Image3", {5280, 1950, 2865, 4260}, {"Form5.Image3", 191, 284}};
    ui::Image Image2{this, "Image2", {480, 2655, 1380, 1320}, {"Form5.Image2", 92, 88}};
    ui::Image Image1{this, "Image1", {0, 0, 9405, 6210}, {"Form5.Image1", 627, 414}};
};
