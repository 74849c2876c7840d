// Paint clock: times an X program from its start, or from a click or a key, to
// the moment a window of it is painted, through the DAMAGE and XTEST
// extensions. Run on a display of its own (the benchmark starts Xvfb for it).
//
//   quorvale-paintclock start -- PROGRAM [ARGS...]
//       Starts PROGRAM, waits for the first paint of its window named
//       "Quorvale", kills it and prints "start MS KIB" (KIB: its peak memory).
//   quorvale-paintclock play SCENARIO PASSES -- PROGRAM [ARGS...]
//       Starts the game PROGRAM and plays the clicks, typing, keys, boxes and
//       waits of a scenario file in it, PASSES times (File > New between the
//       passes). A headless game plays along to tell where each control lies
//       and what each action shows. Prints one line per timed action, from the
//       click or key to the paint: "move-first MS" (into a room not seen yet),
//       "move-warm MS", "box MS" (a message box), "window MS" (any other window
//       that opens); and "peak PASS KIB" after each pass.
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "frame/Windows.h"
#include "headless/HeadlessHost.h"
#include "headless/Scenario.h"
#include "scenes/Scenes.h"
#include "ui/App.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Fail : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// --- The program under test -----------------------------------------------------------

class Child {
public:
    explicit Child(char** argv) {
        pid_ = fork();
        if (pid_ < 0) throw Fail("cannot fork");
        if (pid_ == 0) {
            // It goes when the clock goes, stopped by a timeout or otherwise.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Its messages would mix with the figures; a failed start is told.
            const int err = fcntl(2, F_DUPFD_CLOEXEC, 3);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execvp(argv[0], argv);
            dprintf(err, "cannot start %s: %s\n", argv[0], std::strerror(errno));
            _exit(127);
        }
    }
    ~Child() { kill(); }

    // Stops it at once; its peak memory in KiB.
    long kill() {
        if (pid_ <= 0) return peakKiB_;
        ::kill(pid_, SIGKILL);
        int status = 0;
        rusage usage{};
        if (wait4(pid_, &status, 0, &usage) == pid_) peakKiB_ = usage.ru_maxrss;
        pid_ = 0;
        return peakKiB_;
    }

    // Peak memory so far, from /proc.
    long peakKiB() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        }
        throw Fail("the game is gone");
    }

private:
    pid_t pid_ = 0;
    long peakKiB_ = 0;
};

// --- The display ------------------------------------------------------------------------

// Every top-level window on the display, when it was last mapped, and the
// damage (paint) done to it.
class Display {
public:
    Display() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_)) throw Fail("cannot open the display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(c_, &xcb_test_id);
        if (!damage || !damage->present || !test || !test->present) throw Fail("no DAMAGE or XTEST extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        netWmName_ = atom("_NET_WM_NAME");
        loadKeyboard();
        xcb_flush(c_);
    }
    ~Display() { xcb_disconnect(c_); }

    struct Paint {
        xcb_window_t window;
        Clock::time_point at;
        std::optional<Clock::time_point> mapped;  // set on the first paint since the window was mapped
    };

    // The next paint before the deadline, keeping track of windows meanwhile.
    std::optional<Paint> nextPaint(Clock::time_point deadline) {
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                std::optional<Paint> paint = handle(e);
                free(e);
                if (paint) return paint;
            }
            if (xcb_connection_has_error(c_)) throw Fail("lost the display");
            const double left = msBetween(Clock::now(), deadline);
            if (left <= 0) return std::nullopt;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left) + 1);
        }
    }

    // Waits for a paint of a window that meets want; its time.
    template <typename Want>
    Clock::time_point waitPaint(Want want, milliseconds timeout, const std::string& what) {
        const Clock::time_point deadline = Clock::now() + timeout;
        while (std::optional<Paint> p = nextPaint(deadline)) {
            if (want(*p)) return p->at;
        }
        throw Fail("no paint of " + what + " within " + std::to_string(timeout.count()) + " ms");
    }

    // Returns once nothing has been painted for a while.
    void settle(milliseconds quiet = milliseconds(200), milliseconds timeout = milliseconds(15000)) {
        const Clock::time_point end = Clock::now() + timeout;
        while (nextPaint(std::min(end, Clock::now() + quiet))) {
            if (Clock::now() >= end) throw Fail("the screen does not come to rest");
        }
    }

    // Where the game's 640 x 480 area lies: in the middle of the screen, as
    // the game places it.
    std::pair<int, int> gameOrigin() const {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        return {std::max(0, (screen->width_in_pixels - 640) / 2), std::max(0, (screen->height_in_pixels - 480) / 2)};
    }

    std::string name(xcb_window_t w) {
        for (xcb_atom_t property : {netWmName_, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            auto* r = xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
            if (!r) continue;
            std::string s(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
            free(r);
            if (!s.empty()) return s;
        }
        return {};
    }

    // The mapped top-level window whose top left corner and width are these.
    std::optional<std::pair<xcb_window_t, int>> windowAt(int x, int y, int width) {
        for (const auto& [w, info] : windows_) {
            if (!info.mapped) continue;
            auto* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
            if (!g) continue;
            const bool match = g->x == x && g->y == y && g->width == width;
            const int height = g->height;
            free(g);
            if (match) return std::make_pair(w, height);
        }
        return std::nullopt;
    }

    // The top-level window seen at (x, y).
    xcb_window_t windowSeenAt(int x, int y) {
        auto* r = xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, root_, root_, static_cast<int16_t>(x), static_cast<int16_t>(y)), nullptr);
        xcb_window_t w = r ? r->child : XCB_NONE;
        free(r);
        return w;
    }

    // Presses and releases the first mouse button at (x, y); the time of the release.
    Clock::time_point click(int x, int y) {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<int16_t>(x),
                            static_cast<int16_t>(y), 0);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        std::this_thread::sleep_for(milliseconds(20));
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        return Clock::now();
    }

    void raise(xcb_window_t w) {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c_, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        focus(w);
    }

    void focus(xcb_window_t w) {
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }

    // Types the key of an X keysym (Latin-1 letters are their own keysyms);
    // the time of the release of the last key.
    Clock::time_point key(uint32_t keysym) {
        auto it = keycodes_.find(keysym);
        if (it == keycodes_.end()) throw Fail("no key for keysym " + std::to_string(keysym));
        const auto [code, shifted] = it->second;
        if (shifted) xcb_test_fake_input(c_, XCB_KEY_PRESS, shift_, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        if (shifted) xcb_test_fake_input(c_, XCB_KEY_RELEASE, shift_, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        return Clock::now();
    }

    static constexpr uint32_t kReturn = 0xff0d;

private:
    struct Window {
        bool mapped = false, painted = false;
        Clock::time_point mappedAt;
    };

    std::optional<Paint> handle(xcb_generic_event_t* e) {
        const uint8_t type = e->response_type & 0x7f;
        if (type == damageEvent_) {
            auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            Window& w = windows_[d->drawable];
            Paint p{d->drawable, Clock::now(), {}};
            if (w.mapped && !w.painted) p.mapped = w.mappedAt;
            w.painted = true;
            return p;
        }
        switch (type) {
            case XCB_CREATE_NOTIFY: {
                // Watched from its creation, well before its first paint.
                auto* ev = reinterpret_cast<xcb_create_notify_event_t*>(e);
                xcb_damage_create(c_, xcb_generate_id(c_), ev->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(c_);
                windows_[ev->window];
                break;
            }
            case XCB_MAP_NOTIFY: {
                auto* ev = reinterpret_cast<xcb_map_notify_event_t*>(e);
                windows_[ev->window] = {true, false, Clock::now()};
                break;
            }
            case XCB_UNMAP_NOTIFY:
                windows_[reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window].mapped = false;
                break;
            case XCB_DESTROY_NOTIFY:
                windows_.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window);
                break;
            default:
                break;  // errors about windows gone meanwhile, and the like
        }
        return std::nullopt;
    }

    xcb_atom_t atom(const char* name) {
        auto* r =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        xcb_atom_t a = r ? r->atom : XCB_NONE;
        free(r);
        return a;
    }

    void loadKeyboard() {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* r = xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
        if (!r) throw Fail("no keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
        for (int k = count - 1; k >= 0; --k) {
            const auto code = static_cast<xcb_keycode_t>(setup->min_keycode + k);
            for (int level = std::min<int>(r->keysyms_per_keycode, 2) - 1; level >= 0; --level) {
                xcb_keysym_t s = syms[k * r->keysyms_per_keycode + level];
                if (s) keycodes_[s] = {code, level == 1};
            }
        }
        free(r);
        auto shift = keycodes_.find(0xffe1);  // Shift_L
        if (shift == keycodes_.end()) throw Fail("no shift key");
        shift_ = shift->second.first;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    xcb_atom_t netWmName_ = XCB_NONE;
    std::map<xcb_window_t, Window> windows_;
    std::map<uint32_t, std::pair<xcb_keycode_t, bool>> keycodes_;
    xcb_keycode_t shift_ = 0;
};

// --- Start-up -----------------------------------------------------------------------------

int timeStart(char** program) {
    Display display;
    const Clock::time_point start = Clock::now();
    Child child(program);
    const Clock::time_point painted =
        display.waitPaint([&](const Display::Paint& p) { return display.name(p.window) == "Quorvale"; },
                          milliseconds(20000), "a window named Quorvale");
    const long kib = child.kill();
    std::printf("start %.2f %ld\n", msBetween(start, painted), kib);
    return 0;
}

// --- Play ----------------------------------------------------------------------------------

int px(int twips) { return twips / ui::kTwipsPerPixel; }

// The game, and a headless twin of it that is told the same actions.
class Play {
public:
    Play(char** program) : twin_(host_), child_(program) {
        registerGameWindows(twin_);
        startGame(twin_);
        display_.waitPaint([&](const Display::Paint& p) { return display_.name(p.window) == "Quorvale"; },
                           milliseconds(20000), "the title screen");
        display_.settle();
    }

    void pass(const std::vector<std::vector<std::string>>& steps) {
        for (const auto& s : steps) step(s);
    }

    // File > New, as a player does it: the menu, then the letter of New.
    void newGame() {
        ui::Window& con = loaded("Con");
        const int x = left(con) + 12, y = top(con) + menuHeight(con) / 2;
        if (display_.windowSeenAt(x, y) != xWindow(con)) {
            display_.raise(xWindow(con));
            display_.settle();
        }
        twin_.raise("Con");
        display_.click(x, y);
        display_.settle();
        act([&] { return twin_.click("Con", "MnuNew"); }, display_.key('n'), "Con.MnuNew");
    }

    long peakKiB() const { return child_.peakKiB(); }

private:
    void step(const std::vector<std::string>& a) {
        const std::string& op = a.at(0);
        if (op == "click") {
            auto dot = a.at(1).find('.');
            if (dot == std::string::npos) throw Fail("a click on a whole window is not played");
            const std::string w = a[1].substr(0, dot), c = a[1].substr(dot + 1);
            const auto [x, y] = where(w, c);
            // The click brings the window to the front, in the game as in the twin.
            twin_.raise(w);
            act([&] { return twin_.click(w, c); }, display_.click(x, y), a[1]);
        } else if (op == "type") {
            auto dot = a.at(1).find('.');
            const std::string w = a[1].substr(0, dot), c = a[1].substr(dot + 1);
            if (a.at(2).empty()) throw Fail("typing nothing is not played");
            const auto [x, y] = where(w, c);
            twin_.raise(w);
            display_.click(x, y);
            display_.focus(xWindow(loaded(w)));
            for (std::size_t i = 0; i + 1 < a.at(2).size(); ++i) display_.key(static_cast<unsigned char>(a[2][i]));
            // The last letter types the whole text in the twin.
            const Clock::time_point at = display_.key(static_cast<unsigned char>(a[2].back()));
            act([&] { return twin_.type(w, c, a[2]); }, at, a[1]);
        } else if (op == "key") {
            if (a.at(2) != "Enter") throw Fail("only Enter is played");
            display_.focus(xWindow(loaded(a[1])));
            act([&] { return twin_.key(a[1], "Enter"); }, display_.key(Display::kReturn), a[1] + " Enter");
        } else if (op == "box") {
            dismissBox();
        } else if (op == "wait") {
            const int ms = std::stoi(a.at(1));
            std::this_thread::sleep_for(milliseconds(ms));
            twin_.advanceTo(host_.clock + ms, [this](std::int64_t t) { host_.clock = t; });
            display_.settle();
        } else if (op == "close" || op == "set" || op == "random") {
            throw Fail("the step " + op + " is not played");
        }
        // expect: the twin answers those in the scenario runner.
    }

    // The twin acts as the game has been told to at the time given; the
    // result tells what to wait for and how to count the time.
    template <typename Action>
    void act(Action action, Clock::time_point at, const std::string& what) {
        const std::set<std::pair<std::string, std::uint64_t>> before = shown();
        const std::string error = action();
        if (!error.empty()) throw Fail(what + ": " + error);
        std::vector<std::string> opened;
        for (const auto& [name, serial] : shown()) {
            if (!before.count({name, serial})) opened.push_back(name);
        }
        opensWindow_ = !opened.empty();
        const bool move =
            what == "Con.ComNorth" || what == "Con.ComSouth" || what == "Con.ComEast" || what == "Con.ComWest";
        const bool firstVisit = opensWindow_ && !visited_.count(opened.back());
        visited_.insert(opened.begin(), opened.end());
        if (!host_.boxes.empty()) {
            // The action goes on once its boxes are closed.
            boxShown_ = waitBox(host_.boxes.front().title, at);
            report("box", at, boxShown_->second);
            return;
        }
        if (opensWindow_) {
            const Clock::time_point painted = waitOpened(at, what);
            report(!move ? "window" : firstVisit ? "move-first" : "move-warm", at, painted);
        }
        display_.settle();
    }

    // Return on the box shown; then the next box of the same action, or the
    // windows it opens.
    void dismissBox() {
        if (!boxShown_ || host_.boxes.empty()) throw Fail("a box step without a box");
        display_.focus(boxShown_->first);
        const Clock::time_point at = display_.key(Display::kReturn);
        host_.boxes.pop_front();
        boxShown_.reset();
        if (!host_.boxes.empty()) {
            boxShown_ = waitBox(host_.boxes.front().title, at);
            return;
        }
        if (opensWindow_) waitOpened(at, "closing a box");
        display_.settle();
    }

    // The first paint of a window mapped since the action.
    Clock::time_point waitOpened(Clock::time_point at, const std::string& what) {
        return display_.waitPaint([&](const Display::Paint& p) { return p.mapped && *p.mapped >= at; },
                                  milliseconds(10000), "a window opened by " + what);
    }

    std::pair<xcb_window_t, Clock::time_point> waitBox(const std::string& title, Clock::time_point after) {
        xcb_window_t box = 0;
        const Clock::time_point painted = display_.waitPaint(
            [&](const Display::Paint& p) {
                if (!p.mapped || *p.mapped < after || display_.name(p.window) != title) return false;
                box = p.window;
                return true;
            },
            milliseconds(10000), "the box \"" + title + "\"");
        return {box, painted};
    }

    void report(const char* kind, Clock::time_point from, Clock::time_point to) {
        std::printf("%s %.2f\n", kind, msBetween(from, to));
        std::fflush(stdout);
    }

    std::set<std::pair<std::string, std::uint64_t>> shown() const {
        std::set<std::pair<std::string, std::uint64_t>> out;
        for (ui::Window* w : twin_.zOrder()) {
            if (w->isVisible()) out.insert({w->name(), w->serial()});
        }
        return out;
    }

    ui::Window& loaded(const std::string& name) {
        ui::Window* w = twin_.loaded(name);
        if (!w) throw Fail(name + " is not loaded");
        return *w;
    }

    // A window's top left corner on the screen.
    int left(const ui::Window& w) const { return origin_.first + px(w.Left); }
    int top(const ui::Window& w) const { return origin_.second + px(w.Top); }

    // The height of a window's title and menu bars: the X window is that much taller.
    int menuHeight(const ui::Window& w) {
        auto found = display_.windowAt(left(w), top(w), px(w.Width));
        if (!found) throw Fail("no window on the screen where " + w.name() + " lies");
        return found->second - px(w.Height);
    }

    xcb_window_t xWindow(const ui::Window& w) {
        auto found = display_.windowAt(left(w), top(w), px(w.Width));
        if (!found) throw Fail("no window on the screen where " + w.name() + " lies");
        return found->first;
    }

    // A control's rectangle in its window's client area, in pixels.
    struct Box {
        int x, y, w, h;
        bool contains(int px_, int py_) const { return px_ >= x && px_ < x + w && py_ >= y && py_ < y + h; }
    };
    static Box boxOf(const ui::Control& c) {
        Box b{px(c.Left), px(c.Top), px(c.Width), px(c.Height)};
        for (ui::Control* k = c.container(); k; k = k->container()) {
            b.x += px(k->Left);
            b.y += px(k->Top);
        }
        return b;
    }
    static bool inside(const ui::Control& c, const ui::Control& container) {
        for (ui::Control* k = c.container(); k; k = k->container()) {
            if (k == &container) return true;
        }
        return false;
    }

    // Whether another control of the window lies over the point in front of c,
    // as the front end stacks them.
    static bool coveredInWindow(const ui::Window& w, const ui::Control& c, int x, int y) {
        bool before = true;  // listed before c: in front among its kind
        for (ui::Control* o : w.controls()) {
            if (o == &c) {
                before = false;
                continue;
            }
            const ui::Kind k = o->kind();
            if (k == ui::Kind::Timer || k == ui::Kind::Menu || k == ui::Kind::MenuItem || !o->shownInWindow()) continue;
            if (inside(c, *o) || !boxOf(*o).contains(x, y)) continue;
            const bool front =
                inside(*o, c) || (o->isWindowed() && !c.isWindowed()) || (o->isWindowed() == c.isWindowed() && before);
            if (front) return true;
        }
        return false;
    }

    // The point of a control on the screen nearest its middle that neither
    // another window nor a control in front covers, as a player would click.
    std::pair<int, int> where(const std::string& window, const std::string& control) {
        ui::Window& w = loaded(window);
        ui::Control* c = w.find(control);
        if (!c) throw Fail(window + " has no control " + control);
        if (c->kind() == ui::Kind::Menu || c->kind() == ui::Kind::MenuItem) throw Fail("menus are not played");
        const xcb_window_t xw = xWindow(w);
        const int left = this->left(w), top = this->top(w) + menuHeight(w);
        const Box b = boxOf(*c);
        std::vector<std::pair<int, int>> points;
        for (int i = 1; i < 10; ++i) {
            for (int j = 1; j < 10; ++j) points.emplace_back(b.x + b.w * i / 10, b.y + b.h * j / 10);
        }
        const int mx = b.x + b.w / 2, my = b.y + b.h / 2;
        std::stable_sort(points.begin(), points.end(), [&](auto p, auto q) {
            return std::hypot(p.first - mx, p.second - my) < std::hypot(q.first - mx, q.second - my);
        });
        for (int attempt = 0; attempt < 2; ++attempt) {
            for (auto [x, y] : points) {
                if (coveredInWindow(w, *c, x, y)) continue;
                // A click that lands elsewhere would part the game from its twin.
                if (display_.windowSeenAt(left + x, top + y) == xw) return {left + x, top + y};
            }
            // Behind another window: brought to the front as by a click on
            // its title bar.
            display_.raise(xw);
            twin_.raise(window);
            display_.settle();
        }
        throw Fail(window + "." + control + " cannot be seen");
    }

    HeadlessHost host_;
    ui::App twin_;
    Display display_;
    std::pair<int, int> origin_ = display_.gameOrigin();
    Child child_;
    std::optional<std::pair<xcb_window_t, Clock::time_point>> boxShown_;
    bool opensWindow_ = false;
    std::set<std::string> visited_;
};

int play(const std::string& scenario, int passes, char** program) {
    std::ifstream in(scenario);
    if (!in) throw Fail("cannot read " + scenario);
    std::vector<std::vector<std::string>> steps;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        try {
            if (auto w = splitScenarioLine(line); !w.empty()) steps.push_back(w);
        } catch (const ScenarioSyntaxError& e) {
            throw Fail(scenario + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    Play game(program);
    for (int p = 1; p <= passes; ++p) {
        if (p > 1) game.newGame();
        game.pass(steps);
        std::printf("peak %d %ld\n", p, game.peakKiB());
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int dashes = 1;
    while (dashes < argc && std::string(argv[dashes]) != "--") ++dashes;
    if (argc < 2 || dashes + 1 >= argc) {
        std::fprintf(stderr,
                     "usage: %s start -- PROGRAM [ARGS...]\n       %s play SCENARIO PASSES -- PROGRAM [ARGS...]\n",
                     argv[0], argv[0]);
        return 2;
    }
    char** program = argv + dashes + 1;
    try {
        const std::string mode = argv[1];
        if (mode == "start" && dashes == 2) return timeStart(program);
        if (mode == "play" && dashes == 4) return play(argv[2], std::stoi(argv[3]), program);
        std::fprintf(stderr, "%s: unknown mode or arguments\n", argv[0]);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
}
