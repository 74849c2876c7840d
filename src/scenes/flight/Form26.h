#pragma once

#include "ui/App.h"

// The front of the London house at 10054 Crosscreek Road, where the taxi leaves
// the player: the window's own picture is the house, and clicking it is the
// hotspot. The lock picked, the player is inside; there is no way back.
class Form26 : public ui::Window {
public:
    static constexpr const char* kName = "Form26";
    Form26();
    void Load() override;

private:
    static void pickLock();
};
