#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "qt/Pictures.h"
#include "sound/Player.h"
#include "ui/App.h"

class QMenu;
class QMenuBar;
class QAction;

namespace qtfront {

class FrontEnd;
class MessageBox;
class PictureWidget;
class TitleBar;

// The 640 x 480 desktop the game was laid out for, in the middle of the
// primary screen (at its top left on a screen that small). Every window keeps
// its Left and Top relative to it, and message boxes are centred over it.
QRect gameArea();

// The real world for the window layer: message boxes, clock, random numbers,
// sound and program end.
class QtHost : public ui::Host {
public:
    QtHost();
    ~QtHost() override;
    void messageBox(const std::string& title, const std::string& text, ui::BoxIcon icon) override;
    ui::SoundResult playSound(const std::string& path, bool wait) override;
    void stopSound() override;
    std::int64_t now() override { return clock_.elapsed(); }
    double random() override;
    void seedRandom() override;
    void endProgram() override;

    // Replaces the real box, for tests that must not block.
    std::function<void(const std::string&, const std::string&, ui::BoxIcon)> boxHook;
    bool ended() const { return ended_; }
    // Makes the message box ahead of the first message, its fonts, icons and
    // window included, while the player looks at the first window.
    void prepareBox();

private:
    QElapsedTimer clock_;
    std::mt19937_64 rng_;
    std::uint32_t seedings_ = 0;
    bool ended_ = false;
    sound::Player player_;
    std::unique_ptr<MessageBox> box_;  // serves every message
};

// One window of the game on the screen: its own title bar (only when the
// window has one), its menu bar, and its controls over its picture.
class WindowView : public QWidget {
public:
    WindowView(FrontEnd& fe, ui::Window& w);
    void syncFrom(ui::Window& w);
    const std::string& name() const { return name_; }
    std::uint64_t serial() const { return serial_; }
    QWidget* widgetFor(const std::string& control) const {
        auto it = widgets_.find(control);
        return it == widgets_.end() ? nullptr : it->second;
    }
    // The area the window's controls lie in (below the title and menu bars).
    QWidget* clientArea() const;
    TitleBar* titleBar() const { return title_; }
    QMenuBar* menuBar() const { return menuBar_; }
    // Opens a menu of the menu bar as the keyboard does.
    void openMenu(const std::string& menu);

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void build(ui::Window& w);
    void makeRoomForText(ui::Window& w);
    void refitTexts();

    FrontEnd& fe_;
    std::string name_;
    std::uint64_t serial_;
    TitleBar* title_ = nullptr;
    PictureWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::map<std::string, QWidget*> widgets_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    QPoint placed_{-1000000, -1000000};
};

// Draws every loaded, visible window of the layer as a top-level widget and
// feeds the player's clicks, typing and keys back into the layer. The
// stacking of the windows on the screen follows the layer's z-order.
class FrontEnd : public QObject {
public:
    FrontEnd(ui::App& app, QtHost& host);
    ~FrontEnd() override;

    // Brings every widget up to date with the layer.
    void sync();
    // Runs one player action, then ticks that fell due, then redraws.
    void act(const std::function<std::string()>& action);

    WindowView* view(const std::string& window) const;
    // The top-level widget of a shown window, and the widget of one of its controls.
    QWidget* windowWidget(const std::string& window) const;
    QWidget* controlWidget(const std::string& window, const std::string& control) const;
    ui::App& app() { return app_; }

    // A view of any window, for looking at its design: not tied to the layer.
    std::unique_ptr<WindowView> viewOf(ui::Window& w);

    // A picture at its own size, as rendered at build time; a missing one
    // shows as a placeholder with its name.
    Picture picture(const ui::Picture& p) { return pictures_.get(p); }
    // How many picture files the windows hold open now.
    int picturesHeld() const { return pictures_.held(); }

    // A window of the game became the active one on the screen.
    void windowActivated(const std::string& window);
    // A window of the game was painted.
    void windowPainted();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class WindowView;
    void scheduleTick();
    // Stacks the shown windows on the screen in the layer's order and makes
    // the front one the active window.
    void restack();
    void watchInput(WindowView* v);
    void accessKey(const std::string& window, char letter);

    ui::App& app_;
    QtHost& host_;
    std::map<std::string, QPointer<WindowView>> views_;
    // Views of unloaded windows, deleted by the event loop (or at the end).
    std::vector<QPointer<WindowView>> retired_;
    QTimer tick_;
    bool acting_ = false;  // within act(): the screen is brought up to date at its end
    bool painted_ = false;  // the first window has been painted
    Pictures pictures_;

    // Telling the player's own activations from those the game caused.
    QElapsedTimer clock_;
    std::int64_t settledAt_ = 0;                  // activations before this follow the game's own steps
    std::map<std::string, std::int64_t> asked_;   // windows the front end activated, until when
    std::vector<std::string> stackedOrder_;       // the shown windows as last stacked, back to front
    std::uint64_t stackedRaises_ = 0;
};

}  // namespace qtfront
