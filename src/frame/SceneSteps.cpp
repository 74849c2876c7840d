/*
 * Drives a scene through the Control window, whose single label holds both the chosen verb and the
 * narration. SceneEnter fills that label and sets the arrows, compass buttons and room; a later
 * click goes to VerbTest, which reads the label as a verb or item name and runs the matching
 * answer. Answers made by Say or Tell then write over the label, so the verb is used up.
 */
#include "frame/SceneSteps.h"

#include <stdexcept>

#include "frame/Con.h"

std::string Lines(std::initializer_list<std::string> pieces) {
    std::string text;
    // A flag rather than a test for empty text, so an empty first piece still gets its separator:
    // pieces "" and "a" give a line feed, then "a".
    bool first = true;
    for (const std::string& p : pieces) {
        if (!first) text += GameState.NewLine;
        text += p;
        first = false;
    }
    return text;
}

void ShowFacing(Facing facing) {
    Con& c = con();
    c.North.Visible = facing == Facing::North;
    c.South.Visible = facing == Facing::South;
    c.East.Visible = facing == Facing::East;
    c.West.Visible = facing == Facing::West;
}

void SetExits(Exits exits) {
    Con& c = con();
    c.ComNorth.Enabled = exits.north;
    c.ComSouth.Enabled = exits.south;
    c.ComWest.Enabled = exits.west;
    c.ComEast.Enabled = exits.east;
}

void SceneEnter(Facing facing, Exits exits, std::optional<int> room, const std::string& opening) {
    con().label.Caption = opening;
    ShowFacing(facing);
    SetExits(exits);
    // The cast keeps small negative rooms such as -3, but the number must fit in 16 bits.
    if (room) GameState.CurRoom = static_cast<std::int16_t>(*room);
}

Verdict VerbTest(const Answers& answers) {
    // The caption is read once, at the moment of the click.
    const std::string caption = con().label.Caption;
    const Action* chosen = nullptr;
    if (caption == "Look") {
        chosen = &answers.look;
    } else if (caption == "Hand") {
        chosen = &answers.hand;
    } else if (caption == "Talk") {
        chosen = &answers.talk;
    } else {
        for (const auto& [item, action] : answers.items) {
            if (caption == item) {
                chosen = &action;
                break;
            }
        }
    }
    // A verb the hotspot leaves unset is an empty function; calling it would throw, so it falls
    // through to the refusal.
    if (chosen && *chosen) {
        (*chosen)();
        return Verdict::Answered;
    }
    if (caption.empty()) return Verdict::Empty;
    Narrate(answers.refusal);
    return Verdict::Refused;
}

void Narrate(const std::string& text) { con().label.Caption = text; }

Action Say(std::string text) {
    return [text = std::move(text)] {
        Narrate(text);
        ShowControlWindow();
    };
}

Action Tell(std::string text) {
    return [text = std::move(text)] { Narrate(text); };
}

ui::Control& ControlOf(const std::string& window, const std::string& control) {
    ui::Control* c = ui::app().touch(window).find(control);
    if (!c) throw std::logic_error(window + " has no control " + control);
    return *c;
}

ui::Timer& TimerOf(const std::string& window, const std::string& timer) {
    ui::Control& c = ControlOf(window, timer);
    // This check is what makes the downcast below valid.
    if (c.kind() != ui::Kind::Timer) throw std::logic_error(window + "." + timer + " is not a timer");
    return static_cast<ui::Timer&>(c);
}

void ShowControlWindow() { ui::app().show(Con::kName); }

void ChangeScene(const std::string& from, const std::string& to) {
    ui::App& app = ui::app();
    app.unload(from);
    app.show(to);
}
