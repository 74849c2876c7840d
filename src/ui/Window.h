#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Controls.h"

namespace ui {

class App;

enum class Border { Sizable, FixedSingle };

// A top-level window of the game. Each window of the game is a class derived
// from this one, whose members are its controls in their design state and whose
// Load handler is the virtual Load below.
class Window {
public:
    Window(std::string name, std::string caption, Rect rect);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }

    std::string Caption;
    int Left, Top, Width, Height;

    // Design-time look, read by the front end.
    Border border = Border::Sizable;
    bool controlBox = false;  // the title bar's close box: the player may close it
    bool hasIcon = false;
    Picture picture;  // the window's own background picture
    Rgb backColor;
    Font font;        // the font its controls use unless they name their own

    std::function<void()> onClick;  // a click on the window itself
    std::function<void()> onClose;  // the close box; unloads the window when empty

    virtual void Load() {}

    // State kept by the layer.
    bool isLoaded() const { return loaded_; }
    bool isVisible() const { return visible_; }
    std::uint64_t serial() const { return serial_; }  // one number per load

    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const std::string& controlName) const;
    std::vector<Timer*> timers() const;
    Button* defaultButton() const;
    // What Alt with a letter acts on: a menu of the menu bar with that access
    // key, whose key wins over any other control's, else the first button or
    // option button with that key that can be pressed; nullptr if none.
    Control* accessKeyTarget(char letter) const;

    // No title bar: an empty caption and no close box.
    bool hasTitleBar() const { return !Caption.empty() || controlBox; }

private:
    friend class App;
    friend class Control;
    void add(Control* c) { controls_.push_back(c); }

    std::string name_;
    std::vector<Control*> controls_;
    bool loaded_ = false;
    bool visible_ = false;
    std::uint64_t serial_ = 0;
};

}  // namespace ui
