#pragma once

#include <cstdint>
#include <string>

#include "ui/Controls.h"

// What the four gate entrances of the gates hallway have in common.

// The first step of each entrance's Load: facing West, with South into the gate
// room and West and East along the hallway. The room number is left to the
// window, which sets it after its own steps.
void EnterGateEntrance();

// A hallway whose passer-by stands there on the first two visits: the count
// is tested before it grows, up to 2.
void CountHallwayVisit(std::int16_t& visits, ui::Control& passerBy);

// The hallway picture of an entrance: Look names the gate, Hand and Talk answer
// alike everywhere.
void ClickGateHallway(const std::string& lookText);
