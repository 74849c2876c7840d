#pragma once

#include "ui/App.h"

// The apartment building at the address from the consulate's directory. One
// window, three views laid over each other: the street, the door with its
// intercom console and lock, and the console's list of residents. North and
// South of the Control window switch between the street and the door.
class Form16 : public ui::Window {
public:
    static constexpr const char* kName = "Form16";
    Form16();
    void Load() override;

    ui::Button Command2{this, "Command2", "Show Control Window", {4200, 6240, 2295, 255}};
    ui::Button Command1{this, "Command1", "&Close", {3045, 6240, 1215, 255}};
    ui::Image Image10{this, "Image10", {4170, 4395, 765, 1095}, {"Form16.Image10", 51, 73}};
    ui::Image Image9{this, "Image9", {1710, 3990, 690, 525}, {"Form16.Image9", 46, 35}};
    ui::Image Image8{this, "Image8", {1755, 3030, 645, 495}, {"Form16.Image8", 43, 33}};
    ui::Image Image7{this, "Image7", {1695, 2040, 600, 525}, {"Form16.Image7", 40, 35}};
    ui::Image Image6{this, "Image6", {1695, 1035, 600, 525}, {"Form16.Image6", 40, 35}};
    ui::Image Image5{this, "Image5", {0, -30, 9450, 7080}, {"Form16.Image5", 630, 472}};
    ui::Image Image4{this, "Image4", {-15, 975, 1830, 4335}, {"Form16.Image4", 122, 289}};
    ui::Image Image3{this, "Image3", {-15, -30, 9510, 7125}, {"Form16.Image3", 634, 475}};
    ui::Image Image2{this, "Image2", {1635, 840, 3075, 3660}, {"Form16.Image2", 205, 244}};
    ui::Image Image1{this, "Image1", {0, 0, 9510, 7080}, {"Form16.Image1", 634, 472}};

private:
    void openConsole();
    void closeConsole();
    void pickStreetDoor();
};
