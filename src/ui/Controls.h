#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui {

class Window;

// Positions and sizes are in twips, 15 to the pixel.
constexpr int kTwipsPerPixel = 15;

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Rgb {
    int r = -1, g = -1, b = -1;
    bool isSet() const { return r >= 0; }
};

// A font as the window asks for it; the front end picks the closest installed one.
struct Font {
    std::string name;
    double size = 0;  // points; 0 = the toolkit's default
    bool bold = false;
};

// A picture of the game's assets and its size in pixels.
struct Picture {
    std::string name;  // file name without ".svg" in the pictures directory
    int width = 0, height = 0;
    bool isSet() const { return !name.empty(); }
};

enum class Kind { Button, Label, Image, PictureBox, TextBox, Option, Frame, Timer, Menu, MenuItem };

// The mouse pointer shown over a control.
enum class Pointer { Default, UpArrow };

// A control of a window, with the properties the game reads and writes. Controls
// are members of their window's class and register themselves with it in
// declaration order, which is their order front to back.
class Control {
public:
    Control(Window* owner, Kind kind, std::string name, std::string caption, Rect rect,
            Control* container = nullptr);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Window& window() const { return *owner_; }
    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // The frame, picture box or menu this control lies in, if any.
    Control* container() const { return container_; }

    std::string Caption;
    std::string Text;
    bool Visible = true;
    bool Enabled = true;
    int Left, Top, Width, Height;

    // Design-time look, read by the front end.
    Font font;
    Rgb foreColor;
    Rgb backColor;
    Picture picture;
    Pointer pointer = Pointer::Default;

    std::function<void()> onClick;

    // Visible, and every container it lies in visible too.
    bool shownInWindow() const;
    // Shown and enabled, and every container it lies in too: the player can press it.
    bool usable() const;
    // The letter after a single "&" in the caption, lower-cased; 0 if none.
    char accessKey() const;
    // Buttons, text boxes, frames and picture boxes lie above labels and images.
    bool isWindowed() const;

private:
    Window* owner_;
    Kind kind_;
    std::string name_;
    Control* container_;
};

class Button : public Control {
public:
    Button(Window* owner, std::string name, std::string caption, Rect rect, Control* container = nullptr)
        : Control(owner, Kind::Button, std::move(name), std::move(caption), rect, container) {}
    bool isDefault = false;  // the Enter key presses it
};

class Label : public Control {
public:
    Label(Window* owner, std::string name, std::string caption, Rect rect, Control* container = nullptr)
        : Control(owner, Kind::Label, std::move(name), std::move(caption), rect, container) {}
    bool transparent = false;
};

class Image : public Control {
public:
    Image(Window* owner, std::string name, Rect rect, Picture pic, Control* container = nullptr)
        : Control(owner, Kind::Image, std::move(name), "", rect, container) {
        picture = std::move(pic);
    }
};

class PictureBox : public Control {
public:
    PictureBox(Window* owner, std::string name, Rect rect, Picture pic, Control* container = nullptr)
        : Control(owner, Kind::PictureBox, std::move(name), "", rect, container) {
        picture = std::move(pic);
    }
    bool border = false;
};

class TextBox : public Control {
public:
    TextBox(Window* owner, std::string name, Rect rect, Control* container = nullptr)
        : Control(owner, Kind::TextBox, std::move(name), "", rect, container) {}
};

class Frame : public Control {
public:
    Frame(Window* owner, std::string name, std::string caption, Rect rect)
        : Control(owner, Kind::Frame, std::move(name), std::move(caption), rect) {}
};

// Option buttons that lie in the same container form one group.
class OptionButton : public Control {
public:
    OptionButton(Window* owner, std::string name, std::string caption, Rect rect, Control* container = nullptr)
        : Control(owner, Kind::Option, std::move(name), std::move(caption), rect, container) {}
    bool value() const { return value_; }
    // Selecting one clears the others of its group; it runs no handler.
    void setValue(bool v);

private:
    bool value_ = false;
};

class Menu : public Control {
public:
    Menu(Window* owner, std::string name, std::string caption)
        : Control(owner, Kind::Menu, std::move(name), std::move(caption), {}) {}
};

class MenuItem : public Control {
public:
    MenuItem(Window* owner, std::string name, std::string caption, Menu* menu, std::string shortcut = "")
        : Control(owner, Kind::MenuItem, std::move(name), std::move(caption), {}, menu),
          shortcut(std::move(shortcut)) {}
    std::string shortcut;  // "Ctrl+O", "F1", or empty
};

// A window timer. Switching it on from off, or writing its interval, starts a
// fresh countdown; it fires every Interval ms while enabled and its window loaded.
class Timer : public Control {
public:
    Timer(Window* owner, std::string name, int interval, bool enabled);
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    void setInterval(int ms);
    void setEnabled(bool on);

    std::function<void()> onTimer;

    // Scheduler's view.
    bool armed() const { return enabled_ && interval_ > 0; }
    std::int64_t due() const { return due_; }
    std::uint64_t sequence() const { return sequence_; }
    void restartCountdown();

private:
    int interval_;
    bool enabled_;
    std::int64_t due_ = 0;
    std::uint64_t sequence_;
};

}  // namespace ui
