/*
 * Stands in for a real host in tests: boxes and sounds are only recorded, in call order, and
 * random numbers come from a queue filled beforehand.
 */
#include "HeadlessHost.h"

#include <filesystem>

void HeadlessHost::messageBox(const std::string& title, const std::string& text, ui::BoxIcon icon) {
    boxes.push_back({title, text, icon});
}

ui::SoundResult HeadlessHost::playSound(const std::string& path, bool wait) {
    std::error_code ec;
    ui::SoundResult result = ui::SoundResult::Played;
    // The error_code overloads report a failed lookup as false instead of throwing, so every call
    // still reaches the record below.
    if (!std::filesystem::exists(path, ec)) {
        result = ui::SoundResult::NotFound;
    } else if (!std::filesystem::is_regular_file(path, ec)) {
        result = ui::SoundResult::OtherFailure;
    }
    plays.push_back({path, wait, result});
    return result;
}

double HeadlessHost::random() {
    // An empty queue gives 0.0, since front() needs an element.
    if (randoms.empty()) return 0.0;
    double r = randoms.front();
    randoms.pop_front();
    return r;
}
