/*
 * Lets the player switch sound and set the game directory, writing both straight into GameState.
 * Every way of closing runs through closeWindow, which picks the next window from openedBy.
 */
#include "frame/MusOp.h"

#include "frame/Con.h"
#include "frame/Form31.h"
#include "frame/GameState.h"
#include "frame/Steps.h"

MusOp::MusOp() : ui::Window(kName, "Sound Options", {1815, 1800, 6165, 3570}) {
    controlBox = true;
    Command1.isDefault = true;
    // Only a starting value: Load sets the option that matches SoundOn when it is 0 or 1.
    Option1.setValue(true);

    Option1.onClick = [] { GameState.SoundOn = 1; };
    Option2.onClick = [] {
        GameState.SoundOn = 0;
        StopSound();
    };
    Command1.onClick = [this] {
        GameState.GameDir = Text1.Text;
        Label4.Caption = Text1.Text;
        Text1.Text = "";
    };
    Command2.onClick = [this] { closeWindow(); };
    // The close box must not strand the player behind a hidden Control window.
    onClose = [this] { closeWindow(); };
}

void MusOp::Load() {
    Label4.Caption = GameState.GameDir;
    if (GameState.SoundOn == 0) Option2.setValue(true);
    if (GameState.SoundOn == 1) Option1.setValue(true);
}

void MusOp::closeWindow() {
    ui::App& app = ui::app();
    // The field belongs to the window about to be unloaded, so it is copied first and only the
    // copy is used afterwards.
    const SoundOptionsOpener by = openedBy;
    app.unload(kName);
    switch (by) {
        case SoundOptionsOpener::TitleScreen:
            break;
        case SoundOptionsOpener::NewGame:
            app.show(Form32::kName);
            break;
        case SoundOptionsOpener::ControlWindow:
            // Unless the game was left meanwhile (the title screen's Load
            // unloads the Control window).
            if (app.isLoaded(Con::kName)) app.show(Con::kName);
            break;
    }
}

void ShowSoundOptions(SoundOptionsOpener by) {
    // get comes before show, so openedBy is already set when the window appears.
    ui::app().get<MusOp>().openedBy = by;
    ui::app().show(MusOp::kName);
}
