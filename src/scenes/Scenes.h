#pragma once

#include "ui/App.h"

// Tells the window layer about every window of the game: the frame's and every
// scene's.
void registerGameWindows(ui::App& app);
