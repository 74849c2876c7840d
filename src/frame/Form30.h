#pragma once

#include "ui/App.h"

// The save/load prompt: the full path of a saved game, saved to or loaded from
// by FileMode (1 save, 2 load).
class Form30 : public ui::Window {
public:
    static constexpr const char* kName = "Form30";
    Form30();
    void Load() override;

    // The caption and the text of the current FileMode; a typed path stays.
    void applyMode();

    ui::Label Label1{this, "Label1", "", {0, 0, 6375, 735}};
    ui::TextBox Text1{this, "Text1", {120, 960, 2295, 285}};
    ui::Button Command1{this, "Command1", "&Okay", {2640, 960, 2055, 255}};
    ui::Button Command2{this, "Command2", "&Cancel", {4680, 960, 1695, 255}};

private:
    void SaveGame();
    void LoadGame();
    void failed(int number);
};

// Shows the prompt in the mode that FileMode holds now, also when it is open
// already in the other mode.
void ShowFilePrompt();
