#include "scenes/city/Form16.h"

#include "frame/Con.h"
#include "frame/SceneSteps.h"
#include "frame/Sound.h"
#include "frame/Steps.h"

namespace {

// The wrong-button answer of the intercom; the third resident's differs by a word.
constexpr const char* kWrongButton =
    "'Nedir [what]?' a voice says. 'Pardon, o dügme haklsizlik [sorry, wrong button],' you reply.";
constexpr const char* kWrongButtonThird =
    "'Nedir [what]?' a voice says. 'Pardon, o dügme haklisiz [sorry, wrong button],' you reply.";

}  // namespace

Form16::Form16() : ui::Window(kName, "", {180, 435, 9330, 6915}) {
    hasIcon = true;
    // Only the street view is visible at first.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &Image10, &Image9, &Image8, &Image7, &Image6,
                                                              &Image5, &Image4, &Image3}) {
        c->Visible = false;
    }

    // The street view.
    Image1.onClick = [] {
        VerbTest({.look = Say("You are looking at an apartment building."),
                  .hand = Say("It feels like...a building."),
                  .talk = Say("Why would you want to talk to the building?")});
    };
    Image2.onClick = [] {
        VerbTest({.look = Say("It's the door and the buttons to call people."),
                  .hand = Say("The door is North."),
                  .talk = Say("Why would you want to talk to the building?")});
    };

    // The door view.
    Image3.onClick = [this] {
        VerbTest({.look = Say("You're looking at the door of the apartment building."),
                  .hand = Say("It feels like...a door."),
                  .talk = Say("Why would you want to talk to the door?"),
                  .items = {{"Lockpick Set", [this] { pickStreetDoor(); }}}});
    };
    Image10.onClick = [this] {
        VerbTest({.look = Say("It's the lock."),
                  .hand = Say("It feels like...a lock."),
                  .talk = Say("Why would you want to talk to the lock?"),
                  .items = {{"Lockpick Set", [this] { pickStreetDoor(); }}}});
    };
    Image4.onClick = [this] {
        VerbTest({.look = [this] { openConsole(); },
                  .hand = [this] { openConsole(); },
                  .talk = Say("Why would you want to talk to the console?")});
    };

    // The console view: the residents' list and their call buttons.
    Image5.onClick = [] {
        VerbTest({.look = Say("You're looking at the list of people living here.  There's a button beside each name, "
                              "so you can talk to them and they can let you in if they want."),
                  .hand = Say("It feels like...a list of people living here."),
                  .talk = Say("Why would you want to talk to it?")});
    };
    // The first button rings at the central agent's, where no one is home.
    Image6.onClick = [] {
        VerbTest({.look = Say("It's a button."),
                  .hand = Say("You press on the button but no one responds."),
                  .talk = Say("Why would you want to talk to the button?")});
    };
    for (ui::Image* button : {&Image7, &Image9}) {
        button->onClick = [] {
            VerbTest({.look = Say("It's a button."),
                      .hand = Say(kWrongButton),
                      .talk = Say("Why would you want to talk to the button?")});
        };
    }
    Image8.onClick = [] {
        VerbTest({.look = Say("It's a button."),
                  .hand = Say(kWrongButtonThird),
                  .talk = Say("Why would you want to talk to the button?")});
    };

    Command1.onClick = [this] { closeConsole(); };
    Command2.onClick = [] { ShowControlWindow(); };
}

// Every arrival starts in the street view; the first arrival with sound on
// plays the building's sound, and a failed play tries again next time.
void Form16::Load() {
    SceneEnter(Facing::North, {.north = true, .south = true}, 16);
    if (GameState.SoundOn != 1) return;
    if (GameState.SoundStage == 2 || GameState.SoundStage == 3) return;
    if (PlayGameSound("sound1.wav", false, SoundGuard::ErrorBox)) GameState.SoundStage = 2;
}

// From the door view to the list of residents; the compass waits meanwhile.
void Form16::openConsole() {
    Narrate("You look at the console.");
    Image3.Visible = false;
    Image4.Visible = false;
    Image10.Visible = false;
    Con& c = con();
    c.ComNorth.Enabled = false;
    c.ComSouth.Enabled = false;
    for (ui::Image* i : {&Image5, &Image6, &Image7, &Image8, &Image9}) i->Visible = true;
    Command1.Visible = true;
    ShowControlWindow();
}

// Back to the door view, not to the street.
void Form16::closeConsole() {
    Narrate("");
    Image3.Visible = true;
    Image4.Visible = true;
    con().ComSouth.Enabled = true;
    for (ui::Image* i : {&Image5, &Image6, &Image7, &Image8, &Image9}) i->Visible = false;
    Image10.Visible = true;
    Command1.Visible = false;
}

// The street door with the lockpick set: the whole story the first time, a
// line after that; either way into the hall.
void Form16::pickStreetDoor() {
    std::string text;
    if (GameState.DoorPicked == 1) {
        text = "You pick the lock and go inside.";
    } else {
        text = "You glance around.  There's not anyone close by.  You put your tension wrench in the bottom of the "
               "lock.  Probably no one has ever broken into any apartments in this building before.  Istanbul "
               "doesn't have much crime.  But this isn't crime, it's spy work.  Right?  You wonder.  Anyway, you "
               "twist the wrench and then put a medium sized pick in the lock and lift each of the five pins.  The "
               "tube turns and the bolt slides in.  You open door and walk inside.";
        GameState.DoorPicked = 1;
    }
    ShowStory("What's Happening", text);
    ui::app().unload(kName);
    ui::app().show("Form17");
}
