/*
 * Shows GameState.DocText as it stands at load, so set it first.
 */
#include "scenes/city/Form20.h"

#include "frame/GameState.h"

Form20::Form20() : ui::Window(kName, "", {2445, 1200, 3885, 3915}) {
    Command1.onClick = [] { ui::app().unload(kName); };
}

void Form20::Load() { Label1.Caption = GameState.DocText; }
