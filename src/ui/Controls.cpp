/*
 * Gives controls their shared behaviour and timers their countdown. A control adds itself to its
 * window when constructed; visibility and usability are then found by climbing the container
 * pointers, and option groups by scanning the window's list. A timer computes its due time from
 * app().now() and reports its start to App, which can restart the countdown after a box.
 */
#include "ui/Controls.h"

#include <cctype>

#include "ui/App.h"
#include "ui/Window.h"

namespace ui {

Control::Control(Window* owner, Kind kind, std::string name, std::string caption, Rect rect, Control* container)
    : Caption(std::move(caption)),
      Left(rect.left),
      Top(rect.top),
      Width(rect.width),
      Height(rect.height),
      owner_(owner),
      kind_(kind),
      name_(std::move(name)),
      container_(container) {
    owner_->add(this);
}

bool Control::shownInWindow() const {
    for (const Control* c = this; c; c = c->container_) {
        if (!c->Visible) return false;
    }
    return true;
}

bool Control::usable() const {
    for (const Control* c = this; c; c = c->container_) {
        if (!c->Visible || !c->Enabled) return false;
    }
    return true;
}

char Control::accessKey() const {
    // Stopping one short of the end ignores a trailing "&" and copes with an empty caption. "A &&
    // &B" skips the pair and gives 'b'.
    for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != '&') continue;
        if (Caption[i + 1] == '&') {
            ++i;  // "&&" is a literal ampersand
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(Caption[i + 1])));
    }
    return 0;
}

bool Control::isWindowed() const {
    switch (kind_) {
        case Kind::Button:
        case Kind::TextBox:
        case Kind::Frame:
        case Kind::PictureBox:
        case Kind::Option:
            return true;
        default:
            return false;
    }
}

void OptionButton::setValue(bool v) {
    value_ = v;
    if (!v) return;
    for (Control* c : window().controls()) {
        // Options without a container share a null one, so those placed directly on the window
        // form a group too.
        if (c != this && c->kind() == Kind::Option && c->container() == container()) {
            static_cast<OptionButton*>(c)->value_ = false;
        }
    }
}

Timer::Timer(Window* owner, std::string name, int interval, bool enabled)
    : Control(owner, Kind::Timer, std::move(name), "", {}),
      interval_(interval),
      enabled_(enabled),
      sequence_(app().nextTimerSequence()) {
    Visible = false;
    if (enabled_) {
        restartCountdown();
        app().timerStarted(this);
    }
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    restartCountdown();
    if (enabled_) app().timerStarted(this);
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;  // switching on a running timer changes nothing
    enabled_ = on;
    if (on) {
        restartCountdown();
        app().timerStarted(this);
    }
}

// An interval of zero makes the due time now, but armed() keeps such a timer from firing.
void Timer::restartCountdown() { due_ = app().now() + interval_; }

}  // namespace ui
