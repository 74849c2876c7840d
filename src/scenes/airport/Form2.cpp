/*
 * Runs the metal detector scene, where the player can look around, talk to the guard and hand him
 * the camera case. What he does with the case depends on GameState.GunPlace at the moment of the
 * click. When he takes it, the inventory window is updated along with the game state.
 */
#include "scenes/airport/Form2.h"

#include "frame/Conv.h"
#include "frame/Inven.h"
#include "frame/SceneSteps.h"

namespace {

// The guard keeps the camera case, with the gun inside, while the player goes
// through the detector; the case leaves the inventory until he gives it back.
void HandOverCameraCase() {
    Narrate("'Burada [Here],' you say. 'Siz, maden ditektöründen giderken, lütfen kamerami tutacak misiniz? [Would "
            "you hold my camera while I go through the metal detector please]?' He takes it.");
    ShowControlWindow();
    SetInvenItem(GameState.CameraCase, 2, &Inven::Label2, false);
    // SetInvenItem is given only Label2, so Command2 has to be hidden separately.
    inven().Command2.Visible = false;
}

}  // namespace

Form2::Form2() : ui::Window(kName, "", {195, 690, 8985, 6405}) {
    hasIcon = true;

    // Say does not speak at once but returns an action, and VerbTest gets one for each verb.
    // Building the whole set on a click therefore has no effect by itself.
    Picture1.onClick = [] {
        VerbTest({.look = Say("You are at the metal detector.  To go to the gates you'll have to go through it."),
                  .hand = Say("What exactly do you want to touch?"),
                  .talk = Say("You can't talk to the room!")});
    };
    // Picture2 lies inside Picture1 but has a handler of its own, with an extra answer for the
    // "Camera Case" caption.
    Picture2.onClick = [] {
        VerbTest({.look = Say("It is a security guard."),
                  .hand = Say("He'd probably pull out his gun and shoot you if you tried that."),
                  .talk =
                      [] {
                          OpenConversation(
                              "    'Eger havalimani'nin kapi yerine gitmek isterseniz, maden ditektöründen gitmeniza "
                              "ihtiyaç [If you want to go into the gate area of the airport, you'll have to go "
                              "through the metal detector],' he says. 'Eger madeniniz varsa bana veriniz ve öbür "
                              "yanda size verecegim [If you have something metal on you give it to me and I'll give "
                              "it to you on the other side.]'");
                      },
                  .items = {{"Camera Case", [] {
                                 // Read when the case is offered, so the answer follows the gun's
                                 // place at that time: 0 means an empty case, which he is not
                                 // given, 1 means the gun is inside and he takes it, and any other
                                 // value is refused.
                                 switch (GameState.GunPlace) {
                                     case 0:
                                         // The second pair of parentheses runs the action that Say
                                         // returns; without it nothing would be said.
                                         Say("There's no point in giving the guard the empty camera case.  Besides, "
                                             "he'd know it was empty.")();
                                         break;
                                     case 1:
                                         HandOverCameraCase();
                                         break;
                                     default:
                                         // The gun is out of the case: refused like any unknown caption.
                                         Narrate(kCantDoThat);
                                         break;
                                 }
                             }}}});
    };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form2::Load() { SceneEnter(Facing::West, {.west = true, .east = true}, 2); }
