#include "headless/HeadlessHost.h"

#include "sound/SoundFile.h"

void HeadlessHost::messageBox(const std::string& title, const std::string& text, ui::BoxIcon icon) {
    boxes.push_back({title, text, icon});
}

// Silent, but a file that the real player would refuse is refused here too.
ui::SoundResult HeadlessHost::playSound(const std::string& path, bool wait) {
    ui::SoundResult result = sound::checkSoundFile(path);
    plays.push_back({path, wait, result});
    return result;
}

double HeadlessHost::random() {
    if (randoms.empty()) return 0.0;
    double r = randoms.front();
    randoms.pop_front();
    return r;
}
