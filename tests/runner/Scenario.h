#pragma once

#include <string>

// Plays one scenario file headless, on a virtual clock, from program start.
struct ScenarioOutcome {
    bool passed = true;
    int line = 0;         // the failing line; 0 for the file as a whole
    std::string message;  // what was expected, what happened
};

ScenarioOutcome runScenarioFile(const std::string& path);
ScenarioOutcome runScenarioText(const std::string& text);

// A text as a scenario file writes it: in double quotes, with \n, \" and \\ escaped.
std::string quoteScenarioText(const std::string& text);
