#pragma once

#include "ui/App.h"

// The metal detector: the checkpoint between the entrance hall and the gates,
// with a security guard who holds a camera case while its owner walks through.
class Form2 : public ui::Window {
public:
    static constexpr const char* kName = "Form2";
    Form2();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3720, 6000, 2295, 255}};
    // The checkpoint is larger than the window, which cuts it off.
    ui::PictureBox Picture1{this, "Picture1", {0, 0, 9480, 6975}, {"Form2.Picture1", 632, 464}};
    // The guard stands inside the checkpoint picture, placed from its corner.
    ui::PictureBox Picture2{this, "Picture2", {1875, 2190, 1335, 4095}, {"Form2.Picture2", 89, 274}, &Picture1};
};
