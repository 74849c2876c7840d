#pragma once

#include <string>

#include "ui/App.h"

// The gates hallway at the entrance to gate 2, where the intercom pages the man
// who followed the player on the first visit. The only gate entrance whose
// title bar keeps its close box.
class Form9 : public ui::Window {
public:
    static constexpr const char* kName = "Form9";
    Form9();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3360, 5760, 2295, 255}};
    ui::Image Image1{this, "Image1", {5520, 1710, 1680, 4680}, {"Form9.Image1", 112, 312}};
    ui::Image Image2{this, "Image2", {0, 0, 9375, 6390}, {"Form9.Image2", 625, 426}};

private:
    std::string PageText;  // the intercom page while its box is shown
};
