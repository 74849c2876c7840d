#pragma once

#include "ui/App.h"

// The airplane corridor at the end of the aisle, before the bathroom door.
// Coming out of the bathroom after the murder the player lands here: in a
// bloody jacket the game is lost; otherwise the door must be locked from the
// outside with the lockpicks before going back up the aisle.
class Form24 : public ui::Window {
public:
    static constexpr const char* kName = "Form24";
    Form24();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {2520, 4920, 2295, 255}};
    ui::Image Image3{this, "Image3", {4770, 2415, 495, 585}, {"Form24.Image3", 33, 39}};
    ui::Image Image2{this, "Image2", {1245, 15, 2205, 5220}, {"Form24.Image2", 147, 348}};
    ui::Image Image1{this, "Image1", {-15, -15, 7050, 5295}, {"Form24.Image1", 470, 353}};

private:
    static void lockBathroomDoor();
};
