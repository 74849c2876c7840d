#include "sound/Player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "sound/SoundFile.h"

namespace sound {

namespace {

constexpr int kChannel = 0;

// How long a chunk plays on the opened device, in milliseconds.
Uint32 lengthMs(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
    const Uint64 bytesPerSecond = static_cast<Uint64>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond == 0 ? 0 : static_cast<Uint32>(Uint64{chunk->alen} * 1000 / bytesPerSecond);
}

}  // namespace

Player::Player() = default;

Player::~Player() { closeDevice(); }

bool Player::openDevice() {
    if (deviceOpen_) return true;
    // The game's own window system handles Ctrl+C and the like.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    deviceOpen_ = true;
    return true;
}

void Player::closeDevice() {
    if (!deviceOpen_) return;
    release();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
}

void Player::release() {
    if (!chunk_) return;
    Mix_HaltChannel(-1);
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

void Player::stop() {
    if (deviceOpen_) release();
}

bool Player::playing() const { return deviceOpen_ && chunk_ && Mix_Playing(kChannel) != 0; }

ui::SoundResult Player::play(const std::string& path, bool wait, const std::function<void()>& whileWaiting) {
    stop();
    if (!openDevice()) return ui::SoundResult::OtherFailure;
    SoundFile file = readSoundFile(path);
    if (file.result != ui::SoundResult::Played) return file.result;

    useStrictWavDecoding();
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return ui::SoundResult::OtherFailure;
    chunk_ = chunk;
    if (Mix_PlayChannel(kChannel, chunk_, 0) < 0) {
        release();
        return ui::SoundResult::OtherFailure;
    }
    if (wait) {
        // A device that stops taking samples must not hold the game forever.
        const Uint64 deadline = SDL_GetTicks64() + lengthMs(chunk_) + 2000;
        while (Mix_Playing(kChannel) && SDL_GetTicks64() < deadline) {
            if (whileWaiting) whileWaiting();
            SDL_Delay(5);
        }
        release();
    }
    return ui::SoundResult::Played;
}

}  // namespace sound
