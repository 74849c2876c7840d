#pragma once

#include "ui/App.h"

// A close-up of the flight board: the window's own picture is the board, and
// clicking it is the hotspot.
class Form6 : public ui::Window {
public:
    static constexpr const char* kName = "Form6";
    Form6();
    void Load() override;

    ui::Button Command1{this, "Command1", "&Close", {2145, 4245, 1335, 300}};
};
