#pragma once

#include <memory>

#include "ui/App.h"

// Tells the window layer about the frame's own windows (the scenes register
// theirs beside them, see scenes/Scenes.h).
void registerFrameWindows(ui::App& app);

// Registers window class W under its name.
template <class W>
void addWindow(ui::App& app) {
    app.registerWindow(W::kName, [] { return std::make_unique<W>(); });
}

// Starts a fresh game program: the state record at its start values and the
// title screen shown.
void startGame(ui::App& app);
