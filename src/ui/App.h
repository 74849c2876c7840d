#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Host.h"
#include "ui/Window.h"

namespace ui {

// Thrown when the program ends inside a handler; caught where the handler was
// started, so no further step of it runs.
struct ProgramEnded {};

// The window layer: the registry of the game's windows, their loading, showing
// and unloading, handler dispatch, modal boxes and the timer scheduler. There is
// one App for one run of the game; the game reaches it through app().
class App {
public:
    explicit App(Host& host);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    using Factory = std::function<std::unique_ptr<Window>()>;
    void registerWindow(const std::string& name, Factory factory);
    bool isRegistered(const std::string& name) const { return factories_.count(name) != 0; }
    std::vector<std::string> registeredNames() const;
    // A new window object in its design state, not loaded (no Load run): for
    // tools that look at a window's design.
    std::unique_ptr<Window> design(const std::string& name) const;

    // --- Used by the game's handlers -------------------------------------------

    // Touch: the loaded window, loading it hidden first (its Load runs) if needed.
    Window& touch(const std::string& name);
    template <class W>
    W& get() {
        return static_cast<W&>(touch(W::kName));
    }
    // Load if needed, make visible, bring to front.
    void show(const std::string& name);
    void hide(const std::string& name);
    // Unloads at once; the object itself lives until the running handler returns.
    // Unloading a window that is not loaded (or has no class yet) does nothing.
    void unload(const std::string& name);
    bool isLoaded(const std::string& name) const;

    void box(const std::string& title, const std::string& text, BoxIcon icon);
    SoundResult playSound(const std::string& path, bool wait);
    void stopSound();
    double random();
    void seedRandom();
    // Ends the program at once: nothing after this call runs.
    [[noreturn]] void endProgram();
    std::int64_t now() { return host_.now(); }

    // --- Used by the front ends (each call is one player action) ----------------

    // Shows the first window.
    void start(const std::string& first);
    // An empty string when done; otherwise why the action was not possible.
    std::string click(const std::string& window, const std::string& control);
    std::string clickWindow(const std::string& window);
    std::string type(const std::string& window, const std::string& control, const std::string& text);
    std::string key(const std::string& window, const std::string& key);
    std::string close(const std::string& window);
    // The player brings a window to the front.
    void raise(const std::string& window);
    // Runs every timer tick due by now, in order of due time.
    void runDueTimers();
    // The due time of the next tick, if any timer is running.
    std::optional<std::int64_t> nextDue() const;
    // Lets the virtual clock move: runs due ticks up to and including target.
    // setClock is called with each tick's due time before it runs.
    void advanceTo(std::int64_t target, const std::function<void(std::int64_t)>& setClock);

    // --- Read by front ends and tests ---------------------------------------------

    Window* loaded(const std::string& name) const;
    // Loaded windows back to front.
    std::vector<Window*> zOrder() const;
    Window* front() const;
    // Counts every raise: a show, a click, the player's raise. A front end
    // brings a window forward on the screen whenever this moves, also when the
    // window was in front already.
    std::uint64_t raises() const { return raises_; }
    bool ended() const { return ended_; }
    // The menu that Alt with its access key opened, until the player's next
    // action; nullptr if none is open.
    Control* openMenu() const;
    bool busy() const { return depth_ > 0; }
    Host& host() { return host_; }

    // Called after each player action and before each box, so a front end can
    // bring its widgets up to date.
    std::function<void()> onChanged;
    // When set, typing that would give a text box a text it does not accept is
    // refused: the text box keeps its text.
    std::function<bool(const std::string&)> acceptsTypedText;

private:
    friend class Timer;
    friend class Dispatch;
    void timerStarted(Timer* t);
    void restartCountdownsOfThisAction();
    std::uint64_t nextTimerSequence() { return ++timerSequence_; }
    void enter();
    void leave();
    // Runs one player action or tick as a handler to completion.
    void dispatch(const std::function<void()>& action);
    void clickControl(Control& c);
    void checkIdleEnd();
    Window* windowForAction(const std::string& name, std::string* error);
    Timer* nextDueTimer(std::int64_t limit) const;

    Host& host_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::unique_ptr<Window>> loaded_;
    std::vector<std::unique_ptr<Window>> graveyard_;  // unloaded inside a handler
    std::vector<Window*> zOrder_;                      // loaded windows, back to front
    std::vector<std::pair<Window*, Timer*>> startedInAction_;
    int depth_ = 0;
    bool ended_ = false;
    std::uint64_t serial_ = 0;
    std::uint64_t timerSequence_ = 0;
    std::uint64_t raises_ = 0;
    std::pair<std::string, std::string> openMenu_;  // window and menu
};

// The running game's window layer.
App& app();

}  // namespace ui
