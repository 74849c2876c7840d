#pragma once

#include <string>

// What the four gate entrances of the gates hallway have in common.

// The first step of each entrance's Load: facing West, with South into the gate
// room and West and East along the hallway. The room number is left to the
// window, which sets it after its own steps.
void EnterGateEntrance();

// The hallway picture of an entrance: Look names the gate, Hand and Talk answer
// alike everywhere.
void ClickGateHallway(const std::string& lookText);
