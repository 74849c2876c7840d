/*
 * Compares two records field by field in the order of the gameStateFields table, stopping at the
 * first difference; a field missing from that table is not compared.
 */
#include "headless/StateDifference.h"

#include <cstdint>
#include <variant>

#include "headless/Scenario.h"

std::string firstStateDifference(const GameStateRecord& a, const GameStateRecord& b) {
    for (const GameStateField& f : gameStateFields()) {
        // Numbers and strings need different member pointers; a number reads like "name 3 / 5".
        if (auto m = std::get_if<std::int16_t GameStateRecord::*>(&f.member)) {
            if (a.*(*m) != b.*(*m)) {
                return std::string(f.name) + " " + std::to_string(a.*(*m)) + " / " + std::to_string(b.*(*m));
            }
        } else {
            auto s = std::get<std::string GameStateRecord::*>(f.member);
            if (a.*s != b.*s) {
                return std::string(f.name) + " " + quoteScenarioText(a.*s) + " / " + quoteScenarioText(b.*s);
            }
        }
    }
    return "";
}
