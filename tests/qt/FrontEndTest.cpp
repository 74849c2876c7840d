// The real Qt windows, on the offscreen platform: a new game from the title
// screen to the Control window, with a screenshot of each window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FrontEndFixture.h"
#include "TestApplication.h"
#include "frame/GameState.h"
#include "frame/Form30.h"
#include "frame/Windows.h"
#include "scenes/Scenes.h"
#include "qt/Fonts.h"
#include "qt/FrontEnd.h"
#include "qt/Widgets.h"

namespace {

struct ShownBox {
    std::string title;
    bool titleScreenStillShown;
};

void screenshot(qtfront::FrontEnd& fe, const std::string& window) {
    QDir().mkpath(QUORVALE_SCREENSHOT_DIR);
    QWidget* w = fe.windowWidget(window);
    ASSERT_NE(w, nullptr) << window;
    EXPECT_TRUE(w->grab().save(QString(QUORVALE_SCREENSHOT_DIR) + "/" + QString::fromStdString(window) + ".png"));
}

template <class T>
T* control(qtfront::FrontEnd& fe, const std::string& window, const std::string& name) {
    auto* w = qobject_cast<T*>(fe.controlWidget(window, name));
    EXPECT_NE(w, nullptr) << window << "." << name;
    return w;
}

TEST(QtFrontEnd, NewGameToTheControlWindow) {
    TestApplication<> qapp;

    qtfront::QtHost host;
    std::vector<ShownBox> boxes;
    ui::App app(host);
    registerGameWindows(app);
    qtfront::FrontEnd fe(app, host);
    host.boxHook = [&](const std::string& title, const std::string&, ui::BoxIcon) {
        boxes.push_back({title, fe.windowWidget("Form31") != nullptr});
    };
    fe.act([&] {
        startGame(app);
        return std::string();
    });

    QWidget* title = fe.windowWidget("Form31");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->windowTitle(), "Quorvale");
    // The 640 x 480 desktop the game was laid out for lies in the middle of the screen.
    EXPECT_EQ(title->pos(), qtfront::gameArea().topLeft() + QPoint(1035 / 15, 1095 / 15));
    screenshot(fe, "Form31");

    control<QPushButton>(fe, "Form31", "Command1")->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "How to Play");
    EXPECT_FALSE(boxes[0].titleScreenStillShown);  // the windows were brought up to date first

    // Sound is off: Sound Options comes first; Enter in its box takes the
    // directory, and Close leads on to the name prompt.
    QWidget* options = fe.windowWidget("MusOp");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->windowTitle(), "Sound Options");
    auto* soundOff = control<QRadioButton>(fe, "MusOp", "Option2");
    ASSERT_NE(soundOff, nullptr);
    EXPECT_TRUE(soundOff->isChecked());
    QLineEdit* dir = control<QLineEdit>(fe, "MusOp", "Text1");
    ASSERT_NE(dir, nullptr);
    QTest::keyClicks(dir, "/usr/share/quorvale/");
    QTest::keyClick(dir, Qt::Key_Return);
    EXPECT_EQ(control<QLabel>(fe, "MusOp", "Label4")->text(), "/usr/share/quorvale/");
    EXPECT_EQ(dir->text(), "");
    screenshot(fe, "MusOp");
    control<QPushButton>(fe, "MusOp", "Command2")->click();
    EXPECT_EQ(fe.windowWidget("MusOp"), nullptr);

    QLineEdit* name = control<QLineEdit>(fe, "Form32", "Text1");
    ASSERT_NE(name, nullptr);
    screenshot(fe, "Form32");
    QTest::keyClicks(name, "Ann & Bob");
    EXPECT_EQ(app.loaded("Form32")->find("Text1")->Text, "Ann & Bob");
    QTest::keyClick(name, Qt::Key_Return);  // the default button
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[3].title, "Story");

    QWidget* con = fe.windowWidget("Con");
    ASSERT_NE(con, nullptr);
    EXPECT_TRUE(con->isVisible());
    EXPECT_EQ(fe.windowWidget("Form32"), nullptr);
    auto* north = control<QPushButton>(fe, "Con", "ComNorth");
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->text(), "North");
    EXPECT_TRUE(north->isEnabled());  // the first scene leads north
    EXPECT_FALSE(control<QPushButton>(fe, "Con", "ComWest")->isEnabled());
    EXPECT_EQ(north->geometry(), QRect(56, 0, 73, 17));
    auto* look = control<QPushButton>(fe, "Con", "Command1");
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->isEnabled());
    EXPECT_TRUE(control<QWidget>(fe, "Con", "North")->isVisible());
    EXPECT_FALSE(control<QWidget>(fe, "Con", "South")->isVisible());
    ASSERT_NE(fe.windowWidget("Form1"), nullptr);
    screenshot(fe, "Form1");
    // The client area has the window's size; the title bar and the menu bar lie above it.
    QMenuBar* menus = con->findChild<QMenuBar*>();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(con->height(), qtfront::TitleBar::kHeight + menus->height() + 1440 / 15);
    EXPECT_EQ(con->width(), 8160 / 15);

    // A verb pressed on the real button shows in the verb label, "&" and all.
    look->click();
    auto* label = control<QLabel>(fe, "Con", "label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Look");
    app.loaded("Con")->find("label")->Caption = "Tom & Jerry";
    fe.sync();
    EXPECT_EQ(label->text(), "Tom & Jerry");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    screenshot(fe, "Con");

    // Out to the taxi: the story box, then the driver asks where to go. With
    // the briefcase still held there is no address to type.
    GameState.MissionStage = 1;
    control<QPushButton>(fe, "Con", "ComSouth")->click();
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes.back().title, "What's Happening");
    EXPECT_FALSE(app.ended());
    EXPECT_NE(fe.windowWidget("Con"), nullptr);
    EXPECT_EQ(fe.windowWidget("Form1"), nullptr);
    QWidget* dialog = fe.windowWidget("Form14");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(control<QPushButton>(fe, "Form14", "Command1")->isVisible());
    EXPECT_FALSE(control<QLineEdit>(fe, "Form14", "Text1")->isVisible());
    screenshot(fe, "Form14");
}


// --- The screen follows the layer ----------------------------------------------------

std::vector<std::string> shownBy;

class Back : public ui::Window {
public:
    static constexpr const char* kName = "Back";
    Back() : ui::Window(kName, "", {0, 0, 3000, 2000}) {
        Command1.onClick = [] {
            shownBy.push_back("Command1");
            ui::app().show("Front");
        };
    }
    ui::Button Command1{this, "Command1", "Show the other", {0, 0, 1500, 300}};
};

class Front : public ui::Window {
public:
    static constexpr const char* kName = "Front";
    Front() : ui::Window(kName, "Front", {1500, 1500, 3000, 2000}) {}
    ui::Label Label1{this, "Label1", "In front", {0, 0, 1500, 300}};
};

void settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(QtFrontEnd, TheScreenFollowsTheLayersOrder) {
    TestApplication<> qapp;
    qtfront::QtHost host;
    ui::App app(host);
    app.registerWindow(Back::kName, [] { return std::make_unique<Back>(); });
    app.registerWindow(Front::kName, [] { return std::make_unique<Front>(); });
    qtfront::FrontEnd fe(app, host);
    fe.act([&] {
        app.start(Back::kName);
        app.show(Front::kName);
        return std::string();
    });
    settle(50);
    auto frontName = [&] { return app.front()->name(); };
    ASSERT_EQ(frontName(), "Front");
    EXPECT_EQ(QApplication::activeWindow(), fe.windowWidget("Front"));

    // A press of the mouse on the window behind raises it before anything else.
    QWidget* back = fe.windowWidget("Back");
    QTest::mousePress(back->windowHandle(), Qt::LeftButton, {}, QPoint(50, 100));
    EXPECT_EQ(frontName(), "Back");
    QTest::mouseRelease(back->windowHandle(), Qt::LeftButton, {}, QPoint(50, 100));
    settle(50);
    EXPECT_EQ(QApplication::activeWindow(), back);

    // Its handler brings the other window forward again; the activation that
    // the click made arrives late and reorders nothing.
    auto* button = qobject_cast<QPushButton*>(fe.controlWidget("Back", "Command1"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(shownBy, std::vector<std::string>{"Command1"});
    EXPECT_EQ(frontName(), "Front");
    fe.windowActivated("Back");
    EXPECT_EQ(frontName(), "Front");
    settle(50);
    EXPECT_EQ(QApplication::activeWindow(), fe.windowWidget("Front"));

    // The screen has drifted (the window behind became active, as a window
    // manager may do); a show of the window already in front of the layer
    // still brings it forward on the screen.
    back->activateWindow();
    settle(50);
    ASSERT_EQ(QApplication::activeWindow(), back);
    EXPECT_EQ(frontName(), "Front");
    fe.act([&] {
        app.show(Front::kName);
        return std::string();
    });
    settle(50);
    EXPECT_EQ(QApplication::activeWindow(), fe.windowWidget("Front"));

    // Long after the game's last step, the player's own activation (a key of
    // the window manager) raises the window in the layer.
    settle(800);
    fe.windowActivated("Back");
    EXPECT_EQ(frontName(), "Back");
}

// A message box lies over the middle of the game's 640 x 480 area, with a
// title bar that offers only what works: its close button, which is OK.
TEST(QtFrontEnd, MessageBoxesLieOverTheGame) {
    TestApplication<> qapp;
    qtfront::QtHost host;
    QRect seen;
    QString text, title;
    bool closeButton = false;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<qtfront::MessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->frameGeometry();
        text = box->text();
        auto* bar = box->findChild<qtfront::TitleBar*>();
        ASSERT_NE(bar, nullptr);
        title = bar->caption();
        closeButton = bar->hasCloseButton();
        QTest::keyClick(box, Qt::Key_Return);
    });
    host.messageBox("Story", "    You, Maximilian, are a CIA agent stationed in Istanbul, Turkey.",
                    ui::BoxIcon::Information);
    EXPECT_EQ(title, "Story");
    EXPECT_EQ(text, "    You, Maximilian, are a CIA agent stationed in Istanbul, Turkey.");
    EXPECT_TRUE(closeButton);
    QPoint centre = qtfront::gameArea().center();
    EXPECT_LE((seen.center() - centre).manhattanLength(), 2) << seen.x() << "," << seen.y();
}

// The one message box serves every message, made ahead of the first: each
// message lies over the middle of the game at its own size.
TEST(QtFrontEnd, EachMessageLiesOverTheGameInTheOneBox) {
    TestApplication<> qapp;
    qtfront::QtHost host;
    qtfront::GameFonts::load();
    host.prepareBox();
    settle(50);
    struct Seen {
        QRect geometry;
        QString text;
        qtfront::MessageBox* box;
        bool iconShown;
    };
    std::vector<Seen> seen;
    auto answer = [&] {
        QTimer::singleShot(0, [&] {
            auto* box = dynamic_cast<qtfront::MessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QLabel* picture = nullptr;
            for (QLabel* l : box->findChildren<QLabel*>()) {
                if (!l->pixmap().isNull()) picture = l;
            }
            seen.push_back({box->frameGeometry(), box->text(), box, picture && picture->isVisible()});
            QTest::keyClick(box, Qt::Key_Return);
        });
    };
    const std::string longText(300, 'x');
    const std::pair<std::string, ui::BoxIcon> messages[] = {
        {"Short.", ui::BoxIcon::Information},
        {"A longer message that wraps onto a second line at the width the box keeps well inside the game: " + longText,
         ui::BoxIcon::None},
        {"Short again.", ui::BoxIcon::Critical}};
    for (const auto& [text, icon] : messages) {
        answer();
        host.messageBox("Story", text, icon);
    }
    ASSERT_EQ(seen.size(), 3u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].text.toStdString(), messages[i].first);
        EXPECT_EQ(seen[i].iconShown, messages[i].second != ui::BoxIcon::None);
        EXPECT_EQ(seen[i].box, seen[0].box);
        QPoint centre = qtfront::gameArea().center();
        EXPECT_LE((seen[i].geometry.center() - centre).manhattanLength(), 2)
            << seen[i].geometry.x() << "," << seen[i].geometry.y() << " " << seen[i].geometry.width() << "x"
            << seen[i].geometry.height();
    }
    EXPECT_GT(seen[1].geometry.height(), seen[0].geometry.height());
    // The same message in a fresh box has the same size as in the box used again.
    qtfront::MessageBox fresh("Story", QString::fromStdString(messages[1].first), qtfront::MessageBox::Icon::None);
    fresh.adjustSize();
    EXPECT_EQ(fresh.size(), seen[1].geometry.size());
}

// The game's windows on the front end, in a game afresh.
class GameWindows : public FrontEndFixture {
protected:
    GameWindows() {
        GameState = GameStateRecord{};
        registerGameWindows(app);
    }
};

// The items of the Inventory show the up-arrow pointer; every other control
// of every window keeps its ordinary one (a text box its text cursor).
TEST_F(GameWindows, OnlyTheInventorysItemsShowTheUpArrowPointer) {
    int items = 0;
    for (const std::string& name : app.registeredNames()) {
        std::unique_ptr<ui::Window> w = app.design(name);
        std::unique_ptr<qtfront::WindowView> view = fe.viewOf(*w);
        for (ui::Control* c : w->controls()) {
            QWidget* widget = view->widgetFor(c->name());
            if (!widget) continue;
            const bool item = name == "Inven" && c->kind() == ui::Kind::Label;
            const Qt::CursorShape ordinary = c->kind() == ui::Kind::TextBox ? Qt::IBeamCursor : Qt::ArrowCursor;
            EXPECT_EQ(widget->cursor().shape(), item ? Qt::UpArrowCursor : ordinary) << name << "." << c->name();
            items += item;
        }
        EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor) << name;
    }
    EXPECT_EQ(items, 11);
}

// Alt with a letter, as the window system delivers it: the menu of that
// letter opens though a button has it too, a button's key presses it, and a
// letter that is no access key types nothing into the text box that has the
// keyboard.
TEST_F(GameWindows, AltWithALetterPressesAnAccessKeyAndNeverTypes) {
    fe.act([&] {
        startGame(app);
        app.show("Con");
        return std::string();
    });
    ui::Control* label = app.loaded("Con")->find("label");
    QWindow* con = fe.view("Con")->windowHandle();
    ASSERT_NE(con, nullptr);

    QTest::keyClick(con, Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(label->Caption, "");
    ASSERT_NE(app.openMenu(), nullptr);
    EXPECT_EQ(app.openMenu()->name(), "MnuHelp");
    QMenuBar* bar = fe.view("Con")->menuBar();
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), "&Help");
    bar->setActiveAction(nullptr);

    QTest::keyClick(con, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(label->Caption, "Talk");
    EXPECT_EQ(app.openMenu(), nullptr);

    fe.act([&] {
        GameState.FileMode = 1;
        ShowFilePrompt();
        return std::string();
    });
    QLineEdit* path = control<QLineEdit>(fe, "Form30", "Text1");
    ASSERT_NE(path, nullptr);
    path->setFocus();
    QWindow* prompt = fe.view("Form30")->windowHandle();
    auto typeInto = [](QWindow* w, const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(w, *c);
    };
    typeInto(prompt, "sav");
    for (Qt::Key k : {Qt::Key_Z, Qt::Key_N, Qt::Key_1}) QTest::keyClick(prompt, k, Qt::AltModifier);
    QTest::keyClick(prompt, Qt::Key_Z, Qt::AltModifier | Qt::ShiftModifier);
    typeInto(prompt, "e.wqz");
    EXPECT_EQ(path->text(), "save.wqz");
    EXPECT_EQ(app.loaded("Form30")->find("Text1")->Text, "save.wqz");
    // Alt+C presses Cancel, which closes the prompt.
    QTest::keyClick(prompt, Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(app.isLoaded("Form30"));
}

// The game draws its windows' title bars: a title bar only where the window
// has a caption or a close box, and a close button only on a window with a
// close box; that button closes it as the layer's close does.
TEST_F(GameWindows, TitleBarsShowOnlyWhatWorks) {
    for (const std::string& name : app.registeredNames()) {
        std::unique_ptr<ui::Window> w = app.design(name);
        std::unique_ptr<qtfront::WindowView> view = fe.viewOf(*w);
        EXPECT_EQ(view->titleBar()->isVisibleTo(view.get()), w->hasTitleBar()) << name;
        EXPECT_EQ(view->titleBar()->hasCloseButton(), w->controlBox) << name;
        // Fixed in size, and no frame of a window manager around it.
        EXPECT_EQ(view->minimumSize(), view->maximumSize()) << name;
        EXPECT_TRUE(view->windowFlags() & Qt::FramelessWindowHint) << name;
    }

    fe.act([&] {
        startGame(app);
        return std::string();
    });
    control<QPushButton>(fe, "Form31", "Command5")->click();  // Set Sound Controls
    auto* options = fe.view("MusOp");
    ASSERT_NE(options, nullptr);
    qtfront::TitleBar* bar = options->titleBar();
    QPoint close = bar->closeButtonRect().center();
    QTest::mouseClick(bar, Qt::LeftButton, {}, close);
    EXPECT_FALSE(app.isLoaded("MusOp"));
    EXPECT_EQ(fe.view("MusOp"), nullptr);
}

}  // namespace
