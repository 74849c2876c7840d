#include "scenes/flight/Attendant.h"

#include "frame/GameState.h"
#include "frame/SceneSteps.h"
#include "ui/App.h"

void ClickPassingAttendant() {
    VerbTest({.look = Say("She's a flght attendant."),
              .hand = Say("You can't do that."),
              .talk = Say("There's nothing to say to her right now.")});
}

// She never stays where she was seen: each of the three other places is
// equally likely.
bool WalkAttendant(const AttendantWalk& walk) {
    ui::App& app = ui::app();
    const bool here = GameState.AttendantPos == walk.here;
    if (walk.seedsOnEveryEntry || here) app.seedRandom();
    if (!here) return false;
    const int r = int(3 * app.random()) + 1;
    GameState.AttendantPos = walk.next[r - 1];
    return true;
}
