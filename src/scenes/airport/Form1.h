#pragma once

#include "ui/App.h"

// Outside the airport: the first scene of every game, with a porter on his break.
class Form1 : public ui::Window {
public:
    static constexpr const char* kName = "Form1";
    Form1();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3360, 5520, 2055, 255}};
    ui::Image Image2{this, "Image2", {2670, 1395, 1245, 3270}, {"Form1.Image2", 83, 218}};
    ui::Image Image1{this, "Image1", {0, 0, 9420, 6075}, {"Form1.Image1", 628, 405}};
};
