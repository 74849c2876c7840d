/*
 * Lays out two windows purely as members: each control is handed its window, its own name and a
 * rectangle, so the controls exist before the constructor body runs and handlers can be attached
 * to them there. The title window also overrides Load; the name prompt does not.
 */
#pragma once

#include "ui/App.h"

// The title screen: the first window of the program and the place every
// finished, lost or abandoned game returns to.
class Form31 : public ui::Window {
public:
    static constexpr const char* kName = "Form31";
    Form31();
    void Load() override;

    ui::Label Label1{this, "Label1", "Quorvale", {1680, 120, 3615, 975}};
    ui::Label Label2{this, "Label2", "Sablemere", {720, 1200, 5775, 375}};
    ui::Button Command1{this, "Command1", "New Game", {5760, 1920, 1215, 495}};
    ui::Button Command2{this, "Command2", "Load Game", {5760, 2520, 1215, 495}};
    ui::Button Command6{this, "Command6", "How to Play", {5760, 3120, 1215, 495}};
    ui::Button Command5{this, "Command5", "Set Sound Controls", {5760, 3720, 1215, 495}};
    ui::Button Command3{this, "Command3", "About Quorvale", {5760, 4320, 1215, 495}};
    ui::Button Command4{this, "Command4", "Exit", {5760, 4920, 1215, 495}};
    // The rectangle and the picture size agree at 15 units to a picture dot: 7170 / 15 = 478 and
    // 5970 / 15 = 398. Resize one and the other has to follow.
    ui::Image Image1{this, "Image1", {0, 0, 7170, 5970}, {"Form31.Image1", 478, 398}};
};

// The name prompt of a new game.
class Form32 : public ui::Window {
public:
    static constexpr const char* kName = "Form32";
    Form32();

    ui::Label Label1{this, "Label1",
                     "Please type in your name.  (The game will be more realistic if you type your first and last "
                     "name.)",
                     {120, 0, 3015, 615}};
    ui::TextBox Text1{this, "Text1", {120, 720, 3015, 285}};
    ui::Button Command1{this, "Command1", "Okay", {120, 1080, 1455, 255}};
    ui::Button Command2{this, "Command2", "Cancel", {1680, 1080, 1455, 255}};
};
