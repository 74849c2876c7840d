/*
 * Registers the windows of the game with the application in one pass: the frame's first, then the
 * forms in the order of their numbers, grouped by the part of the story they belong to. The forms
 * themselves are defined elsewhere, and this function only names their types.
 */
#include "scenes/Scenes.h"

#include "frame/Windows.h"
#include "scenes/airport/Form1.h"
#include "scenes/airport/Form10.h"
#include "scenes/airport/Form11.h"
#include "scenes/airport/Form2.h"
#include "scenes/airport/Form3.h"
#include "scenes/airport/Form4.h"
#include "scenes/airport/Form5.h"
#include "scenes/airport/Form6.h"
#include "scenes/airport/Form7.h"
#include "scenes/airport/Form8.h"
#include "scenes/airport/Form9.h"
#include "scenes/city/Form12.h"
#include "scenes/city/Form13.h"
#include "scenes/city/Form14.h"
#include "scenes/city/Form15.h"
#include "scenes/city/Form16.h"
#include "scenes/city/Form17.h"
#include "scenes/city/Form18.h"
#include "scenes/city/Form19.h"
#include "scenes/city/Form20.h"
#include "scenes/flight/Form21.h"
#include "scenes/flight/Form22.h"
#include "scenes/flight/Form23.h"
#include "scenes/flight/Form24.h"
#include "scenes/flight/Form25.h"
#include "scenes/flight/Form26.h"
#include "scenes/flight/Form27.h"
#include "scenes/flight/Form28.h"

// A new scene takes two edits here: the include of its header above and an addWindow line in its
// group. The groups run from 1 to 11, 12 to 20 and 21 to 28 without a gap, which makes a form left
// out easy to spot.
void registerGameWindows(ui::App& app) {
    registerFrameWindows(app);

    // The airport.
    addWindow<Form1>(app);
    addWindow<Form2>(app);
    addWindow<Form3>(app);
    addWindow<Form4>(app);
    addWindow<Form5>(app);
    addWindow<Form6>(app);
    addWindow<Form7>(app);
    addWindow<Form8>(app);
    addWindow<Form9>(app);
    addWindow<Form10>(app);
    addWindow<Form11>(app);

    // Istanbul.
    addWindow<Form12>(app);
    addWindow<Form13>(app);
    addWindow<Form14>(app);
    addWindow<Form15>(app);
    addWindow<Form16>(app);
    addWindow<Form17>(app);
    addWindow<Form18>(app);
    addWindow<Form19>(app);
    addWindow<Form20>(app);

    // The flight and London.
    addWindow<Form21>(app);
    addWindow<Form22>(app);
    addWindow<Form23>(app);
    addWindow<Form24>(app);
    addWindow<Form25>(app);
    addWindow<Form26>(app);
    addWindow<Form27>(app);
    addWindow<Form28>(app);
}
