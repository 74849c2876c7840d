#pragma once

#include "ui/App.h"

// Who opened Sound Options: its Close shows what that opener needs next.
enum class SoundOptionsOpener {
    TitleScreen,    // the title screen is still shown: nothing more
    NewGame,        // a new game with sound off: the name prompt
    ControlWindow,  // File > Sound Options hid the Control window: show it again
};

// Sound Options: sound on or off, and the directory the sound files are
// played from.
class MusOp : public ui::Window {
public:
    static constexpr const char* kName = "MusOp";
    MusOp();
    void Load() override;

    ui::Frame Frame1{this, "Frame1", "Game Directory", {120, 0, 5895, 2535}};
    ui::Label Label3{this, "Label3",
                     "In order for sound to successfully play in this game, you must type in the directory that "
                     "this game is located.  Also, you must add the slash at the end.  For example, "
                     "c:\\games\\quorvale\\ would work, but c:\\games\\quorvale would not work.",
                     {120, 360, 5055, 855}, &Frame1};
    ui::Label Label1{this, "Label1", "Directory:", {120, 1440, 735, 255}, &Frame1};
    ui::TextBox Text1{this, "Text1", {960, 1440, 3855, 285}, &Frame1};
    ui::Button Command1{this, "Command1", "Enter", {5040, 1440, 615, 255}, &Frame1};
    ui::Label Label2{this, "Label2", "Directory presently is:", {120, 1920, 1575, 255}, &Frame1};
    ui::Label Label4{this, "Label4", "", {1800, 1920, 3735, 255}, &Frame1};
    ui::Frame Frame2{this, "Frame2", "Sound Status", {120, 2640, 2775, 855}};
    ui::OptionButton Option1{this, "Option1", "Sound On", {240, 360, 1095, 255}, &Frame2};
    ui::OptionButton Option2{this, "Option2", "Sound Off", {1440, 360, 1095, 255}, &Frame2};
    ui::Button Command2{this, "Command2", "&Close", {3720, 2880, 1695, 495}};

    // Set by ShowSoundOptions at every opening; not part of the game state.
    SoundOptionsOpener openedBy = SoundOptionsOpener::TitleScreen;

private:
    void closeWindow();
};

// Shows Sound Options (loading it first if needed) and remembers who opened it.
void ShowSoundOptions(SoundOptionsOpener by);
