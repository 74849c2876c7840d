#pragma once

#include "ui/App.h"

// The view from the player's seat across the aisle to the man who watches
// Corvantis. The seat tells the take-off, the drink service and the moment the
// two men go to the bathroom; "Leave Seat" goes back to the aisle.
class Form23 : public ui::Window {
public:
    static constexpr const char* kName = "Form23";
    Form23();
    void Load() override;

    ui::Button Command2{this, "Command2", "Show Control Window", {2400, 4800, 2295, 255}};
    // The drink service: the attendant moves on 5000 ms after her question.
    ui::Timer Timer1{this, "Timer1", 5000, false};
    ui::Button Command1{this, "Command1", "Leave Seat", {270, 3600, 1080, 300}};
    ui::Image Image4{this, "Image4", {2640, 75, 3960, 5160}, {"Form23.Image4", 264, 344}};
    ui::Image Image3{this, "Image3", {2760, 1190, 2460, 3750}, {"Form23.Image3", 164, 250}};
    ui::Image Image2{this, "Image2", {1755, -30, 2535, 5295}, {"Form23.Image2", 169, 353}};
    ui::Image Image1{this, "Image1", {-30, -30, 7050, 5295}, {"Form23.Image1", 470, 353}};

private:
    void leaveSeat();
    void attendantMovesOn();
    static void lookAtWatcher();
};
