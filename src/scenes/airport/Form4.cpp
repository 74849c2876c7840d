/*
 * Runs the entrance hall, where the camera case is found and the plane tickets are sold. The
 * constructor ties each picture to its answers for Look, Hand and Talk, and Load hides the
 * pictures whose time in the story is over. Two answers change the game: takeCameraCase adds an
 * item, and ticketTalk moves TicketStage from 0 to 1 to 2, one step for each talk. Form8 later
 * reads TicketStage and LondonPurchase to decide who waits at the gates.
 */
#include "scenes/airport/Form4.h"

#include "frame/Con.h"
#include "frame/Conv.h"
#include "frame/Inven.h"
#include "frame/SceneSteps.h"
#include "frame/Steps.h"

Form4::Form4() : ui::Window(kName, "", {75, 585, 9225, 6075}) {
    Image1.onClick = [] {
        VerbTest({.look = Say("You are standing in the entrance of the airport.  There is a travel agent desk to the "
                              "North."),
                  .hand = Say("What do you want to touch?"),
                  .talk = Say("You don't really want to talk to the airport.")});
    };
    Image2.onClick = [] {
        VerbTest({.look = Say("It is just another person talking to a travel agent."),
                  .hand = Say("You really shouldn't do that."),
                  .talk = Say("There's no point in talking to him."),
                  .refusal = kWontWork});
    };
    Image3.onClick = [this] {
        VerbTest({.look = Say("It's a travel agent."), .hand = Say("No."), .talk = [this] { ticketTalk(); }});
    };
    Image4.onClick = [this] {
        VerbTest({.look = Say("You walk up to it.  It's a camera case that someone seems to have left behind, but "
                              "there's nothing in it."),
                  .hand = [this] { takeCameraCase(); },
                  .talk = Say("Why do you want to talk to the camera case?")});
    };
    Image5.onClick = [] {
        VerbTest({.look = Say("It's just another person in the airport.  He looks away when you glance at him."),
                  .hand = Say("You can't."),
                  .talk = [] {
                      ShowStory("What's Happening",
                                Lines({"     'Hello,' you say.",
                                       "     'Je ne parle pas anglais [I don't speak english],' he replies.  Not "
                                       "wanting to bother responding in French, you shrug and walk away."}));
                      ShowControlWindow();
                  }});
    };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form4::Load() {
    // The 4 is this room's number; Form5 and Form8 pass std::nullopt there and deal with CurRoom
    // on their own.
    SceneEnter(Facing::North, {.south = true, .west = true}, 4);
    // takeCameraCase passes 1 for this value, so the case stays gone when the hall is entered
    // again.
    if (GameState.CameraCase != 0) Image4.Visible = false;
    // The customer is gone once the briefcase has been taken.
    if (GameState.MissionStage != 0) Image2.Visible = false;
    // After the gate 2 hallway the man in the lobby is only about while the
    // briefcase is on its way.
    if (GameState.Gate2Visits > 0 && (GameState.MissionStage == 0 || GameState.MissionStage > 3)) {
        // With Gate2Visits at 1, stages 1 to 3 keep him in the lobby, while 0 and 4 hide him.
        // Before the first gate 2 visit he stands here at any stage.
        Image5.Visible = false;
    }
}

void Form4::takeCameraCase() {
    Narrate("You get the camera case.");
    SetInvenItem(GameState.CameraCase, 1, &Inven::Label2, true);
    // Load makes its test when the window opens, so the picture has to be hidden here as well for
    // the rest of this visit.
    Image4.Visible = false;
    ShowControlWindow();
}

// The travel agent sells tickets only after the phone call that follows the
// terminal: first a talk about paying, then, after a Rome ticket, the London
// ticket for cash.
void Form4::ticketTalk() {
    // The count has to be exactly 3: any other value, a higher one too, ends in this refusal and
    // leaves TicketStage as it was.
    if (GameState.PagesRead != 3) {
        Say("Why talk to the travel agent?  You aren't here to go on an airplane.")();
        return;
    }
    // Tested before the stage moves on, so that stage 2 stays final and London is not sold twice.
    if (GameState.TicketStage == 2) {
        Say("You've already bought your ticket.")();
        return;
    }
    // The stage moves first and the talk is picked by the new value: the first talk turns 0 into 1
    // and opens the question of payment, the next turns 1 into 2 and sells the London ticket.
    if (GameState.TicketStage == 1) {
        GameState.TicketStage = 2;
    } else if (GameState.TicketStage == 0) {
        GameState.TicketStage = 1;
    }

    if (GameState.TicketStage == 1) {
        GameState.TravelAgentMet = 1;
        Conv& conv = OpenConversation(Lines(
            {"    You walk up to the travel agent. 'Merhaba [Hello],' you say. 'Ingilizce biliyor musunuz [Can you "
             "speak English]?'",
             "     'Of course,' she replies. 'This is an international airport, you know.'",
             "     'Oh...yes, of course,' you say, feeling a little stupid. 'Well, I'd like to buy a ticket, please.'",
             "     'Certainly,' she replies. 'First of all, how will you be paying?' Hmm, you think.  The British and "
             "maybe the French are certainly keeping an eye on you.  Maybe you could trick them into thinking you're "
             "going somewhere else first, then go to London...."}));
        // The box can only be left by buying a ticket. The hidden verb label
        // gets a narration text, so clicks in the hall underneath are refused.
        conv.Command1.Enabled = false;
        // With Command1 disabled, these buttons carry the talk on; leaving them hidden would hold
        // the player in the box.
        conv.Command3.Visible = true;
        conv.Command4.Visible = true;
        Narrate("You can't do that.");
    } else if (GameState.TicketStage == 2) {
        // Form8 shows the gate attendant at gates 3 and 4 when this is 2.
        GameState.LondonPurchase = 2;
        SetInvenItem(GameState.HasLondonTicket, 1, &Inven::Label9, true);
        OpenConversation(Lines(
            {"    You walk back up to the travel agent. 'You again?' she says.",
             "     'Yes,' you say. 'I'd like to buy another ticket, please.'",
             "     'Other one wasn't good enough for you?'",
             "     'Look, it's really none of your business.' you give her what you think is an annoyed glare.  She "
             "looks amused. 'I'd like to buy a ticket for that London flight, please.'",
             "     'All right.'",
             "     'And this time I'll be paying in cash.'",
             "     She glances at you. 'A little paranoid, are we?' she says.",
             "     'Look, would you please mind your own business.'",
             "     She laughs a little. 'Come on, who's after you?  You can tell me.'",
             "     You glare at her. 'I'd just like my ticket, please,' you say.",
             "     'Fine.  It's your business.  Here you are,' she says, glancing at you again. 'This one's in gate "
             "4.  Have a nice flight.'",
             "     'Thank you,' you say."}));
    }
}
