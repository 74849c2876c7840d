// The game's own title bar, on the offscreen platform: there is no window
// manager to move the window there, so the bar moves it itself. A click, or a
// press that trembles within the drag distance, leaves the window where it is;
// a drag moves it with the pointer; the close button only closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <utility>
#include <vector>

#include "TestApplication.h"
#include "qt/Widgets.h"

namespace {

using qtfront::TitleBar;

// Sends the pointer's event at a point on the screen, as the bar gets it.
void send(TitleBar& bar, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(bar.mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(&bar, &e);
    QApplication::processEvents();
}

TEST(TitleBar, MovesTheWindowOnlyWhenDragged) {
    TestApplication<> qapp;
    const int near = QApplication::startDragDistance() - 1;

    struct Gesture {
        const char* what;
        bool onCloseButton;          // pressed there, else in the middle of the bar
        std::vector<QPoint> moves;   // where the pointer goes, from the point pressed
        QPoint moved;                // how far the window goes
    };
    const Gesture gestures[] = {
        {"a click", false, {}, {0, 0}},
        {"a tremble within the drag distance", false, {{near, 0}, {0, -near}, {-near / 2, near / 2}}, {0, 0}},
        {"a drag", false, {{3, 0}, {near + 1, 0}, {40, 25}, {-30, 60}}, {-30, 60}},
        {"a drag in one jump", false, {{40, -25}}, {40, -25}},
        {"a drag there and back", false, {{40, 25}, {0, 0}}, {0, 0}},
        {"a press on the close button, dragged off it", true, {{-60, 0}, {-80, 30}}, {0, 0}},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.what);
        QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
        int closed = 0;
        TitleBar bar(&window, QPixmap(), true, [&] { ++closed; });
        window.setGeometry(200, 150, 300, 100);
        bar.setGeometry(0, 0, 300, TitleBar::kHeight);
        window.show();
        QApplication::processEvents();
        const QPoint start = window.pos();

        const QPoint local = g.onCloseButton ? bar.closeButtonRect().center() : QPoint(150, TitleBar::kHeight / 2);
        const QPoint pressed = bar.mapToGlobal(local);
        send(bar, QEvent::MouseButtonPress, pressed, Qt::LeftButton, Qt::LeftButton);
        for (QPoint by : g.moves) send(bar, QEvent::MouseMove, pressed + by, Qt::NoButton, Qt::LeftButton);
        const QPoint last = g.moves.empty() ? pressed : pressed + g.moves.back();
        send(bar, QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);

        auto movedBy = [&] {
            const QPoint by = window.pos() - start;
            return std::pair(by.x(), by.y());
        };
        EXPECT_EQ(movedBy(), std::pair(g.moved.x(), g.moved.y()));
        EXPECT_EQ(closed, 0);
        // The pointer moving on with no button held leaves the window be.
        send(bar, QEvent::MouseMove, last + QPoint(50, 50), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(movedBy(), std::pair(g.moved.x(), g.moved.y()));
    }
}

}  // namespace
