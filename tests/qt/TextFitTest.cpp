// Every text of the game on the real windows, in the real fonts, on the
// offscreen platform: no caption or label is cut off, and no text lies hidden
// under another text or control. The design texts of every registered window
// are checked (new windows are covered as they are registered), and every page
// of the Conversation Box in the built rooms, with a ten-letter player name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <iostream>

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

std::string str(const QString& s) { return s.toStdString(); }

std::string nameOf(const QWidget* w) { return w->objectName().isEmpty() ? "?" : str(w->objectName()); }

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
std::vector<std::string> textFaults(const qtfront::WindowView& view) {
    std::vector<std::string> faults;
    const std::string window = view.name();
    std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        const QRect inside = parent->rect();
        const auto children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (int i = 0; i < children.size(); ++i) {
            QWidget* w = children[i];
            const std::string who = window + "." + nameOf(w);
            if (auto* l = dynamic_cast<GameLabel*>(w)) {
                if (!l->fits()) faults.push_back(who + ": the text \"" + str(l->text()) + "\" is cut off");
                if (l->shrunk()) std::cout << "note: " << who << " drawn smaller to fit\n";
            } else if (auto* b = dynamic_cast<CaptionButton*>(w)) {
                if (!b->fits()) faults.push_back(who + ": the caption \"" + str(b->text()) + "\" is cut off");
                if (b->shrunk()) std::cout << "note: " << who << " drawn smaller to fit\n";
            } else if (auto* o = dynamic_cast<CaptionOption*>(w)) {
                if (!o->fits()) faults.push_back(who + ": the caption \"" + str(o->text()) + "\" is cut off");
                if (o->shrunk()) std::cout << "note: " << who << " drawn smaller to fit\n";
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

class TextFit : public ::testing::Test {
protected:
    TextFit() : qapp(argc, argv), app(host) {
        GameState = GameStateRecord{};
        registerGameWindows(app);
        fe = std::make_unique<qtfront::FrontEnd>(app, host);
        host.boxHook = [](const std::string&, const std::string&, ui::BoxIcon) {};
    }

    // The controls carry their names, for the messages.
    static void nameControls(qtfront::WindowView& view, ui::Window& w) {
        for (ui::Control* c : w.controls()) {
            if (QWidget* widget = view.widgetFor(c->name())) widget->setObjectName(QString::fromStdString(c->name()));
        }
    }

    int argc = 1;
    char arg0[16] = "quorvale-tests";
    char* argv[2] = {arg0, nullptr};
    QApplication qapp;
    qtfront::QtHost host;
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

// One conversation: the state it needs, the scene and the hotspot that opens
// it with a verb, then the box's buttons pressed in turn, each giving a page.
struct Talk {
    std::string what;
    std::function<void()> state;
    std::string scene;
    std::string verb;
    std::string hotspot;
    std::vector<std::string> then;
};

const std::vector<Talk>& talks() {
    static const std::vector<Talk> all = {
        {"the porter", [] {}, "Form1", "Talk", "Image2", {}},
        {"the guard", [] {}, "Form2", "Talk", "Picture2", {}},
        {"the red phone", [] { GameState.MissionStage = 2; }, "Form3", "Hand", "Image4", {}},
        {"the substitute contact", [] { GameState.MissionStage = 3; }, "Form3", "Talk", "Image2", {}},
        {"the travel agent, by card to London", [] { GameState.PagesRead = 3; }, "Form4", "Talk", "Image3",
         {"Command3", "Command3"}},
        {"the travel agent, by card to Rome", [] { GameState.PagesRead = 3; }, "Form4", "Talk", "Image3",
         {"Command3", "Command4"}},
        {"the travel agent, cash", [] { GameState.PagesRead = 3; }, "Form4", "Talk", "Image3", {"Command4"}},
        {"the travel agent again",
         [] {
             GameState.PagesRead = 3;
             GameState.TicketStage = 1;
         },
         "Form4", "Talk", "Image3", {}},
        {"the passenger at gate 4", [] { GameState.CurRoom = -3; }, "Form8", "Talk", "Image3", {}},
        {"the contact at gate 4", [] { GameState.CurRoom = -3; }, "Form8", "Talk", "Image2", {}},
    };
    return all;
}

TEST_F(TextFit, EveryConversationPageOfTheBuiltRoomsFits) {
    int pages = 0;
    for (const Talk& talk : talks()) {
        SCOPED_TRACE(talk.what);
        GameState = GameStateRecord{};
        GameState.NewLine = "\n";
        GameState.PlayerName = kTenLetterName;
        talk.state();
        fe->act([&] {
            app.start(talk.scene);
            app.show("Con");
            return std::string();
        });
        ASSERT_TRUE(app.isLoaded(talk.scene));
        app.loaded("Con")->find("label")->Caption = talk.verb;
        std::string error;
        fe->act([&] { return error = app.click(talk.scene, talk.hotspot); });
        ASSERT_EQ(error, "");
        for (std::size_t step = 0; step <= talk.then.size(); ++step) {
            if (step > 0) {
                fe->act([&] { return error = app.click("Conv", talk.then[step - 1]); });
                ASSERT_EQ(error, "") << "pressing " << talk.then[step - 1];
            }
            qtfront::WindowView* view = fe->view("Conv");
            ASSERT_NE(view, nullptr) << "the Conversation Box is not shown";
            nameControls(*view, *app.loaded("Conv"));
            std::vector<std::string> faults = textFaults(*view);
            EXPECT_TRUE(faults.empty()) << "page " << step + 1 << ":\n" << joined(faults);
            ++pages;
            QDir().mkpath(QUORVALE_SCREENSHOT_DIR);
            view->grab().save(QString(QUORVALE_SCREENSHOT_DIR) + QString("/Conv-%1.png").arg(pages, 2, 10, QChar('0')));
        }
        // Leave the game for the next conversation.
        for (ui::Window* w : app.zOrder()) app.unload(w->name());
        fe->sync();
    }
    EXPECT_EQ(pages, 15);
}

}  // namespace
