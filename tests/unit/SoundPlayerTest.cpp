// The SDL2_mixer player on SDL's dummy audio driver, and the file checks of
// the player and the headless runner.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "headless/HeadlessHost.h"
#include "sound/Player.h"
#include "sound/SoundFile.h"
#include "sound/WavWriter.h"

namespace ui {
// Plays generated WAV files on the real player in real time, and holds the SDL-free file checks to
// the same verdicts. Tones are written to a temporary directory and go through the player, the
// headless host and the path check, while WAV bytes built chunk by chunk go to both SDL and
// isPlayableWav. The audio driver is chosen by an environment variable, which has to be set before
// a device is opened. PrintTo sits in the namespace of SoundResult because GoogleTest finds it by
// argument-dependent lookup, and then prints names in failure messages.
void PrintTo(SoundResult r, std::ostream* os) {
    *os << (r == SoundResult::Played ? "Played" : r == SoundResult::NotFound ? "NotFound" : "OtherFailure");
}
}  // namespace ui

namespace {

namespace fs = std::filesystem;
using ui::SoundResult;
using Clock = std::chrono::steady_clock;

constexpr int kRate = 22050;

// The sample count is the duration times the rate, cut to a whole number: 0.2 seconds give 4410
// samples. A step of 0.1 radians per sample is a tone of about 351 Hz, and the peak of 0.3 stays
// well within the range from -1 to 1.
std::vector<unsigned char> tone(double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(0.3 * std::sin(i * 0.1));
    return sound::makeWav(s, kRate);
}

// Measured on the steady clock, so a change of the system time during a test cannot distort the
// result.
long long msSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class SoundFiles : public ::testing::Test {
protected:
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string
    // and not a literal. Both sounds are written anew for each test, as GoogleTest builds a new
    // fixture every time.
    SoundFiles() {
        std::string pattern = (fs::temp_directory_path() / "quorvale-sound-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        short_ = write("short.wav", tone(0.4));
        long_ = write("long.wav", tone(3.0));
    }
    ~SoundFiles() override {
        // The overload with an error code does not throw on a file it cannot remove, which would
        // be fatal in a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::string path = (dir / name).string();
        // A failed write is reported but the path is still returned, so the test goes on and may
        // show further failures that follow from this one.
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
    // Half of 8864 bytes is kept, 4432, while the header still announces all 8820 bytes of
    // samples.
    std::vector<unsigned char> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 44);
    std::vector<unsigned char> noChannels = good;
    noChannels[22] = 0;  // the format chunk's channel count
    // Decodable, but beyond what the mixer converts into the device's format.
    std::vector<unsigned char> nineChannels = good;
    nineChannels[22] = 9;
    nineChannels[32] = 18;  // the block alignment: 4410 samples make 490 whole frames
    // Guards the case above: if the data ended within a frame, the file could be refused for that
    // and not for its nine channels.
    ASSERT_EQ((good.size() - 44) % 18, 0u);
    std::vector<unsigned char> tooFast = good;
    // Writes the rate into bytes 24 to 27, lowest byte first. The multiplication binds tighter
    // than the shift, so k shifts by 0, 8, 16 and 24 bits, and 4194303 becomes FF FF 3F 00.
    for (int k = 0; k < 4; ++k) tooFast[24 + static_cast<std::size_t>(k)] = static_cast<unsigned char>(4194303u >> 8 * k);
    std::string text = "Not a sound, just words in a file named like one.\n";
    std::string fifo = (dir / "pipe.wav").string();
    // Opening a pipe for reading normally blocks until somebody opens it for writing. Nobody does
    // here, so a check that simply opens the path would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir / "folder.wav");

    // A path that leads to nothing is NotFound, even when a plain file stands where a directory
    // should be. A path that leads to something which cannot be played is OtherFailure.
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
        {"a WAV of nine channels", write("nine.wav", nineChannels), SoundResult::OtherFailure},
        {"a WAV at a rate too high to convert", write("fast.wav", tooFast), SoundResult::OtherFailure},
        {"a text file", write("text.wav", {text.begin(), text.end()}), SoundResult::OtherFailure},
        {"a device", "/dev/zero", SoundResult::OtherFailure},
        {"a pipe nobody writes to", fifo, SoundResult::OtherFailure},
    };
    // One player serves all the cases, and the playable file comes first. The missing file after
    // it therefore also shows that a failed play ends the sound still running.
    sound::Player player;
    HeadlessHost runner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sound::checkSoundFile(c.path), c.want);
        EXPECT_EQ(runner.playSound(c.path, false), c.want);
        Clock::time_point start = Clock::now();
        EXPECT_EQ(player.play(c.path, false), c.want);
        // No case waits for the sound, so a second is ample. The limit catches a player that reads
        // an endless device or waits on the pipe.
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
    // The tone lasts 400 ms. The lower limit leaves some slack for buffering, the upper one for a
    // slow machine.
    EXPECT_GE(took, 300);
    EXPECT_LT(took, 1500);
    // More than ten calls within some 400 ms mean that the callback runs at least about every 40
    // ms, and not just once at the start or the end.
    EXPECT_GT(waits, 10);  // the windows may repaint meanwhile
    EXPECT_FALSE(player.playing());
}

TEST_F(SoundFiles, APlayThatDoesNotWaitReturnsAtOnceAndPlaysOn) {
    useDummyAudio();
    sound::Player player;
    Clock::time_point start = Clock::now();
    EXPECT_EQ(player.play(short_, false), SoundResult::Played);
    // Half the length of the sound, so a play that secretly waited for the end could not pass.
    EXPECT_LT(msSince(start), 200);
    EXPECT_TRUE(player.playing());
    while (player.playing() && msSince(start) < 3000) SDL_Delay(10);
    long long took = msSince(start);
    // Shows that the sound really ran on in the background; one dropped straight after the call
    // would end far too early. The polling loop gives up after 3 seconds, so a sound that never
    // ends fails the upper limit and does not hang the test.
    EXPECT_GE(took, 300);
    EXPECT_LT(took, 1500);
}

TEST_F(SoundFiles, StartingASoundOrStoppingSilencesTheOneStillPlaying) {
    useDummyAudio();
    sound::Player player;
    // Asserted, because the silencing below proves nothing unless the long sound has started.
    ASSERT_EQ(player.play(long_, false), SoundResult::Played);
    // The short sound ends in its own time; the long one does not come back.
    Clock::time_point start = Clock::now();
    ASSERT_EQ(player.play(short_, true), SoundResult::Played);
    // Well below the 3 seconds of the long sound, so the wait was for the short one alone.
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
    // SDL looks this name up when its audio starts and finds no such driver, so opening the device
    // fails.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sound::Player player;
    EXPECT_EQ(player.play(short_, false), SoundResult::OtherFailure);
    EXPECT_EQ(player.play(short_, true), SoundResult::OtherFailure);
    // The device comes before the file: without one, even a missing file gives OtherFailure and
    // not NotFound.
    EXPECT_EQ(player.play((dir / "missing.wav").string(), true), SoundResult::OtherFailure);
    // Stopping has to be harmless on a player whose device has never opened.
    player.stop();
    EXPECT_FALSE(player.playing());
    // A device that turns up later is used.
    useDummyAudio();
    // The same player object is used again, so a failed opening must not be remembered as final.
    EXPECT_EQ(player.play(short_, false), SoundResult::Played);
}

TEST_F(SoundFiles, WithoutTheMixerLibraryEveryPlayFails) {
    useDummyAudio();
    // The player takes the name of the mixer library at run time, so a name that cannot be loaded
    // stands for a machine without it. The dummy driver is set all the same, to leave the library
    // as the only thing lacking.
    sound::Player player("libSDL2_mixer-no-such-version.so.0");
    EXPECT_EQ(player.play(short_, false), SoundResult::OtherFailure);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.play(short_, true), SoundResult::OtherFailure);
    // As without a device, the missing library is noticed before the missing file.
    EXPECT_EQ(player.play((dir / "missing.wav").string(), false), SoundResult::OtherFailure);
    player.stop();
    EXPECT_FALSE(player.playing());
    // Another player on the real library is not hindered.
    sound::Player real;
    EXPECT_EQ(real.play(short_, false), SoundResult::Played);
}

// A WAV file put together chunk by chunk, to be spoilt on purpose.
struct Wav {
    std::vector<unsigned char> bytes;

    // Copies exactly four characters and no terminator, so shorter names carry a trailing space,
    // as in "fmt ". Like the other builders it changes the object in place and returns it, for
    // chaining.
    Wav& tag(const char* t) {
        bytes.insert(bytes.end(), t, t + 4);
        return *this;
    }
    // Low byte first, as RIFF wants it: 0x1234 is stored as 34 12. Anything above 16 bits is
    // dropped.
    Wav& u16(unsigned v) {
        bytes.push_back(static_cast<unsigned char>(v & 0xff));
        bytes.push_back(static_cast<unsigned char>(v >> 8 & 0xff));
        return *this;
    }
    Wav& u32(std::uint32_t v) { return u16(v & 0xffff).u16(v >> 16); }
    Wav& fill(std::size_t n, unsigned char v = 0x40) {
        bytes.insert(bytes.end(), n, v);
        return *this;
    }
    // The size field holds the length without the pad byte: 5 bytes of data are announced as 5 but
    // take up 6. With pad false the next chunk starts one byte early, which makes a misaligned
    // file.
    Wav& chunk(const char* id, const std::vector<unsigned char>& data, bool pad = true) {
        tag(id).u32(static_cast<std::uint32_t>(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
        if (pad && data.size() % 2) bytes.push_back(0);
        return *this;
    }
};

// The default is 16-bit mono PCM. The block alignment is not worked out from the other fields, so
// each case has to give channels * bits / 8 itself, or a wrong value on purpose.
struct Format {
    unsigned encoding = 1, channels = 1;
    std::uint32_t rate = 22050;
    unsigned blockAlign = 2, bits = 16;
};

// The common fields fill 16 bytes. A smaller size cuts them from the end, so 14 loses the bits per
// sample and 12 the block alignment too; a larger one adds zeros.
std::vector<unsigned char> fmtData(const Format& f, std::size_t size = 16) {
    Wav w;
    w.u16(f.encoding).u16(f.channels).u32(f.rate).u32(f.rate * f.blockAlign).u16(f.blockAlign).u16(f.bits);
    w.bytes.resize(size, 0);
    return w.bytes;
}

// The extensible format: the encoding as a GUID after the common fields.
std::vector<unsigned char> extensibleFmt(const Format& f, unsigned guidTag, unsigned char guidLast = 0x71) {
    Wav w;
    w.u16(0xFFFE).u16(f.channels).u32(f.rate).u32(f.rate * f.blockAlign).u16(f.blockAlign).u16(f.bits);
    // 22 is the number of bytes that follow: 2 for the valid bits, 4 for the channel mask and 16
    // for the GUID. The GUID is made of guidTag, the eleven bytes below and guidLast, which brings
    // the chunk to 40 bytes.
    w.u16(22).u16(f.bits).u32(0).u32(guidTag);
    for (unsigned char b : {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B}) w.bytes.push_back(b);
    w.bytes.push_back(guidLast);
    return w.bytes;
}

// RIFF around the chunks, with its true length unless told another.
std::vector<unsigned char> riff(const Wav& chunks, std::optional<std::uint32_t> length = {}) {
    Wav w;
    // The RIFF length counts the WAVE tag and the chunks but not the 8 bytes before them, hence
    // the 4. The optional is tested for having a value, so a length of 0 given on purpose is
    // written as 0.
    w.tag("RIFF").u32(length ? *length : static_cast<std::uint32_t>(chunks.bytes.size() + 4)).tag("WAVE");
    w.bytes.insert(w.bytes.end(), chunks.bytes.begin(), chunks.bytes.end());
    return w.bytes;
}

std::vector<unsigned char> samples(std::size_t n) { return std::vector<unsigned char>(n, 0x40); }

// The data length is taken as it is, even when it is no multiple of the block alignment; the cases
// that end within a frame rely on this.
std::vector<unsigned char> plain(const Format& f, std::size_t dataBytes) {
    return riff(Wav().chunk("fmt ", fmtData(f)).chunk("data", samples(dataBytes)));
}

// A format chunk as given, then 40 bytes of samples.
std::vector<unsigned char> withFmt(const std::vector<unsigned char>& fmt) {
    return riff(Wav().chunk("fmt ", fmt).chunk("data", samples(40)));
}

// What the real player's SDL makes of the bytes: SDL's strict decoder, then
// the mixer's conversion into the format of the device (the dummy driver's,
// opened by the fixture below).
bool sdlPlays(const std::vector<unsigned char>& bytes) {
    // Under this hint SDL reports a truncated file as an error where it would otherwise load what
    // is there. The override priority makes it win over an environment variable of the same name.
    SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "verystrict", SDL_HINT_OVERRIDE);
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the memory stream, on failure as well, so nothing has to be released
    // before returning.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &data, &length)) {
        return false;
    }
    SDL_FreeWAV(data);
    // The first stream is closed by now, so the mixer needs a new one over the same bytes. It
    // converts to the format of the open device, which is why this function works only between the
    // suite's set-up and tear-down.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) return false;
    Mix_FreeChunk(chunk);
    return true;
}

class WavCheck : public ::testing::Test {
protected:
    // Opened once for the whole suite, since the random and exhaustive tests below load thousands
    // of files on the same device.
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048), 0) << Mix_GetError();
    }
    // Closed in the reverse order of opening: the mixer first, then the audio subsystem it runs
    // on.
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

// The headless runner checks WAV files without SDL; it must judge them as
// the real player's SDL does.
TEST_F(WavCheck, JudgesEveryFileAsTheRealPlayersSdlDoes) {
    const Format mono16;
    // The values follow the order of the fields: encoding, channels, rate, block alignment, bits.
    // A stereo frame of 8-bit samples takes 2 * 8 / 8 = 2 bytes.
    const Format stereo8{1, 2, 11025, 2, 8};
    const std::vector<unsigned char> good = plain(mono16, 400);
    // Each case copies this with Wav(head) before adding chunks, because chunk() changes the
    // object it is called on.
    const Wav head = Wav().chunk("fmt ", fmtData(mono16));  // then the chunks of each case
    // Leaves out the RIFF tag and the length, 8 bytes in all, so that the bytes begin with WAVE.
    std::vector<unsigned char> wavOnly(good.begin() + 8, good.end());
    std::vector<unsigned char> trailing = good;
    // The RIFF length stays as it was, so these seven bytes lie outside the RIFF and are to be
    // ignored.
    trailing.insert(trailing.end(), {'J', 'U', 'N', 'K', 1, 2, 3});
    std::vector<unsigned char> rifx = good;
    rifx[3] = 'X';

    // The verdict is written down for each file, so an error shared by both sides shows up as
    // well. For the wrong RIFF lengths, 40 bytes of samples give a true length of 4 + 24 + 48 =
    // 76: a length of 60 ends within the data, and 200 lies past the end of the file.
    struct Case {
        std::string what;
        std::vector<unsigned char> bytes;
        bool plays;
    } cases[] = {
        {"16-bit mono PCM", good, true},
        {"8-bit stereo PCM", plain(stereo8, 300), true},
        {"24-bit stereo PCM", plain({1, 2, 44100, 6, 24}, 600), true},
        {"32-bit PCM", plain({1, 1, 8000, 4, 32}, 400), true},
        {"12-bit PCM", plain({1, 1, 8000, 2, 12}, 400), false},
        {"32-bit float", plain({3, 2, 48000, 8, 32}, 800), true},
        {"64-bit float", plain({3, 1, 48000, 8, 64}, 800), false},
        {"A-law", plain({6, 1, 8000, 1, 8}, 101), true},
        {"mu-law in stereo", plain({7, 2, 8000, 2, 8}, 100), true},
        {"A-law with a block wider than its channels", plain({6, 1, 8000, 2, 8}, 100), false},
        {"16-bit A-law", plain({6, 1, 8000, 2, 16}, 100), false},
        {"MPEG", plain({0x55, 1, 8000, 1, 8}, 100), false},
        {"an unknown encoding", plain({0x1234, 1, 8000, 2, 16}, 100), false},
        {"no channels", plain({1, 0, 8000, 2, 16}, 100), false},
        {"8 channels", plain({1, 8, 8000, 8, 8}, 80), true},
        {"9 channels, which the mixer cannot convert", plain({1, 9, 8000, 9, 8}, 90), false},
        {"9 channels of float", plain({3, 9, 8000, 36, 32}, 360), false},
        {"256 channels", plain({1, 256, 8000, 256, 8}, 512), false},
        {"a rate of nought", plain({1, 1, 0, 2, 16}, 100), false},
        {"a rate of one", plain({1, 1, 1, 2, 16}, 100), true},
        // SDL's own arithmetic overflows for the last 85 rates below the limit
        // (a failed allocation that the sanitizer build stops): the tests keep
        // clear of them.
        {"a rate just below the mixer's limit", plain({1, 1, 4194217, 2, 16}, 100), true},
        {"a rate too high for the mixer", plain({1, 1, 4194303, 2, 16}, 100), false},
        {"a rate beyond any device", plain({1, 1, 0x80000000u, 2, 16}, 100), false},
        {"no bits per sample", plain({1, 1, 8000, 2, 0}, 100), false},
        {"a block alignment of nought", plain({1, 1, 8000, 0, 16}, 100), false},
        {"a block wider than a frame", plain({1, 1, 8000, 4, 16}, 100), false},
        {"data ending within a frame", plain(mono16, 401), false},
        {"data ending within a stereo frame", plain(stereo8, 301), false},
        {"no samples at all", plain(mono16, 0), true},
        {"a format chunk of 14 bytes", withFmt(fmtData(mono16, 14)), false},
        {"a format chunk of 12 bytes", withFmt(fmtData(mono16, 12)), false},
        {"a format chunk of 18 bytes", withFmt(fmtData(mono16, 18)), true},
        {"a long format chunk", withFmt(fmtData(mono16, 2000)), true},
        {"extensible PCM", withFmt(extensibleFmt(mono16, 1)), true},
        {"extensible float", withFmt(extensibleFmt({3, 1, 8000, 4, 32}, 3)), true},
        {"extensible with an unknown GUID", withFmt(extensibleFmt(mono16, 1, 0x72)), false},
        {"extensible with a short header", withFmt(fmtData({0xFFFE, 1, 8000, 2, 16}, 18)), false},
        {"other chunks before and after",
         riff(Wav()
                  .chunk("LIST", samples(10))
                  .chunk("fmt ", fmtData(mono16))
                  .chunk("fact", samples(4))
                  .chunk("data", samples(40))
                  .chunk("id3 ", samples(7))),
         true},
        {"a chunk of odd length with its pad byte",
         riff(Wav(head).chunk("note", samples(5)).chunk("data", samples(40))), true},
        {"a chunk of odd length without its pad byte",
         riff(Wav(head).chunk("note", samples(5), false).chunk("data", samples(40))), false},
        {"a second format chunk after the data",
         riff(Wav(head).chunk("data", samples(40)).chunk("fmt ", fmtData(stereo8))), true},
        {"two data chunks", riff(Wav(head).chunk("data", samples(40)).chunk("data", samples(3))), true},
        {"the format after the data", riff(Wav().chunk("data", samples(40)).chunk("fmt ", fmtData(mono16))), false},
        {"no format chunk", riff(Wav().chunk("data", samples(40))), false},
        {"no data chunk", riff(head), false},
        {"a RIFF length of nought", riff(Wav(head).chunk("data", samples(40)), 0), false},
        {"a RIFF length that cuts the data", riff(Wav(head).chunk("data", samples(40)), 60), false},
        {"a RIFF length past the end", riff(Wav(head).chunk("data", samples(40)), 200), false},
        {"bytes after the RIFF", trailing, true},
        {"a last chunk cut short",
         [&] {
             auto b = riff(Wav(head).chunk("data", samples(40)).chunk("LIST", samples(20)));
             // The last chunk still announces 20 bytes but only 15 are left, and the RIFF length,
             // written before the cut, is now 5 too large.
             b.resize(b.size() - 5);
             return b;
         }(),
         false},
        {"WAVE without RIFF", wavOnly, false},
        {"RIFX", rifx, false},
        {"seven bytes", {'R', 'I', 'F', 'F', 0, 0, 0}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sdlPlays(c.bytes), c.plays);
        EXPECT_EQ(sound::isPlayableWav(c.bytes), c.plays);
    }
}

// Spoilt at random: bytes of the headers changed, files cut or lengthened.
TEST_F(WavCheck, AgreesWithSdlOnSpoiltFiles) {
    const std::vector<std::vector<unsigned char>> originals = {
        plain(Format{}, 64),
        plain({1, 2, 11025, 2, 8}, 30),
        plain({7, 2, 8000, 2, 8}, 20),
        riff(Wav()
                 .chunk("fmt ", extensibleFmt({3, 1, 8000, 4, 32}, 3))
                 .chunk("note", samples(3))
                 .chunk("data", samples(16))),
    };
    // The fixed seed gives the same files on every run, so a round number in a failure message can
    // be reproduced.
    std::mt19937 rng(7);
    int disagreements = 0, playing = 0;
    for (int round = 0; round < 20000; ++round) {
        // The originals take turns, so each of the four is spoilt in 5000 rounds.
        std::vector<unsigned char> bytes = originals[static_cast<std::size_t>(round) % originals.size()];
        const std::size_t header = std::min<std::size_t>(bytes.size(), 80);
        for (int k = 1 + static_cast<int>(rng() % 3); k > 0; --k) {
            switch (rng() % 4) {
                case 0:
                    bytes[rng() % header] = static_cast<unsigned char>(rng());
                    break;
                case 1:
                    bytes[rng() % header] ^= static_cast<unsigned char>(1u << rng() % 8);
                    break;
                case 2:
                    // The new size runs from 0 to the present size, both included, hence the 1
                    // added.
                    bytes.resize(rng() % (bytes.size() + 1));
                    break;
                default:
                    bytes.resize(bytes.size() + rng() % 9, 0x40);
                    break;
            }
            if (bytes.empty()) break;
        }
        const bool sdl = sdlPlays(bytes);
        playing += sdl;
        // Every disagreement is counted, but only the first five are printed, to keep a broken
        // check from flooding the log.
        if (sound::isPlayableWav(bytes) != sdl && ++disagreements <= 5) {
            ADD_FAILURE() << "round " << round << ": SDL " << (sdl ? "plays" : "refuses") << " "
                          << ::testing::PrintToString(bytes);
        }
    }
    EXPECT_EQ(disagreements, 0);
    // Both answers come up often.
    EXPECT_GT(playing, 2000);
    // The two limits are a tenth and nine tenths of the 20000 rounds. Outside them the files would
    // be nearly all good or nearly all bad, and agreement would say little.
    EXPECT_LT(playing, 18000);
}

// Every channel count and rate the format can give, at the limits of the
// mixer's conversion and far from them, in each encoding, with and without
// samples.
TEST_F(WavCheck, AgreesWithSdlOnEveryChannelCountAndRate) {
    struct Encoding {
        unsigned tag, bits;
        bool companded;  // a byte a sample whatever the bits
    } encodings[] = {{1, 8, false}, {1, 16, false}, {1, 24, false}, {3, 32, false}, {6, 8, true}, {7, 8, true}};
    // The counts up to 20 added below cover the step from 8 channels to 9, while these lie around
    // the range of one byte and at the top of the 16-bit field.
    std::vector<unsigned> channelCounts = {254, 255, 256, 1000, 65535};
    for (unsigned c = 0; c <= 20; ++c) channelCounts.push_back(c);
    std::vector<std::uint32_t> rates = {0,        1,          2,          8000,       22050,     44100,
                                        4194217,  4194303,    4194304,    0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
    std::mt19937 rng(11);
    // The random shift spreads the rates over all magnitudes: a shift of 0 keeps the full 32 bits,
    // one of 31 leaves 0 or 1. Unshifted numbers would nearly all be far beyond the mixer's limit.
    for (int k = 0; k < 20; ++k) rates.push_back(static_cast<std::uint32_t>(rng() >> (rng() % 32)));
    int disagreements = 0;
    for (const Encoding& e : encodings) {
        for (unsigned channels : channelCounts) {
            // Cut to the 16 bits of its field: 65535 channels of 24 bits need 196605 bytes, which
            // is stored as 65533.
            const unsigned block = (e.companded ? channels : channels * e.bits / 8) & 0xFFFF;
            for (std::uint32_t rate : rates) {
                // The data is always a whole number of blocks, so no file is refused for ending
                // within a frame. In all, 6 encodings, 26 channel counts, 32 rates and 2 lengths
                // make 9984 files.
                for (std::size_t frames : {0, 3}) {
                    const auto bytes = plain({e.tag, channels & 0xFFFF, rate, block, e.bits}, frames * block);
                    const bool sdl = sdlPlays(bytes);
                    if (sound::isPlayableWav(bytes) != sdl && ++disagreements <= 5) {
                        ADD_FAILURE() << "encoding " << e.tag << ", " << e.bits << " bits, " << channels
                                      << " channels, " << rate << " Hz, " << frames << " frames: SDL "
                                      << (sdl ? "plays" : "refuses");
                    }
                }
            }
        }
    }
    EXPECT_EQ(disagreements, 0);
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
        // Asserted, since on failure spec and samples would hold nothing that the lines below
        // could use.
        ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1, &spec,
                                 &samples, &length),
                  nullptr);
        // The byte count over the bytes per second: for 16-bit mono at 22050 Hz that is 44100 per
        // second, so 22050 bytes last half a second.
        double seconds =
            static_cast<double>(length) / (spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8));
        // Never silent: some sample is loud.
        int loudest = 0;
        // Joins two bytes, low one first, into a signed 16-bit sample. The bound i + 1 keeps the
        // last read inside the buffer even at an odd length. Widening to int before abs matters
        // for the lowest sample, as 32768 does not fit 16 signed bits.
        for (Uint32 i = 0; i + 1 < length; i += 2) {
            loudest =
                std::max(loudest, std::abs(static_cast<int>(static_cast<Sint16>(samples[i] | (samples[i + 1] << 8)))));
        }
        SDL_FreeWAV(samples);
        EXPECT_GT(seconds, 0.3);
        EXPECT_LT(seconds, f.maxSeconds);
        // About 30 percent of full scale, so a file that decodes but is nearly silent fails.
        EXPECT_GT(loudest, 10000);
        total += file.bytes.size();
    }
    // All eight files together stay below 3 MiB.
    EXPECT_LT(total, 3u * 1024 * 1024);
}

}  // namespace
