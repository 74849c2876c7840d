/*
 * Wires the Control window to the rest of the game. The compass buttons pass a direction to
 * RoomMove, the menu entries call shared steps, and the verb buttons only write a word into
 * label.Caption. That caption is where the chosen verb is kept, so narration written over it also
 * drops the verb.
 */
#include "frame/Con.h"

#include "frame/Form30.h"
#include "frame/MusOp.h"
#include "frame/RoomMoves.h"
#include "frame/Steps.h"

Con::Con() : ui::Window(kName, "Control", {615, 5685, 8160, 1440}) {
    label.font = {"MS Serif", 8.25, true};
    for (ui::Button* b : {&ComNorth, &ComSouth, &ComWest, &ComEast}) b->Enabled = false;
    for (ui::Image* arrow : {&North, &South, &East, &West}) {
        arrow->Visible = false;
        arrow->onClick = [this] { arrowClicked(); };
    }

    ComNorth.onClick = [] { RoomMove(Compass::North); };
    ComSouth.onClick = [] { RoomMove(Compass::South); };
    ComEast.onClick = [] { RoomMove(Compass::East); };
    ComWest.onClick = [] { RoomMove(Compass::West); };

    Command1.onClick = [this] { label.Caption = "Look"; };
    Command2.onClick = [this] { label.Caption = "Hand"; };
    Command3.onClick = [this] { label.Caption = "Talk"; };
    Command4.onClick = [] { ui::app().show("Inven"); };

    MnuNew.onClick = [] {
        ResetGame(ResetBy::FileNew);
        ui::app().show("Form31");
    };
    MnuOpen.onClick = [] {
        StopSound();
        // FileMode has to be set before ShowFilePrompt, which reads it to choose the prompt's
        // wording; Okay reads it again later.
        GameState.FileMode = 2;
        ShowFilePrompt();
    };
    MnuSave.onClick = [] {
        GameState.FileMode = 1;
        ShowFilePrompt();
    };
    MnuSoundOp.onClick = [] {
        ShowSoundOptions(SoundOptionsOpener::ControlWindow);
        ui::app().hide(kName);
    };
    MnuExit.onClick = [] { ExitGame(); };
    MnuHowTo.onClick = [] { ShowHowToPlay(AskedFrom::ControlWindow); };
    MnuAbout.onClick = [] { ShowAbout(AskedFrom::ControlWindow); };
}

// The facing arrows answer Look, Hand and Talk alike; anything else does nothing.
void Con::arrowClicked() {
    // The reply replaces the verb in the caption, so a second click on the arrow matches no branch
    // until a verb is chosen again.
    if (label.Caption == "Look") {
        label.Caption = "It's the helpful little arrow telling which way you're facing.";
    } else if (label.Caption == "Hand") {
        label.Caption = "Well, it's kind of an intuitive little helpful arrow, so you can't touch it.";
    } else if (label.Caption == "Talk") {
        label.Caption = "You tell the little helpful arrow how grateful you are of it.";
    }
}
