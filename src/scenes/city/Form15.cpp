/*
 * Runs the office computer's screen as one window whose controls are shown and hidden to make up a
 * menu, a login, two text pages and a name search. TermMode decides whether Enter goes to the
 * login or to the search, and the login keeps its progress in the caption of Label1.
 * GameState.PagesRead outlives the window: reading pages raises it, and closing looks at it to
 * choose between the office and the phone call. Search results go through GameState.ConvText1,
 * which the phone call also uses, so closing clears it first.
 */
#include "scenes/city/Form15.h"

#include <cmath>

#include "frame/Conv.h"
#include "frame/SceneSteps.h"
#include "frame/Steps.h"

namespace {

// The login's step is the prompt line itself.
constexpr const char* kAskAddress = "Type in an address.";
// The prompts are compared as whole strings in login, so no two of them may have the same wording,
// or the earlier branch would take both steps.
constexpr const char* kAskUsername = "Type in a username.  Remember to capitilize.";
constexpr const char* kAskPassword = "Type in a password.  Remember to capitilize.";
// Shown in Label2 by login and again by backToWelcome. It is plain text and not a login step.
constexpr const char* kWelcome =
    "Welcome to Information Page for Mission 194, Agent Paul Tenbrook.  Please choose an option.";

// What the British agent's note gives away.
constexpr const char* kAddress = "372.518.963.604";
// Checked with ==, so capitals and blanks count. The login's success messages repeat the address
// and this name as literals of their own, so a change here has to be made there too.
constexpr const char* kUsername = "BKLangford";
constexpr const char* kPassword = "Gravetulip";

// A house number of the directory: 1 to 700.
int HouseNumber() { return static_cast<int>(std::floor(700.0 * ui::app().random())) + 1; }

// The fourth entry is one long string, because adjacent literals without a comma are joined by the
// compiler. A comma between two of the pieces would turn them into separate entries for Lines.
std::string BackgroundPage() {
    return Lines(
        {"--TOP SECRET--", "FOR THE EYES OF AGENT PAUL D. TENBROOK ONLY", "BACKGROUND OF MISSION 194:",
         "Recently, two spies in the United States government have informed us about an important medical "
         "discovery that the Americans have developed.  However, we received conflicting reports from agents "
         "within the CIA.  One, Agent 074, said that the discovery was a new, devastating biological weapon.  The "
         "other said that it was an extremely important medicine or plans to make a medicine that was extremely "
         "important, so important that it might be close to the cure for a horrible sickness such as cancer, "
         "AIDS, or alzheimers.  (The conflict of information indicates that the Americans have probably "
         "discovered one of the agents and are feeding him false information.)  For some reason the Americans "
         "are going to transport this discovery to Istanbul from a contact on an airplane to another contact "
         "waiting at"
         " the airport.  The latter contact will then take the material to the United States Consulate, for "
         "whatever reason."});
}

std::string BriefingPage() {
    return Lines(
        {"--TOP SECRET--", "FOR THE EYES OF AGENT PAUL D. TENBROOK ONLY", "MISSION BRIEFING FOR AGENT PAUL D. TENBROOK:",
         "Your mission is to obtain the materials discussed in the 'Mission Background' section.  This will most "
         "likely be in some kind of carrying case.  Our spies have deeply infiltrated the CIA and have found out "
         "the password for an emergency change of procedure on a mission in Istanbul.  The American contact who "
         "has the briefcase will receive a call from one of our people.  He will be given the password and will "
         "be instructed to give the case to you.  He will be given a specific thing to say to you.  He will "
         "approach you and you will say 'Have you got a match.' He will say 'There's no smoking in the airport.' "
         "You will say 'That's right, I quite forgot.' He will give you the case.  After you have the case, drop "
         "it at drop-off point F.  As always, if you are caught or are killed we will deny knowledge of your "
         "existance.  However, that will unlikely happen on this mission.  Good luck, Agent Tenbrook."});
}

}  // namespace

Form15::Form15() : ui::Window(kName, "", {1125, 600, 6990, 5445}) {
    hasIcon = true;
    // Hiding these leaves the menu, which matches the starting TermMode of 0. A control added for
    // one of the programs must be hidden here as well, since exitProgram runs only after a press
    // of Exit.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command8, &Command7, &Command6, &Command5, &Command4,
                                                              &Text1}) {
        c->Visible = false;
    }
    Command4.isDefault = true;
    Text1.font = {"System", 9.75, true};
    Label1.font = {"System", 9.75, true};

    Command2.onClick = [this] { startProgram(1, kAskAddress); };
    Command3.onClick = [this] { startProgram(2, "Type in the last name to search for.  Capitilize."); };
    Command5.onClick = [this] { exitProgram(); };
    Command4.onClick = [this] { enter(); };
    Command6.onClick = [this] { readPage(BackgroundPage()); };
    Command7.onClick = [this] { readPage(BriefingPage()); };
    Command8.onClick = [this] { backToWelcome(); };
    Command1.onClick = [this] { close(); };
    // The screen leaves the Control window where it is.
    Image1.onClick = [] {
        VerbTest({.look = Tell("You're looking at the computer screen."),
                  .hand = Tell("It feels like a screen."),
                  .talk = Tell("You can't talk to the computer.")});
    };
}

// "&Close" is the only way out: no compass button while the terminal is on.
void Form15::Load() { SceneEnter(Facing::North, {}, 15); }

// "Telnet" or "Address Directory": the prompt, the text box and "Enter".
void Form15::startProgram(std::int16_t mode, const std::string& prompt) {
    // For mode 1 the prompt is also the first login step, so it must be kAskAddress itself. With
    // any other wording, login would find no matching branch and a typed address would do nothing.
    TermMode = mode;
    Label1.Caption = prompt;
    // Telnet and Exit both sit at 600, 480, so the one must be hidden whenever the other is shown.
    Command2.Visible = false;
    Command3.Visible = false;
    Command4.Visible = true;
    Command5.Visible = true;
    // A failed login leaves its message on the menu screen, so it is cleared only when the next
    // program starts or Exit is pressed.
    Label2.Caption = "";
    Text1.Text = "";
    Text1.Visible = true;
}

// "Exit": back to the menu with a clean screen.
void Form15::exitProgram() {
    TermMode = 0;
    Command5.Visible = false;
    Command2.Visible = true;
    Command3.Visible = true;
    // Exit can be pressed at the prompts, on the welcome screen or on an open page, so the buttons
    // of all these states are hidden, whichever of them are showing.
    for (ui::Button* b : {&Command4, &Command6, &Command7, &Command8}) b->Visible = false;
    Text1.Text = "";
    Text1.Visible = false;
    Label1.Caption = "Choose an option.";
    Label2.Caption = "";
}

void Form15::enter() {
    if (TermMode == 1) {
        login();
    } else if (TermMode == 2) {
        searchDirectory();
    }
}

// Works as a small state machine: each press of Enter moves at most one step, from address to
// username to password to an empty prompt.
void Form15::login() {
    // Tested before the step, so an empty box is answered this way at each prompt, and also after
    // the login has succeeded.
    if (Text1.Text.empty()) {
        ui::app().box("Silly!", "You didn't enter anything.", ui::BoxIcon::Information);
        return;
    }
    const std::string step = Label1.Caption;
    const std::string typed = Text1.Text;
    if (step == kAskAddress) {
        // A wrong address may be tried again at once.
        if (typed != kAddress) {
            // Prompt and text box stay untouched, so the step is still the address and the player
            // can correct what was typed.
            Label2.Caption = "Connecting to " + typed + "....Connection failed.  Please try again.";
            return;
        }
        Label2.Caption = Lines({"Connecting to 372.518.963.604....Connection successful.", "", "Username:"});
        Label1.Caption = kAskUsername;
        Text1.Text = "";
    } else if (step == kAskUsername) {
        // Returning the void call leaves login here, so the success lines below are skipped. The
        // next attempt has to start again from the menu with the address.
        if (typed != kUsername) return loginFailed("Searching for " + typed + "....not found.  Exiting.");
        Label2.Caption = Lines({"Searching for BKLangford....found.", "", "Password:"});
        Label1.Caption = kAskPassword;
        Text1.Text = "";
    } else if (step == kAskPassword) {
        if (typed != kPassword) return loginFailed("Password invalid.  Exiting.");
        Label2.Caption = kWelcome;
        Command6.Visible = true;
        Command7.Visible = true;
        // An empty prompt equals none of the three step texts, and that is what ends the login.
        // TermMode stays 1 until Exit is pressed.
        Label1.Caption = "";
        Text1.Text = "";
    }
    // Logged in: a text typed now means nothing.
}

// A wrong username or password drops the connection: back to the menu, the
// message left on the screen.
void Form15::loginFailed(const std::string& message) {
    Label2.Caption = message;
    // The same way back to the menu as exitProgram, which can't be called here because it would
    // wipe the message from Label2. Command6, Command7 and Command8 need no hiding: they appear
    // only once the password has been accepted, and no step can fail after that.
    TermMode = 0;
    Command5.Visible = false;
    Command2.Visible = true;
    Command3.Visible = true;
    Command4.Visible = false;
    Text1.Text = "";
    Text1.Visible = false;
    Label1.Caption = "Choose an option.";
}

// The directory keeps its prompt and the typed name, so the player can search
// again at once.
void Form15::searchDirectory() {
    ui::App& app = ui::app();
    // Matched exactly, capitals included. The branches that open a box leave Label2 alone, so an
    // earlier result list stays on the screen.
    const std::string& typed = Text1.Text;
    if (typed == "Tamsin Oakes") {
        app.box("Yeah!", "Tamsin Oakes is cool!", ui::BoxIcon::Information);
    } else if (typed == "Gizmo") {
        app.box("Gizmo!", "Gizmo!!", ui::BoxIcon::Information);
    } else if (typed == "--->*<---") {
        app.box("", "I am the dot.  The arrows are the world.", ui::BoxIcon::None);
    } else if (typed == "vask" || typed == "Vask") {
        app.box("!",
                "Yes, that is indeed me.  And all I have to say is that even though the world is no good, if you "
                "just keep on playing computer games it won't get any better.  Go and read a good book.  Really.  "
                "Good books aren't hard too find.  Or go out there and change the world.  Go on.  Go.",
                ui::BoxIcon::Information);
    } else if (typed == "Corvantis") {
        // Of these addresses only 124 Kemear St. is known to DestinationOf in Form14.cpp, where it
        // gives destination 2. It is compared character by character there, so both spellings must
        // stay the same.
        GameState.ConvText1 = Lines({"Results:", "", "Corvantis, Belinda: 734 Karibük St.",
                                     "Corvantis, Ahtem: 32 Tursum Ln.", "Corvantis, Sedef: 153 Açuk St.",
                                     "Corvantis, Civan: 91 Bazaar Rd.", "Corvantis, Dravik: 124 Kemear St.",
                                     "Corvantis, Selim: 498 Lipsuk Ave.", "Corvantis, Semine: 837 Ipshun St.",
                                     "Corvantis, Selçuk: 032 Batman St.", "Corvantis, Kosta: 069 Ruske Ave.", ""});
        Label2.Caption = GameState.ConvText1;
    } else {
        // Takes whatever matched nothing above, an empty text included.
        listRandomEntries();
    }
}

// Any other name is listed at four made-up addresses; the last house number is
// always the first plus 8.
void Form15::listRandomEntries() {
    ui::app().seedRandom();
    // A draw of 0.5 gives floor(350.0) + 1 = 351, which makes the last entry 359. A first number
    // of 700 puts the last at 708, beyond the range of the other three.
    const int first = HouseNumber();
    const int second = HouseNumber();
    const int third = HouseNumber();
    const std::string& name = Text1.Text;
    GameState.ConvText1 = Lines({"Results:", "", name + ", Mred: " + std::to_string(first) + " Numbur St.",
                                 name + ", Açik: " + std::to_string(second) + " Kiltik St.",
                                 name + ", Omer: " + std::to_string(third) + " Jüp Ave.",
                                 name + ", Lipik: " + std::to_string(first + 8) + " Leiper St."});
    Label2.Caption = GameState.ConvText1;
}

// Every press counts towards PagesRead until it reaches 2, whichever page.
void Form15::readPage(const std::string& page) {
    // Starting from 0, three presses give 1, 2 and 2. Without the stop at 2, the third would reach
    // 3, the mark close uses for a call already made, and the phone would never ring.
    if (GameState.PagesRead != 2 && GameState.PagesRead != 3) ++GameState.PagesRead;
    // Both buttons lie inside the area of Label2, which the page text now needs.
    Command6.Visible = false;
    Command7.Visible = false;
    Command8.Visible = true;
    Label2.Caption = page;
}

// Undoes what readPage did to the buttons. The prompt is still empty and PagesRead keeps its
// count, so no new login is asked for.
void Form15::backToWelcome() {
    Label2.Caption = kWelcome;
    Command8.Visible = false;
    Command6.Visible = true;
    Command7.Visible = true;
}

// Away from the computer; once the pages have been read, the phone rings (once
// in a game) and the Conversation Box's Close then shows the office.
void Form15::close() {
    // Directory results may still be in ConvText1, and phoneCall shows that field, so the clearing
    // has to come before the call.
    GameState.ConvText1.clear();
    GameState.ConvText2.clear();
    // From here on only globals and static members are used. Code that needs Text1, TermMode or
    // another member of the window belongs above this line.
    ui::app().unload(kName);
    // Covers both cases without a call: fewer than two page presses so far, and 3, when the phone
    // has already rung.
    if (GameState.PagesRead != 2) {
        ui::app().show("Form13");
        return;
    }
    // Neither readPage nor close changes a 3 again, so later visits to the terminal lead straight
    // back to the office.
    GameState.PagesRead = 3;
    phoneCall();
}

void Form15::phoneCall() {
    ui::App& app = ui::app();
    app.unload("Inven");
    app.unload("Form19");
    app.unload("Form20");
    const std::string& name = GameState.PlayerName;
    Conv& conv = OpenConversation(
        Lines({"    All of a sudden your phone rings. 'Hello?' you  say.",
               "     '" + name +
                   ", listen!  The briefcase that you lost was just spotted at the airport.  There's some guy with "
                   "it.  According to our airport agent he bought a ticket to London and is waiting in that gate.'",
               "     'How did you find out the ticket is to London?' you ask.",
               "     'He paid with his credit card and we tracked it.'", "     'What's his name?'",
               "     'Um...well, his credit card name is Oskar Halden, but who knows if that's true.  Anyway, the "
               "boss wants you to go to the airport and follow him to London.  Buy a ticket at the airport.'",
               "     'Why does he want me to go?' you say a little contemptuously. 'I already botched it up last "
               "time.'",
               "     'Well, you know, he's a nice guy, and he knows that last thing wasn't your fault.  He figures "
               "you've had special expierence with this mission.  And...um...and you're the only agent available "
               "with the minimum rank to do this type of mission at the moment,' he finishes up hurridly.",
               ""}),
        "    'Fine, whatever,' you say. 'I'll get over to the airport as soon as possible.'");
    // Reads ConvText1 after OpenConversation has returned, so the label shows whatever the field
    // holds at that moment.
    conv.Label1.Caption = GameState.ConvText1;
}
