/*
 * Holds a window's list of controls and answers App's lookups on it. The controls enter in
 * construction order and lookups walk the list in that order, so the first match wins when names
 * or keys repeat.
 */
#include "ui/Window.h"

#include <cctype>

namespace ui {

Window::Window(std::string name, std::string caption, Rect rect)
    : Caption(std::move(caption)),
      Left(rect.left),
      Top(rect.top),
      Width(rect.width),
      Height(rect.height),
      name_(std::move(name)) {}

Window::~Window() = default;

Control* Window::find(const std::string& controlName) const {
    for (Control* c : controls_) {
        if (c->name() == controlName) return c;
    }
    return nullptr;
}

std::vector<Timer*> Window::timers() const {
    std::vector<Timer*> out;
    for (Control* c : controls_) {
        if (c->kind() == Kind::Timer) out.push_back(static_cast<Timer*>(c));
    }
    return out;
}

Button* Window::defaultButton() const {
    for (Control* c : controls_) {
        // The button may be disabled or hidden; App::key checks usable() before pressing it.
        if (c->kind() == Kind::Button && static_cast<Button*>(c)->isDefault) return static_cast<Button*>(c);
    }
    return nullptr;
}

Control* Window::accessKeyTarget(char letter) const {
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (Control* c : controls_) {
        if (c->kind() == Kind::Menu && c->accessKey() == letter && c->usable()) return c;
    }
    // Reached only when no usable menu has the key. Unusable controls are passed over, so a later
    // one with the same key can answer.
    for (Control* c : controls_) {
        if ((c->kind() == Kind::Button || c->kind() == Kind::Option) && c->accessKey() == letter && c->usable()) {
            return c;
        }
    }
    return nullptr;
}

}  // namespace ui
