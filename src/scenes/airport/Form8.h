#pragma once

#include "ui/App.h"

// The waiting room of all four gates. It has no room number of its own: the
// move that opens it sets CurRoom to 8, -1, -2 or -3 for gate 1 to 4, and the
// Load decides from that and the game state who is in the room.
class Form8 : public ui::Window {
public:
    static constexpr const char* kName = "Form8";
    Form8();
    void Load() override;

    ui::Button Command1{this, "Command1", "Show Control Window", {3720, 5640, 2295, 255}};
    ui::Image Image4{this, "Image4", {5790, 2565, 825, 555}, {"Form8.Image4", 55, 37}};
    ui::Image Image3{this, "Image3", {-30, 1815, 2220, 2730}, {"Form8.Image3", 148, 182}};
    ui::Image Image2{this, "Image2", {2640, 165, 3045, 5925}, {"Form8.Image2", 203, 395}};
    ui::Image Image1{this, "Image1", {0, 0, 9330, 6090}, {"Form8.Image1", 622, 406}};

private:
    void talkToContact();
    static void handRomeTicket();
    static void handLondonTicket();
};
