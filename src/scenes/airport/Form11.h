#pragma once

#include "ui/App.h"

// The gates hallway at the entrance to gate 4, the end of the hallway.
class Form11 : public ui::Window {
public:
    static constexpr const char* kName = "Form11";
    Form11();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3480, 5640, 2295, 255}};
    ui::Image Image2{this, "Image2", {5520, 1000, 3135, 5355}, {"Form11.Image2", 209, 357}};
    ui::Image Image1{this, "Image1", {0, 0, 9375, 6390}, {"Form11.Image1", 625, 426}};
};
