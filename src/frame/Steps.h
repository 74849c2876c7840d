#pragma once

#include <string>

#include "frame/GameState.h"
#include "ui/App.h"

// Steps that many windows share.

// A story box: information icon, OK, a title and a text; the handler goes on
// when the player presses OK.
void ShowStory(const std::string& title, const std::string& text);

// Silences any sound still playing.
void StopSound();

// Every Exit: stop the sound and end the program at once, saving nothing.
[[noreturn]] void ExitGame();

// Unloads Form<first> to Form<last> in number order (those loaded).
void UnloadForms(int first, int last);

// Who asks for a reset: each unloads its own list of windows.
enum class ResetBy { NewGame, FileNew, ConclusionMainScreen, LoseMainScreen };

// Unloads the game's windows and zeroes the plot fields of the game state.
void ResetGame(ResetBy who);

// Who made the game, for the About and Credits boxes.
inline constexpr const char* kMakers = "the Quorvale team";
inline constexpr const char* kMakersContact = " (write to us through the issue tracker of the game's repository)";
inline constexpr const char* kWebAddress = "the Quorvale source repository";

// The help and about boxes; the Control window's versions differ a little
// from the title screen's.
enum class AskedFrom { TitleScreen, ControlWindow };
void ShowHowToPlay(AskedFrom where);
void ShowAbout(AskedFrom where);
