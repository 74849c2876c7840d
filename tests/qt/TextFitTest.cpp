// Every text of the game on the real windows, in the real fonts, on the
// offscreen platform: no caption or label is cut off, no text lies hidden
// under another text or control, and no word of the game's own breaks inside
// (each fits on a line of its own). The design texts of every registered
// window are checked (new windows are covered as they are registered), and
// every page of every conversation of the game, with a ten-letter player name
// and with a name of a hundred letters, which breaks where it must.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <iostream>

#include "TestApplication.h"
#include "TextWords.h"
#include "frame/Con.h"
#include "frame/GameState.h"
#include "frame/Windows.h"
#include "qt/FrontEnd.h"
#include "qt/Widgets.h"
#include "scenes/Scenes.h"

namespace {

using qtfront::CaptionButton;
using qtfront::CaptionOption;
using qtfront::GameLabel;

const char* const kTenLetterName = "Maximilian";
const char* const kLongName =
    "Maximilian-Alexander-Konstantin-Papadopoulos-Wolfeschlegelsteinhausenbergerdorff-Featherstonehaugh";

std::string str(const QString& s) { return s.toStdString(); }

std::string nameOf(const QWidget* w) { return w->objectName().isEmpty() ? "?" : str(w->objectName()); }

// Whether a text as laid out for its box holds its words whole.
template <class Widget>
bool wordsWhole(const Widget& w) {
    return wordsOf(w.laidOut().text) == wordsOf(w.text());
}

// Whether the words of the texts must come out whole: the game's own do.
enum class Words { Whole, MayBreak };

// What a control shows of its text, in its parent's coordinates: the text's
// own extent; and what it covers of the controls behind it.
struct Shown {
    QRect text;
    QRect covers;
};

Shown shownOf(const QWidget* w) {
    if (auto* l = dynamic_cast<const GameLabel*>(w)) {
        QRect text = l->textRect().translated(l->pos());
        return {text, l->autoFillBackground() ? l->geometry() : text};
    }
    if (auto* b = dynamic_cast<const CaptionButton*>(w)) return {b->captionRect().translated(b->pos()), b->geometry()};
    if (auto* o = dynamic_cast<const CaptionOption*>(w)) {
        QRect text = o->captionRect().translated(o->pos());
        return {text, o->autoFillBackground() ? o->geometry() : text};
    }
    return {QRect(), w->geometry()};
}

// The faults of one shown window: texts cut off, texts hidden. Hidden
// controls are checked for their own fit only.
std::vector<std::string> textFaults(const qtfront::WindowView& view, Words words = Words::Whole) {
    std::vector<std::string> faults;
    const std::string window = view.name();
    std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        const QRect inside = parent->rect();
        const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < children.size(); ++i) {
            QWidget* w = children[i];
            const std::string who = window + "." + nameOf(w);
            auto brokenWord = [&](bool whole, const QString& text) {
                if (words == Words::Whole && !whole) faults.push_back(who + ": a word of \"" + str(text) + "\" breaks inside");
            };
            if (auto* l = dynamic_cast<GameLabel*>(w)) {
                if (!l->fits()) faults.push_back(who + ": the text \"" + str(l->text()) + "\" is cut off");
                if (l->shrunk()) std::cout << "note: " << who << " drawn smaller to fit\n";
                brokenWord(wordsWhole(*l), l->text());
            } else if (auto* b = dynamic_cast<CaptionButton*>(w)) {
                if (!b->fits()) faults.push_back(who + ": the caption \"" + str(b->text()) + "\" is cut off");
                if (b->shrunk()) std::cout << "note: " << who << " drawn smaller to fit\n";
                brokenWord(wordsWhole(*b), b->text());
            } else if (auto* o = dynamic_cast<CaptionOption*>(w)) {
                if (!o->fits()) faults.push_back(who + ": the caption \"" + str(o->text()) + "\" is cut off");
                if (o->shrunk()) std::cout << "note: " << who << " drawn smaller to fit\n";
                brokenWord(wordsWhole(*o), o->text());
            } else if (auto* g = dynamic_cast<QGroupBox*>(w)) {
                if (g->fontMetrics().horizontalAdvance(g->title()) + 8 > g->width()) {
                    faults.push_back(who + ": the caption \"" + str(g->title()) + "\" is cut off");
                }
            }
            if (!w->isVisibleTo(&const_cast<qtfront::WindowView&>(view))) continue;
            const Shown shown = shownOf(w);
            if (shown.text.isEmpty()) {
                walk(w);
                continue;
            }
            if (!inside.contains(shown.text)) {
                faults.push_back(who + ": its text runs out of " + (parent == view.clientArea() ? "the window" : "its frame"));
            }
            // Controls later in the list lie in front.
            for (int j = i + 1; j < children.size(); ++j) {
                QWidget* front = children[j];
                if (!front->isVisibleTo(parent)) continue;
                if (shownOf(front).covers.intersects(shown.text)) {
                    faults.push_back(who + ": its text lies under " + window + "." + nameOf(front));
                }
            }
            walk(w);
        }
    };
    walk(view.clientArea());
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// The real host on a clock of its own, moved by the test: the game's timers
// run when their time comes on it, at once.
class ClockedHost : public qtfront::QtHost {
public:
    std::int64_t now() override { return clock; }
    std::int64_t clock = 0;
};

class TextFit : public ::testing::Test {
protected:
    TextFit() : app(host) {
        GameState = GameStateRecord{};
        registerGameWindows(app);
        fe = std::make_unique<qtfront::FrontEnd>(app, host);
        host.boxHook = [](const std::string&, const std::string&, ui::BoxIcon) {};
    }

    // Plays every conversation of the game with a player's name and checks
    // each page.
    void playEveryConversation(const char* name, Words words);

    // The controls carry their names, for the messages.
    static void nameControls(qtfront::WindowView& view, ui::Window& w) {
        for (ui::Control* c : w.controls()) {
            if (QWidget* widget = view.widgetFor(c->name())) widget->setObjectName(QString::fromStdString(c->name()));
        }
    }

    TestApplication<> qapp;
    ClockedHost host;
    ui::App app;
    std::unique_ptr<qtfront::FrontEnd> fe;
};

TEST_F(TextFit, TheWindowsDrawInTheFontsTheyWereLaidOutIn) {
    for (const char* family : {"MS Sans Serif", "System", "Tahoma"}) {
        EXPECT_TRUE(qtfront::GameFonts::has(family)) << family << " is not installed (Debian package fonts-wine)";
    }
    EXPECT_EQ(QFontInfo(qtfront::GameFonts::defaultFont()).family(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "MS Sans Serif");
}

TEST_F(TextFit, EveryWindowsDesignTextsFit) {
    std::vector<std::string> faults;
    int windows = 0;
    for (const std::string& name : app.registeredNames()) {
        std::unique_ptr<ui::Window> w = app.design(name);
        std::unique_ptr<qtfront::WindowView> view = fe->viewOf(*w);
        nameControls(*view, *w);
        for (auto& f : textFaults(*view)) faults.push_back(f);
        ++windows;
    }
    EXPECT_GT(windows, 0);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The long captions that used to be shrunk out of sight wrap onto two lines
// in their own font instead.
TEST_F(TextFit, LongButtonCaptionsWrapAtWordsInTheirOwnFont) {
    for (auto [window, control] : {std::pair{"Inven", "Command2"}, {"Form31", "Command5"}}) {
        std::unique_ptr<ui::Window> w = app.design(window);
        w->find(control)->Visible = true;
        std::unique_ptr<qtfront::WindowView> view = fe->viewOf(*w);
        QDir().mkpath(QUORVALE_SCREENSHOT_DIR);
        view->grab().save(QString(QUORVALE_SCREENSHOT_DIR) + "/" + window + "-" + control + ".png");
        auto* b = dynamic_cast<CaptionButton*>(view->widgetFor(control));
        ASSERT_NE(b, nullptr) << window << "." << control;
        EXPECT_TRUE(b->fits()) << window << "." << control;
        EXPECT_FALSE(b->shrunk()) << window << "." << control;
        EXPECT_EQ(b->captionFont(), qtfront::GameFonts::fontFor(w->find(control)->font, w->font));
        int line = QFontMetrics(b->captionFont()).height();
        EXPECT_GE(b->captionRect().height(), 2 * line) << window << "." << control << " is on one line";
    }
}

// Two labels as the Conversation Box has them: the upper one in front, its
// box reaching over the top of the lower one.
class TwoPages : public ui::Window {
public:
    static constexpr const char* kName = "TwoPages";
    TwoPages() : ui::Window(kName, "Two pages", {0, 0, 3000, 4500}) {}
    ui::Label Label1{this, "Label1", "", {0, 0, 3000, 2100}};
    ui::Label Label2{this, "Label2", "The lower page.", {0, 1950, 3000, 1500}};
};

TEST_F(TextFit, TheLowerTextIsDrawnBelowTheEndOfTheUpperOne) {
    for (int lines : {1, 12}) {
        SCOPED_TRACE(std::to_string(lines) + " lines above");
        TwoPages w;
        for (int i = 0; i < lines; ++i) w.Label1.Caption += (i ? "\n" : "") + std::string("A line of the upper page.");
        std::unique_ptr<qtfront::WindowView> view = fe->viewOf(w);
        nameControls(*view, w);
        EXPECT_TRUE(textFaults(*view).empty()) << joined(textFaults(*view));
        auto* upper = dynamic_cast<GameLabel*>(view->widgetFor("Label1"));
        auto* lower = dynamic_cast<GameLabel*>(view->widgetFor("Label2"));
        ASSERT_NE(upper, nullptr);
        ASSERT_NE(lower, nullptr);
        int upperEnd = upper->y() + upper->textRect().height();
        EXPECT_GE(lower->y(), upperEnd);
        EXPECT_EQ(lower->y(), std::max(1950 / 15, upperEnd));
        EXPECT_TRUE(lower->fits());
        // The window keeps the position the game set.
        EXPECT_EQ(w.Label2.Top, 1950);
    }
}

// An upper page that runs on into the lower one ends in a line feed: that
// closes its last line and leaves no empty line before the lower text.
TEST_F(TextFit, AClosingLineFeedOfTheUpperTextTakesNoRoom) {
    auto lowerTop = [&](const std::string& upperText) {
        TwoPages w;
        w.Label1.Caption = upperText;
        std::unique_ptr<qtfront::WindowView> view = fe->viewOf(w);
        nameControls(*view, w);
        EXPECT_TRUE(textFaults(*view).empty()) << joined(textFaults(*view));
        return view->widgetFor("Label2")->y();
    };
    std::string page;
    for (int i = 0; i < 14; ++i) page += "A line of the upper page.\n";
    page += "It breaks off in a";
    EXPECT_GT(lowerTop(page), 1950 / 15);
    EXPECT_EQ(lowerTop(page + "\n"), lowerTop(page));
    // A line feed between two lines is still an empty line.
    EXPECT_GT(lowerTop(page + "\n\nmore"), lowerTop(page + "\nmore"));
}

// One step of the player's on the way to a conversation: a click on a
// control, with a verb chosen first when it is a hotspot, or time passing for
// a conversation that a timer opens.
struct Step {
    std::string verb;
    std::string window;
    std::string control;
    int waitMs = 0;
};

Step use(const std::string& verb, const std::string& window, const std::string& hotspot) {
    return {verb, window, hotspot};
}
Step press(const std::string& window, const std::string& button) { return {"", window, button}; }
Step wait(int ms) { return {"", "", "", ms}; }

// One conversation: the state it needs, the scene it starts in, the steps that
// open it, then the box's buttons pressed in turn, each giving a page.
struct Talk {
    std::string what;
    std::function<void()> state;
    std::string scene;
    std::vector<Step> open;
    std::vector<std::string> then;
};

// Every conversation of the game.
const std::vector<Talk>& talks() {
    static const std::vector<Talk> all = {
        {"the porter", [] {}, "Form1", {use("Talk", "Form1", "Image2")}, {}},
        {"the guard", [] {}, "Form2", {use("Talk", "Form2", "Picture2")}, {}},
        {"the red phone", [] { GameState.MissionStage = 2; }, "Form3", {use("Hand", "Form3", "Image4")}, {}},
        {"the substitute contact", [] { GameState.MissionStage = 3; }, "Form3", {use("Talk", "Form3", "Image2")}, {}},
        {"the travel agent, by card to London", [] { GameState.PagesRead = 3; }, "Form4",
         {use("Talk", "Form4", "Image3")}, {"Command3", "Command3"}},
        {"the travel agent, by card to Rome", [] { GameState.PagesRead = 3; }, "Form4",
         {use("Talk", "Form4", "Image3")}, {"Command3", "Command4"}},
        {"the travel agent, cash", [] { GameState.PagesRead = 3; }, "Form4", {use("Talk", "Form4", "Image3")},
         {"Command4"}},
        {"the travel agent again",
         [] {
             GameState.PagesRead = 3;
             GameState.TicketStage = 1;
         },
         "Form4", {use("Talk", "Form4", "Image3")}, {}},
        {"the passenger at gate 4", [] { GameState.CurRoom = -3; }, "Form8", {use("Talk", "Form8", "Image3")}, {}},
        {"the contact at gate 4", [] { GameState.CurRoom = -3; }, "Form8", {use("Talk", "Form8", "Image2")}, {}},
        // The taxi arrives after ten seconds; the office is shown, then the box.
        {"the report to the boss",
         [] {
             GameState.TaxiDest = 1;
             GameState.MissionStage = 4;
         },
         "Form12", {wait(10000), press("Form12", "Command1")}, {}},
        {"the phone call", [] { GameState.PagesRead = 2; }, "Form15", {press("Form15", "Command1")}, {}},
        // He steps in after 16.5 seconds and starts talking 0.8 seconds later.
        {"the gunman", [] {}, "Form18", {wait(16500 + 800)}, {"Command2"}},
        {"Corvantis on the plane", [] { GameState.FlightStage = 2; }, "Form21", {use("Talk", "Form21", "Image4")},
         {}},
        // His gun taken first (Hand on his back), then questioned.
        {"the watcher in the bathroom", [] { GameState.FlightStage = 5; }, "Form25",
         {use("Hand", "Form25", "Image5"), use("Talk", "Form25", "Image4")}, {"Command2"}},
        {"the talk behind the couch", [] {}, "Form28", {wait(1100)}, {"Command2"}},
        {"the final question, to Corvantis", [] { GameState.Overheard = 1; }, "Form27",
         {use("Talk", "Form27", "Image3")}, {}},
        {"the final question, to the German", [] { GameState.Overheard = 1; }, "Form27",
         {use("Talk", "Form27", "Image4")}, {}},
    };
    return all;
}

void TextFit::playEveryConversation(const char* name, Words words) {
    int pages = 0;
    for (const Talk& talk : talks()) {
        SCOPED_TRACE(talk.what);
        GameState = GameStateRecord{};
        GameState.NewLine = "\n";
        GameState.PlayerName = name;
        talk.state();
        fe->act([&] {
            app.start(talk.scene);
            app.show("Con");
            return std::string();
        });
        ASSERT_TRUE(app.isLoaded(talk.scene));
        for (const Step& step : talk.open) {
            std::string error;
            if (step.waitMs > 0) {
                fe->act([&] {
                    app.advanceTo(host.clock + step.waitMs, [&](std::int64_t t) { host.clock = t; });
                    return std::string();
                });
                continue;
            }
            if (!step.verb.empty()) app.loaded("Con")->find("label")->Caption = step.verb;
            fe->act([&] { return error = app.click(step.window, step.control); });
            ASSERT_EQ(error, "") << step.window << "." << step.control;
        }
        for (std::size_t step = 0; step <= talk.then.size(); ++step) {
            if (step > 0) {
                std::string error;
                fe->act([&] { return error = app.click("Conv", talk.then[step - 1]); });
                ASSERT_EQ(error, "") << "pressing " << talk.then[step - 1];
            }
            qtfront::WindowView* view = fe->view("Conv");
            ASSERT_NE(view, nullptr) << "the Conversation Box is not shown";
            nameControls(*view, *app.loaded("Conv"));
            EXPECT_NE(app.loaded("Conv")->find("Label1")->Caption, "") << "page " << step + 1 << " is empty";
            std::vector<std::string> faults = textFaults(*view, words);
            EXPECT_TRUE(faults.empty()) << "page " << step + 1 << ":\n" << joined(faults);
            ++pages;
            QDir().mkpath(QUORVALE_SCREENSHOT_DIR);
            const QString shot = words == Words::Whole ? "/Conv-%1.png" : "/Conv-long-name-%1.png";
            view->grab().save(QString(QUORVALE_SCREENSHOT_DIR) + shot.arg(pages, 2, 10, QChar('0')));
        }
        // Leave the game for the next conversation.
        for (ui::Window* w : app.zOrder()) app.unload(w->name());
        fe->sync();
    }
    EXPECT_EQ(pages, 26);
}

TEST_F(TextFit, EveryConversationPageFits) { playEveryConversation(kTenLetterName, Words::Whole); }

TEST_F(TextFit, EveryConversationPageFitsWithAHundredLetterName) { playEveryConversation(kLongName, Words::MayBreak); }

// What the player types into the terminal is drawn at the terminal's own
// size: a long address breaks inside, after the last letter that fits.
TEST_F(TextFit, ALongAddressKeepsTheTerminalsSize) {
    std::unique_ptr<ui::Window> w = app.design("Form15");
    const std::string address = "http://intranet.consulate.example.gov/secure/agents/login/mission194/index.html";
    w->find("Label2")->Caption = "Connecting to " + address + "....Connection failed.  Please try again.";
    std::unique_ptr<qtfront::WindowView> view = fe->viewOf(*w);
    nameControls(*view, *w);
    EXPECT_TRUE(textFaults(*view, Words::MayBreak).empty()) << joined(textFaults(*view, Words::MayBreak));
    auto* label = dynamic_cast<GameLabel*>(view->widgetFor("Label2"));
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->shrunk());
    EXPECT_EQ(label->font(), qtfront::GameFonts::fontFor(w->find("Label2")->font, w->font));
    const QString laid = label->laidOut().text;
    EXPECT_GT(laid.count(QLatin1Char('\n')), 1) << str(laid);
    EXPECT_EQ(QString(laid).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
              label->text().remove(QLatin1Char(' ')));
}

}  // namespace
