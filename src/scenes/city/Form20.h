#pragma once

#include "ui/App.h"

// The text viewer: the coded message in English, as translated in Form19.
class Form20 : public ui::Window {
public:
    static constexpr const char* kName = "Form20";
    Form20();
    void Load() override;

    ui::Button Command1{this, "Command1", "&Close", {1200, 3600, 1455, 255}};
    ui::Label Label1{this, "Label1", "", {0, 0, 3855, 3495}};
};
