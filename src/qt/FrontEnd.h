#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "sound/Player.h"
#include "ui/App.h"

namespace qtfront {

class WindowView;

// The real world for the window layer: message boxes, clock, random numbers,
// sound and program end.
class QtHost : public ui::Host {
public:
    QtHost();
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

private:
    QElapsedTimer clock_;
    std::mt19937_64 rng_;
    std::uint32_t seedings_ = 0;
    bool ended_ = false;
    sound::Player player_;
};

// Draws every loaded, visible window of the layer as a top-level widget and
// feeds the player's clicks, typing and keys back into the layer.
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

    // Pictures rendered once at their own size; a missing one shows as a
    // placeholder with its name.
    QPixmap picture(const ui::Picture& p);

private:
    void scheduleTick();

    ui::App& app_;
    QtHost& host_;
    std::map<std::string, QPointer<WindowView>> views_;
    QTimer tick_;
    QHash<QString, QPixmap> pictures_;
    std::vector<std::string> appliedOrder_;
};

}  // namespace qtfront
