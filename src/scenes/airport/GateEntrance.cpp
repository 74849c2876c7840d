#include "scenes/airport/GateEntrance.h"

#include "frame/SceneSteps.h"

void EnterGateEntrance() { SceneEnter(Facing::West, {.south = true, .west = true, .east = true}, std::nullopt); }

void ClickGateHallway(const std::string& lookText) {
    VerbTest({.look = Say(lookText),
              .hand = Say("What do you want to touch?"),
              .talk = Say("You don't really want to talk to the airport.")});
}
