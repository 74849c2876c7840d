#pragma once

// The compass buttons of the Control window: each reads the current room and
// moves, refuses, changes the view or loses.
enum class Compass { North, South, East, West };

void RoomMove(Compass way);
