#pragma once

#include "ui/App.h"

// Crouched behind the couch of the London house's living room: the window's own
// picture is the view across the room, and clicking it is the hotspot. The two
// men come in, and a moment later the player overhears Corvantis explain the
// whole affair, until the German finds the hiding place.
class Form28 : public ui::Window {
public:
    static constexpr const char* kName = "Form28";
    Form28();
    void Load() override;

    // The pause before the men start talking; it fires once.
    ui::Timer Timer1{this, "Timer1", 1100, false};

private:
    void overhearTheTalk();
};
