#pragma once

#include "ui/App.h"

// Apartment 101, home of the man who followed the player at the airport: the
// room, the desk with the coded message, the ashtray, and the British agent
// who steps in with a gun 16500 ms after the window has loaded. The fight runs
// on FightStage, the three timers and the "Draw Gun" / "Shoot" button.
class Form18 : public ui::Window {
public:
    static constexpr const char* kName = "Form18";
    Form18();
    void Load() override;

    ui::Button Command3{this, "Command3", "Show Control Window", {3840, 5160, 2295, 375}};
    // His turn to shoot once he has turned round (1376 ms), then the fall of
    // his body after the winning shot (875 ms).
    ui::Timer Timer3{this, "Timer3", 1376, false};
    // His shot, his look down at the player and his turning away.
    ui::Timer Timer2{this, "Timer2", 3200, false};
    ui::Button Command2{this, "Command2", "Draw Gun", {2400, 5160, 1455, 375}};
    // His entrance, then the conversation.
    ui::Timer Timer1{this, "Timer1", 16500, true};
    ui::Button Command1{this, "Command1", "&Close", {3600, 4170, 1335, 375}};
    ui::Image Image13{this, "Image13", {2430, 4170, 4695, 1470}, {"Form18.Image13", 313, 98}};
    ui::Image Image12{this, "Image12", {4600, 870, 2040, 4770}, {"Form18.Image12", 136, 318}};
    ui::Image Image11{this, "Image11", {1080, 4500, 1440, 1140}, {"Form18.Image11", 96, 76}};
    ui::Image Image10{this, "Image10", {1080, 4500, 1440, 1140}, {"Form18.Image10", 96, 76}};
    ui::Image Image9{this, "Image9", {4040, 960, 2010, 4560}, {"Form18.Image9", 134, 304}};
    ui::Image Image8{this, "Image8", {5160, 870, 945, 1065}, {"Form18.Image8", 63, 71}};
    ui::Image Image7{this, "Image7", {6000, 1880, 570, 600}, {"Form18.Image7", 38, 40}};
    ui::Image Image6{this, "Image6", {4000, 2560, 1425, 1230}, {"Form18.Image6", 95, 82}};
    ui::Image Image5{this, "Image5", {0, 0, 8895, 4545}, {"Form18.Image5", 593, 303}};
    ui::Image Image4{this, "Image4", {4600, 870, 2040, 4770}, {"Form18.Image4", 136, 318}};
    ui::Image Image3{this, "Image3", {200, 4025, 1020, 720}, {"Form18.Image3", 68, 48}};
    ui::Image Image2{this, "Image2", {2260, 2700, 3165, 1950}, {"Form18.Image2", 211, 130}};
    ui::Image Image1{this, "Image1", {0, 0, 9015, 5640}, {"Form18.Image1", 601, 376}};

private:
    // The room and the desk.
    void openDesk();
    void closeDesk();
    void takeAshtray();
    void takePaper();
    void putPaperBack();
    void searchBody();

    // The fight.
    void gunmanStep();
    void gunmanStepsIn();
    void gunmanTalks();
    void talkToGunman();
    void gunmanShootsStep();
    void drawOrShoot();
    void winningShot();
    void bodyFallsStep();
    void talkToHisBack();

    // 1 once the player has spoken to the standing gunman; later talks do nothing.
    int Talked = 0;
};
