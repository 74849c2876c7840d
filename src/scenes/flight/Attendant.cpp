#include "scenes/flight/Attendant.h"

#include "frame/SceneSteps.h"

void ClickPassingAttendant() {
    VerbTest({.look = Say("She's a flght attendant."),
              .hand = Say("You can't do that."),
              .talk = Say("There's nothing to say to her right now.")});
}
