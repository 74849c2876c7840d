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
#include "scenes/city/Form16.h"
#include "scenes/city/Form17.h"
#include "scenes/city/Form18.h"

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
    addWindow<Form16>(app);
    addWindow<Form17>(app);
    addWindow<Form18>(app);

    // The flight and London.
}
