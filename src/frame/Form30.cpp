/*
 * Saves or loads a game through one prompt whose meaning hangs on GameState.FileMode.
 * ShowFilePrompt shows the window and applies the mode, and Okay reads the same field to choose
 * SaveGame or LoadGame. Each step of either that fails hands a number to failed, which reports it
 * and shows the prompt again. GameState is assigned only after the file has been read and parsed
 * without failure.
 */
#include "frame/Form30.h"

#include "frame/Con.h"
#include "frame/Form31.h"
#include "frame/GameState.h"
#include "frame/SaveFile.h"
#include "frame/Steps.h"

Form30::Form30() : ui::Window(kName, "", {1575, 2940, 6510, 1380}) {
    controlBox = true;

    Command1.onClick = [this] {
        if (GameState.FileMode == 1) {
            SaveGame();
        } else if (GameState.FileMode == 2) {
            LoadGame();
        }
    };
    Command2.onClick = [] {
        ui::App& app = ui::app();
        app.unload(kName);
        // Opened from the title screen, which "Load Game" unloaded.
        if (GameState.CurRoom == 0) app.show(Form31::kName);
    };
}

void Form30::Load() { applyMode(); }

void Form30::applyMode() {
    if (GameState.FileMode == 1) {
        Caption = "Save a Game";
        Label1.Caption =
            "Type in the full path of the file you are saving your game in.  The file name must end with .wqz.  "
            "EXAMPLE: c:\\mygames\\game.wqz";
    } else if (GameState.FileMode == 2) {
        Caption = "Load a Game";
        Label1.Caption =
            "Type in the full path of the file you are loading.  The file name must end with .wqz.  EXAMPLE: "
            "c:\\mygames\\game.wqz";
    }
}

void Form30::SaveGame() {
    // Where the game has switched saving off (a conversation, a fight, the taxi),
    // a prompt left open must not save either.
    ui::Window* con = ui::app().loaded(Con::kName);
    if (!con || !static_cast<Con*>(con)->MnuSave.Enabled) return failed(savefail::kSavingOff);

    RecordBytes record = writeRecord(GameState);
    if (record.failure) return failed(record.failure);
    if (int failure = writeSaveFile(Text1.Text, record.bytes)) return failed(failure);
    ui::app().unload(kName);
}

void Form30::LoadGame() {
    ui::App& app = ui::app();
    std::string bytes;
    if (int failure = readSaveFile(Text1.Text, bytes)) return failed(failure);
    ParsedRecord read = parseRecord(bytes, GameState);
    if (read.failure) return failed(read.failure);
    const std::string scene = sceneWindowOfRoom(read.record.CurRoom);
    GameState = read.record;
    // The new state is in place before the scene and the Control window are shown, so they come up
    // with the loaded values. Form30 is itself among the windows unloaded here, so the lines after
    // that use only locals.
    UnloadForms(1, 29);
    for (const char* name : {"Form30", "Lose", "Inven", "Conv", "Con", "Form31", "Form32"}) app.unload(name);
    app.show(scene);
    app.show(Con::kName);
}

void Form30::failed(int number) {
    const std::string& nl = GameState.NewLine;
    ui::app().box("Error",
                  "Something went wrong.  You may have entered an invalid path, or something else.  The fact is "
                  "there are so many things that could have gone wrong that I can't list them all here.  I "
                  "recommend that you just try again." +
                      nl + nl + std::to_string(number),
                  ui::BoxIcon::Exclamation);
    ui::app().show(kName);
}

void ShowFilePrompt() {
    ui::App& app = ui::app();
    app.show(Form30::kName);
    // A prompt that is already open needs its wording changed too, so the mode is applied here and
    // not only in Load.
    if (ui::Window* w = app.loaded(Form30::kName)) static_cast<Form30*>(w)->applyMode();
}
