#include "frame/Windows.h"

#include "frame/Con.h"
#include "frame/Conv.h"
#include "frame/Inven.h"
#include "frame/Form31.h"
#include "frame/GameState.h"
#include "scenes/airport/Form1.h"

namespace {

template <class W>
void add(ui::App& app) {
    app.registerWindow(W::kName, [] { return std::make_unique<W>(); });
}

}  // namespace

void registerGameWindows(ui::App& app) {
    add<Con>(app);
    add<Form31>(app);
    add<Form32>(app);
    add<Inven>(app);
    add<Conv>(app);
    add<Form1>(app);
}

void startGame(ui::App& app) {
    GameState = GameStateRecord{};
    app.start(Form31::kName);
}
