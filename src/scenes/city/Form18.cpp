#include "scenes/city/Form18.h"

#include "frame/Con.h"
#include "frame/Conv.h"
#include "frame/Inven.h"
#include "frame/Lose.h"
#include "frame/SceneSteps.h"
#include "frame/Sound.h"
#include "frame/Steps.h"

namespace {

// Every box of the fight has the same title.
void Story(const std::string& text) { ShowStory("What's Happening", text); }

// His gun, or the player's; the game cannot go on without the sound once sound is on.
void Gunshot(bool wait = true) { PlayGameSound("gunshot.wav", wait, SoundGuard::FatalBox); }

void ShotDead(const std::string& text) {
    Story(text);
    GoLose();
}

Action GunAnswers() {
    return [] {
        VerbTest({.look = Say("It's your gun."),
                  .hand = Say("It feels like...a gun."),
                  .talk = Say("Why would you want to talk to the gun?")});
    };
}

}  // namespace

Form18::Form18() : ui::Window(kName, "", {345, 540, 8880, 5625}) {
    hasIcon = true;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command2, &Command1, &Image13, &Image12, &Image11,
                                                              &Image10, &Image9, &Image8, &Image7, &Image6, &Image5,
                                                              &Image4}) {
        c->Visible = false;
    }
    Command2.Enabled = false;

    // The room.
    Image1.onClick = [] {
        VerbTest({.look = Say("You are inside apartment 101."),
                  .hand = Say("It feels like...an apartment."),
                  .talk = Say("Why would you want to talk to the apartment?")});
    };
    Image2.onClick = [this] {
        VerbTest({.look = Say("It's a desk."),
                  .hand = [this] { openDesk(); },
                  .talk = Say("Why would you want to talk to the desk?")});
    };
    Image3.onClick = [this] {
        VerbTest({.look = Say("It's an ashtray."),
                  .hand = [this] { takeAshtray(); },
                  .talk = Say("Why would you want to talk to the ashtray?")});
    };
    // The desk close-up.
    Image5.onClick = [this] {
        VerbTest({.look = Say("You're looking at the surface of the desk."),
                  .hand = Say("It feels like...a desk."),
                  .talk = Say("Why would you want to talk to the desk?"),
                  .items = {{"Paper From Desk", [this] { putPaperBack(); }}}});
    };
    Image6.onClick = [this] {
        VerbTest({.look = Say("It's a piece of paper with writing on it."),
                  .hand = [this] { takePaper(); },
                  .talk = Say("Why would you want to talk to the paper?")});
    };
    Command1.onClick = [this] { closeDesk(); };
    Command3.onClick = [] { ShowControlWindow(); };

    // The gunman standing, looking down at the player, and turned away.
    Image4.onClick = [this] {
        VerbTest({.look = Say("It's a man holding a gun."),
                  .hand = Say("You'll get shot."),
                  .talk = [this] { talkToGunman(); }});
    };
    // Speaking up while he looks down: he shoots, and the next step of
    // Timer2 finds the player dead.
    Image8.onClick = [] {
        VerbTest({.look = Say("It's a man holding a gun."),
                  .hand = Say("You'll get shot."),
                  .talk = [] {
                      Story("'Hey,' you say.  He shoots you.");
                      GameState.FightStage = 3;
                  }});
    };
    Image9.onClick = [this] {
        VerbTest({.look = Say("It's the back of the British agent."),
                  .hand =
                      [] {
                          Gunshot();
                          ShotDead("You touch him, and he turns around and shoots you in the head!  (Stupid.)");
                      },
                  .talk = [this] { talkToHisBack(); }});
    };
    Image10.onClick = GunAnswers();
    Image11.onClick = GunAnswers();
    Image13.onClick = [this] {
        VerbTest({.look = Say("It's the body of the British agent."),
                  .hand = [this] { searchBody(); },
                  .talk = Say("Why would you want to talk to the corpse?")});
    };

    Command2.onClick = [this] { drawOrShoot(); };
    Timer1.onTimer = [this] { gunmanStep(); };
    Timer2.onTimer = [this] { gunmanShootsStep(); };
    Timer3.onTimer = [this] { bodyFallsStep(); };
}

// The room view at its designed height. No saving here; once the agent is
// dead his body lies on the floor and nobody comes any more.
void Form18::Load() {
    SceneEnter(Facing::West, {.east = true}, std::nullopt);
    con().MnuSave.Enabled = false;
    if (GameState.HasAshtray != 0) Image3.Visible = false;
    if (GameState.AgentShot == 1) {
        Timer1.setEnabled(false);
        Image13.Visible = true;
    }
    GameState.CurRoom = 18;
}

// --- The room and the desk --------------------------------------------------------

// The close-up of the desk top; the verb label keeps "Hand", so the paper can
// be taken at once.
void Form18::openDesk() {
    Image1.Visible = false;
    Image2.Visible = false;
    Image3.Visible = false;
    Image5.Visible = true;
    if (GameState.HasPaper == 0) Image6.Visible = true;
    Command1.Visible = true;
    Height = 4965;
}

void Form18::closeDesk() {
    Image5.Visible = false;
    Image6.Visible = false;
    Command1.Visible = false;
    Image1.Visible = true;
    Image2.Visible = true;
    if (GameState.HasAshtray == 0) Image3.Visible = true;
    Height = 6015;
}

void Form18::takeAshtray() {
    Narrate("You get the ashtray.");
    ShowControlWindow();
    Image3.Visible = false;
    SetInvenItem(GameState.HasAshtray, 1, &Inven::Label5, true);
}

void Form18::takePaper() {
    Narrate("You get the paper.");
    Image6.Visible = false;
    SetInvenItem(GameState.HasPaper, 1, &Inven::Label6, true);
    ShowControlWindow();
}

void Form18::putPaperBack() {
    Image6.Visible = true;
    SetInvenItem(GameState.HasPaper, 0, &Inven::Label6, false);
    Narrate("");
}

// The coded message comes back from his pocket, with his note of the
// terminal's login.
void Form18::searchBody() {
    if (GameState.HasPaper != 0) {
        Say("It feels like a corpse.  Surprised?")();
        return;
    }
    Narrate("You get the French agent's coded message out of his pocket.  You also find another note.");
    SetInvenItem(GameState.HasPaper, 1, &Inven::Label6, true);
    SetInvenItem(GameState.HasNote, 1, &Inven::Label7, true);
    ShowControlWindow();
}

// --- The fight ---------------------------------------------------------------------

// Timer1: his entrance, then the conversation; at any other stage it waits on.
void Form18::gunmanStep() {
    if (GameState.FightStage == 0) {
        gunmanStepsIn();
    } else if (GameState.FightStage == 1) {
        gunmanTalks();
    }
}

// He jumps out with his gun: the papers and the Inventory close, the Control
// window's verbs and the way out are taken away, and the desk close-up shuts.
void Form18::gunmanStepsIn() {
    Timer1.setEnabled(false);
    ui::App& app = ui::app();
    app.unload("Form19");
    app.unload("Form20");
    Story("All of a sudden the man who you gave the briefcase to jumps out from the hallway and points a gun at you!");
    app.show(kName);
    Command2.Visible = true;
    Image4.Visible = true;
    app.unload("Inven");
    Con& c = con();
    for (ui::Button* b : {&c.Command1, &c.Command2, &c.Command3, &c.Command4, &c.ComEast}) b->Enabled = false;
    closeDesk();
    GameState.FightStage = 1;
    Timer1.setInterval(800);
    Timer1.setEnabled(true);
}

// The conversation; its More and Close are the Conversation Box's, and its
// Close enables "Draw Gun" and starts his countdown to shoot (FightStage 2).
void Form18::gunmanTalks() {
    const std::string& nl = GameState.NewLine;
    const std::string page1 =
        Lines({"    'I see our paths have crossed again,' he says. 'That's too bad.  I was hoping I would never see you "
               "again.'",
               "     'Who are you?' you say. 'Who do you work for?'",
               "     He grins. 'I suppose that's none of your business, but I'll tell you anyway.  I work for MI-6.'",
               "     'British agents usually don't use such harsh methods to do their work,' you say.",
               "     He scowls at you. 'That's why we never get anything done.'",
               "     'That's not the impression we get,' you reply. 'Do your superiors know what you're doing?'",
               "     'They know I'm doing my job.  That's enough.  So.  Why are you here?'",
               "     'I could ask you the same thing.'",
               "     'You could, but you're not the one holding the gun.' He grins.",
               "     'All right,' you say. 'I think the man who lives here was following me at the airport.'",
               "     'Oh really,' he says. 'How did you get his name?'"}) +
        nl;
    const std::string page2 =
        Lines({"    'I noticed him following me, and then a name was announced over the loudspeaker in the airport and "
               "he left.  Why are you here?'",
               "     He grins again. 'Actually, the same reason as you.  He was following me, I snapped a photo of "
               "him, and he was identified as Dravik Corvantis, a French Intelligence agent.  You know, I almost "
               "feel sorry for him.  He seems to be the loser in this.  You wouldn't happen to know what his "
               "business is in all this?'",
               "     'I don't even know what all this is,' you growl.",
               "     'Okay.  It doesn't matter.'"}) +
        nl;
    GameState.AgentTalk = 1;
    Conv& conv = OpenConversation(page1, page2);
    conv.Command1.Enabled = false;
    conv.Command2.Visible = true;
    Timer1.setEnabled(false);
}

// The first word to him decides: with the ashtray and the coded message the
// player hands over the message and slides the ashtray over the heart;
// without them he shoots at once.
void Form18::talkToGunman() {
    if (Talked == 1) return;
    Talked = 1;
    Timer2.setEnabled(false);
    if (GameState.HasAshtray == 1 && GameState.HasPaper == 1) {
        SetInvenItem(GameState.HasPaper, 0, &Inven::Label6, false);
        GameState.AgentTalk = 2;
        GameState.FightStage = 4;
        Story(Lines({"     'Wait!' you say. 'I have something you might want!'",
                     "     'Oh?' he says. 'What would that be?'",
                     "     'I have one of Dravik Corvantis's codes.'",
                     "     'Fine,' he says. 'Hand it over.  Slowly.' You slowly reach into your breast pocket, where "
                     "you put the coded message.  As your hand is in your jacket you slide the ashtray over your "
                     "heart.  You then take the message and hand it to him. 'Thank you,' he says. 'I don't really "
                     "see what the point of that was, though.  I'll just shoot you now.'"}));
        Timer2.setEnabled(true);
        return;
    }
    Story("'Wait!' you say. 'No!' he replies, and shoots you.");
    Image7.Visible = true;
    GoLose();
}

// Timer2: his shot, then, with the player playing dead, his look down and his
// turning away.
void Form18::gunmanShootsStep() {
    std::int16_t& stage = GameState.FightStage;
    switch (stage) {
        case 2:
            Gunshot();
            Image7.Visible = true;
            ShotDead("He shoots you!");
            break;
        case 3:
            // Spoken to while he looked down.
            ShotDead("You die from a bullet wound in the heart.  Sorry.");
            break;
        case 4:
            Gunshot();
            Image7.Visible = true;
            Story("He shoots you in the heart.  The bullet thuds into the ashtray.  The force of it throws you back, "
                  "and you land and play dead.");
            stage = 5;
            Timer2.setInterval(1000);
            break;
        case 5:
        case 6:
            Image7.Visible = false;
            Image8.Visible = true;
            stage = stage == 5 ? 8 : 7;
            break;
        case 7:
        case 8:
            stage = stage == 8 ? 5 : 6;
            Image4.Visible = false;
            Image8.Visible = false;
            Image9.Visible = true;
            Timer2.setEnabled(false);
            break;
        default:
            break;
    }
}

// "Draw Gun", then "Shoot".
void Form18::drawOrShoot() {
    std::int16_t& stage = GameState.FightStage;
    if (stage <= 3) {
        // Before the talk: he is quicker.
        Timer1.setEnabled(false);
        Timer2.setEnabled(false);
        Timer3.setEnabled(false);
        Image4.Visible = true;
        Image8.Visible = false;
        Image7.Visible = true;
        Gunshot();
        ShotDead("You start to draw your gun but he shoots you before you can shoot him.");
    } else if (stage == 4) {
        // Drawn while he still means to shoot: the ashtray takes the bullet,
        // and his countdown goes on.
        Image4.Visible = true;
        Image8.Visible = false;
        Image7.Visible = true;
        SetInvenItem(GameState.GunPlace, 2, &Inven::Label1, false);
        Gunshot();
        Story("You draw your gun but he shoots you before you can shoot him.  Luckily the bullet thuds into the "
              "ashtray you put over your heart.  You fall and play dead, still clutching the gun.");
        Command2.Caption = "Shoot";
        Image10.Visible = true;
        stage = 6;
    } else if (stage == 5 || stage == 8) {
        if (Image9.Visible) {
            SetInvenItem(GameState.GunPlace, 2, &Inven::Label1, false);
            Story("You pull out your gun.");
            ui::app().show(kName);
            Command2.Caption = "Shoot";
            Image10.Visible = true;
            stage = 6;
        } else {
            Gunshot();
            Story("You pull out your gun but he sees you and shoots you.");
            Image8.Visible = false;
            Image7.Visible = true;
            GoLose();
        }
    } else if (stage == 6 || stage == 7 || stage == 20) {
        winningShot();
    }
}

// The sound plays on while he falls.
void Form18::winningShot() {
    Timer2.setEnabled(false);
    Gunshot(false);
    for (ui::Image* i : {&Image4, &Image7, &Image8, &Image9, &Image10}) i->Visible = false;
    Image11.Visible = true;
    Image12.Visible = true;
    Command2.Visible = false;
    GameState.AgentShot = 1;
    Timer3.setInterval(875);
    Timer3.setEnabled(true);
    GameState.FightStage = 6;
}

// Timer3: his shot once he has turned round, or his body on the floor after
// the winning shot, with the player's gun back and the way out open.
void Form18::bodyFallsStep() {
    if (GameState.FightStage == 20) {
        Image9.Visible = false;
        Image7.Visible = true;
        Gunshot();
        ShotDead("He shoots you.");
        return;
    }
    Image11.Visible = false;
    Image12.Visible = false;
    Image13.Visible = true;
    inven().Command2.Visible = false;
    SetInvenItem(GameState.GunPlace, 0, &Inven::Label1, true);
    Con& c = con();
    for (ui::Button* b : {&c.Command1, &c.Command2, &c.Command3, &c.Command4, &c.ComEast}) b->Enabled = true;
    Timer3.setEnabled(false);
}

// Speaking to his back: with the gun drawn he turns round and the player has
// a moment to shoot; without it he shoots first.
void Form18::talkToHisBack() {
    if (Command2.Caption != "Draw Gun") {
        Image9.Visible = false;
        Image4.Visible = true;
        GameState.FightStage = 20;
        Story(Lines({"     'Hey,' you say.",
                     "     'What!?' he says. 'You're still alive?!' he turns and brings up his gun."}));
        Timer3.setEnabled(true);
        return;
    }
    Gunshot();
    ShotDead(Lines({"     'Hey,' you say.  He turns around.",
                    "     'What?  You're still alive?' He shoots you in the head."}));
}
