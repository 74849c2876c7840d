#pragma once

#include "ui/App.h"

// The conclusion: the end of a won game, with the plot summary, the credits,
// the way back to the title screen and the exit.
class Form29 : public ui::Window {
public:
    static constexpr const char* kName = "Form29";
    Form29();
    void Load() override;

    ui::Button Command1{this, "Command1", "&Summary of the Plot (for those of you who are confused)",
                        {480, 4440, 2175, 855}};
    ui::Button Command2{this, "Command2", "&Main Screen", {2640, 4440, 1455, 855}};
    ui::Button Command4{this, "Command4", "&Credits", {4080, 4440, 1455, 855}};
    ui::Button Command3{this, "Command3", "E&xit", {5520, 4440, 1695, 855}};
};
