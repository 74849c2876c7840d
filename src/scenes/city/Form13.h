#pragma once

#include "ui/App.h"

// The player's own office at the U.S. consulate: a desk with the office
// computer, which leads to the terminal, and a telephone. South hails a taxi.
class Form13 : public ui::Window {
public:
    static constexpr const char* kName = "Form13";
    Form13();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3240, 5160, 2295, 255}};
    ui::Image Image3{this, "Image3", {4320, 2550, 900, 765}, {"Form13.Image3", 60, 51}};
    ui::Image Image2{this, "Image2", {2250, 1620, 1440, 1770}, {"Form13.Image2", 96, 118}};
    ui::Image Image1{this, "Image1", {0, 0, 9255, 5670}, {"Form13.Image1", 617, 378}};
};
