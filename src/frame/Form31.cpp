/*
 * Runs the title screen and the name prompt, which together lead the player into the first scene.
 * NewGame unloads the title, resets the state and goes on by SoundOn: to the name prompt when
 * sound is on, to the sound options when it is off. Form32 stores the name, tells the mission in
 * story boxes and then shows Form1 and the Control window. Its Cancel goes back to the title
 * instead.
 */
#include "frame/Form31.h"

#include "frame/Form30.h"
#include "frame/MusOp.h"
#include "frame/Steps.h"

namespace {

const char* const kNewGameSoundOn =
    "    It is strongly recommended that your Color Palette on your Windows desktop is set you True Color (24 "
    "bit), and your desktop area is set to 640 by 480 pixels.  This is very easy to change. You can do so by "
    "right-clicking anywhere on the desktop and going to Settings, changing it, and restarting your computer.";
const char* const kNewGameSoundOff =
    "    If you want sound in the game, set the sound controls with the Set Sound Controls option.  This will "
    "come up after you click on Okay in this box.  If you don't want sound, just click on Close.  Also, it is "
    "strongly recommended that your Color Palette on your Windows desktop is set you True Color (24 bit), and "
    "your desktop area is set to 640 by 480 pixels.  This is very easy to change. You can do so by "
    "right-clicking anywhere on the desktop and going to Settings, changing it, and restarting your computer.";

void NewGame() {
    ui::App& app = ui::app();
    app.unload(Form31::kName);
    // The reset runs before SoundOn is read, so the message and the next window both follow the
    // value that it leaves.
    ResetGame(ResetBy::NewGame);
    ShowStory("How to Play", GameState.SoundOn == 1 ? kNewGameSoundOn : kNewGameSoundOff);
    if (GameState.SoundOn == 1) {
        app.show(Form32::kName);
    } else if (GameState.SoundOn == 0) {
        GameState.CurRoom = -1;
        // kNewGameSoundOff tells the player that the sound controls come up next, and this call
        // keeps to that; the name prompt is not opened from here.
        ShowSoundOptions(SoundOptionsOpener::NewGame);
    }
}

}  // namespace

Form31::Form31() : ui::Window(kName, "Quorvale", {1035, 1095, 7170, 5925}) {
    hasIcon = true;
    font = {"Modern No. 20", 9.75, false};
    for (ui::Label* l : {&Label1, &Label2}) {
        l->foreColor = {192, 0, 0};
        l->transparent = true;
    }
    Label1.font = {"Eurostile", 45, true};
    Label2.font = {"Engravers MT", 15, true};
    Command1.backColor = {0, 0, 0};

    Command1.onClick = [] { NewGame(); };
    Command2.onClick = [] {
        StopSound();
        ui::app().unload(kName);
        GameState.FileMode = 2;
        ShowFilePrompt();
    };
    Command6.onClick = [] { ShowHowToPlay(AskedFrom::TitleScreen); };
    Command5.onClick = [] { ShowSoundOptions(SoundOptionsOpener::TitleScreen); };
    Command3.onClick = [] { ShowAbout(AskedFrom::TitleScreen); };
    Command4.onClick = [] { ExitGame(); };
}

void Form31::Load() {
    ui::app().unload("Con");
    // Room 0 stands for the title screen. The Load Game button unloads this window but leaves
    // CurRoom at 0, and that is how Cancel in Form30 knows that it must bring the title back.
    GameState.CurRoom = 0;
    GameState.NewLine = "\n";
}

Form32::Form32() : ui::Window(kName, "Your Name", {3300, 3150, 3240, 1455}) {
    controlBox = true;
    Command1.isDefault = true;

    Command1.onClick = [this] {
        ui::App& app = ui::app();
        // The text box belongs to this window, so the name is copied into GameState before the
        // unload, and the story reads the copy.
        GameState.PlayerName = Text1.Text;
        app.unload(kName);
        ShowStory("Story", "    You, " + GameState.PlayerName +
                               ", are a CIA agent stationed in Istanbul, Turkey.  You are able to speak Turkish "
                               "and French, as well as English.");
        ShowStory("Story",
                  "    One day you're assigned a mission.  It is to go to the airport and make contact with another "
                  "agent coming off an airplane from San Francisco.  He will be wearing a backwards cap, a "
                  "backpack, and a loose tie.  You will approach him and say the necessary code words.  (You have "
                  "already committed these words to memory.)  He will give you a briefcase.  You are to take it "
                  "straight back to the U.S. consulate.");
        ShowStory("Story",
                  "    As you arrive at the airport you realize that you forgot to leave your gun at the consulate.  "
                  "Attaturk Airport has strict security, but it's too late to go back.  You'll have to figure "
                  "something out.");
        // The scene is shown first and the Control window second, the same order that
        // Form30::LoadGame uses.
        app.show("Form1");
        app.show("Con");
    };
    Command2.onClick = [] {
        ui::App& app = ui::app();
        app.unload(kName);
        app.show(Form31::kName);
    };
}
