#pragma once

#include "ui/App.h"

// The gates hallway at the entrance to gate 1: the window's own picture is the
// hallway, and clicking it is the hotspot.
class Form7 : public ui::Window {
public:
    static constexpr const char* kName = "Form7";
    Form7();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3600, 5760, 2295, 255}};
};
