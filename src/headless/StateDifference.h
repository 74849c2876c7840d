#pragma once

#include <string>

#include "frame/GameState.h"

// The first field in which two game records differ, with both values (texts
// quoted as a scenario file writes them), or empty when they are equal.
std::string firstStateDifference(const GameStateRecord& a, const GameStateRecord& b);
