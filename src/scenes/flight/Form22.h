#pragma once

#include "ui/App.h"

// The airplane aisle between the cabin front (East) and the corridor at the
// bathroom (West), with the row of seats where the player sits down. Once the
// bathroom door is locked, sitting down lands the plane in London.
class Form22 : public ui::Window {
public:
    static constexpr const char* kName = "Form22";
    Form22();
    void Load() override;

    ui::Button Command2{this, "Command2", "Show Control Window", {2400, 4680, 2295, 255}};
    ui::Button Command1{this, "Command1", "Sit Down", {4155, 2970, 1050, 330}};
    ui::Image Image3{this, "Image3", {2360, 1480, 1095, 2400}, {"Form22.Image3", 73, 160}};
    ui::Image Image2{this, "Image2", {225, 45, 2505, 5310}, {"Form22.Image2", 167, 354}};
    ui::Image Image1{this, "Image1", {-30, -30, 7080, 5385}, {"Form22.Image1", 472, 359}};

private:
    static void sitDown();
    static void land();
};
