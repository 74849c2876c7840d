#pragma once

#include "ui/App.h"

// The hall inside the apartment building, with the door of apartment 101.
class Form17 : public ui::Window {
public:
    static constexpr const char* kName = "Form17";
    Form17();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3360, 4920, 2295, 255}};
    ui::Image Image2{this, "Image2", {1540, 1560, 870, 960}, {"Form17.Image2", 58, 64}};
    ui::Image Image1{this, "Image1", {0, 0, 9150, 5700}, {"Form17.Image1", 610, 380}};
};
