#include "scenes/flight/Form25.h"

#include "frame/Con.h"
#include "frame/Conv.h"
#include "frame/Inven.h"
#include "frame/Lose.h"
#include "frame/SceneSteps.h"
#include "frame/Sound.h"
#include "frame/Steps.h"

Form25::Form25() : ui::Window(kName, "Form25", {1350, 660, 6885, 5235}) {
    hasIcon = true;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command2, &Image7, &Image6, &Image5, &Image4, &Image3,
                                                              &Image2}) {
        c->Visible = false;
    }

    Image1.onClick = [] {
        VerbTest({.look = Say("You're in the Airplane bathroom."),
                  .hand = Say("What do you want to touch?"),
                  .talk = Say("You can't talk to the toilet."),
                  .items = {{"Bloody Jacket", [] {
                                 Narrate("You scrub your jacket with soap and water in the sink until there are no "
                                         "blood stains left.");
                                 SetInvenItem(GameState.JacketBloody, 0, &Inven::Label11, false);
                                 ShowControlWindow();
                             }}}});
    };
    Image2.onClick = [] {
        VerbTest({.look = Say("It's Dravik Corvantis, looking very scared."),
                  .hand = Say("There's no point."),
                  .talk = Say("That would be pointless."),
                  .items = {{"Gun", Say("He didn't do anything to warrant getting shot.")}}});
    };
    Image5.onClick = [this] {
        Action disarm = [this] { disarmWatcher(); };
        VerbTest({.look = Say("It's the back of the guy who was sitting across from your seat."),
                  .hand = disarm,
                  .talk = disarm,
                  .items = {{"Gun", disarm}}});
    };
    Image4.onClick = [this] {
        VerbTest({.look = Say("It's the man who was sitting across from you."),
                  .hand = Say("It's too risky to try to search him.  You don't know if you can trust either of "
                              "these people."),
                  .talk = [this] { questionWatcher(); },
                  .items = {{"Gun", Say("You are already pointing your gun at him.")}}});
    };
    Image3.onClick = [] {
        VerbTest({.look = Say("It's the front of the guy who was sitting across from you, pointing a gun at you."),
                  .hand = Say("He would shoot you."),
                  .talk = Say("'Uh...hi,' you say.  He doesn't respond.")});
    };
    Image7.onClick = [] {
        VerbTest({.look = Say("It's the body of Thomas Marsk."),
                  .hand =
                      [] {
                          if (GameState.HasBodyNote == 0) {
                              Narrate("You look in his pockets and find a piece of paper.");
                              SetInvenItem(GameState.HasBodyNote, 1, &Inven::Label10, true);
                              ShowControlWindow();
                          } else {
                              Say("There's no point.")();
                          }
                      },
                  .talk = Say("'Are you still alive?' you ask the body."),
                  .items = {{"Gun", Say("He's already dead, silly.")},
                            {"Bloody Jacket",
                             Say("It would be very incriminating if you left your jacket on top of the victim.")}}});
    };
    Command2.onClick = [this] { shootWatcher(); };
    Timer1.onTimer = [this] { watcherShoots(); };
    Command1.onClick = [] { ShowControlWindow(); };
}

void Form25::Load() {
    // Saving stays off from here until a conversation closes or the taxi is left.
    con().MnuSave.Enabled = false;
    SceneEnter(Facing::South, {.north = true}, 25);

    if (GameState.FlightStage == 5) {
        // Corvantis and the watcher are inside: no way out for now.
        Image2.Visible = true;
        con().ComNorth.Enabled = false;
        if (GameState.SeenTalking == 1) return shotOnEntry();
        standOff();
    }
    if (GameState.FlightStage == 6 || GameState.FlightStage == 7) Image7.Visible = true;
}

// The watcher saw the player talk to Corvantis and is waiting with his gun.
void Form25::shotOnEntry() {
    ui::app().show(kName);
    Image3.Visible = true;
    GameState.ConvText1 = Lines(
        {"    You burst into the bathroom and see Corvantis sitting on the toilet seat looking very pitiful.  The "
         "man who was sitting across the aisle from you is grinning and pointing a gun at you.",
         "    'You're an idiot,' he says in an English accent. 'I saw you talk to our friend Corvantis here.  What "
         "did you expect?  I'm afraid that you're no longer needed in all this.'  He shoots you."});
    ShowStory("What's Happening", GameState.ConvText1);
    gunshot();
    GoLose();
}

// The watcher holds Corvantis at gunpoint with his back to the door; the
// player's gun is drawn, and the countdown starts when the box is closed.
void Form25::standOff() {
    ui::app().show(kName);
    Image5.Visible = true;
    GameState.ConvText1 =
        Lines({"    You burst into the bathroom and see Corvantis sitting on the toilet seat looking very pitiful.  He "
               "glances at you when you enter but quickly averts his eyes.  The man who was sitting across from you "
               "is standing over Corvantis pointing a gun at him.  He is saying something.",
               "    'You're going to die, Corvantis.' You quietly draw your gun.  Unfortunetly there's no silencer on "
               "it, but you can still scare him with it."});
    ShowStory("What's Happening", GameState.ConvText1);
    Command2.Visible = true;
    Image6.Visible = true;
    Narrate("Gun");
    Timer1.setEnabled(true);
}

// The verb label keeps what it had, so the next click on him answers that verb.
void Form25::disarmWatcher() {
    Timer1.setEnabled(false);
    ShowStory("What's Happening",
              "    'If you move,' you say, 'I'll blow your head off.  Drop the gun.' He doesn't.  You poke him with "
              "your gun. 'Drop it,' you say again.  He does.  You search him for other weapons. 'Put your hands in "
              "your pockets and turn around.' He does.");
    Image5.Visible = false;
    Image4.Visible = true;
}

// The conversation in which Corvantis kills him. Its second page must be read
// before it can be closed; the Close leaves the body and a bloody jacket. The
// pages are written whole each time, so asking again while the box is open
// does not repeat them.
void Form25::questionWatcher() {
    GameState.FlightStage = 6;
    // Every piece of the first two pages ends in a line feed, the last one too.
    const std::string page1 = Lines(
        {"    'All right,' you growl at the man. 'Who are you?'",
          "    The man all of a sudden looks very scared. 'Please don't kill me,' he stammers.",
          "    'Okay,' you say. 'If you tell me what I want to know I won't.  Now who are you?'",
          "    'My name is...' he pauses. 'Thomas Marsk.'", "    'Okay, good...who do you work for?'",
          "    'MI-5.'", "    'Why were you going to kill this man?'",
          "    'I wasn't really, I was just trying to scare him.'",
          "    'That's not true,' says Corvantis angrily from the toilet seat. 'He was going to shoot me.'",
          "    'Why?'",
          "    'I have no idea,' says Corvantis. 'We're probably after the same thing as you, that damn briefcase, "
          "but I don't think I was a threat or anything.  I really don't know much about it.'"}) +
        GameState.NewLine;
    const std::string page2 = Lines(
        {"    'That's not true!' says Marsk. 'You're the mastermind behind this whole thing!'",
          "    'What whole thing?' says Corvantis innocently.",
          "    'This whole thing to sell the cure for AIDS.  I know your plan.  You were going to bring the briefcase "
          "to a place in London.'",
          "    'The cure for AIDS?' says Corvantis. 'Is there one?'",
          "    'If what you say is true,' you interupt, 'then why were you planning to kill him?  Why not just raid "
          "the house he was bringing it to?  If it's in England, that should be easy for the English to do.'",
          "    'Well...I...uh....'",
          "    'Okay, never mind,' you say, attributing the plan to bad organisation.  This guy probably wouldn't "
          "know anything about it anyway. 'What's the address?'"}) +
        GameState.NewLine;
    GameState.ConvText3 =
        Lines({"    Before he can answer Corvantis suddenly leaps up, a small knife appearing in his hand, and plunges "
               "it into Marsk's neck.  Blood splatters on your jacket in the close quarters of the bathroom, and "
               "Marsk gurgles and falls to the floor.",
               "    'Jesus,' you say, pointing your gun at Corvantis. 'Why the hell did you do that?'",
               "    He wipes off the handle of the knife with a cloth, tosses it onto the body of Marsk, and quickly "
               "slips out the door without glancing at you."});
    Conv& conv = OpenConversation(page1, page2);
    conv.Command2.Visible = true;
    conv.Command1.Enabled = false;
}

// Four seconds have passed: he shoots Corvantis, then the player shoots him,
// and the unsilenced shot brings everybody in.
void Form25::watcherShoots() {
    Timer1.setEnabled(false);
    PlayGameSound("gunshot.wav", true);
    ShowStory("What's Happening", "He shoots Corvantis.");
    ShowStory("What's Happening", "He turns around you and raises his gun.  You shoot him.");
    PlayGameSound("gunshot.wav", true);
    ShowStory("What's Happening",
              "Since he had a silencer and you didn't, your gunshot is a lot louder than his.  People rush into the "
              "bathroom and tackle you.  Someone puts handcuffs on you.  That's the end of this case for you.");
    GoLose();
}

// "Shoot": the shot is heard all over the plane.
void Form25::shootWatcher() {
    ui::app().unload(kName);
    gunshot();
    GameState.ConvText1 =
        "You shoot him.  He falls to the floor.  However, the gunshot is very loud, and people suddenly stream into "
        "the bathroom and restrain you. Looks like you screwed this mission up.";
    ShowStory("What's Happening", GameState.ConvText1);
    GoLose();
}

// The two shots of this room that report a failed play. Its box text is kept
// in ConvText1 like the other box texts here; the loss goes on after the box,
// since without it the player would be left with no scene and no way on.
void Form25::gunshot() {
    if (GameState.SoundOn != 1) return;
    ui::SoundResult result = ui::app().playSound(GameState.GameDir + "gunshot.wav", true);
    if (result == ui::SoundResult::Played) return;
    GameState.ConvText1 = soundErrorMessage(result).text;
    SoundErrorBox(result);
}
