#pragma once

#include <string>

#include "ui/Host.h"

// How a failed play is reported.
enum class SoundGuard {
    None,      // not heard; the handler goes on
    ErrorBox,  // the sound error box; the handler skips the rest
    FatalBox,  // the fatal box; the program ends
};

// Plays GameDir followed by file when SoundOn is 1, at once or waiting for the
// sound's end. Returns false only when a play guarded by ErrorBox failed (its box
// has been shown): the caller then skips the rest of its handler.
bool PlayGameSound(const std::string& file, bool wait, SoundGuard guard = SoundGuard::None);

// The title and text of the sound error box for a failed play.
struct SoundErrorMessage {
    std::string title, text;
};
SoundErrorMessage soundErrorMessage(ui::SoundResult result);

void SoundErrorBox(ui::SoundResult result);
[[noreturn]] void SoundFatalBox();
