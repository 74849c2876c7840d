// The real Qt windows, on the offscreen platform: a new game from the title
// screen to the Control window, with a screenshot of each window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "frame/GameState.h"
#include "frame/Windows.h"
#include "scenes/Scenes.h"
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
    int argc = 1;
    char arg0[] = "quorvale-qt-tests";
    char* argv[] = {arg0, nullptr};
    QApplication qapp(argc, argv);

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

    // Out to the taxi, which this build does not have: a box, and the game goes on.
    GameState.MissionStage = 1;
    control<QPushButton>(fe, "Con", "ComSouth")->click();
    ASSERT_GE(boxes.size(), 6u);
    EXPECT_EQ(boxes[boxes.size() - 2].title, "What's Happening");
    EXPECT_EQ(boxes.back().title, "Quorvale");
    EXPECT_FALSE(app.ended());
    EXPECT_NE(fe.windowWidget("Con"), nullptr);
}

}  // namespace
