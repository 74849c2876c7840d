/*
 * Decides what a compass button does, with one table per direction that maps the current room
 * number to an action. RoomMove picks the table and runs the entry for GameState.CurRoom. Plain
 * entries only change the scene; the others first look at the game state or at the visibility of a
 * control, and may refuse, switch a view, tell a story or end the game through GoLose. The tables
 * are built once, but their actions read the state at each click.
 */
#include "frame/RoomMoves.h"

#include <map>

#include "frame/Con.h"
#include "frame/GameState.h"
#include "frame/Inven.h"
#include "frame/Lose.h"
#include "frame/SceneSteps.h"
#include "frame/Steps.h"

namespace {

using Moves = std::map<int, Action>;

// The returned action owns its two names, since it stays in a static table long after the
// arguments are gone.
Action Go(std::string from, std::string to) {
    return [from = std::move(from), to = std::move(to)] { ChangeScene(from, to); };
}

// Into the gate room from a gate's entrance: the room number tells which gate.
Action IntoGateRoom(std::string from, std::int16_t room) {
    // Form8 stands for several gates, so its name alone does not tell them apart and the number
    // has to be set before the scene changes. Coming from Form10 sets -2, and the entry for -2 in
    // northMoves leads back to Form10.
    return [from = std::move(from), room] {
        GameState.CurRoom = room;
        ChangeScene(from, "Form8");
    };
}

// The guard gives the camera case back.
void CameraCaseBack() {
    // Runs only while CameraCase is 2, the state in which Inven::Load hides the case and its
    // button. Both therefore have to be shown again here; GunPlace is left as it is.
    SetInvenItem(GameState.CameraCase, 1, &Inven::Label2, true);
    inven().Command2.Visible = true;
}

// At gates 3 and 4, a London ticket bought at the first talk has been traced.
void CaughtAtTheGate() {
    GameState.ConvText1 =
        "    You walk into the gate and two people grab your shoulders and drag you off.  No one else seems to "
        "notice.  Lets not go into what happens to you next.";
    // GoLose comes last, as after every loss: it stops the timers of the scene windows and brings
    // up the lose window.
    ShowStory("What's Happening", GameState.ConvText1);
    GoLose();
}

// The apartment building's two views share one window.
void BuildingDoorView() {
    // CurRoom stays 16 in both views, so the pictures themselves record which one is shown: Image1
    // and Image2 for the street, Image3, Image4 and Image10 for the door. North is disabled here
    // because there is nothing further that way.
    Narrate("You walk up to the door.");
    ControlOf("Form16", "Image1").Visible = false;
    ControlOf("Form16", "Image2").Visible = false;
    con().ComNorth.Enabled = false;
    ControlOf("Form16", "Image3").Visible = true;
    ControlOf("Form16", "Image4").Visible = true;
    ControlOf("Form16", "Image10").Visible = true;
}

// Must stay the exact reverse of BuildingDoorView. A picture or the North button added to one and
// forgotten in the other would survive into the wrong view.
void BuildingStreetView() {
    Narrate("");
    ControlOf("Form16", "Image10").Visible = false;
    ControlOf("Form16", "Image3").Visible = false;
    ControlOf("Form16", "Image4").Visible = false;
    con().ComNorth.Enabled = true;
    ControlOf("Form16", "Image1").Visible = true;
    ControlOf("Form16", "Image2").Visible = true;
}

// Negative keys are gate rooms: -1, -2 and -3 leave Form8 for Form9, Form10 and Form11, while 8
// leaves it for Form7.
const Moves& northMoves() {
    static const Moves moves = {
        {1, Go("Form1", "Form4")},
        {8, Go("Form8", "Form7")},
        {-1, Go("Form8", "Form9")},
        {-2, Go("Form8", "Form10")},
        {-3, Go("Form8", "Form11")},
        {16, BuildingDoorView},
        {25, Go("Form25", "Form24")},
    };
    return moves;
}

const Moves& eastMoves() {
    static const Moves moves = {
        {2,
         [] {
             // Leaving the guard's room eastward while he still holds the case gives it back, so
             // that CameraCase does not stay at 2 elsewhere.
             if (GameState.CameraCase == 2) {
                 ui::app().box("Guard Talking",
                               "'Durunuz [wait]!' the guard says. 'Kameranizi unuttunuz [you forgot your camera]!'",
                               ui::BoxIcon::Information);
                 CameraCaseBack();
             }
             ChangeScene("Form2", "Form4");
         }},
        {3, Go("Form3", "Form2")},
        {5, Go("Form5", "Form3")},
        {7, Go("Form7", "Form3")},
        {9, Go("Form9", "Form7")},
        {10, Go("Form10", "Form9")},
        {11, Go("Form11", "Form10")},
        {18, Go("Form18", "Form17")},
        {22, Go("Form22", "Form21")},
        {24, Go("Form24", "Form22")},
    };
    return moves;
}

const Moves& southMoves() {
    static const Moves moves = {
        {1,
         [] {
             // Refuses before any box or scene change, so the player simply stays in the room.
             if (GameState.MissionStage == 0) {
                 Narrate("You haven't completed your mission yet!");
                 return;
             }
             ShowStory("What's Happening",
                       "You go out of the airport and hail a taxi.  It doesn't look like anyone is paying any "
                       "attention to you, so that's good.  You climb in the taxi.");
             ChangeScene("Form1", "Form14");
         }},
        {4, Go("Form4", "Form1")},
        {7, IntoGateRoom("Form7", 8)},
        {9, IntoGateRoom("Form9", -1)},
        {10,
         [] {
             // The return ends the move, so the gate room is not opened after a loss.
             // LondonPurchase 1 is caught here and at Form11; other values pass.
             if (GameState.LondonPurchase == 1) return CaughtAtTheGate();
             IntoGateRoom("Form10", -2)();
         }},
        {11,
         [] {
             if (GameState.LondonPurchase == 1) return CaughtAtTheGate();
             IntoGateRoom("Form11", -3)();
             // After the cash purchase the attendant waits at the gate.
             if (GameState.LondonPurchase == 2) ControlOf("Form8", "Image4").Visible = true;
         }},
        {13,
         [] {
             ShowStory("What's Happening", "You walk out and hail a taxi.");
             ChangeScene("Form13", "Form14");
         }},
        {16,
         [] {
             // A hidden Image1 means the door view, where South only steps back to the street.
             // From the street view it leaves for the taxi.
             if (!ControlOf("Form16", "Image1").Visible) return BuildingStreetView();
             ui::app().unload("Form16");
             ShowStory("What's Happening", "You hail a taxi.");
             ui::app().show("Form14");
         }},
        {17, Go("Form17", "Form16")},
        {24,
         [] {
             // Stage 8 keeps the player out; any other stage lets the move through.
             if (GameState.FlightStage == 8) {
                 Narrate("It says Engaged.");
                 ShowControlWindow();
                 return;
             }
             ChangeScene("Form24", "Form25");
         }},
    };
    return moves;
}

// Chooses the ending by mission stage: 0 before the briefcase, then the stages below 4, then 4 and
// above. The limit of 4 is the one at which Inven::Load stops listing the briefcase, so the two
// belong together.
const char* metalDetectorText() {
    if (GameState.MissionStage == 0) {
        return "You stroll through the metal detector, and a loud beep sounds.  Within seconds there are guards "
               "holding you against the wall.  They take you to another room.  Luckily for you, your partners "
               "come to your rescue and straighten the whole thing out.  Unfortunetly, however, you never meet "
               "the agent and your mission failed.";
    }
    if (GameState.MissionStage < 4) {
        return "You stroll through the metal detector, and a loud beep sounds.  Within seconds there are guards "
               "holding you against the wall.  They take you to another room.  Luckily for you, your partners "
               "come to your rescue and straighten the whole thing out.  You deliver the briefcase to the "
               "consulate and have a successful mission (except for the embarassing incident of being caught by "
               "the Turkish guards).  However, you never find out what was in the briefcase.";
    }
    return "You stroll through the metal detector, and a loud beep sounds.  You turn and a big Turkish guard is "
           "charging at you.  On impulse, you pull out your gun and shoot at him.  He dodges it and shoots you in "
           "the head and you die.  Sorry.";
}

const Moves& westMoves() {
    static const Moves moves = {
        {4, Go("Form4", "Form2")},
        {3, Go("Form3", "Form5")},
        {2,
         [] {
             // Only the value 2, the case being with the guard, gets past the detector. Values 0
             // and 1 both lose.
             if (GameState.CameraCase != 2) {
                 // Through the metal detector with the gun.
                 ui::app().box("What Happens", metalDetectorText(), ui::BoxIcon::Information);
                 // The room and the Control window go before the lose window comes, so no compass
                 // button is left to press in a lost game.
                 ui::app().unload("Form2");
                 ui::app().unload(Con::kName);
                 GoLose();
                 return;
             }
             // This sets CameraCase back to 1, so a later walk west from room 2 loses unless the
             // value has become 2 again.
             CameraCaseBack();
             ui::app().unload("Form2");
             ShowStory("What's Happening",
                       "The guard hands you your camera case back on the other side of the metal detector.");
             ui::app().show("Form5");
         }},
        {5, Go("Form5", "Form7")},
        {7, Go("Form7", "Form9")},
        {9, Go("Form9", "Form10")},
        {10, Go("Form10", "Form11")},
        {11, Tell("You decide not to go further down the hallway.")},
        {21,
         [] {
             // The picture of the trolley is itself the test: while Image5 of Form21 is visible,
             // the aisle is closed.
             if (ControlOf("Form21", "Image5").Visible) return Narrate("The trolley is blocking the aisle.");
             ChangeScene("Form21", "Form22");
         }},
        {22, Go("Form22", "Form24")},
    };
    return moves;
}

}  // namespace

void RoomMove(Compass way) {
    const Moves* moves = nullptr;
    switch (way) {
        case Compass::North: moves = &northMoves(); break;
        case Compass::South: moves = &southMoves(); break;
        case Compass::East: moves = &eastMoves(); break;
        case Compass::West: moves = &westMoves(); break;
    }
    // A room the table does not list: the button does nothing.
    auto it = moves->find(GameState.CurRoom);
    if (it != moves->end()) it->second();
}
