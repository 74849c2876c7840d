#pragma once

#include "ui/App.h"

// Tells the window layer about every window of the game.
void registerGameWindows(ui::App& app);

// Starts a fresh game program: the state record at its start values and the
// title screen shown.
void startGame(ui::App& app);
