/*
 * Runs the conversation box from the moment its text is stored until its outcome is applied to the
 * game. OpenConversation puts the pages in GameState, Load copies them into the labels and locks
 * the Control window, and close unlocks it and goes by CurRoom to decide what follows. In between,
 * more turns the page, the two ticket buttons walk through a purchase by their own captions, and
 * sayIt judges the typed answer. ConvText1 to ConvText4 in GameState carry the text, and close
 * empties them so that no page is left for the next conversation.
 */
#include "frame/Conv.h"

#include <cctype>
#include <charconv>

#include "frame/Con.h"
#include "frame/GameState.h"
#include "frame/Inven.h"
#include "frame/Lose.h"
#include "frame/SceneSteps.h"
#include "frame/Sound.h"
#include "frame/Steps.h"

// The pages are stored before show because Load copies them into the labels. Without page2,
// ConvText2 stays as it is: empty after close, or whatever was put there since.
Conv& OpenConversation(const std::string& page1, std::optional<std::string> page2) {
    GameState.ConvText1 = page1;
    if (page2) GameState.ConvText2 = *page2;
    ui::app().show(Conv::kName);
    return ui::app().get<Conv>();
}

// The scan checks the whole grammar first and from_chars only converts the stretch from start to
// end. That keeps out words such as "inf" and "nan", which from_chars would accept by itself. For
// " +7.4e1 " the blanks and the sign are skipped, "7.4e1" is converted, and the result is 74.
std::optional<double> ParseDecimal(const std::string& text) {
    std::size_t i = 0, n = text.size();
    auto blank = [&](std::size_t k) { return k < n && (text[k] == ' ' || text[k] == '\t'); };
    auto digit = [&](std::size_t k) { return k < n && std::isdigit(static_cast<unsigned char>(text[k])) != 0; };
    while (blank(i)) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t start = i;
    std::size_t digits = 0;
    while (digit(i)) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (digit(i)) ++i, ++digits;
    }
    // Digits are counted on both sides of the point, so "74." and ".5" are numbers, while "", "-"
    // and "." are not.
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < n && (text[k] == '+' || text[k] == '-')) ++k;
        // An exponent mark needs at least one digit after it, so "74e" and "74e+" are refused as a
        // whole instead of being read as 74.
        if (!digit(k)) return std::nullopt;
        while (digit(k)) ++k;
        i = k;
    }
    const std::size_t end = i;
    while (blank(i)) ++i;
    if (i != n) return std::nullopt;

    // from_chars reads the same grammar whatever the locale; it takes no '+'.
    double value = 0;
    auto [p, ec] = std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::general);
    // A value out of range comes back through ec, so "1e999" ends here as no number. The test on p
    // makes sure that the whole scanned stretch was converted.
    if (ec != std::errc() || p != text.data() + end) return std::nullopt;
    return negative ? -value : value;
}

// Leading zeros are read as decimal, so "74", "0074", " 74.0 " and "7.4e1" all pass, while "Agent
// 074" and "74a" do not. Comparing with == is exact here because a double holds 74 without
// rounding.
bool IsRightAnswer(const std::string& answer) {
    if (answer == "074") return true;
    std::optional<double> v = ParseDecimal(answer);
    return v && *v == 74.0;
}

Conv::Conv() : ui::Window(kName, "Conversation Box", {1740, 570, 5445, 6495}) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command2, &Command3, &Command4, &Text1, &Command5}) {
        c->Visible = false;
    }
    Command1.onClick = [this] { close(); };
    Command2.onClick = [this] { more(); };
    Command3.onClick = [this] { firstTicketButton(); };
    Command4.onClick = [this] { secondTicketButton(); };
    Command5.onClick = [this] { sayIt(); };
}

// While the box is open the Control window cannot be used.
void Conv::Load() {
    Con& c = con();
    for (ui::Button* b : {&c.ComNorth, &c.ComSouth, &c.ComWest, &c.ComEast, &c.Command1, &c.Command2, &c.Command3,
                          &c.Command4}) {
        b->Enabled = false;
    }
    c.label.Visible = false;
    // Form30::SaveGame reads this same flag, so a file prompt opened before the conversation
    // cannot save in the middle of it.
    c.MnuSave.Enabled = false;
    Label1.Caption = GameState.ConvText1;
    Label2.Caption = GameState.ConvText2;
}

// Load switched the compass off without noting which directions were open. The verbs, Inventory,
// the label and Save therefore come back for every room, but the directions must be named room by
// room below; a room with no such line gets none back from this method.
void Conv::close() {
    Con& c = con();
    for (ui::Button* b : {&c.Command1, &c.Command2, &c.Command3, &c.Command4}) b->Enabled = true;
    c.label.Caption = "";
    c.label.Visible = true;
    c.MnuSave.Enabled = true;

    // What the conversation decided, by room; more than one line can apply.
    const std::int16_t room = GameState.CurRoom;
    // The tests use a copy of CurRoom taken before any window is shown. Showing Form13 changes
    // CurRoom, and the tests after it must still see the room in which the conversation took
    // place.
    if (room == 1) {
        c.ComNorth.Enabled = true;
        c.ComSouth.Enabled = true;
    }
    if (room == 2) {
        c.ComWest.Enabled = true;
        c.ComEast.Enabled = true;
    }
    if (room == -3) c.ComNorth.Enabled = true;
    if (room == 3) {
        c.ComWest.Enabled = true;
        c.ComEast.Enabled = true;
        ControlOf("Form3", "Image2").Visible = true;  // the substitute contact
    }
    if (room == 13) c.ComSouth.Enabled = true;
    // The substitute contact has the briefcase: he walks off.
    if (room == 3 && GameState.MissionStage == 4) TimerOf("Form3", "Timer1").setEnabled(true);
    // The gunman has finished talking: the fight begins (see Form18).
    if (room == 18) {
        ControlOf("Form18", "Command2").Enabled = true;
        TimerOf("Form18", "Timer2").setEnabled(true);
        GameState.FightStage = 2;
    }
    // After the phone call: back in the office, whose Load makes it the room again.
    if (room == 15) ui::app().show("Form13");
    if (room == 4) {
        ui::app().show("Form4");
        c.ComWest.Enabled = true;
        c.ComSouth.Enabled = true;
    }
    if (room == 21) c.ComWest.Enabled = true;
    // The watcher in the bathroom is dead, and the jacket is bloody.
    if (room == 25) {
        c.ComNorth.Enabled = true;
        ControlOf("Form25", "Image7").Visible = true;
        for (const char* hidden : {"Image4", "Image2", "Command2"}) ControlOf("Form25", hidden).Visible = false;
        SetInvenItem(GameState.JacketBloody, 1, &Inven::Label11, true);
    }
    // The talk overheard behind the couch: the house's second entry.
    if (room == 28) {
        ui::app().unload("Form28");
        // Set before Form27 is shown, so that the house already finds Overheard at 1 when it comes
        // up again.
        GameState.Overheard = 1;
        ui::app().show("Form27");
    }

    GameState.ConvText1.clear();
    GameState.ConvText2.clear();
    GameState.ConvText3.clear();
    GameState.ConvText4.clear();
    ui::app().unload(kName);
}

// Rooms 18, 25 and 28 have one further page here. Room 18 writes it on the spot, while 25 and 28
// take it from ConvText3 (28 also from ConvText4), which must be filled before More is clicked.
// Since no page follows, each case hides More and enables Close, so an opener that disabled Close
// gets it back at this point.
void Conv::more() {
    switch (GameState.CurRoom) {
        case 18:
            GameState.ConvText1 = Lines(
                {"    'So what are you going to do now?",
                 "     'I'm not sure.  One thing's for certain, though.  I've won.' He grins again. 'We have the "
                 "briefcase, and it's very interesting.'",
                 "     'Oh?' you say casually. 'What's in it?'",
                 "     'You mean you don't know?' he says. 'Well, I can understand them not telling you.  It's "
                 "pretty big.  I bet your boss doesn't even know.  Right,' he says in a business-like tone, 'here's "
                 "what I'm going to do.  You know what I look like, and obviously this French chap has something on "
                 "me.  So, I'm going to shoot you and leave you here, and it will make everything a little more "
                 "confusing for the CIA and the French guy.  Maybe he'll even get blamed for it.  I'm going to "
                 "shoot you in the heart, and you'll be dead, dead dead.' He grins yet again.",
                 "     'Why the heart?' you ask, desperately trying to buy time.",
                 "     He smiles. 'Obviously because if I shot you in the head it would be all messy and they might "
                 "not be able to tell who you are.  I want to create confusion, remember.  Now, goodbye.'"});
            Label1.Caption = GameState.ConvText1;
            Label2.Caption = "";
            Command1.Enabled = true;
            Command2.Visible = false;
            break;
        case 25:
            Command1.Enabled = true;
            Command2.Visible = false;
            Label1.Caption = GameState.ConvText3;
            Label2.Caption = "";
            break;
        case 28:
            Command2.Visible = false;
            Command1.Enabled = true;
            // Label2 moves up from 3120 to 2560, which is inside the 3135 height of Label1, so the
            // text in ConvText3 has to end above that point to stay clear of it.
            Label2.Top = 2560;
            Label1.Caption = GameState.ConvText3;
            Label2.Caption = GameState.ConvText4;
            break;
        default:
            break;
    }
}

// The caption of the button is the state of the purchase. "Credit Card" turns the two buttons into
// a choice of destination, and a later click on "London" buys the ticket and enables Close.
// Rewording a caption therefore means changing the comparisons here and in secondTicketButton as
// well.
void Conv::firstTicketButton() {
    if (Command3.Caption == "Credit Card") {
        GameState.ConvText1 = Lines({"    'Credit card,' you say. 'Now, about where I'm going...what's leaving in the "
                                     "next hour?'",
                                     "     'All right,' she replies. 'In the next hour we have two flights...one to "
                                     "London, England the other to Rome, Italy.'"});
        Label1.Caption = GameState.ConvText1;
        // The new caption counts from the next click on, because the London test is an else
        // branch; as a separate if, it would buy the ticket within this same click.
        Command3.Caption = "London";
        Command4.Caption = "Rome";
    } else if (Command3.Caption == "London") {
        GameState.LondonPurchase = 1;
        GameState.TicketStage = 2;
        SetInvenItem(GameState.HasLondonTicket, 1, &Inven::Label9, true);
        Command3.Visible = false;
        Command4.Visible = false;
        GameState.ConvText1 = Lines({"    'London, please,' you say.",
                                     "     'All right,' she says. 'There you are.  You're gate is gate 4.'",
                                     "     'Thank you,' you say."});
        Command1.Enabled = true;
        Label1.Caption = GameState.ConvText1;
    }
}

// "Cash" offers London alone and finishes the sale in one click. "Rome" is the caption that
// firstTicketButton puts here after the credit card was chosen.
void Conv::secondTicketButton() {
    if (Command4.Caption == "Cash") {
        Command3.Visible = false;
        Command4.Visible = false;
        GameState.LondonPurchase = 1;
        GameState.TicketStage = 2;
        SetInvenItem(GameState.HasLondonTicket, 1, &Inven::Label9, true);
        GameState.ConvText1 =
            Lines({"    'Cash,' you say. 'What's leaving in the next hour?'",
                   "     'In the next hour...' she types on her computer. 'Only one flight, to London, England.'",
                   "     'Right, well, I'll take a coach ticket to London then, please.'",
                   "     'Of course.  Here you are.' she hands you the ticket. 'Your gate is gate 4.'",
                   "     'Thank you,' you say."});
        Command1.Enabled = true;
        Label1.Caption = GameState.ConvText1;
    } else if (Command4.Caption == "Rome") {
        Command3.Visible = false;
        Command4.Visible = false;
        // Unlike both London sales, this one leaves LondonPurchase and TicketStage alone and
        // records only the ticket itself.
        SetInvenItem(GameState.HasRomeTicket, 1, &Inven::Label8, true);
        GameState.ConvText1 = Lines({"    'I'll take the Rome ticket,' you say.",
                                     "     'Very well,' she says. 'There you are.  You're gate is gate 3.' She gives "
                                     "you your ticket and runs your credit card through the little credit card "
                                     "reader thing.",
                                     "     'Be seeing you,' you say.  She just smiles and nods."});
        Command1.Enabled = true;
        Label1.Caption = GameState.ConvText1;
    }
}

// An empty answer returns before any control has changed, so the player can try again. Any other
// text uses up the attempt: the input is hidden, and the story goes on to GoLose or to the
// conclusion in Form29.
void Conv::sayIt() {
    ui::App& app = ui::app();
    if (Text1.Text.empty()) {
        app.box("You didn't enter anything", "You didn't enter anything.", ui::BoxIcon::Information);
        return;
    }
    Command5.Visible = false;
    Text1.Visible = false;
    Command1.Enabled = true;
    if (IsRightAnswer(Text1.Text)) GameState.MoleNamed = 1;
    ShowStory("What's Happening",
              Lines({"    'It's Agent " + Text1.Text + ",' you say.",
                     "    'Okay,' says Corvantis. 'I'll go make a connection to MI-6 and see if they really do have "
                     "that agent as a mole.  I'm sure they'll be happy to hear that their other agent has been "
                     "busted.  But if you lied to us,' he warns, 'I'm going to shoot you.'"}));
    if (GameState.MoleNamed == 0) {
        ShowStory("What's Happening",
                  Lines({"    After twenty minutes he comes back.  He looks angry.",
                         "    'MI-6 didn't know what the hell I was talking about,' he says quietly, raising his "
                         "gun."}));
        app.unload("Form27");
        PlayGameSound("gunshot.wav", true);
        GoLose();
        return;
    }
    // A saved game may hold another value: like the loss, the conclusion
    // follows only its own value.
    if (GameState.MoleNamed != 1) return;
    ShowStory("What's Happening",
              Lines({"    After twenty minutes Corvantis comes back.",
                     "    'MI-6 confirmed that Agent 074 is indeed a mole in the CIA.  They suspected one of their "
                     "moles had been found out but they didn't know which one.  Now they know that 074 will be "
                     "found out soon, but he'll be on his way to England before he is if your boss really doesn't "
                     "read that report for a couple days.  Now.  What to do about you?",
                     "    'Kill him,' says the German.",
                     "    'No,' says Corvantis. 'He's helped us the whole time.  Perhaps unwillingly, but he's still "
                     "helped us.  We'll hold him until John comes back and then let him go.",
                     "    'Fine,' says the German. 'You're the boss.'"}));
    // The box is unloaded directly and not through close, so no room result is applied and the
    // Control window is not given back; it is unloaded too, because the game is over. Nothing
    // after this line touches a member of the box.
    app.unload(kName);
    app.unload("Form27");
    app.unload("Con");
    app.show("Form29");
}
