/*
 * Runs the airplane aisle from three GameState fields: FlightStage, Trolley and AttendantPos. Load
 * reads them to choose which images appear, and later clicks read the first two again to choose an
 * answer. Looking at Corvantis at stage 2 moves it to 3; talking to him at 2 or 3 opens the
 * two-page conversation, which sets stage 4 and clears the trolley. Images do not follow the
 * fields by themselves after Load, so a handler that changes a field must also update the picture.
 */
#include "scenes/flight/Form21.h"

#include "frame/Conv.h"
#include "frame/SceneSteps.h"
#include "frame/Steps.h"

Form21::Form21() : ui::Window(kName, "", {1020, 570, 7020, 5220}) {
    hasIcon = true;
    // Load shows what the state calls for and, apart from the trolley case, hides nothing, so
    // these three must start hidden.
    Image5.Visible = false;
    Image4.Visible = false;
    Image3.Visible = false;

    Image1.onClick = [] {
        VerbTest({.look = Say("You are inside the airplane."),
                  .hand = Say("There's nothing to touch."),
                  .talk = Say("There's no point.")});
    };

    // The attendant at the door brings the Control window forward after
    // anything but a talk, a refusal or an empty caption included.
    Image3.onClick = [] {
        // This local is captured by reference, so the talk callback has to run before VerbTest
        // returns. A deferred call would write to a dead variable and come too late for the test
        // below.
        bool talked = false;
        VerbTest({.look = Say("She's a flght attendant."),
                  .hand = Say("You can't do that."),
                  .talk = [&talked] {
                      talked = true;
                      if (GameState.FlightStage == 0) {
                          ShowStory("What's Happening",
                                    Lines({"     'Hello,' you say.",
                                           "     'Hello,' she replies.  You show her your ticket. 'Your seat is "
                                           "right down the aisle,' she says."}));
                      } else {
                          Narrate("There's nothing to say to her right now.");
                      }
                  }});
        if (!talked) ShowControlWindow();
    };

    Image5.onClick = [] {
        VerbTest({.look = Say("It's the drink trolley, coming down the aisle.  You can't see down the aisle becuase "
                              "the cart is blocking it."),
                  .hand = Say("You can't touch it."),
                  .talk = Say("You can't.")});
    };

    Image4.onClick = [this] {
        VerbTest({.look = [] { lookAtCorvantis(); },
                  .hand = [] { handCorvantis(); },
                  .talk = [this] { talkToCorvantis(); }});
    };

    Command1.onClick = [] { ShowControlWindow(); };
}

void Form21::Load() {
    SceneEnter(Facing::West, {.west = true}, 21);
    // Boarding puts the attendant at the door; from here she goes to the corridor.
    if (GameState.AttendantPos == 1) {
        Image3.Visible = true;
        // The picture stays up for this visit, but the next Load finds 4 and leaves her hidden
        // unless she has been put back at 1. She moves on even when the trolley hides her below.
        GameState.AttendantPos = 4;
    }
    // Corvantis is in his seat except before the first sit-down and while he
    // is away to the bathroom.
    switch (GameState.FlightStage) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 8: Image4.Visible = true; break;
        default: break;
    }
    // The trolley fills the aisle and stands where the attendant would.
    if (GameState.Trolley == 2) {
        // This has to come after the AttendantPos test, which may just have made Image3 visible.
        Image3.Visible = false;
        Image5.Visible = true;
    }
}

void Form21::lookAtCorvantis() {
    // Stage 8 is handled first and returns, so neither the trolley nor the stage change below
    // plays a part in it.
    if (GameState.FlightStage == 8) {
        Say("It's Dravik Corvantis.  He avoids your eyes.")();
        return;
    }
    if (GameState.Trolley == 2) {
        Narrate("It's the man who the man across the aisle from your seat was staring at.  The man across from your "
                "seat can't see now, though, because the trolley is blocking his line of sight.");
    } else {
        Narrate("He's the person who the man across from your seat seems to be staring at.  That man also glances "
                "at you, probably because you are hovering near the other man.");
    }
    // Only 2 advances: a repeated look at 3 changes nothing, and a look after the conversation
    // cannot pull 4 back to 3.
    if (GameState.FlightStage == 2) GameState.FlightStage = 3;
    ShowControlWindow();
}

void Form21::handCorvantis() {
    if (GameState.FlightStage == 8) {
        Say("You can't do anything to him now!")();
    } else {
        Say("There's no reason to touch him.")();
    }
}

// The conversation cannot repeat from here: it sets stage 4, so the next talk falls to the default
// answer, as stage 1 does.
void Form21::talkToCorvantis() {
    switch (GameState.FlightStage) {
        case 2:
        case 3: conversationWithCorvantis(); break;
        case 8:
            ShowStory("What's Happening", "    'Corvantis,' you say.  He ignores you. 'Corvantis!' you say again.  He "
                                          "still ignores you.");
            break;
        default: Say("There's nothing to say to him.")(); break;
    }
}

// He tells what he knows. With the trolley up the man across the aisle cannot
// see the two of them talk; otherwise he does.
void Form21::conversationWithCorvantis() {
    // Test Trolley before the next line clears it; in the other order SeenTalking would be set
    // even behind the trolley. An earlier 1 is not reset here.
    if (GameState.Trolley != 2) GameState.SeenTalking = 1;
    GameState.Trolley = 0;
    // The stage is stored before the box opens, so the talk counts as held even if the player
    // never turns to the second page.
    GameState.FlightStage = 4;
    // Every piece of the first page ends with a line feed, the last one too;
    // the second page goes on with the sentence the first one breaks off.
    const std::string page1 =
        Lines({"    You sit down in an empty seat beside him. 'Hello,' you say.",
               "     'You!' he says in a French accent. 'How did you find me?  Have you been following me too?'",
               "     'No, I just noticed you.  You mean you aren't following me?'",
               "     'No, I'm not.  But if you aren't following me, then why are you here?'",
               "     'I could ask you the same question.  Are you aware that the man up the aisle seems to be very "
               "interested in you?'",
               "     'You mean he knows I'm here?' he says. 'Zut alors!  I was supposed to follow him.  I wonder how "
               "he knows me?'",
               "     'Probably because the Brits have a full description of you.  Maybe that's how they know,' you "
               "say sarcastically.",
               "     'Hmm.  Why are you talking to me?  Are you responsible for that dead person in my apartment?'",
               "     'I know some things about that.  But what I want to know is everything you know about this "
               "person you're supposed to be following.",
               "     'Right, fine, I'm fed up with this whole business anyway,' he sighs. 'I should"}) +
        GameState.NewLine;
    const std::string page2 = Lines(
        {"never have been a spy.  I'm following him because he has the briefcase that I was supposed to be keeping "
         "track of in the first place.  However, I don't think that whatever was in it at first is in the one he "
         "has by him.  He knows that would be too obvious.  I think the real contents is somewhere else, maybe in "
         "the cargo part of the airplane.  I really don't know.  I was just supposed to keep track of him!  But then "
         "the British man I was following earlier wound up dead in my apartment, and I don't know what happened.  "
         "Then I was told to follow this guy, and I am.  Okay?'",
         "     'So where did he go from the airport?'",
         "     'To the British consulate in Istanbul.  He must have left out of a back entrance or something while I "
         "was sitting outside the front waiting for him to come out and gone to my apartment to look around.  I "
         "don't know how he got killed, though.'",
         "     'Hmm.  Neither do I,' you lie. 'Well, you've been emensely helpful.  Goodbye for now, Monsieur "
         "Corvantis.' You leave him."});
    OpenConversation(page1, page2);
    // Clearing Trolley above affects only later checks; the picture already on screen has to be
    // hidden by hand.
    Image5.Visible = false;
}
