/*
 * Sets up the scene outside the airport and decides which sound, if any, greets the player there.
 * The constructor only stores handlers, which answer later clicks according to the verb in use,
 * while Load runs the entry steps and moves GameState.SoundStage along.
 */
#include "scenes/airport/Form1.h"

#include "frame/Conv.h"
#include "frame/SceneSteps.h"
#include "frame/Sound.h"

Form1::Form1() : ui::Window(kName, "", {195, 750, 9240, 5895}) {
    border = ui::Border::FixedSingle;
    hasIcon = true;

    Image1.onClick = [] {
        VerbTest({.look = Say("You are looking at the outside of an airport.  The message on the door says "
                              "'CAUTION!  Automatic Door.'"),
                  .hand = Say("It feels like...an airport."),
                  .talk = Say("You decide not to talk to the airport."),
                  .refusal = kMayNotDoThat});
    };
    Image2.onClick = [] {
        VerbTest({.look = Say("It is a porter taking a break."),
                  .hand = Say("You decide not to touch him, after all."),
                  .talk = [] {
                      OpenConversation(Lines(
                          {"    'Merhaba [Hello],' you say.",
                           "     'Merhaba [Hello],' he says. 'Üzüldüm, fakat ben simdi çalismiyup ve bagajinizi "
                           "götüremiyorum. [I'm sorry, but I'm on break right now and can't carry your baggage.]'",
                           "     'Peki hala [Oh, all right],' you reply."}));
                  }});
    };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form1::Load() {
    SceneEnter(Facing::North, {.north = true, .south = true}, 1);
    // With the sound off the stage stays as it is, so a sound still due is not used up.
    if (GameState.SoundOn != 1) return;
    if (GameState.SoundStage == 2) {
        // The first return from the city.
        GameState.SoundStage = 3;
        PlayGameSound("sound7.wav", false);
        return;
    }
    if (GameState.SoundStage > 0) return;
    // Only stage 0, or a value below it, gets this far. The stage becomes 1 only if the sound
    // could be played, so a failure is tried again at the next Load; sound7 above moves to stage 3
    // first and gets no second try.
    if (PlayGameSound("sound4.wav", false, SoundGuard::ErrorBox)) GameState.SoundStage = 1;
}
