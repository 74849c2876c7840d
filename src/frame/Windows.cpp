/*
 * Registers the frame's window classes with the app by name, limits typed text to characters that
 * Windows-1252 can hold, and starts a game.
 */
#include "frame/Windows.h"

#include "frame/Con.h"
#include "frame/Conv.h"
#include "frame/Inven.h"
#include "frame/Form29.h"
#include "frame/Form30.h"
#include "frame/Form31.h"
#include "frame/GameState.h"
#include "frame/MusOp.h"
#include "frame/Lose.h"
#include "frame/SaveFile.h"

void registerFrameWindows(ui::App& app) {
    addWindow<Con>(app);
    addWindow<Form31>(app);
    addWindow<Form32>(app);
    addWindow<MusOp>(app);
    addWindow<Lose>(app);
    addWindow<Form29>(app);
    addWindow<Form30>(app);
    addWindow<Inven>(app);
    addWindow<Conv>(app);

    // The saved-game file writes texts in Windows-1252: no text box takes a character beyond it.
    app.acceptsTypedText = [](const std::string& text) { return toWindows1252(text).has_value(); };
}

void startGame(ui::App& app) {
    // The global record is reset first, so the opening window cannot load with values left by an
    // earlier game.
    GameState = GameStateRecord{};
    app.start(Form31::kName);
}
