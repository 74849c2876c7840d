#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// Plays one scenario file headless, on a virtual clock, from program start.
struct ScenarioOutcome {
    bool passed = true;
    int line = 0;         // the failing line; 0 for the file as a whole
    std::string message;  // what was expected, what happened
};

ScenarioOutcome runScenarioFile(const std::string& path);
ScenarioOutcome runScenarioText(const std::string& text);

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
