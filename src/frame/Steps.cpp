/*
 * Shows the story, help and about boxes, ends the program, and clears one game's windows and plot
 * so that another can start. The help and about texts go out through ShowStory and vary with the
 * window that asks. ResetGame works on the shared GameState in place, and its caller's identity
 * decides which windows close and whether the room is cleared.
 */
#include "frame/Steps.h"

#include "ui/App.h"

void ShowStory(const std::string& title, const std::string& text) {
    ui::app().box(title, text, ui::BoxIcon::Information);
}

void StopSound() { ui::app().stopSound(); }

void ExitGame() {
    // This has to come first: ExitGame is declared noreturn, so nothing can follow endProgram.
    StopSound();
    ui::app().endProgram();
}

void UnloadForms(int first, int last) {
    // Both ends are included: 1 and 3 unload Form1, Form2 and Form3. A first above last unloads
    // nothing.
    for (int n = first; n <= last; ++n) ui::app().unload("Form" + std::to_string(n));
}

void ResetGame(ResetBy who) {
    ui::App& app = ui::app();
    app.unload("Inven");
    app.unload("Conv");
    // A reset from the lose window stops at Form28 and leaves Form29 and Form30 alone; the other
    // three callers clear all thirty.
    UnloadForms(1, who == ResetBy::LoseMainScreen ? 28 : 30);
    // "You Lost!" must not stay open into the next game.
    app.unload("Lose");

    GameStateRecord& g = GameState;
    // Pointers let one loop zero the fields, which must all be 16-bit integers. A plot field added
    // to the game state has to be listed here too, or its value carries over into the next game.
    // Fields not named in this function, such as SoundOn, GameDir and NewLine, keep their values,
    // so the player's settings outlast a reset. Windows are unloaded before this point, so
    // anything written to these fields during unloading is wiped as well.
    for (std::int16_t* field : {&g.GunPlace, &g.CameraCase, &g.HallVisited, &g.Gate2Visits, &g.Gate3Visits,
                                &g.MissionStage, &g.TaxiDest, &g.MetBoss, &g.LockpickGone, &g.HasAshtray,
                                &g.DoorPicked, &g.HasPaper, &g.AgentTalk, &g.FightStage, &g.AgentShot,
                                &g.HasNote, &g.DocShown, &g.PagesRead, &g.SoundStage, &g.TicketStage,
                                &g.TravelAgentMet, &g.LondonPurchase, &g.HasRomeTicket, &g.HasLondonTicket,
                                &g.AttendantPos, &g.FlightStage, &g.Trolley, &g.SeenTalking, &g.TrolleyCall,
                                &g.Gate4Visited, &g.HasBodyNote, &g.JacketBloody, &g.Overheard, &g.MoleNamed}) {
        *field = 0;
    }
    // The last game's conversation pages must not show up in the next one.
    g.ConvText1.clear();
    g.ConvText2.clear();
    g.ConvText3.clear();
    g.ConvText4.clear();
    // From the lose window the title screen's Load sets the room.
    if (who != ResetBy::LoseMainScreen) g.CurRoom = 0;
}

namespace {

const char* const kHelpA =
    "    The Control window is at the bottom of the screen.  On it are buttons labeled Look, Hand, Talk, and "
    "Inventory.  If you click on Look and on something, you will look at it.  If you click on Hand and on "
    "something, you will pick it up or manipulate it in some way.  If you click on Talk and then a person, you "
    "will talk to him or her.  If you click on Inventory, you will view your inventory.  You can manipulate "
    "objects in the inventory with the Look and Hand controls.  Also, the Control window often gives you "
    "information.";
const char* const kHelpB =
    "    The arrows in the Control window tell you which way your are facing: North, South, West, or East.  The "
    "Direction Controls will be enabled depending on which direction you can go.";
const char* const kSoundC =
    "    If you want sound in the game, set the sound controls with the Set Sound Controls option.  You can do "
    "this on the main screen or during the game.";
const char* const kSoundD =
    "    If you want sound in the game, set the sound controls with the Set Sound Controls option.  You can do "
    "this on the main screen or during the game.  Also, it is strongly recommended that your Color Palette on "
    "your Windows desktop is set to True Color (24 bit), and your desktop area is set to 640 by 480 pixels.  "
    "This is very easy to change. You can do so by right-clicking anywhere on the desktop and going to "
    "Settings.";

}  // namespace

void ShowHowToPlay(AskedFrom where) {
    const std::string& nl = GameState.NewLine;
    ShowStory("How to Play", std::string(kHelpA) + nl + kHelpB);
    // The second box depends on the asker: the title screen adds display advice under the same
    // title, while the Control window shows the sound hint alone under its own.
    if (where == AskedFrom::TitleScreen) {
        ShowStory("How to Play", kSoundD);
    } else {
        ShowStory("Sound", kSoundC);
    }
}

void ShowAbout(AskedFrom where) {
    const std::string& nl = GameState.NewLine;
    // The first line feed ends the heading and the other two leave two blank lines below it.
    std::string text = std::string("          Quorvale: Sablemere          ") + nl + nl + nl;
    text += std::string("Design, programming, music, background graphics: ") + kMakers + kMakersContact + nl + nl;
    text += std::string("People drawn by: ") + kMakers + kMakersContact + nl + nl;
    text += "Thank you for playing Quorvale.  Feel free to e-mail us any time!";
    // The whole conditional is evaluated before the append, so exactly one of the two endings is
    // added; both stop at a colon that the web address then completes.
    text += where == AskedFrom::ControlWindow ? "  Also, visit the Torvelin web site at: "
                                              : "  Also, visit the Torvelin web site for other games: ";
    text += std::string(kWebAddress) + nl + nl;
    text += "Refer to the readme.txt file for disclaimer";
    ShowStory("About Quorvale", text);
}
