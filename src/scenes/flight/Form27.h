#pragma once

#include "ui/App.h"

// The living room of the London house. On the first entry voices come from the
// next room and the player has ten seconds to move the couch and hide behind
// it; on the second, after the talk overheard there, Corvantis and the German
// stand in the room with guns and the player has three and a half seconds to
// talk them into the final question.
class Form27 : public ui::Window {
public:
    static constexpr const char* kName = "Form27";
    Form27();
    void Load() override;

    ui::Image Image1{this, "Image1", {425, 2030, 2445, 1740}, {"Form27.Image1", 163, 116}};
    ui::Image Image2{this, "Image2", {300, 1320, 3195, 3060}, {"Form27.Image2", 213, 204}};
    ui::Image Image3{this, "Image3", {3360, 570, 1770, 4710}, {"Form27.Image3", 118, 314}};
    ui::Image Image4{this, "Image4", {5480, 355, 1620, 4920}, {"Form27.Image4", 108, 328}};
    ui::Button Command1{this, "Command1", "Hide", {840, 3120, 615, 375}};
    // First entry: the time left to hide.
    ui::Timer Timer1{this, "Timer1", 10000, false};
    // Second entry: the time left to speak up.
    ui::Timer Timer2{this, "Timer2", 3500, false};

private:
    void moveCouch();
    void hide();
    void caughtInTheOpen();
    void shotWithoutAWord();
    void drawGun();
    void askTheFinalQuestion();
    void clickMan(const char* look);
};
