/*
 * Runs scenario texts against the real game on a headless host and reports the first thing that
 * goes wrong. Each line is split into words, has its placeholders filled in and goes to
 * Player::step, which acts on the app, moves the virtual clock, changes the global GameState or
 * checks what the host recorded. A check that does not hold throws Failure, which runScenarioText
 * turns into an outcome with the line number. Message boxes must be claimed by the script before
 * its next other step, and before its end.
 */
#include "headless/Scenario.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "frame/GameState.h"
#include "frame/Windows.h"
#include "headless/HeadlessHost.h"
#include "scenes/Scenes.h"
#include "ui/App.h"

namespace {

namespace fs = std::filesystem;

// Ends the scenario from any depth. It does not derive from std::exception, so runScenarioText can
// tell a failed step from an exception out of the game.
struct Failure {
    std::string message;
};

std::string quote(const std::string& s) { return quoteScenarioText(s); }

// A line's words with $TMP and $SOUNDS put in, also inside quotes.
std::vector<std::string> tokenize(const std::string& line, const std::string& tmp) {
    // A syntax error is rethrown as Failure, as otherwise it would be caught as a std::exception
    // and reported as the game failing.
    std::vector<std::string> args;
    try {
        args = splitScenarioLine(line);
    } catch (const ScenarioSyntaxError& e) {
        throw Failure{e.what()};
    }
    // Replacing after the split keeps a word whole even when the inserted path contains blanks or
    // a '#'.
    for (auto& a : args) {
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"$TMP", tmp},
                                       {"$SOUNDS", std::string(QUORVALE_SOUND_DIR) + "/"}}) {
            // The search goes on behind the inserted text, so a path that itself contains the
            // placeholder is not expanded again without end.
            for (std::size_t p = a.find(from); p != std::string::npos; p = a.find(from, p + to.size())) {
                a.replace(p, from.size(), to);
            }
        }
    }
    return args;
}

// The whole word must be a number: for "12x" from_chars succeeds with 12 but stops at the x, so
// the second test refuses it.
std::int64_t parseInt(const std::string& s, const char* what) {
    std::int64_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) throw Failure{std::string("bad ") + what + ": " + s};
    return v;
}

bool parseBool(const std::string& s) {
    if (s == "true") return true;
    if (s == "false") return false;
    throw Failure{"expected true or false, got " + s};
}

// One run of the game: the host, the app built on it, and the temporary directory if a line asked
// for one.
class Player {
public:
    // The watch is called between registration and start, so it is in place before the first
    // window is shown.
    explicit Player(ScenarioWatch* watch) : app_(host_), watch_(watch) {
        registerGameWindows(app_);
        if (watch_) watch_->started(app_, host_);
        startGame(app_);
    }
    // The body runs before the members are destroyed, so the watch still finds app and host alive.
    // This holds after a failed step too. The error_code form of remove_all keeps a failed
    // deletion from throwing here.
    ~Player() {
        if (watch_) watch_->finished();
        if (!tmp_.empty()) {
            std::error_code ec;
            fs::remove_all(tmp_, ec);
        }
    }

    const std::string& tmpDir() {
        // Made at first use and then kept, so all lines of a scenario share one directory. mkdtemp
        // writes the final name over the X's in place; tmp_ is set only after it succeeds, so the
        // destructor removes nothing else.
        if (tmp_.empty()) {
            std::string pattern = (fs::temp_directory_path() / "quorvale-scenario-XXXXXX").string();
            if (!mkdtemp(pattern.data())) throw Failure{"cannot make a temporary directory"};
            tmp_ = pattern;
        }
        return tmp_;
    }

    // Looks at the raw line, so a $TMP inside a comment creates the directory as well.
    std::string tmpDirIfNeeded(const std::string& line) {
        return line.find("$TMP") == std::string::npos ? std::string() : tmpDir();
    }

    // Carries out one line; the caller makes sure there is at least one word.
    void step(const std::vector<std::string>& a) {
        const std::string& op = a[0];
        // A box left over from an earlier step fails the next step unless that step is "box". Two
        // boxes shown by one click thus need two box steps in a row, in the order shown.
        if (op != "box") requireNoPendingBox();
        if (op == "click") {
            need(a, 2, 2);
            auto [w, c] = splitTarget(a[1]);
            // A target without a dot, such as "Con", clicks the window itself; "Con.label" clicks
            // the control.
            act(c.empty() ? app_.clickWindow(w) : app_.click(w, c));
        } else if (op == "type") {
            need(a, 3, 3);
            auto [w, c] = splitTarget(a[1]);
            act(app_.type(w, c, a[2]));
        } else if (op == "key") {
            need(a, 3, 3);
            act(app_.key(a[1], a[2]));
        } else if (op == "close") {
            need(a, 2, 2);
            act(app_.close(a[1]));
        } else if (op == "wait") {
            need(a, 2, 2);
            std::int64_t ms = parseInt(a[1], "time");
            if (ms < 0) throw Failure{"a wait cannot be negative"};
            // The time is relative to the present clock: at 500, "wait 200" advances to 700. The
            // callback lets the app set the host's clock on the way there, so code that asks for
            // the time sees the moment being played.
            app_.advanceTo(host_.clock + ms, [this](std::int64_t t) { host_.clock = t; });
        } else if (op == "box") {
            need(a, 2, 3);
            if (host_.boxes.empty()) throw Failure{"expected box " + quote(a[1]) + ", but no box was shown"};
            HeadlessHost::Box b = host_.boxes.front();
            host_.boxes.pop_front();
            // The text is compared only when a third word is given; otherwise the title is enough.
            if (b.title != a[1] || (a.size() == 3 && b.text != a[2])) {
                throw Failure{"expected box " + quote(a[1]) + (a.size() == 3 ? " " + quote(a[2]) : "") +
                              ", got box " + quote(b.title) + " " + quote(b.text)};
            }
        } else if (op == "expect") {
            expect(a);
        } else if (op == "set") {
            need(a, 3, 3);
            setField(a[1], a[2]);
        } else if (op == "random") {
            // Values join the end of the host's queue and are drawn in order; once it is empty the
            // host returns 0.
            if (a.size() < 2) throw Failure{"random needs values"};
            for (std::size_t i = 1; i < a.size(); ++i) {
                char* end = nullptr;
                double v = std::strtod(a[i].c_str(), &end);
                // Refuses a word with no number at its start, one with something behind the
                // number, and values outside the range; 1 itself is out.
                if (end == a[i].c_str() || *end || v < 0 || v >= 1) throw Failure{"random values lie in [0,1): " + a[i]};
                host_.randoms.push_back(v);
            }
        } else {
            throw Failure{"unknown step " + op};
        }
    }

    // Also called once after the last line, so that a box shown by the final step cannot go
    // unnoticed.
    void requireNoPendingBox() {
        if (!host_.boxes.empty()) {
            const auto& b = host_.boxes.front();
            throw Failure{"box " + quote(b.title) + " " + quote(b.text) + " was shown but not expected"};
        }
    }

private:
    static void need(const std::vector<std::string>& a, std::size_t min, std::size_t max) {
        if (a.size() < min || a.size() > max) throw Failure{"wrong number of arguments for " + a[0]};
    }

    // Splits at the first dot; without one the control part is empty, which callers take to mean
    // the window.
    static std::pair<std::string, std::string> splitTarget(const std::string& t) {
        auto dot = t.find('.');
        if (dot == std::string::npos) return {t, ""};
        return {t.substr(0, dot), t.substr(dot + 1)};
    }

    // The app's actions report trouble as a text, and an empty one means success.
    static void act(const std::string& error) {
        if (!error.empty()) throw Failure{error};
    }

    ui::Window& loadedWindow(const std::string& name) {
        ui::Window* w = app_.loaded(name);
        if (!w) throw Failure{name + " is not loaded"};
        return *w;
    }

    void expectEqual(const std::string& what, const std::string& expected, const std::string& actual) {
        if (expected != actual) throw Failure{"expected " + what + " " + quote(expected) + ", got " + quote(actual)};
    }

    // The fixed words are tried first; anything else is taken as a window or control, as in
    // "expect Con.label Caption Hello".
    void expect(const std::vector<std::string>& a) {
        if (a.size() < 2) throw Failure{"expect what?"};
        const std::string& what = a[1];
        if (what == "label") {
            need(a, 3, 3);
            ui::Window& con = loadedWindow("Con");
            expectEqual("label", a[2], con.find("label")->Caption);
        } else if (what == "state") {
            need(a, 4, 4);
            const GameStateField* f = findGameStateField(a[2]);
            if (!f) throw Failure{"no state field " + a[2]};
            // A field's member pointer is either a 16-bit number or a string. The wanted number
            // stays 64 bits wide, so 65537 is not cut down to match a 1.
            if (auto m = std::get_if<std::int16_t GameStateRecord::*>(&f->member)) {
                std::int64_t want = parseInt(a[3], "number");
                if (GameState.*(*m) != want) {
                    throw Failure{"expected state " + a[2] + " " + a[3] + ", got " + std::to_string(GameState.*(*m))};
                }
            } else {
                expectEqual("state " + a[2], a[3], GameState.*std::get<std::string GameStateRecord::*>(f->member));
            }
        } else if (what == "loaded" || what == "unloaded") {
            need(a, 3, 3);
            bool isLoaded = app_.isLoaded(a[2]);
            if (isLoaded != (what == "loaded")) throw Failure{"expected " + a[2] + " " + what};
        } else if (what == "front") {
            need(a, 3, 3);
            ui::Window* f = app_.front();
            // With no window in front the name reads "no window", which a scenario can also expect
            // by quoting it.
            std::string name = f ? f->name() : "no window";
            if (name != a[2]) throw Failure{"expected " + a[2] + " in front, got " + name};
        } else if (what == "ended") {
            need(a, 2, 2);
            if (!app_.ended()) throw Failure{"expected the program to have ended"};
        } else if (what == "sound") {
            need(a, 3, 4);
            if (host_.plays.empty()) throw Failure{"expected sound " + quote(a[2]) + ", but none was played"};
            HeadlessHost::Play play = host_.plays.front();
            // Each check uses up the oldest recorded sound, so sounds are checked in playing
            // order. Unlike boxes, unchecked ones do not fail the scenario.
            host_.plays.pop_front();
            const std::string& path = play.path;
            // Only the end of the path has to match, so "a.wav" accepts "/x/a.wav". The length is
            // tested first because the unsigned subtraction would wrap for a shorter path.
            if (path.size() < a[2].size() || path.compare(path.size() - a[2].size(), a[2].size(), a[2]) != 0) {
                throw Failure{"expected sound " + quote(a[2]) + ", got " + quote(path)};
            }
            // Optionally how it was played: the game waiting for its end, or going on at once.
            if (a.size() == 4) {
                if (a[3] != "waited" && a[3] != "unwaited") throw Failure{"a sound is waited or unwaited, not " + a[3]};
                if (play.wait != (a[3] == "waited")) {
                    throw Failure{"expected sound " + quote(a[2]) + " " + a[3] + ", got it " +
                                  (play.wait ? "waited" : "unwaited")};
                }
            }
        } else {
            need(a, 4, 4);
            expectProperty(what, a[2], a[3]);
        }
    }

    void expectProperty(const std::string& target, const std::string& prop, const std::string& value) {
        auto [wname, cname] = splitTarget(target);
        ui::Window& w = loadedWindow(wname);
        // No control part: the property belongs to the window, and just these few can be checked.
        if (cname.empty()) {
            if (prop == "Caption") {
                expectEqual(wname + " Caption", value, w.Caption);
            } else if (prop == "Visible") {
                if (w.isVisible() != parseBool(value)) throw Failure{"expected " + wname + " Visible " + value};
            } else if (prop == "Height" || prop == "Width") {
                int actual = prop == "Height" ? w.Height : w.Width;
                if (actual != parseInt(value, "number")) {
                    throw Failure{"expected " + wname + " " + prop + " " + value + ", got " + std::to_string(actual)};
                }
            } else {
                throw Failure{"a window's " + prop + " cannot be expected"};
            }
            return;
        }
        ui::Control* c = w.find(cname);
        if (!c) throw Failure{wname + " has no control " + cname};
        // These two helpers read the expected word according to the property's type, so a word of
        // the wrong type fails as such and not as a mismatch.
        auto number = [&](int actual) {
            if (actual != parseInt(value, "number")) {
                throw Failure{"expected " + target + " " + prop + " " + value + ", got " + std::to_string(actual)};
            }
        };
        auto flag = [&](bool actual) {
            if (actual != parseBool(value)) {
                throw Failure{"expected " + target + " " + prop + " " + value + ", got " + (actual ? "true" : "false")};
            }
        };
        // Null for other kinds of control, so "Interval" on one of them falls through to the "no
        // property" failure. A timer's Enabled is read through its own accessor.
        auto* timer = c->kind() == ui::Kind::Timer ? static_cast<ui::Timer*>(c) : nullptr;
        if (prop == "Caption") {
            expectEqual(target + " Caption", value, c->Caption);
        } else if (prop == "Text") {
            expectEqual(target + " Text", value, c->Text);
        } else if (prop == "Visible") {
            flag(c->Visible);
        } else if (prop == "Enabled") {
            flag(timer ? timer->enabled() : c->Enabled);
        } else if (prop == "Left") {
            number(c->Left);
        } else if (prop == "Top") {
            number(c->Top);
        } else if (prop == "Width") {
            number(c->Width);
        } else if (prop == "Height") {
            number(c->Height);
        } else if (prop == "Interval" && timer) {
            number(timer->interval());
        } else if (prop == "Value" && c->kind() == ui::Kind::Option) {
            flag(static_cast<ui::OptionButton*>(c)->value());
        } else if (prop == "Open" && c->kind() == ui::Kind::Menu) {
            // A menu counts as open when it is the very object the app names as its open menu.
            flag(app_.openMenu() == c);
        } else {
            throw Failure{target + " has no property " + prop};
        }
    }

    void setField(const std::string& name, const std::string& value) {
        const GameStateField* f = findGameStateField(name);
        if (!f) throw Failure{"no state field " + name};
        if (auto m = std::get_if<std::int16_t GameStateRecord::*>(&f->member)) {
            std::int64_t v = parseInt(value, "number");
            // Checked before the cast, which would turn 32768 into -32768.
            if (v < -32768 || v > 32767) throw Failure{"out of range: " + value};
            GameState.*(*m) = static_cast<std::int16_t>(v);
        } else {
            GameState.*std::get<std::string GameStateRecord::*>(f->member) = value;
        }
    }

    // The order matters: host_ is built before the app that receives it and destroyed after it.
    HeadlessHost host_;
    ui::App app_;
    ScenarioWatch* watch_;
    std::string tmp_;
};

}  // namespace

ScenarioOutcome runScenarioText(const std::string& text, ScenarioWatch* watch) {
    // Outside the try block, so the player outlives the handlers and is torn down only once the
    // outcome has been made.
    Player player(watch);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    try {
        while (std::getline(in, line)) {
            ++number;
            std::vector<std::string> args = tokenize(line, player.tmpDirIfNeeded(line));
            // Blank and comment lines give no words, but they have been counted, so reported
            // numbers match the text.
            if (args.empty()) continue;
            player.step(args);
        }
        // A failure here carries the number of the last line read.
        player.requireNoPendingBox();
    } catch (const Failure& f) {
        return {false, number, f.message};
    } catch (const std::exception& e) {
        return {false, number, std::string("the game failed: ") + e.what()};
    }
    return {};
}

ScenarioOutcome runScenarioFile(const std::string& path, ScenarioWatch* watch) {
    // Binary mode leaves line ends as they are; splitScenarioLine treats a carriage return as a
    // blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, 0, "cannot read the file"};
    std::ostringstream text;
    text << in.rdbuf();
    return runScenarioText(text.str(), watch);
}

std::vector<std::string> splitScenarioLine(const std::string& line) {
    std::vector<std::string> args;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Seen only where a word would begin, so a#b stays one word while "a #b" ends after a.
        if (c == '#') break;
        std::string arg;
        if (c == '"') {
            // A quoted word is added even when empty, so "" can stand for an empty argument.
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    if (i >= line.size()) throw ScenarioSyntaxError("a backslash ends the line");
                    char e = line[i++];
                    if (e == 'n') {
                        arg += '\n';
                    } else if (e == '"' || e == '\\') {
                        arg += e;
                    } else {
                        throw ScenarioSyntaxError(std::string("unknown escape \\") + e);
                    }
                } else {
                    arg += d;
                }
            }
            if (!closed) throw ScenarioSyntaxError("a quote is not closed");
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                throw ScenarioSyntaxError("text follows a closing quote");
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') arg += line[i++];
        }
        args.push_back(arg);
    }
    return args;
}

// The counterpart of splitScenarioLine, which reads the result back as one word with the same
// text. Line feeds must be escaped because scenarios are read line by line.
std::string quoteScenarioText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}
