/*
 * Answers clicks in the hall: the building image gives a fixed reply to each verb, and so does the
 * door, except that the lock pick set used on it replaces this window with Form18. Nothing about
 * the door is stored here.
 */
#include "scenes/city/Form17.h"

#include "frame/SceneSteps.h"
#include "frame/Steps.h"

Form17::Form17() : ui::Window(kName, "", {180, 435, 8955, 5460}) {
    hasIcon = true;

    Image1.onClick = [] {
        VerbTest({.look = Say("You are inside the apartment building."),
                  .hand = Say("It feels like...a building."),
                  .talk = Say("Why would you want to talk to the building?")});
    };
    // The lock of apartment 101 gives way every time.
    Image2.onClick = [] {
        VerbTest({.look = Say("It's the doornob to apartment 101."),
                  .hand = Say("It's locked.  (What did you expect?)"),
                  .talk = Say("Why would you want to talk to the doornob?"),
                  .items = {{"Lockpick Set", [] {
                                 // The lambda captures nothing, so unloading this window midway
                                 // leaves it no dangling pointer.
                                 ShowStory("What's Happening", "You easily pick the lock to the door.");
                                 ui::app().unload(kName);
                                 ui::app().show("Form18");
                             }}}});
    };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form17::Load() { SceneEnter(Facing::North, {.south = true}, 17); }
