#include "frame/Windows.h"

#include "frame/Con.h"
#include "frame/Conv.h"
#include "frame/Inven.h"
#include "frame/Form29.h"
#include "frame/Form30.h"
#include "frame/Form31.h"
#include "frame/GameState.h"
#include "frame/MusOp.h"
#include "frame/Lose.h"
#include "frame/SaveFile.h"
#include "scenes/airport/Form1.h"
#include "scenes/airport/Form2.h"
#include "scenes/airport/Form3.h"
#include "scenes/airport/Form4.h"
#include "scenes/airport/Form5.h"
#include "scenes/airport/Form6.h"
#include "scenes/airport/Form7.h"
#include "scenes/airport/Form8.h"
#include "scenes/airport/Form9.h"
#include "scenes/airport/Form10.h"
#include "scenes/airport/Form11.h"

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
    add<MusOp>(app);
    add<Lose>(app);
    add<Form29>(app);
    add<Form30>(app);
    add<Inven>(app);
    add<Conv>(app);
    add<Form1>(app);
    add<Form2>(app);
    add<Form3>(app);
    add<Form4>(app);
    add<Form5>(app);
    add<Form6>(app);
    add<Form7>(app);
    add<Form8>(app);
    add<Form9>(app);
    add<Form10>(app);
    add<Form11>(app);

    // The saved-game file writes texts in Windows-1252: no text box takes a character beyond it.
    app.acceptsTypedText = [](const std::string& text) { return toWindows1252(text).has_value(); };
}

void startGame(ui::App& app) {
    GameState = GameStateRecord{};
    app.start(Form31::kName);
}
