#include "scenes/city/Form14.h"

#include "frame/Con.h"
#include "frame/SceneSteps.h"
#include "frame/Sound.h"

namespace {

constexpr const char* kAlreadyThere = "'Simdiden oraya geldiniz [you're already there],' the taxi driver says.";

// The addresses the driver knows, wherever he is asked: typed exactly,
// capitals and blanks as here.
std::int16_t DestinationOf(const std::string& address) {
    if (address == "124 Kemear St." || address == "124 Kemear Street" || address == "124 Kemear St") return 2;
    if (address == "10054 Crosscreek Road" || address == "10054 Crosscreek Rd.") return 4;
    return -1;
}

}  // namespace

Form14::Form14() : ui::Window(kName, "", {2580, 2190, 3825, 2460}) {
    hasIcon = true;

    Command1.onClick = [this] { toAirport(); };
    Command2.onClick = [this] { toConsulate(); };
    Command3.onClick = [this] { toTypedAddress(); };
    Command4.onClick = [this] { cancel(); };
}

void Form14::Load() {
    // Addresses are only of use once the briefcase has gone.
    if (GameState.MissionStage < 4) {
        Label2.Visible = false;
        Text1.Visible = false;
        Command3.Visible = false;
    }
    // A sound that fails only shows its box: the dialog still needs its
    // layout, or London would come up with Istanbul's buttons.
    PlayGameSound("sound2.wav", false, SoundGuard::ErrorBox);
    // After the landing the seat on the plane is left behind for good.
    ui::app().unload("Form23");
    if (GameState.TaxiDest > 2) applyLondonLayout();
    con().MnuSave.Enabled = false;
}

void Form14::applyLondonLayout() {
    Label1.Caption = "'Where d'you want to go, mate?' the cab driver asks.";
    Command2.Visible = false;
    Command1.Visible = false;
    Label2.Caption = "Type in an address (use capitilization!):";
    Command4.Enabled = false;
    Text1.Visible = true;
    Command3.Visible = true;
}

void Form14::toAirport() {
    if (GameState.TaxiDest == 0) return Narrate(kAlreadyThere);
    if (GameState.TaxiDest < 3) ride(0);
}

void Form14::toConsulate() {
    if (GameState.TaxiDest == 1) return Narrate(kAlreadyThere);
    ride(1);
}

// An address that matches nothing still makes a ride; its arrival tells the
// player, with the address as typed.
void Form14::toTypedAddress() {
    std::int16_t destination = DestinationOf(Text1.Text);
    if (destination == -1) GameState.TypedAddr = Text1.Text;
    ride(destination);
}

void Form14::ride(std::int16_t destination) {
    GameState.TaxiDest = destination;
    ui::app().unload(kName);
    ui::app().show("Form12");
}

// Out of the cab again, back where it was hailed. That is always a scene the
// player may save in, so File > Save comes back.
void Form14::cancel() {
    ui::App& app = ui::app();
    app.unload(kName);
    con().MnuSave.Enabled = true;
    switch (GameState.TaxiDest) {
        case 0: app.show("Form1"); break;
        case 1: app.show("Form13"); break;
        case 2: app.show("Form16"); break;
        default: break;
    }
}
