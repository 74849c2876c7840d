// A headless game of the frame windows (Control window, title screen, name
// prompt, save/load prompt, lose and conclusion windows) with small stand-ins
// for the scene windows, the Inventory window and the Conversation Box, so the
// frame's rules can be tested apart from the scenes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frame/Con.h"
#include "frame/Form29.h"
#include "frame/Form30.h"
#include "frame/Form31.h"
#include "frame/GameState.h"
#include "frame/Lose.h"
#include "headless/HeadlessHost.h"
#include "ui/App.h"

namespace framegame {

namespace fs = std::filesystem;

// A window standing in for a scene: its Load touches the Control window and
// sets its room (0: none of its own, as the gate room). Command1 runs whatever
// the test gives it, as a hotspot would; Timer1 is off until a test starts it.
class StandIn : public ui::Window {
public:
    StandIn(const std::string& name, int room) : ui::Window(name, "", {0, 0, 3000, 2000}), room_(room) {
        Command1.onClick = [] {
            if (action) action();
        };
        Timer1.onTimer = [this] { ticks.push_back(this->name()); };
    }
    void Load() override {
        con();
        if (room_ != 0) GameState.CurRoom = static_cast<std::int16_t>(room_);
        ++loads[name()];
    }

    ui::Button Command1{this, "Command1", "Act", {0, 0, 900, 300}};
    ui::Timer Timer1{this, "Timer1", 50, false};

    static inline std::function<void()> action;
    static inline std::vector<std::string> ticks;
    static inline std::map<std::string, int> loads;

private:
    int room_;
};

// Boxes take game time, as a player reading them does.
class ReadingHost : public HeadlessHost {
public:
    void messageBox(const std::string& title, const std::string& text, ui::BoxIcon icon) override {
        HeadlessHost::messageBox(title, text, icon);
        clock += readingTime;
    }
    int readingTime = 0;
};

// The name of the first field in which two records differ, or "".
inline std::string firstDifference(const GameStateRecord& a, const GameStateRecord& b) {
    for (const auto& f : gameStateFields()) {
        if (auto m = std::get_if<std::int16_t GameStateRecord::*>(&f.member)) {
            if (a.*(*m) != b.*(*m)) return f.name;
        } else {
            auto s = std::get<std::string GameStateRecord::*>(f.member);
            if (a.*s != b.*s) return f.name;
        }
    }
    return "";
}

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

class FrameGame : public ::testing::Test {
protected:
    FrameGame() : app(host) {
        GameState = GameStateRecord{};
        StandIn::action = nullptr;
        StandIn::ticks.clear();
        StandIn::loads.clear();
        add<Con>();
        add<Form29>();
        add<Form30>();
        add<Form31>();
        add<Form32>();
        add<Lose>();
        for (const auto& standIn : std::vector<std::pair<std::string, int>>{
                 {"Form1", 1}, {"Form4", 4}, {"Form5", 5}, {"Form8", 0}, {"Inven", 0}, {"Conv", 0}}) {
            app.registerWindow(standIn.first, [name = standIn.first, room = standIn.second] {
                return std::make_unique<StandIn>(name, room);
            });
        }
        app.start(Form31::kName);

        std::string pattern = (fs::temp_directory_path() / "quorvale-frame-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~FrameGame() override {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }

    template <class W>
    void add() {
        app.registerWindow(W::kName, [] { return std::make_unique<W>(); });
    }

    // A game under way in a scene: the title screen gone, the scene and the
    // Control window shown.
    void playIn(const std::string& scene) {
        app.unload(Form31::kName);
        app.show(scene);
        app.show(Con::kName);
    }

    void wait(std::int64_t ms) {
        app.advanceTo(host.clock + ms, [this](std::int64_t t) { host.clock = t; });
    }

    // Runs f as the handler of a click on a shown stand-in.
    void inHandler(const std::string& window, std::function<void()> f) {
        StandIn::action = std::move(f);
        ASSERT_EQ(app.click(window, "Command1"), "");
        StandIn::action = nullptr;
    }

    std::vector<std::string> boxTitles() {
        std::vector<std::string> titles;
        for (const auto& b : host.boxes) titles.push_back(b.title);
        host.boxes.clear();
        return titles;
    }

    bool visible(const std::string& name) {
        ui::Window* w = app.loaded(name);
        return w && w->isVisible();
    }

    std::string front() {
        ui::Window* w = app.front();
        return w ? w->name() : "";
    }

    Form30& prompt() { return *static_cast<Form30*>(app.loaded(Form30::kName)); }
    Con& control() { return *static_cast<Con*>(app.loaded(Con::kName)); }

    ReadingHost host;
    ui::App app;
    fs::path dir;
};

}  // namespace framegame
