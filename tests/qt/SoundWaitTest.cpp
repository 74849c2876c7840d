// A waited sound in the real front end, on SDL's dummy audio driver: the game
// holds until the sound has ended; a click meanwhile is dropped, and a timer
// that fell due ticks once afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "TestApplication.h"
#include "qt/FrontEnd.h"
#include "sound/WavWriter.h"

namespace {

std::vector<std::string> journal;

class Waiter : public ui::Window {
public:
    static constexpr const char* kName = "Waiter";
    static inline std::string soundPath;
    Waiter() : ui::Window(kName, "Waiter", {0, 0, 3000, 2000}) {
        Command1.onClick = [] {
            journal.push_back("play");
            ui::SoundResult r = ui::app().playSound(soundPath, true);
            journal.push_back(r == ui::SoundResult::Played ? "played" : "failed");
        };
        Command2.onClick = [] { journal.push_back("Command2"); };
        Timer1.onTimer = [] { journal.push_back("tick"); };
    }
    ui::Button Command1{this, "Command1", "Play", {0, 0, 900, 300}};
    ui::Button Command2{this, "Command2", "Other", {0, 300, 900, 300}};
    ui::Timer Timer1{this, "Timer1", 50, true};
};

TEST(QtSound, AWaitedPlayHoldsTheGame) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "quorvale-qt-sound-XXXXXX").string();
    fs::path dir = mkdtemp(pattern.data());
    std::vector<float> samples(22050 / 2);  // half a second
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(0.3 * std::sin(i * 0.1));
    Waiter::soundPath = (dir / "tone.wav").string();
    ASSERT_TRUE(sound::writeFile(Waiter::soundPath, sound::makeWav(samples, 22050)));

    TestApplication<> qapp;
    qtfront::QtHost host;
    ui::App app(host);
    app.registerWindow(Waiter::kName, [] { return std::make_unique<Waiter>(); });
    qtfront::FrontEnd fe(app, host);
    journal.clear();
    fe.act([&] {
        app.start(Waiter::kName);
        return std::string();
    });

    auto* other = qobject_cast<QPushButton*>(fe.controlWidget(Waiter::kName, "Command2"));
    ASSERT_NE(other, nullptr);
    // The player clicks another button while the sound plays (the windows go
    // on taking events meanwhile).
    bool clickedMeanwhile = false;
    QTimer::singleShot(150, other, [&] {
        clickedMeanwhile = true;
        other->click();
    });
    auto start = std::chrono::steady_clock::now();
    qobject_cast<QPushButton*>(fe.controlWidget(Waiter::kName, "Command1"))->click();
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);

    QCoreApplication::processEvents();

    EXPECT_TRUE(clickedMeanwhile);
    EXPECT_GE(took.count(), 400);
    EXPECT_LT(took.count(), 2500);
    // The click was dropped, not kept for later; the timer was due many times
    // over during the sound: one tick after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"play", "played", "tick"}));

    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
