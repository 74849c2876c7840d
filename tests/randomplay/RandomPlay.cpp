// Random play: seeded random sequences of player actions, played headless
// through the same entry points as the scenario runner (a ui::App with the
// headless host and every window of the game), from the title screen and from
// each saved game of a corpus. The actions are found in the windows as they
// are: clicks on every visible, enabled control and window, typing into text
// boxes, the keys, the close boxes and waits. After every action it checks that
// no exception escaped the game, that a save wrote the record of the game as
// it is, and that a failed save left the directory as it was. A failing
// sequence is printed as a scenario file that quorvale-scenarios replays, the
// game's random draws included.
//
//   quorvale-randomplay [--seed N] [--first K] [--count N] [--actions N]
//                       [--corpus DIR] [--failures DIR] [--replay-every N] [--stats]
//   quorvale-randomplay --room-of FILE...
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/GameState.h"
#include "frame/SaveFile.h"
#include "frame/Windows.h"
#include "headless/HeadlessHost.h"
#include "headless/Scenario.h"
#include "headless/StateDifference.h"
#include "scenes/Scenes.h"
#include "ui/App.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVALE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUORVALE_ASAN 1
#endif
#ifdef QUORVALE_ASAN
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;

const std::string kSounds = std::string(QUORVALE_SOUND_DIR) + "/";

// The save and load prompt and the title screen's way into it: a saved game of
// the corpus is loaded through them, and the save checks watch the prompt.
constexpr const char* kPrompt = "Form30";
constexpr const char* kPromptPath = "Text1";
constexpr const char* kPromptOkay = "Command1";
constexpr const char* kTitle = "Form31";
constexpr const char* kTitleLoadGame = "Command2";

// Texts the game answers to: taxi addresses, the terminal's login and directory
// names, the final answer, the sound directory; and a few it must refuse.
const std::vector<std::string> kKnownAnswers = {
    "124 Kemear St.", "124 Kemear Street", "124 Kemear St", "124 kemear st.", " 124 Kemear St.",
    "10054 Crosscreek Road", "10054 Crosscreek Rd.", "372.518.963.604", " 372.518.963.604", "BKLangford",
    "bklangford", "Gravetulip", "Gizmo", "Corvantis", "corvantis", "Tamsin Oakes", "--->*<---", "vask", "Vask",
    "074", "74", " 74.0 ", "0074", "7.4e1", "75", "-74", "", "$SOUNDS", "$SOUNDS/", "$SOUNDS/sound1.wav",
    "/no/such/dir/", "Zoë \"Ace\" Çelik, £", "Jürgen Öztürk", "€ ‘quoted’ …", "日本"};

// Paths for the save and load prompt: files of this sequence's directory, paths
// that cannot be written or read, and (added per run) the corpus.
const std::vector<std::string> kPaths = {
    "$TMP/a.wqz", "$TMP/a.wqz", "$TMP/b.wqz", "$TMP/c d ü.wqz", "$TMP/missing/x.wqz", "$TMP", "$TMP/", "",
    "$TMP/a.wqz/x.wqz", "$TMP/" + std::string(300, 'n') + ".wqz", "/proc/version"};

std::string quote(const std::string& s) { return quoteScenarioText(s); }

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) {
        s.replace(p, from.size(), to);
    }
}

std::string withoutAmpersands(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c != '&') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Every file of a directory and its bytes.
using Listing = std::map<std::string, std::string>;

Listing listing(const std::string& dir) {
    Listing files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        std::string bytes;
        if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            bytes = "<not a file>";
        }
        files[e.path().filename().string()] = std::move(bytes);
    }
    return files;
}

// The game's random draws: a stream of their own, apart from the choices of
// random play, so that the values still to come are known in advance.
class DrawStream {
public:
    explicit DrawStream(std::uint64_t seed) : rng_(seed) {}
    double next() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 rng_;
};

std::string randomStep(const std::vector<double>& values) {
    std::string line = "random";
    char buffer[40];
    for (double d : values) {
        std::snprintf(buffer, sizeof buffer, " %.17g", d);
        line += buffer;
    }
    return line;
}

// The headless world, with random draws that are written down, so that a
// scenario can give them back.
class RecordingHost : public HeadlessHost {
public:
    explicit RecordingHost(std::uint64_t seed) : stream_(seed) {}
    double random() override {
        double d = stream_.next();
        draws.push_back(d);
        ++drawn;
        return d;
    }
    std::vector<double> draws;  // during the current action
    long drawn = 0;             // in the whole sequence

private:
    DrawStream stream_;
};

// The sequence being played, written down step by step before each step runs,
// so that it is there when a sanitizer (or a crash) stops the program in the
// middle of an action. Its random steps run ahead of the game's draws.
class Journal {
public:
    explicit Journal(std::string path) : path_(std::move(path)) {}
    ~Journal() {
        if (f_) std::fclose(f_);
        std::error_code ec;
        fs::remove(path_, ec);
    }
    const std::string& path() const { return path_; }

    void start(const std::string& header, std::uint64_t drawSeed) {
        if (f_) std::fclose(f_);
        f_ = std::fopen(path_.c_str(), "wb");
        ahead_.emplace(drawSeed);
        written_ = 0;
        lines_ = 0;
        if (f_) std::fputs(header.c_str(), f_);
    }
    // Writes the new lines of the script (its own random steps left out), enough
    // draws for the next step, and the next step.
    void before(const std::vector<std::string>& script, long drawn, const std::string& step) {
        if (!f_) return;
        for (; lines_ < script.size(); ++lines_) {
            if (script[lines_].rfind("random", 0) != 0) std::fprintf(f_, "%s\n", script[lines_].c_str());
        }
        if (written_ < drawn + kAhead / 2) {
            std::vector<double> values;
            for (; written_ < drawn + kAhead; ++written_) values.push_back(ahead_->next());
            std::fprintf(f_, "%s\n", randomStep(values).c_str());
        }
        std::fprintf(f_, "%s\n", step.c_str());
        std::fflush(f_);
    }
    // The step just written is in the script now, at index line.
    void after(std::size_t line) { lines_ = line + 1; }

private:
    static constexpr long kAhead = 32;
    std::string path_;
    std::FILE* f_ = nullptr;
    std::optional<DrawStream> ahead_;
    long written_ = 0;
    std::size_t lines_ = 0;
};

// One action as a scenario step, and what it does.
struct Action {
    std::string step;  // the scenario line, with $TMP and $SOUNDS
    std::function<std::string()> run;
    std::string window, control, key;  // whom a click or a key goes to
};

struct Failure {
    std::string message;
};

// What the sequences reached, for --stats: windows shown and actions taken.
std::map<std::string, long> g_windowsSeen;
std::map<std::string, long> g_stepsTaken;
long g_ended = 0;
long g_draws = 0;
std::map<std::string, long> g_endedBy;

void printScenario(std::FILE* out, const std::string& header, const std::vector<std::string>& script) {
    std::fprintf(out, "--- scenario (replay: quorvale-scenarios FILE) ---\n%s", header.c_str());
    for (const auto& line : script) std::fprintf(out, "%s\n", line.c_str());
    std::fprintf(out, "--- end of scenario ---\n");
    std::fflush(out);
}

class Sequence {
public:
    Sequence(std::uint64_t seed, std::uint64_t drawSeed, std::string fixture, std::vector<std::string> loadPaths,
             int maxActions, Journal& journal)
        : rng_(seed), host_(drawSeed), app_(host_), fixture_(std::move(fixture)), loadPaths_(std::move(loadPaths)),
          maxActions_(maxActions), journal_(journal) {
        std::string pattern = (fs::temp_directory_path() / "quorvale-randomplay-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
        tmp_ = pattern;
    }
    ~Sequence() {
        std::error_code ec;
        fs::remove_all(tmp_, ec);
    }

    const std::vector<std::string>& script() const { return script_; }
    int actions() const { return actions_; }

    // Plays to the end: the program ends, or the actions run out.
    void play() {
        registerGameWindows(app_);
        guarded("the start", [&] {
            startGame(app_);
            return std::string();
        });
        takeBoxes();
        if (!fixture_.empty()) {
            perform(clickStep(kTitle, kTitleLoadGame));
            perform(typeStep(kPrompt, kPromptPath, fixture_));
            perform(clickStep(kPrompt, kPromptOkay));
        }
        while (actions_ < maxActions_ && !app_.ended()) {
            perform(choose());
            ++actions_;
            for (ui::Window* w : app_.zOrder()) {
                if (w->isVisible()) ++g_windowsSeen[w->name()];
            }
        }
        if (app_.ended()) {
            ++g_ended;
            ++g_endedBy[lastStep_];
        }
    }

private:
    // --- Steps ------------------------------------------------------------------

    std::string expand(std::string s) const {
        replaceAll(s, "$TMP", tmp_);
        replaceAll(s, "$SOUNDS", kSounds);
        return s;
    }

    Action clickStep(const std::string& w, const std::string& c) {
        return {"click " + w + "." + c, [this, w, c] { return app_.click(w, c); }, w, c, ""};
    }
    Action clickWindowStep(const std::string& w) {
        return {"click " + w, [this, w] { return app_.clickWindow(w); }};
    }
    Action typeStep(const std::string& w, const std::string& c, const std::string& text) {
        return {"type " + w + "." + c + " " + quote(text),
                [this, w, c, t = expand(text)] { return app_.type(w, c, t); }};
    }
    Action keyStep(const std::string& w, const std::string& k) {
        return {"key " + w + " " + k, [this, w, k] { return app_.key(w, k); }, w, "", k};
    }
    Action closeStep(const std::string& w) {
        return {"close " + w, [this, w] { return app_.close(w); }};
    }
    Action waitStep(std::int64_t ms) {
        return {"wait " + std::to_string(ms), [this, ms] {
                    app_.advanceTo(host_.clock + ms, [this](std::int64_t t) { host_.clock = t; });
                    return std::string();
                }};
    }

    // --- Choosing ---------------------------------------------------------------

    std::string randomText() {
        static const std::vector<std::string> pieces = {
            "a", "b", "x", "Z", "e", "7", "0", " ", " ", ".", ",", "-", "'", "\"", "\\", "#", "&", "ü", "ö", "ç",
            "£", "€", "é", "ß", "…", "Ł", "ğ"};
        std::string s;
        int n = std::uniform_int_distribution<int>(1, 12)(rng_);
        for (int i = 0; i < n; ++i) s += pieces[pick(pieces.size())];
        return s;
    }

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    static constexpr double kExitWeight = 0.05;
    static bool isExit(const ui::Control& c) { return withoutAmpersands(c.Caption) == "exit"; }

    // Every action the player could take now, each with its weight.
    Action choose() {
        std::vector<std::pair<double, std::function<Action()>>> options;
        auto add = [&](double weight, std::function<Action()> make) { options.emplace_back(weight, std::move(make)); };

        // The prompt in save mode may keep a path typed in load mode: a saved game
        // of the corpus is never written over.
        bool promptMayWrite = true;
        if (ui::Window* prompt = app_.loaded(kPrompt); prompt && GameState.FileMode == 1) {
            const std::string& path = prompt->find(kPromptPath)->Text;
            promptMayWrite = path.rfind(tmp_, 0) == 0 || path.empty() || path == "/proc/version";
        }

        for (ui::Window* w : app_.zOrder()) {
            if (!w->isVisible()) continue;
            const std::string wn = w->name();
            const bool guardOkay = wn == kPrompt && !promptMayWrite;
            std::set<char> letters;
            std::set<std::string> shortcuts;
            for (ui::Control* c : w->controls()) {
                const std::string cn = c->name();
                if (c->kind() == ui::Kind::MenuItem) {
                    auto* item = static_cast<ui::MenuItem*>(c);
                    if (!item->shortcut.empty()) shortcuts.insert(item->shortcut);
                }
                if (c->kind() == ui::Kind::Button || c->kind() == ui::Kind::Option) {
                    if (char k = c->accessKey()) letters.insert(k);
                }
                if (c->kind() == ui::Kind::Timer || c->kind() == ui::Kind::Menu) continue;
                if (c->kind() == ui::Kind::TextBox) {
                    if (!c->shownInWindow() || !c->Enabled) continue;
                    add(6, [this, wn, cn] { return typeStep(wn, cn, typedText(wn, cn)); });
                    continue;
                }
                if (!c->usable() || (guardOkay && cn == kPromptOkay)) continue;
                // Menu items less often than the buttons and pictures of the play, and the
                // exits seldom: they end the sequence.
                double weight = !c->onClick ? 0.3 : c->kind() == ui::Kind::MenuItem ? 2 : 10;
                if (isExit(*c)) weight = kExitWeight;
                add(weight, [this, wn, cn] { return clickStep(wn, cn); });
            }
            add(w->onClick ? 5 : 0.2, [this, wn] { return clickWindowStep(wn); });
            if (w->controlBox) add(0.6, [this, wn] { return closeStep(wn); });
            if (guardOkay) continue;
            add(1, [this, wn] { return keyStep(wn, "Enter"); });
            add(0.2, [this, wn] { return keyStep(wn, "Escape"); });
            for (char k : letters) {
                std::string key = std::string("Alt+") + static_cast<char>(std::toupper(static_cast<unsigned char>(k)));
                ui::Control* target = w->find(keyTarget(*w, key));
                add(target && isExit(*target) ? kExitWeight : 0.8, [this, wn, key] { return keyStep(wn, key); });
            }
            add(0.2, [this, wn] { return keyStep(wn, std::string("Alt+") + static_cast<char>('A' + pick(26))); });
            for (const std::string& s : shortcuts) {
                add(s == "Ctrl+X" ? kExitWeight : 0.8, [this, wn, s] { return keyStep(wn, s); });
            }
        }
        add(4, [this] {
            std::int64_t ms = chance(0.5) ? std::uniform_int_distribution<std::int64_t>(0, 1500)(rng_)
                                          : std::uniform_int_distribution<std::int64_t>(0, 20000)(rng_);
            return waitStep(ms);
        });

        double total = 0;
        for (const auto& o : options) total += o.first;
        double r = std::uniform_real_distribution<double>(0, total)(rng_);
        for (const auto& o : options) {
            if (r < o.first) return o.second();
            r -= o.first;
        }
        return options.back().second();
    }

    std::string typedText(const std::string& window, const std::string& control) {
        if (window == kPrompt && control == kPromptPath) {
            if (GameState.FileMode == 2 && !loadPaths_.empty() && chance(0.25)) {
                return loadPaths_[pick(loadPaths_.size())];
            }
            return kPaths[pick(kPaths.size())];
        }
        double r = std::uniform_real_distribution<double>(0, 1)(rng_);
        if (r < 0.45) return kKnownAnswers[pick(kKnownAnswers.size())];
        if (r < 0.9) return randomText();
        return "";
    }

    // --- Playing and checking -------------------------------------------------------

    template <class F>
    std::string guarded(const std::string& step, F&& f) {
        try {
            return f();
        } catch (const std::exception& e) {
            throw Failure{"the game failed at \"" + step + "\": " + e.what()};
        } catch (...) {
            throw Failure{"the game failed at \"" + step + "\": an exception that is no std::exception"};
        }
    }

    void takeBoxes() {
        while (!host_.boxes.empty()) {
            HeadlessHost::Box b = host_.boxes.front();
            host_.boxes.pop_front();
            std::string title = b.title, text = b.text;
            for (std::string* s : {&title, &text}) {
                replaceAll(*s, tmp_, "$TMP");
                replaceAll(*s, kSounds, "$SOUNDS");
            }
            script_.push_back("box " + quote(title) + " " + quote(text));
            boxes_.push_back(b);
        }
    }

    void perform(const Action& a) {
        // Does the action press Okay of the prompt in save mode, and where to.
        ui::Window* prompt = app_.loaded(kPrompt);
        bool saving = prompt && prompt->isVisible() && GameState.FileMode == 1 && a.window == kPrompt &&
                      (a.control == kPromptOkay || (!a.key.empty() && keyTarget(*prompt, a.key) == kPromptOkay));
        std::string typedPath = saving ? prompt->find(kPromptPath)->Text : "";
        Listing before = listing(tmp_);

        journal_.before(script_, host_.drawn, a.step);
        host_.draws.clear();
        boxes_.clear();
        std::string error;
        std::optional<Failure> failed;
        try {
            error = guarded(a.step, a.run);
        } catch (const Failure& f) {
            failed = f;
        }
        if (!host_.draws.empty()) script_.push_back(randomStep(host_.draws));
        g_draws += static_cast<long>(host_.draws.size());
        script_.push_back(a.step);
        lastStep_ = a.step;
        journal_.after(script_.size() - 1);
        ++g_stepsTaken[a.step.rfind("wait", 0) == 0 ? "wait" : a.step.substr(0, a.step.find(' ', a.step.find(' ') + 1))];
        takeBoxes();
        if (failed) throw *failed;
        if (!error.empty()) throw Failure{"random play chose an action the game refuses: " + a.step + ": " + error};
        checkSaves(a, saving, typedPath, before);
    }

    // The control a key presses in a window, as the window layer picks it.
    static std::string keyTarget(const ui::Window& w, const std::string& key) {
        if (key == "Enter") {
            ui::Button* b = w.defaultButton();
            return b && b->usable() ? b->name() : "";
        }
        if (key.size() != 5 || key.rfind("Alt+", 0) != 0) return "";
        // A menu opens: nothing is pressed.
        ui::Control* c = w.accessKeyTarget(key[4]);
        return c && c->kind() != ui::Kind::Menu ? c->name() : "";
    }

    void checkSaves(const Action& a, bool saving, const std::string& typedPath, const Listing& before) {
        bool errorBox = std::any_of(boxes_.begin(), boxes_.end(), [](const HeadlessHost::Box& b) {
            return b.title == "Error" && b.text.rfind("Something went wrong.", 0) == 0;
        });
        if (saving && !errorBox && app_.isLoaded(kPrompt)) {
            throw Failure{"Okay in save mode neither saved (the prompt is still open) nor showed the error box"};
        }
        bool saved = saving && !errorBox;
        Listing after = listing(tmp_);
        std::vector<std::string> changed;
        for (const auto& [name, bytes] : before) {
            if (!after.count(name)) throw Failure{"after \"" + a.step + "\" the file " + name + " is gone"};
        }
        for (const auto& [name, bytes] : after) {
            auto it = before.find(name);
            if (it == before.end() || it->second != bytes) changed.push_back(name);
        }
        if (!changed.empty() && !saved) {
            throw Failure{"\"" + a.step + "\" was no successful save but made or changed the file " + changed.front() +
                          (errorBox ? " (the error box was shown)" : "")};
        }
        if (changed.size() > 1) {
            throw Failure{"a save left more than one new file: " + changed[0] + ", " + changed[1]};
        }
        if (!saved) return;
        // The file the player named holds the game as it is now.
        std::string path = typedPath;
        std::string bytes;
        if (int f = readSaveFile(path, bytes)) {
            throw Failure{"a save succeeded but its file cannot be read (failure " + std::to_string(f) + ")"};
        }
        std::error_code ec;
        if (!changed.empty() && fs::weakly_canonical(path, ec) != fs::weakly_canonical(fs::path(tmp_) / changed.front(), ec)) {
            throw Failure{"a save to " + path + " changed " + changed.front()};
        }
        GameStateRecord blank;
        blank.NewLine = GameState.NewLine;
        blank.FileMode = GameState.FileMode;
        ParsedRecord read = parseRecord(bytes, blank);
        if (read.failure) {
            throw Failure{"a saved game is refused when read back (failure " + std::to_string(read.failure) + ")"};
        }
        std::string d = firstStateDifference(read.record, GameState);
        if (!d.empty()) throw Failure{"a saved game reads back with another " + d + " (read / game)"};
    }

    std::mt19937_64 rng_;
    RecordingHost host_;
    ui::App app_;
    std::string fixture_;
    std::vector<std::string> loadPaths_;
    int maxActions_;
    std::string tmp_;
    std::vector<std::string> script_;
    std::vector<HeadlessHost::Box> boxes_;
    int actions_ = 0;
    std::string lastStep_;
    Journal& journal_;
};

std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t z = a * 0x9E3779B97F4A7C15ULL + b + 0x632BE59BD9B4E019ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

struct Options {
    std::uint64_t seed = 20240601;
    long first = 0;
    long count = 100;
    int actions = 300;
    std::string corpus;
    std::string failures;
    long replayEvery = 40;
    bool stats = false;
};

bool leaksFound() {
#ifdef QUORVALE_ASAN
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

int play(const Options& o) {
    std::vector<std::string> fixtures;
    if (!o.corpus.empty()) {
        for (const auto& e : fs::directory_iterator(o.corpus)) {
            if (e.is_regular_file()) fixtures.push_back(fs::absolute(e.path()).string());
        }
        std::sort(fixtures.begin(), fixtures.end());
    }
    std::string dir = o.failures.empty() ? fs::temp_directory_path().string() : o.failures;
    std::error_code ec;
    fs::create_directories(dir, ec);
    Journal journal(dir + "/playing-" + std::to_string(o.first) + ".scn");
    std::printf("Should a sanitizer or a crash stop this program, the sequence it was playing is in %s\n",
                journal.path().c_str());
    std::fflush(stdout);
    int failures = 0;
    long played = 0, actions = 0;
    std::set<std::string> seen;
    for (long k = o.first; k < o.first + o.count; ++k) {
        std::uint64_t seed = mix(o.seed, static_cast<std::uint64_t>(k));
        // One sequence in four from the title screen, the others from the saved games in turn.
        std::string fixture;
        if (k % 4 != 0 && !fixtures.empty()) fixture = fixtures[static_cast<std::size_t>(k - k / 4 - 1) % fixtures.size()];
        std::string header = "# Random play: seed " + std::to_string(o.seed) + ", sequence " + std::to_string(k) +
                             ", from " + (fixture.empty() ? std::string("the title screen") : fixture) + "\n";
        std::uint64_t drawSeed = mix(seed, 1);
        journal.start(header, drawSeed);
        std::vector<std::string> script;
        std::optional<std::string> failure;
        {
            Sequence s(seed, drawSeed, fixture, fixtures, o.actions, journal);
            try {
                s.play();
            } catch (const Failure& f) {
                failure = f.message;
            }
            script = s.script();
            actions += s.actions();
        }
        if (!failure && leaksFound()) failure = "memory leaked in this sequence (see the report above)";
        ++played;
        // Now and then the scenario runner plays the sequence again: random play and
        // the runner must agree on every step and box.
        std::optional<ScenarioOutcome> replay;
        if (failure || (o.replayEvery > 0 && k % o.replayEvery == 0)) {
            std::string text;
            for (const auto& line : script) text += line + "\n";
            replay = runScenarioText(text);
            if (!failure && !replay->passed) {
                failure = "the scenario runner does not replay the sequence: line " + std::to_string(replay->line) +
                          ": " + replay->message;
            }
        }
        if (!failure) continue;

        ++failures;
        std::printf("FAIL sequence %ld: %s\n", k, failure->c_str());
        if (replay) {
            if (replay->passed) {
                std::printf("The scenario runner plays it without a failure (the check above is random play's own).\n");
            } else {
                std::printf("The scenario runner stops at its line %d: %s\n", replay->line, replay->message.c_str());
            }
        }
        header += "# " + *failure + "\n";
        if (!o.failures.empty()) {
            std::error_code ec;
            fs::create_directories(o.failures, ec);
            std::string file = o.failures + "/sequence-" + std::to_string(k) + ".scn";
            std::ofstream out(file, std::ios::binary);
            out << header;
            for (const auto& line : script) out << line << "\n";
            std::printf("Written to %s\n", file.c_str());
        }
        if (seen.insert(*failure).second) printScenario(stdout, header, script);
        if (failures >= 5) {
            std::printf("Stopping after %d failing sequences.\n", failures);
            break;
        }
    }
    std::printf("random play: %ld sequences, %ld actions, %ld ended by the program\n", played, actions, g_ended);
    if (o.stats) {
        std::printf("random draws of the game: %ld\n", g_draws);
        std::printf("windows shown (actions after which each was visible):\n");
        for (const auto& [w, n] : g_windowsSeen) std::printf("  %-8s %ld\n", w.c_str(), n);
        std::printf("the program ended after:\n");
        for (const auto& [step, n] : g_endedBy) std::printf("  %-40s %ld\n", step.c_str(), n);
        std::printf("steps taken:\n");
        for (const auto& [step, n] : g_stepsTaken) std::printf("  %-40s %ld\n", step.c_str(), n);
    }
    std::printf("%ld passed, %d failed\n", played - failures, failures);
    return failures == 0 ? 0 : 1;
}

// For making the corpus: the room of each saved game that the game can load.
int roomOf(int argc, char** argv, int from) {
    HeadlessHost host;
    ui::App app(host);
    registerGameWindows(app);
    GameStateRecord base;
    base.NewLine = "\n";
    for (int i = from; i < argc; ++i) {
        std::string bytes;
        if (readSaveFile(argv[i], bytes)) continue;
        ParsedRecord r = parseRecord(bytes, base);
        if (r.failure || !app.isRegistered(sceneWindowOfRoom(r.record.CurRoom))) continue;
        std::printf("%d %s\n", r.record.CurRoom, argv[i]);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--room-of") return roomOf(argc, argv, i + 1);
        if (a == "--stats") {
            o.stats = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", a.c_str());
            return 2;
        }
        std::string v = argv[++i];
        if (a == "--seed") {
            o.seed = std::stoull(v);
        } else if (a == "--first") {
            o.first = std::stol(v);
        } else if (a == "--count") {
            o.count = std::stol(v);
        } else if (a == "--actions") {
            o.actions = std::stoi(v);
        } else if (a == "--corpus") {
            o.corpus = v;
        } else if (a == "--failures") {
            o.failures = v;
        } else if (a == "--replay-every") {
            o.replayEvery = std::stol(v);
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    return play(o);
}
