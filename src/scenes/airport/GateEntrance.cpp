/*
 * Holds the steps and answers shared by the gate entrances.
 */
#include "scenes/airport/GateEntrance.h"

#include "frame/SceneSteps.h"

void EnterGateEntrance() { SceneEnter(Facing::West, {.south = true, .west = true, .east = true}, std::nullopt); }

void CountHallwayVisit(std::int16_t& visits, ui::Control& passerBy) {
    // Counts 0 and 1 leave him standing and become 1 and 2; at 2 he is hidden and the count stays.
    if (visits == 2) passerBy.Visible = false;
    if (visits < 2 && visits >= 0) ++visits;
}

void ClickGateHallway(const std::string& lookText) {
    VerbTest({.look = Say(lookText),
              .hand = Say("What do you want to touch?"),
              .talk = Say("You don't really want to talk to the airport.")});
}
