#pragma once

#include <cstdint>

#include "ui/App.h"

// The taxi's destination dialog: the player tells the driver where to go. In
// Istanbul the driver asks in Turkish and offers the airport and the consulate
// (and, once the briefcase is gone, a typed address); after the landing in
// London he asks in English and takes a typed address only. It is no room and
// leaves the Control window's compass as the last scene set it.
class Form14 : public ui::Window {
public:
    static constexpr const char* kName = "Form14";
    Form14();
    void Load() override;

    ui::Button Command3{this, "Command3", "Enter", {3165, 1380, 615, 375}};
    ui::TextBox Text1{this, "Text1", {45, 1380, 3015, 375}};
    ui::Button Command4{this, "Command4", "&Cancel (Leave Cab)", {1005, 1980, 1695, 375}};
    ui::Button Command2{this, "Command2", "U.S. Consulate", {1800, 540, 1215, 375}};
    ui::Button Command1{this, "Command1", "Airport", {600, 540, 1215, 375}};
    ui::Label Label2{this, "Label2", "Or...type an address (use capitilization!):", {45, 1020, 2895, 255}};
    ui::Label Label1{this, "Label1",
                     "'Nereye gitmek istiyorsunuz [where do you want to go]?' the cab driver asks.",
                     {0, 0, 3585, 435}};

private:
    void applyLondonLayout();
    void toAirport();
    void toConsulate();
    void toTypedAddress();
    void cancel();
    void ride(std::int16_t destination);
};
