#pragma once

#include <cstdint>

#include "ui/App.h"

// The Inventory window: one label per item held; Hand on an item puts it in
// hand, and the gun goes into the camera case and out again.
class Inven : public ui::Window {
public:
    static constexpr const char* kName = "Inven";
    Inven();
    void Load() override;

    ui::Label Label1{this, "Label1", "Gun", {120, 120, 615, 255}};
    ui::Label Label2{this, "Label2", "Camera Case", {120, 720, 1095, 255}};
    ui::Label Label3{this, "Label3", "Briefcase", {120, 1320, 855, 255}};
    ui::Label Label4{this, "Label4", "Lockpick Set", {120, 1920, 1095, 255}};
    ui::Label Label5{this, "Label5", "Ashtray", {120, 2520, 735, 255}};
    ui::Label Label6{this, "Label6", "Paper From Desk", {120, 3120, 1335, 255}};
    ui::Label Label7{this, "Label7", "Note From British Agent", {120, 3720, 1695, 255}};
    ui::Label Label8{this, "Label8", "Ticket For Rome", {2040, 1320, 1215, 255}};
    ui::Label Label9{this, "Label9", "Ticket For London", {2040, 1920, 1455, 255}};
    ui::Label Label10{this, "Label10", "Note From Thomas Marsk", {2040, 2520, 1335, 375}};
    ui::Label Label11{this, "Label11", "Bloody Jacket", {2040, 3240, 1335, 375}};
    ui::Button Command2{this, "Command2", "Take &Gun Out of Camera Case", {1320, 600, 1455, 495}};
    ui::Button Command1{this, "Command1", "&Close", {1320, 4560, 1575, 375}};

private:
    void lookAtPaper(std::int16_t which);
};

// The Inventory window, loaded hidden first if it is not loaded.
inline Inven& inven() { return ui::app().get<Inven>(); }

// Gives or takes an item: its state field gets its new value and its label of
// the Inventory window is shown or hidden.
void SetInvenItem(std::int16_t& field, std::int16_t value, ui::Label Inven::*label, bool held);
