#pragma once

#include "ui/App.h"

// The Control window: compass, facing arrow, verbs, Inventory, the File and Help
// menus, and the verb label that is at once the chosen verb and the narration line.
class Con : public ui::Window {
public:
    static constexpr const char* kName = "Con";
    Con();

    ui::Button ComNorth{this, "ComNorth", "North", {840, 0, 1095, 255}};
    ui::Button ComSouth{this, "ComSouth", "South", {2280, 0, 1095, 255}};
    ui::Button ComWest{this, "ComWest", "West", {3720, 0, 1095, 255}};
    ui::Button ComEast{this, "ComEast", "East", {5160, 0, 1095, 255}};
    ui::Label label{this, "label", "", {0, 360, 7095, 1095}};
    ui::Button Command1{this, "Command1", "&Look", {7200, 480, 975, 255}};
    ui::Button Command2{this, "Command2", "&Hand", {7200, 720, 975, 255}};
    ui::Button Command3{this, "Command3", "&Talk", {7200, 960, 975, 255}};
    ui::Button Command4{this, "Command4", "&Inventory", {7200, 1200, 975, 255}};
    ui::Image North{this, "North", {7440, 0, 420, 495}, {"Con.North", 28, 33}};
    ui::Image South{this, "South", {7440, 0, 420, 495}, {"Con.South", 28, 33}};
    ui::Image East{this, "East", {7440, 0, 495, 420}, {"Con.East", 33, 28}};
    ui::Image West{this, "West", {7440, 0, 495, 420}, {"Con.West", 33, 28}};
    ui::Menu MnuFile{this, "MnuFile", "&File"};
    ui::MenuItem MnuNew{this, "MnuNew", "&New", &MnuFile};
    ui::MenuItem MnuOpen{this, "MnuOpen", "&Open", &MnuFile, "Ctrl+O"};
    ui::MenuItem MnuSave{this, "MnuSave", "&Save", &MnuFile, "Ctrl+S"};
    ui::MenuItem MnuSoundOp{this, "MnuSoundOp", "Sound O&ptions", &MnuFile};
    ui::MenuItem MnuExit{this, "MnuExit", "E&xit", &MnuFile, "Ctrl+X"};
    ui::Menu MnuHelp{this, "MnuHelp", "&Help"};
    ui::MenuItem MnuHowTo{this, "MnuHowTo", "How To &Play", &MnuHelp, "F1"};
    ui::MenuItem MnuAbout{this, "MnuAbout", "&About", &MnuHelp};

private:
    void arrowClicked();
};

// The Control window, loaded hidden first if it is not loaded.
inline Con& con() { return ui::app().get<Con>(); }
