/*
 * Plays the waiting rooms of four gates in one window, told apart by CurRoom, which must hold the
 * gate before Load runs and keep it while the window is open, since clicks read it again. The
 * constructor hides the three people, and Load shows those who fit the gate and the state of the
 * mission and the tickets. Talking to the contact brings the briefcase and moves MissionStage on.
 * Handing the attendant a ticket sends the player to the other gate, loses the game or boards the
 * London flight.
 */
#include "scenes/airport/Form8.h"

#include "frame/Conv.h"
#include "frame/Inven.h"
#include "frame/Lose.h"
#include "frame/SceneSteps.h"
#include "frame/Steps.h"

namespace {

// CurRoom of the gate room, gate by gate.
constexpr int kGate1 = 8;
// Negative numbers keep these gates apart from the ordinary rooms: 9, for one, is already the
// hallway of Form9.
constexpr int kGate2 = -1;
constexpr int kGate3 = -2;
constexpr int kGate4 = -3;

}  // namespace

Form8::Form8() : ui::Window(kName, "", {195, 450, 9240, 6060}) {
    // Load switches people on and never off, so whoever it does not pick must start out hidden.
    Image4.Visible = false;
    Image3.Visible = false;
    Image2.Visible = false;

    Image1.onClick = [] {
        VerbTest({.look =
                      [] {
                          switch (GameState.CurRoom) {
                              case kGate1: Narrate("You are in gate 1."); break;
                              case kGate2: Narrate("You are in gate 2."); break;
                              case kGate3: Narrate("You are in gate 3."); break;
                              case kGate4: Narrate("You are in gate 4."); break;
                              // A number outside the four gates gets no narration, but the Control
                              // window still comes forward.
                              default: break;
                          }
                          ShowControlWindow();
                      },
                  .hand = Say("What do you want to touch?"),
                  .talk = Say("You don't really want to talk to the room...right?"),
                  .refusal = kNoSorry});
    };

    // The seated man at gate 4, who answers the recognition phrase wrongly.
    Image3.onClick = [] {
        VerbTest({.look = Say("It's just this guy, you know?"),
                  .hand = Say("What would be the point of that?"),
                  .talk = [] {
                      // The phrase is tried on him while the briefcase is still to be collected;
                      // from stage 1 on he gets the flat refusal.
                      if (GameState.MissionStage == 0) {
                          OpenConversation(Lines({"    'Hello,' you say. 'Your flight is late.'",
                                                  "     'What?  No it's not, it's early.  Who are you?' he responds.",
                                                  "     'Never mind,' you say."}));
                      } else {
                          Say("There's no point.")();
                      }
                  }});
    };

    // The real contact at gate 4, with the briefcase.
    Image2.onClick = [this] {
        VerbTest({.look = Say("It is a passenger standing in gate 4."),
                  .hand = Say("You don't touch him, after all."),
                  .talk = [this] { talkToContact(); }});
    };

    // The gate attendant at gate 3 or 4, once the London ticket was bought for cash.
    Image4.onClick = [] {
        VerbTest({.look = Say("It's the gate attendant."),
                  .hand = Say("Sorry, there's no point in that."),
                  .talk =
                      [] {
                          // Talking takes no ticket and changes no state; the two item entries
                          // below do the handing over.
                          ShowStory("What's Happening",
                                    Lines({"    'Hello,' you say.",
                                           "     'Hello,' she replies. 'If you have a ticket for this flight give "
                                           "it to me and you can board."}));
                      },
                  .items = {{"Ticket For Rome", [] { handRomeTicket(); }},
                            {"Ticket For London", [] { handLondonTicket(); }}}});
    };

    Command1.onClick = [] { ShowControlWindow(); };
}

void Form8::Load() {
    // No room number is passed, because CurRoom already holds the gate and the tests below depend
    // on it.
    SceneEnter(Facing::South, {.north = true}, std::nullopt);
    if (GameState.CurRoom == kGate4) {
        // The attendant of the London flight, also for a game loaded here: a
        // load makes no South move, which would otherwise show her.
        if (GameState.LondonPurchase == 2) Image4.Visible = true;
        // Once the London ticket is bought the gate waits for its flight.
        if (GameState.TicketStage == 2) return;
        // Before the London ticket is bought, stage 0 shows both men and stage 1 or more shows the
        // seated man alone. With TicketStage at 2 the return above leaves out both.
        Image3.Visible = true;
        if (GameState.MissionStage > 0) return;
        Image2.Visible = true;
    }
    // Gate 3 uses the same attendant picture; her answer to a ticket differs because the handlers
    // look at CurRoom.
    if (GameState.CurRoom == kGate3 && GameState.LondonPurchase == 2) Image4.Visible = true;
}

void Form8::talkToContact() {
    // One value serves as the briefcase's inventory entry and as the progress of the mission. The
    // 1 given here therefore also removes the customer in Form4, ends the close-up of the flight
    // board in Form5 and keeps Load from showing the contact again.
    SetInvenItem(GameState.MissionStage, 1, &Inven::Label3, true);
    // Hidden at once, so he cannot be clicked for a second briefcase while the room stays open.
    Image2.Visible = false;
    OpenConversation(
        Lines({"    You walk up to the man.  There is a slight sneer on his face.  'Hello,' you say. 'Your flight is "
               "late.'",
               "     'Yes.  We had some turbulance.  Also the coffee was hot.'",
               "     'I'm terribly sorry to hear that.  Coffee hurts.",
               "     'Yes, especially when it's spilt on you.' He face relaxes. 'Right, I'm glad that's over.  Now "
               "lets get this over with.  Say, why were you late?'",
               "     'You were early,' you reply coldly.",
               "     'Whatever.  Here, take this briefcase.' You pull out a key and unlock the small but strong chain "
               "that is around his wrist and the briefcase. 'Say, have you got any idea what's in this thing?'",
               "     'That's not our business.  We just have to deliver it.'",
               "     'Right, of course.  But aren't you at all curious?' you glare at him. 'No?  Okay.  Well, I'll go "
               "back on the plane now.  See you around,' he says.",
               "     You snap the lock shut on your wrist.  Your contact vanishes back onto the airplane.  He'll "
               "continue on this flight to Jerusalem, then back to Washinton."}),
        "    He's not the most experienced, you think, but that doesn't matter.  You have the briefcase.  Now you "
        "must get it back to the U.S. consulate and complete your mission.");
}

// The ticket for Rome: the Rome flight leaves from gate 3; at gate 4 she sends
// the player there.
void Form8::handRomeTicket() {
    // Gates 1 and 2 match neither branch and do nothing; Load never shows the attendant there.
    if (GameState.CurRoom == kGate3) {
        // A fine holiday and the end of the career. The gate room stays until the
        // lose window clears the scenes away.
        ShowStory("What's Happening",
                  Lines({"    'Here's my ticket,' you say.", "     'Go right in,' she says. 'Have a nice flight to Rome.'",
                         "     You go to Rome and have a great time there, seeing the sites, eating the food, talking "
                         "to the people.  But then you get fired for taking free time when you should have been "
                         "doing your job.  Oh well, that's life!"}));
        GoLose();
    } else if (GameState.CurRoom == kGate4) {
        // The wrong gate leaves the inventory alone, so the player still has the ticket to take to
        // gate 3.
        ShowStory("What's Happening",
                  Lines({"    'Here's my ticket,' you say.",
                         "     'That's not the right ticket for this flight,' she replies. 'You're in the wrong gate.  "
                         "You want Gate 3 to go to Rome.",
                         ""}));
    }
}

// The ticket for London: boarding at gate 4; at gate 3 she sends the player there.
void Form8::handLondonTicket() {
    if (GameState.CurRoom == kGate3) {
        // As with the Rome ticket at gate 4, nothing is taken here and the ticket can still be
        // used at the right gate.
        ShowStory("What's Happening",
                  Lines({"    'Here's my ticket,' you say.",
                         "     'That's not the right ticket for this flight,' she replies.  'You want Gate 4 for the "
                         "London flight.'",
                         ""}));
    } else if (GameState.CurRoom == kGate4) {
        // Boarding gives up the ticket: 0 and false reverse the 1 and true that Form4::ticketTalk
        // passes for the same label.
        SetInvenItem(GameState.HasLondonTicket, 0, &Inven::Label9, false);
        ShowStory("What's Happening", Lines({"    'Hello,' you say, and hand her your ticket.",
                                             "     'Hello,' she says. 'Have a nice flight to London.' You go in."}));
        ui::App& app = ui::app();
        // The gate window goes before the next one is shown. From here on the function must not
        // count on this window's controls; it is static and goes on with app and GameState alone.
        app.unload(kName);
        // Set before the show, so that the value is in place when Form21 opens.
        GameState.AttendantPos = 1;
        app.show("Form21");
    }
}
