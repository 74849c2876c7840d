#pragma once

#include "ui/App.h"

// The entrance hall: a camera case left on a table, a customer and the travel
// agent at her desk far ahead, and a man in the lobby who keeps an eye on you.
class Form4 : public ui::Window {
public:
    static constexpr const char* kName = "Form4";
    Form4();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3360, 5640, 2295, 255}};
    ui::Image Image5{this, "Image5", {405, 915, 1875, 5220}, {"Form4.Image5", 125, 348}};
    ui::Image Image4{this, "Image4", {6285, 3135, 405, 465}, {"Form4.Image4", 27, 31}};
    ui::Image Image3{this, "Image3", {3555, 2040, 585, 645}, {"Form4.Image3", 39, 43}};
    ui::Image Image2{this, "Image2", {2685, 2055, 765, 1335}, {"Form4.Image2", 51, 89}};
    ui::Image Image1{this, "Image1", {-30, 0, 9465, 6135}, {"Form4.Image1", 631, 409}};

private:
    void takeCameraCase();
    void ticketTalk();
};
