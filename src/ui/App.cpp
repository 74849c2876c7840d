/*
 * Turns player input and due timer ticks into handler calls on windows built by registered
 * factories. The input methods check their target through windowForAction and run its handler
 * through dispatch, which counts nesting in depth_; ticks go through dispatch too. An unloaded
 * window moves from loaded_ to graveyard_ and is destroyed only when depth_ is zero, so pointers a
 * running handler holds stay valid. Once ended_ is set, dispatch starts nothing more. An App must
 * exist before a timer is constructed, since the timer takes its sequence number from app().
 */
#include "ui/App.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace ui {

namespace {
App* g_app = nullptr;
}

App& app() {
    if (!g_app) throw std::logic_error("the window layer is not running");
    return *g_app;
}

App::App(Host& host) : host_(host) { g_app = this; }

App::~App() {
    // Windows go first: their timers and controls may still ask for the app.
    loaded_.clear();
    graveyard_.clear();
    // A later App takes over g_app in its constructor, so an older one must not clear it.
    if (g_app == this) g_app = nullptr;
}

void App::registerWindow(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }

std::vector<std::string> App::registeredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, f] : factories_) names.push_back(name);
    return names;
}

std::unique_ptr<Window> App::design(const std::string& name) const {
    auto f = factories_.find(name);
    if (f == factories_.end()) return nullptr;
    return f->second();
}

// --- Loading, showing, unloading ------------------------------------------------

Window& App::touch(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return *it->second;
    auto f = factories_.find(name);
    if (f == factories_.end()) throw std::logic_error("no window named " + name);

    // Loading counts as a handler, so a Load that unloads its own window keeps
    // the object alive until the outermost handler returns.
    ++depth_;
    struct Leave {
        App* app;
        ~Leave() {
            if (--app->depth_ == 0) app->graveyard_.clear();
        }
    } leave{this};

    // The factory runs with depth_ already raised, so timers that start enabled in the window's
    // constructor are entered in startedInAction_.
    std::unique_ptr<Window> w = f->second();
    w->serial_ = ++serial_;
    w->loaded_ = true;
    Window* raw = w.get();
    // Stored before Load runs: a Load that touches its own window finds this object instead of
    // building a second one without end.
    loaded_[name] = std::move(w);
    // A new window enters at the back, still hidden; show() then moves it to the front through
    // raise().
    zOrder_.insert(zOrder_.begin(), raw);
    raw->Load();
    return *raw;
}

void App::show(const std::string& name) {
    Window& w = touch(name);
    if (!w.loaded_) return;  // its Load unloaded it again
    w.visible_ = true;
    raise(name);
}

void App::hide(const std::string& name) {
    if (Window* w = loaded(name)) w->visible_ = false;
}

void App::unload(const std::string& name) {
    auto it = loaded_.find(name);
    if (it == loaded_.end()) return;
    Window* w = it->second.get();
    // Callers that still hold the window, such as show() and runDueTimers(), read this flag after
    // a handler to learn that it was unloaded.
    w->loaded_ = false;
    w->visible_ = false;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), w), zOrder_.end());
    // These entries are raw pointers and would dangle once the graveyard is emptied.
    std::erase_if(startedInAction_, [w](const auto& p) { return p.first == w; });
    graveyard_.push_back(std::move(it->second));
    loaded_.erase(it);
    if (depth_ == 0) graveyard_.clear();
}

bool App::isLoaded(const std::string& name) const { return loaded_.count(name) != 0; }

Window* App::loaded(const std::string& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.get();
}

std::vector<Window*> App::zOrder() const { return zOrder_; }

Window* App::front() const {
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        if ((*it)->visible_) return *it;
    }
    return nullptr;
}

void App::raise(const std::string& name) {
    Window* w = loaded(name);
    if (!w) return;
    // The end of the vector is the front: raising A in [A, B, C] gives [B, C, A].
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), w), zOrder_.end());
    zOrder_.push_back(w);
    ++raises_;
}

// --- Services for handlers --------------------------------------------------------

void App::timerStarted(Timer* t) {
    // Only starts inside a handler are kept, as the list is emptied when the outermost dispatch
    // finishes. The window is stored along with the timer so that unload() can filter by it.
    if (depth_ > 0) startedInAction_.emplace_back(&t->window(), t);
}

void App::box(const std::string& title, const std::string& text, BoxIcon icon) {
    if (onChanged) onChanged();
    host_.messageBox(title.empty() ? "Quorvale" : title, text, icon);
    restartCountdownsOfThisAction();
}

// A countdown started earlier in this action counts from the closing of a box
// or the end of a waited sound, not from its start.
void App::restartCountdownsOfThisAction() {
    for (auto& [w, t] : startedInAction_) {
        // A timer may have been switched off again since it was listed, hence the armed() check.
        // Example: a 1000 ms timer started at 5000, with a box closed at 9000, becomes due at
        // 10000 instead of 6000.
        if (w->loaded_ && t->armed()) t->restartCountdown();
    }
}

SoundResult App::playSound(const std::string& path, bool wait) {
    SoundResult r = host_.playSound(path, wait);
    if (wait) restartCountdownsOfThisAction();
    return r;
}

void App::stopSound() { host_.stopSound(); }
double App::random() { return host_.random(); }
void App::seedRandom() { host_.seedRandom(); }

void App::endProgram() {
    // The host is told once, but the exception is thrown on every call, so control never returns
    // to the caller.
    if (!ended_) {
        ended_ = true;
        host_.endProgram();
    }
    throw ProgramEnded{};
}

// --- Player actions -------------------------------------------------------------

void App::dispatch(const std::function<void()>& action) {
    if (ended_) return;
    ++depth_;
    // Cleanup sits in a destructor so that depth_ also drops when another exception passes
    // through. Only the outermost level goes on: it destroys unloaded windows, checks whether the
    // program is over, and calls onChanged last, so the front end sees the settled state.
    struct Finish {
        App* app;
        ~Finish() {
            if (--app->depth_ > 0) return;
            app->graveyard_.clear();
            app->startedInAction_.clear();
            app->checkIdleEnd();
            if (app->onChanged) app->onChanged();
        }
    } finish{this};
    try {
        action();
    } catch (const ProgramEnded&) {
    }
}

void App::checkIdleEnd() {
    if (ended_) return;
    // Hidden windows do not count, so a running timer in one does not keep the program going. With
    // no windows loaded the result is false as well.
    bool anyVisible = std::any_of(zOrder_.begin(), zOrder_.end(), [](Window* w) { return w->visible_; });
    if (!anyVisible) {
        // No window left, or none that could ever be clicked again.
        ended_ = true;
        host_.endProgram();
    }
}

void App::start(const std::string& first) {
    dispatch([&] { show(first); });
}

Window* App::windowForAction(const std::string& name, std::string* error) {
    // Any action of the player's closes a menu that an access key opened.
    openMenu_ = {};
    if (ended_) {
        *error = "the program has ended";
        return nullptr;
    }
    // A handler waiting in box() keeps depth_ above zero, so an action arriving meanwhile is
    // refused rather than nested.
    if (depth_ > 0) {
        *error = "a handler is still running";
        return nullptr;
    }
    Window* w = loaded(name);
    if (!w) {
        *error = name + " is not loaded";
        return nullptr;
    }
    if (!w->visible_) {
        *error = name + " is not visible";
        return nullptr;
    }
    return w;
}

void App::clickControl(Control& c) {
    // The selection changes before onClick runs, so the handler reads the new value.
    if (c.kind() == Kind::Option) static_cast<OptionButton&>(c).setValue(true);
    if (c.onClick) c.onClick();
}

std::string App::click(const std::string& window, const std::string& control) {
    std::string error;
    Window* w = windowForAction(window, &error);
    if (!w) return error;
    Control* c = w->find(control);
    if (!c) return window + " has no control " + control;
    if (!c->shownInWindow()) return window + "." + control + " is hidden";
    // Visibility has passed by now, so a failure here means the control or one of its containers
    // is disabled.
    if (!c->usable()) return window + "." + control + " is disabled";
    // Raised before the handler runs, so a window the handler shows ends up in front of this one.
    raise(window);
    dispatch([&] { clickControl(*c); });
    return "";
}

std::string App::clickWindow(const std::string& window) {
    std::string error;
    Window* w = windowForAction(window, &error);
    if (!w) return error;
    raise(window);
    dispatch([&] {
        if (w->onClick) w->onClick();
    });
    return "";
}

std::string App::type(const std::string& window, const std::string& control, const std::string& text) {
    std::string error;
    Window* w = windowForAction(window, &error);
    if (!w) return error;
    Control* c = w->find(control);
    if (!c || c->kind() != Kind::TextBox) return window + "." + control + " is not a text box";
    if (!c->shownInWindow() || !c->Enabled) return window + "." + control + " cannot be typed in";
    // A refused text still counts as a completed action, but nothing is dispatched and onChanged
    // is not called.
    if (acceptsTypedText && !acceptsTypedText(text)) return "";
    dispatch([&] { c->Text = text; });
    return "";
}

std::string App::key(const std::string& window, const std::string& key) {
    std::string error;
    Window* w = windowForAction(window, &error);
    if (!w) return error;

    Control* target = nullptr;
    if (key == "Enter") {
        Button* b = w->defaultButton();
        if (b && b->usable()) target = b;
    } else if (key == "Escape") {
        // No window of the game has a cancel button.
    } else if (key.size() == 5 && key.rfind("Alt+", 0) == 0) {
        // Alt with a letter only ever presses an access key: it types nothing.
        target = w->accessKeyTarget(key[4]);
        // In "Alt+G" the letter is at index 4. A menu returns without dispatch, so no handler
        // runs; openMenu() reports it.
        if (target && target->kind() == Kind::Menu) {
            // The menu opens; nothing in it is chosen yet.
            openMenu_ = {window, target->name()};
            return "";
        }
    } else if (key == "Ctrl+O" || key == "Ctrl+S" || key == "Ctrl+X" || key == "F1") {
        for (Control* c : w->controls()) {
            if (c->kind() == Kind::MenuItem && static_cast<MenuItem*>(c)->shortcut == key) {
                // The first item with this shortcut decides: if it is not usable, the search still
                // stops and the key does nothing.
                if (c->usable()) target = c;
                break;
            }
        }
    } else {
        return "unknown key " + key;
    }
    if (target) dispatch([&] { clickControl(*target); });
    return "";
}

Control* App::openMenu() const {
    // The menu is kept by name, not by pointer, so unloading its window gives nullptr here.
    Window* w = loaded(openMenu_.first);
    return w ? w->find(openMenu_.second) : nullptr;
}

std::string App::close(const std::string& window) {
    std::string error;
    Window* w = windowForAction(window, &error);
    if (!w) return error;
    if (!w->controlBox) return window + " has no close box";
    dispatch([&] {
        // With an onClose handler the window stays loaded unless the handler unloads it.
        if (w->onClose) {
            w->onClose();
        } else {
            unload(window);
        }
    });
    return "";
}

// --- Timers -----------------------------------------------------------------------

Timer* App::nextDueTimer(std::int64_t limit) const {
    Timer* best = nullptr;
    for (const auto& [name, w] : loaded_) {
        for (Timer* t : w->timers()) {
            if (!t->armed() || t->due() > limit) continue;
            // Equal due times go by sequence number, which follows construction order: of two
            // timers due at 2000 with sequences 3 and 7, the first runs first.
            if (!best || t->due() < best->due() || (t->due() == best->due() && t->sequence() < best->sequence())) {
                best = t;
            }
        }
    }
    return best;
}

std::optional<std::int64_t> App::nextDue() const {
    std::optional<std::int64_t> best;
    for (const auto& [name, w] : loaded_) {
        for (Timer* t : w->timers()) {
            if (t->armed() && (!best || t->due() < *best)) best = t->due();
        }
    }
    return best;
}

void App::runDueTimers() {
    while (!ended_ && depth_ == 0) {
        // Searched afresh each round, because the last handler may have unloaded windows, changed
        // timers or let time pass.
        Timer* t = nextDueTimer(now());
        if (!t) return;
        // A late timer ticks once and does not catch up: with interval 100, due at 500 and run at
        // 950, it is next due at 1050.
        dispatch([&] {
            Window* w = &t->window();
            if (t->onTimer) t->onTimer();
            // Its own handler queued no tick for it: the countdown starts now.
            if (w->loaded_ && t->armed()) t->restartCountdown();
        });
    }
}

void App::advanceTo(std::int64_t target, const std::function<void(std::int64_t)>& setClock) {
    while (!ended_ && depth_ == 0) {
        Timer* t = nextDueTimer(target);
        if (!t) break;
        // setClock must really move now() to the given time, otherwise runDueTimers() finds
        // nothing due and this loop does not end. From 1000 to target 1600, a 250 ms timer due at
        // 1250 ticks there and at 1500.
        if (t->due() > now()) setClock(t->due());
        runDueTimers();
    }
    // Covers the rest of the way after the last tick, 1500 to 1600 in that example, and also
    // applies when the program has ended.
    if (target > now()) setClock(target);
}

}  // namespace ui
