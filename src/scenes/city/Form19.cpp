#include "scenes/city/Form19.h"

#include "frame/GameState.h"
#include "frame/SceneSteps.h"

Form19::Form19() : ui::Window(kName, "", {1590, 450, 5790, 6630}) {
    hasIcon = true;
    for (ui::Image* i : {&Image3, &Image2, &Image1}) i->Visible = false;

    // The coded message brings the Control window forward after an answer.
    Image1.onClick = [] {
        VerbTest({.look = Say("It's a coded message that has already been decoded in French.  Since you know "
                              "French, you can read it.  Click on 'Translate' to read it in English."),
                  .hand = Say("It feels like a piece of paper."),
                  .talk = Say("Why would you want to talk to the paper?")});
    };
    // The British agent's note leaves the viewer in front.
    Image2.onClick = [] {
        VerbTest({.look = Tell("It's the scrap of paper you got from the British agent.  The number appears to "
                               "be a telnet address on the internet."),
                  .hand = Tell("It feels like a scrap of paper."),
                  .talk = Tell("Why would you want to talk to the paper?")});
    };
    // The note from Thomas Marsk (Image3) answers nothing.
    Command2.onClick = [this] { translate(); };
    Command1.onClick = [] {
        GameState.DocShown = 0;
        ui::app().unload(kName);
    };
}

// The layout of the paper asked for; any other value shows no paper in the
// window as designed.
void Form19::Load() {
    if (GameState.DocShown == 1) Image1.Visible = true;
    if (GameState.DocShown == 3) {
        Command2.Visible = false;
        Image3.Visible = true;
        Height = 2775;
        Width = 1920;
        Top = 2145;
        Left = 2915;
        Command1.Left = 120;
        Command1.Top = 2040;
    }
    if (GameState.DocShown == 2) {
        Command2.Visible = false;
        Image2.Visible = true;
        Height = 3705;
        Width = 2055;
        Top = 2145;
        Left = 2915;
        Command1.Top = 2880;
        Command1.Left = 185;
    }
}

// The player reads the French decoding in English, in the text viewer.
void Form19::translate() {
    GameState.DocText = Lines(
        {"You translate it in your head:", "",
         "To Istanbul Agent: Some time in the next few days a CIA agent will go to the airport to get an important "
         "briefcase from a contact on a plane.  We think the briefcase may contain plans for an important medical "
         "discovery.  We are not sure what the discovery is.  Your assignment is to follow this agent and take "
         "pictures of each of his  contacts.  Try to determine the weight and size of the briefcase for further "
         "study.  Follow the briefcase, no matter who gets it, and try to determine where the person who has it "
         "goes to deliver it, if you don't lose them.  Good luck.  Headquarters."});
    ui::app().show("Form20");
}
