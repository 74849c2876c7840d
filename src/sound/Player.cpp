/*
 * Plays one sound at a time through a mixer library that is looked up at run time and called
 * through a table of function pointers. A play first drops the previous sound, then opens the
 * device if need be, has the file read and checked by SDL's decoder, and hands the bytes to the
 * mixer. The chunk then belongs to the player until release, which a waiting play reaches itself
 * and a non-waiting one leaves to the next play, stop or the destructor. The library table is
 * shared by all players in the process, while the device flag and chunk are kept per player.
 */
#include "sound/Player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>
#include <memory>

#include "sound/SoundFile.h"

namespace sound {

// The few functions of SDL2 and SDL2_mixer the player uses, found in the
// loaded library (SDL2's through SDL2_mixer, which needs it).
struct Mixer {
    // Each type is taken from the SDL headers with decltype, so a pointer cannot drift from the
    // declared signature. A new entry also needs its own find call in open, or it stays null.
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_SetHintWithPriority) SetHintWithPriority;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem;
    decltype(&::SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&::SDL_FreeWAV) FreeWAV;
    decltype(&::SDL_GetTicks64) GetTicks64;
    decltype(&::SDL_Delay) Delay;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_QuerySpec) QuerySpec;
    // Named apart from LoadWAV_RW above: this one returns a chunk converted for the device, the
    // other raw samples in the file's own format.
    decltype(&::Mix_LoadWAV_RW) LoadMixWAV_RW;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_CloseAudio) CloseAudio;
};

namespace {

constexpr int kChannel = 0;

// F is deduced from the table entry, so the cast gives the looked-up address exactly the type the
// caller will use.
template <typename F>
bool find(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

std::unique_ptr<Mixer> open(const std::string& path) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    auto m = std::make_unique<Mixer>();
    const bool complete =
        find(library, "SDL_SetHint", m->SetHint) && find(library, "SDL_SetHintWithPriority", m->SetHintWithPriority) &&
        find(library, "SDL_InitSubSystem", m->InitSubSystem) && find(library, "SDL_QuitSubSystem", m->QuitSubSystem) &&
        find(library, "SDL_RWFromConstMem", m->RWFromConstMem) && find(library, "SDL_LoadWAV_RW", m->LoadWAV_RW) &&
        find(library, "SDL_FreeWAV", m->FreeWAV) && find(library, "SDL_GetTicks64", m->GetTicks64) &&
        find(library, "SDL_Delay", m->Delay) && find(library, "Mix_OpenAudio", m->OpenAudio) &&
        find(library, "Mix_AllocateChannels", m->AllocateChannels) && find(library, "Mix_QuerySpec", m->QuerySpec) &&
        find(library, "Mix_LoadWAV_RW", m->LoadMixWAV_RW) &&
        find(library, "Mix_PlayChannelTimed", m->PlayChannelTimed) && find(library, "Mix_Playing", m->Playing) &&
        find(library, "Mix_HaltChannel", m->HaltChannel) && find(library, "Mix_FreeChunk", m->FreeChunk) &&
        find(library, "Mix_CloseAudio", m->CloseAudio);
    // An incomplete library stays loaded: SDL may have started threads or
    // handlers that unloading would pull away from under them.
    return complete ? std::move(m) : nullptr;
}

// Loaded once per process and kept until its end; a library that is missing
// or incomplete stays so.
const Mixer* mixerFrom(const std::string& path) {
    static std::map<std::string, std::unique_ptr<Mixer>> loaded;
    auto it = loaded.find(path);
    // A null result of open is stored as well, so a failed path is not tried again. The tables sit
    // behind unique_ptr and are never erased, so the returned pointer stays valid as the map
    // grows.
    if (it == loaded.end()) it = loaded.emplace(path, open(path)).first;
    return it->second.get();
}

// How long a chunk plays on the opened device, in milliseconds.
Uint32 lengthMs(const Mixer& mix, const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!mix.QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    // At 44100 Hz, 2 channels and 16 bits this is 176400 bytes a second, so a chunk of 352800
    // bytes lasts 2000 ms. The 64-bit arithmetic matters: alen * 1000 would overflow 32 bits from
    // about 4.3 MB on.
    const Uint64 bytesPerSecond = static_cast<Uint64>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond == 0 ? 0 : static_cast<Uint32>(Uint64{chunk->alen} * 1000 / bytesPerSecond);
}

// SDL's own WAV decoder, made to refuse truncated files instead of playing
// what is there.
bool decodes(const Mixer& mix, const std::vector<unsigned char>& bytes) {
    // Override priority makes this win over an environment variable of the same name. The hint
    // stays set, so the mixer's later load runs under it too.
    mix.SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "verystrict", SDL_HINT_OVERRIDE);
    SDL_RWops* rw = mix.RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw on success and on failure alike. The samples are freed at once
    // because only the verdict counts.
    if (!mix.LoadWAV_RW(rw, 1, &spec, &samples, &length)) return false;
    mix.FreeWAV(samples);
    return true;
}

}  // namespace

Player::Player(std::string mixerLibrary) : mixerLibrary_(std::move(mixerLibrary)) {}

Player::~Player() { closeDevice(); }

bool Player::openDevice() {
    if (deviceOpen_) return true;
    const Mixer* mix = mixerFrom(mixerLibrary_);
    // The hint must precede InitSubSystem, since SDL reads it while starting up.
    if (!mix) return false;
    // The game's own window system handles Ctrl+C and the like.
    mix->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mix->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        // Undoes the successful InitSubSystem, so that failed attempts do not pile up in SDL's
        // subsystem count.
        mix->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // One channel is enough, and it is number 0, the kChannel used elsewhere.
    mix->AllocateChannels(1);
    mix_ = mix;
    deviceOpen_ = true;
    return true;
}

void Player::closeDevice() {
    if (!deviceOpen_) return;
    // The chunk goes first, while the mixer is still open; the two calls after it undo openDevice
    // in reverse order.
    release();
    mix_->CloseAudio();
    mix_->QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
}

void Player::release() {
    if (!chunk_) return;
    // Halting comes before freeing because the channel may still be reading the chunk's samples.
    mix_->HaltChannel(-1);
    mix_->FreeChunk(chunk_);
    chunk_ = nullptr;
}

void Player::stop() {
    if (deviceOpen_) release();
}

// chunk_ stays set after a sound has run out by itself, so the channel has to be asked too.
bool Player::playing() const { return deviceOpen_ && chunk_ && mix_->Playing(kChannel) != 0; }

ui::SoundResult Player::play(const std::string& path, bool wait, const std::function<void()>& whileWaiting) {
    stop();
    if (!openDevice()) return ui::SoundResult::OtherFailure;
    const Mixer& mix = *mix_;
    SoundFile file =
        readSoundFile(path, [&mix](const std::vector<unsigned char>& bytes) { return decodes(mix, bytes); });
    if (file.result != ui::SoundResult::Played) return file.result;

    SDL_RWops* rw = mix.RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    Mix_Chunk* chunk = rw ? mix.LoadMixWAV_RW(rw, 1) : nullptr;
    if (!chunk) return ui::SoundResult::OtherFailure;
    // Stored before the start, so that release can free it if the channel refuses. The chunk has
    // its own samples, so file.bytes may go when play returns.
    chunk_ = chunk;
    if (mix.PlayChannelTimed(kChannel, chunk_, 0, -1) < 0) {
        release();
        return ui::SoundResult::OtherFailure;
    }
    if (wait) {
        // A device that stops taking samples must not hold the game forever.
        const Uint64 deadline = mix.GetTicks64() + lengthMs(mix, chunk_) + 2000;
        // A 3000 ms sound is given up after 5000 ms; if the length came out as 0, the limit is
        // 2000 ms.
        while (mix.Playing(kChannel) && mix.GetTicks64() < deadline) {
            if (whileWaiting) whileWaiting();
            mix.Delay(5);
        }
        release();
    }
    return ui::SoundResult::Played;
}

}  // namespace sound
