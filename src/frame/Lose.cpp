#include "frame/Lose.h"

#include <string>

#include "frame/Form30.h"
#include "frame/Form31.h"
#include "frame/GameState.h"
#include "frame/Steps.h"

Lose::Lose() : ui::Window(kName, "You Lost!", {2730, 2670, 3975, 1350}) {
    Timer1.onTimer = [this] {
        ui::App& app = ui::app();
        app.unload(Form31::kName);
        app.unload("Inven");
        app.unload("Conv");
        UnloadForms(1, 29);
        Timer1.setEnabled(false);
    };
    Command1.onClick = [] {
        StopSound();
        GameState.FileMode = 2;
        ShowFilePrompt();
    };
    Command2.onClick = [] {
        StopSound();
        ResetGame(ResetBy::LoseMainScreen);
        ui::app().show(Form31::kName);
    };
    Command3.onClick = [] { ExitGame(); };
}

void GoLose() {
    ui::App& app = ui::app();
    // A tick of the lost scene still due would replay its gunshot or its box
    // before the lose window clears the scene away.
    for (int n = 1; n <= 29; ++n) {
        if (ui::Window* w = app.loaded("Form" + std::to_string(n))) {
            for (ui::Timer* t : w->timers()) t->setEnabled(false);
        }
    }
    app.show(Lose::kName);
}
