// The SDL2_mixer player on SDL's dummy audio driver, and the file check that
// the player and the headless runner share.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <SDL.h>
#include <sys/stat.h>

#include "HeadlessHost.h"
#include "sound/Player.h"
#include "sound/SoundFile.h"
#include "sound/WavWriter.h"

namespace ui {
void PrintTo(SoundResult r, std::ostream* os) {
    *os << (r == SoundResult::Played ? "Played" : r == SoundResult::NotFound ? "NotFound" : "OtherFailure");
}
}  // namespace ui

namespace {

namespace fs = std::filesystem;
using ui::SoundResult;
using Clock = std::chrono::steady_clock;

constexpr int kRate = 22050;

std::vector<unsigned char> tone(double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(0.3 * std::sin(i * 0.1));
    return sound::makeWav(s, kRate);
}

long long msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class SoundFiles : public ::testing::Test {
protected:
    SoundFiles() {
        std::string pattern = (fs::temp_directory_path() / "quorvale-sound-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        short_ = write("short.wav", tone(0.4));
        long_ = write("long.wav", tone(3.0));
    }
    ~SoundFiles() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::string path = (dir / name).string();
        EXPECT_TRUE(sound::writeFile(path, bytes));
        return path;
    }
    // The real player on the dummy driver: plays in real time, silently.
    static void useDummyAudio() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    fs::path dir;
    std::string short_, long_;
};

TEST_F(SoundFiles, EveryKindOfPathGivesItsResultAlikeInThePlayerAndTheRunner) {
    useDummyAudio();
    std::vector<unsigned char> good = tone(0.2);
    std::vector<unsigned char> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 44);
    std::vector<unsigned char> noChannels = good;
    noChannels[22] = 0;  // the format chunk's channel count
    std::string text = "Not a sound, just words in a file named like one.\n";
    std::string fifo = (dir / "pipe.wav").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir / "folder.wav");

    struct Case {
        std::string what, path;
        SoundResult want;
    } cases[] = {
        {"a short WAV", short_, SoundResult::Played},
        {"no such file", (dir / "missing.wav").string(), SoundResult::NotFound},
        {"no such directory", (dir / "nowhere" / "short.wav").string(), SoundResult::NotFound},
        {"a file taken for a directory", short_ + "/sound1.wav", SoundResult::NotFound},
        {"the directory without the file name", dir.string() + "/", SoundResult::OtherFailure},
        {"a directory named like a sound", (dir / "folder.wav").string(), SoundResult::OtherFailure},
        {"an empty file", write("empty.wav", {}), SoundResult::OtherFailure},
        {"a truncated WAV", write("truncated.wav", truncated), SoundResult::OtherFailure},
        {"a WAV header without its samples", write("header.wav", headerOnly), SoundResult::OtherFailure},
        {"a WAV with no channels", write("nochannels.wav", noChannels), SoundResult::OtherFailure},
        {"a text file", write("text.wav", {text.begin(), text.end()}), SoundResult::OtherFailure},
        {"a device", "/dev/zero", SoundResult::OtherFailure},
        {"a pipe nobody writes to", fifo, SoundResult::OtherFailure},
    };
    sound::Player player;
    HeadlessHost runner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sound::checkSoundFile(c.path), c.want);
        EXPECT_EQ(runner.playSound(c.path, false), c.want);
        Clock::time_point start = Clock::now();
        EXPECT_EQ(player.play(c.path, false), c.want);
        EXPECT_LT(msSince(start), 1000);
        EXPECT_EQ(player.playing(), c.want == SoundResult::Played);
    }
}

TEST_F(SoundFiles, AWaitedPlayReturnsWhenTheSoundHasEnded) {
    useDummyAudio();
    sound::Player player;
    int waits = 0;
    Clock::time_point start = Clock::now();
    EXPECT_EQ(player.play(short_, true, [&] { ++waits; }), SoundResult::Played);
    long long took = msSince(start);
    EXPECT_GE(took, 300);
    EXPECT_LT(took, 1500);
    EXPECT_GT(waits, 10);  // the windows may repaint meanwhile
    EXPECT_FALSE(player.playing());
}

TEST_F(SoundFiles, APlayThatDoesNotWaitReturnsAtOnceAndPlaysOn) {
    useDummyAudio();
    sound::Player player;
    Clock::time_point start = Clock::now();
    EXPECT_EQ(player.play(short_, false), SoundResult::Played);
    EXPECT_LT(msSince(start), 200);
    EXPECT_TRUE(player.playing());
    while (player.playing() && msSince(start) < 3000) SDL_Delay(10);
    long long took = msSince(start);
    EXPECT_GE(took, 300);
    EXPECT_LT(took, 1500);
}

TEST_F(SoundFiles, StartingASoundOrStoppingSilencesTheOneStillPlaying) {
    useDummyAudio();
    sound::Player player;
    ASSERT_EQ(player.play(long_, false), SoundResult::Played);
    // The short sound ends in its own time; the long one does not come back.
    Clock::time_point start = Clock::now();
    ASSERT_EQ(player.play(short_, true), SoundResult::Played);
    EXPECT_LT(msSince(start), 1500);
    EXPECT_FALSE(player.playing());

    ASSERT_EQ(player.play(long_, false), SoundResult::Played);
    player.stop();
    EXPECT_FALSE(player.playing());

    // A play that fails stops the sound too, as the game's silencing relies on.
    ASSERT_EQ(player.play(long_, false), SoundResult::Played);
    EXPECT_EQ(player.play((dir / "missing.wav").string(), false), SoundResult::NotFound);
    EXPECT_FALSE(player.playing());
}

TEST_F(SoundFiles, WithoutAnAudioDeviceEveryPlayFails) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sound::Player player;
    EXPECT_EQ(player.play(short_, false), SoundResult::OtherFailure);
    EXPECT_EQ(player.play(short_, true), SoundResult::OtherFailure);
    EXPECT_EQ(player.play((dir / "missing.wav").string(), true), SoundResult::OtherFailure);
    player.stop();
    EXPECT_FALSE(player.playing());
    // A device that turns up later is used.
    useDummyAudio();
    EXPECT_EQ(player.play(short_, false), SoundResult::Played);
}

// The sound files the build makes: each one plays, none is long, and the shot
// is over within a second.
TEST(GameSoundFiles, AllDecodeAndFitTheirUse) {
    struct File {
        const char* name;
        double maxSeconds;
    } files[] = {{"sound1.wav", 8}, {"sound2.wav", 8}, {"sound3.wav", 8}, {"sound4.wav", 8},
                 {"sound5.wav", 8}, {"sound6.wav", 8}, {"sound7.wav", 8}, {"gunshot.wav", 1}};
    std::uintmax_t total = 0;
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        std::string path = std::string(QUORVALE_SOUND_DIR) + "/" + f.name;
        sound::SoundFile file = sound::readSoundFile(path);
        ASSERT_EQ(file.result, SoundResult::Played);
        SDL_AudioSpec spec;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1, &spec,
                                 &samples, &length),
                  nullptr);
        double seconds = static_cast<double>(length) / (spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8));
        // Never silent: some sample is loud.
        int loudest = 0;
        for (Uint32 i = 0; i + 1 < length; i += 2) {
            loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<Sint16>(samples[i] | (samples[i + 1] << 8)))));
        }
        SDL_FreeWAV(samples);
        EXPECT_GT(seconds, 0.3);
        EXPECT_LT(seconds, f.maxSeconds);
        EXPECT_GT(loudest, 10000);
        total += file.bytes.size();
    }
    EXPECT_LT(total, 3u * 1024 * 1024);
}

}  // namespace
