#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/GameState.h"
#include "ui/App.h"

// The steps every scene window is built from: entering a scene, answering a
// click by the verb label, telling the story, moving between scenes.

// A text of several pieces, joined by the game's line feed.
std::string Lines(std::initializer_list<std::string> pieces);

// --- Entering a scene ------------------------------------------------------------

enum class Facing { North, South, East, West, None };

struct Exits {
    bool north = false, south = false, west = false, east = false;
};

// Shows the arrow for the way the player faces and hides the other three
// (None hides all four).
void ShowFacing(Facing facing);
// Enables the compass buttons that lead somewhere from here.
void SetExits(Exits exits);

// The first steps of a scene's Load: the narration line emptied (or given an
// opening line), the facing arrow, the compass buttons and the room number
// (left alone when room is empty: such scenes set it after their own steps).
void SceneEnter(Facing facing, Exits exits, std::optional<int> room, const std::string& opening = "");

// --- Answering a click ------------------------------------------------------------

using Action = std::function<void()>;

// The standing refusals.
inline constexpr const char* kCantDoThat = "You can't do that.";
inline constexpr const char* kNotAllowed = "That's not allowed.";
inline constexpr const char* kWontWork = "That won't work.";
inline constexpr const char* kMayNotDoThat = "You may not do that.";
inline constexpr const char* kNoSorry = "No, sorry, can't do that.";

// A hotspot's answers by the verb label's caption.
struct Answers {
    Action look, hand, talk;
    // The item names this hotspot knows, in the order they are tested.
    std::vector<std::pair<std::string, Action>> items;
    std::string refusal = kCantDoThat;
};

enum class Verdict { Answered, Empty, Refused };

// Reads the verb label and runs the answer for it: Look, Hand, Talk, then the
// items; an empty label does nothing; anything else writes the refusal.
Verdict VerbTest(const Answers& answers);

// Writes a narration text into the verb label.
void Narrate(const std::string& text);
// An answer that writes its text and brings the Control window to the front.
Action Say(std::string text);
// An answer that only writes its text.
Action Tell(std::string text);

// A control or a timer of another window, by the names the windows give them;
// touching it loads that window hidden first when it is not loaded. The frame
// reaches into scene windows this way, so it never depends on their classes.
ui::Control& ControlOf(const std::string& window, const std::string& control);
ui::Timer& TimerOf(const std::string& window, const std::string& timer);

// Brings the Control window to the front (the scenes' "Show Control Window").
void ShowControlWindow();

// A story box: see ShowStory in Steps.h. A move: unload one scene, show another.
void ChangeScene(const std::string& from, const std::string& to);
