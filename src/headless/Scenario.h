#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ui {
class App;
}
class HeadlessHost;

// Plays one scenario file headless, on a virtual clock, from program start.
struct ScenarioOutcome {
    bool passed = true;
    int line = 0;         // the failing line; 0 for the file as a whole
    std::string message;  // what was expected, what happened
};

// Something that plays along with a scenario (a front end drawing the game,
// say): shown the game before it starts, and told when the scenario is over,
// while the game still stands.
class ScenarioWatch {
public:
    virtual ~ScenarioWatch() = default;
    virtual void started(ui::App& app, HeadlessHost& host) = 0;
    virtual void finished() = 0;
};

ScenarioOutcome runScenarioFile(const std::string& path, ScenarioWatch* watch = nullptr);
ScenarioOutcome runScenarioText(const std::string& text, ScenarioWatch* watch = nullptr);

// A line that breaks the rules of the scenario files' words.
struct ScenarioSyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words of one scenario line, as the runner reads them: blanks separate
// them, double quotes group them (with \n, \" and \\ inside), '#' outside
// quotes starts a comment. $TMP and $SOUNDS are left as they are. Throws
// ScenarioSyntaxError for an unclosed quote, an unknown escape or text right
// after a closing quote.
std::vector<std::string> splitScenarioLine(const std::string& line);

// A text as a scenario file writes it: in double quotes, with \n, \" and \\ escaped.
std::string quoteScenarioText(const std::string& text);
