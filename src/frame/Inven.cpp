/*
 * Shows the items the player holds and answers clicks on them. The constructor attaches one
 * handler per label, each passing VerbTest its answers for look, hand, talk and sometimes for
 * another item used on it. Load then derives from GameState which labels are visible. Since Close
 * unloads the window, nothing may live only in its labels: whatever changes a label must change
 * the matching state field too, as SetInvenItem does.
 */
#include "frame/Inven.h"

#include "frame/GameState.h"
#include "frame/SceneSteps.h"

namespace {

// Hand on an item puts its name into the verb label: the item is in hand.
Action SelectItem(const ui::Label& item) {
    // The label is held by reference and its caption is read at the click, so the action must not
    // outlive the window that owns the label.
    return [&item] { Narrate(item.Caption); };
}

}  // namespace

// The state changes first: if inven() has to load the window, Load already sees the new value. The
// explicit Visible afterwards covers a window that was loaded before.
void SetInvenItem(std::int16_t& field, std::int16_t value, ui::Label Inven::*label, bool held) {
    field = value;
    (inven().*label).Visible = held;
}

Inven::Inven() : ui::Window(kName, "Inventory", {2235, 990, 4155, 4965}) {
    for (ui::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10,
                         &Label11}) {
        l->pointer = ui::Pointer::UpArrow;
    }
    // Everything but the gun (Label1) and the lockpick set (Label4) starts hidden. Load therefore
    // mostly shows labels, and hides only for those two and for the camera case.
    for (ui::Label* l : {&Label2, &Label3, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11}) {
        l->Visible = false;
    }
    Command2.Visible = false;

    // Answers of the items; none brings the Control window forward.
    Label1.onClick = [this] {
        VerbTest({.look = Tell("It's your gun.  It's not very big, but that's okay."),
                  .hand = SelectItem(Label1),
                  .talk = Tell("You say 'hi' to the gun.")});
    };
    Label2.onClick = [this] {
        VerbTest({.look =
                      [] {
                          // GunPlace is asked first because CameraCase can be 1 with the gun
                          // inside as well; in the other order a filled case would be called
                          // empty.
                          if (GameState.GunPlace == 1) {
                              Narrate("It is a camera case with your gun in it.");
                          } else if (GameState.CameraCase == 1) {
                              Narrate("It is an empty camera case.");
                          }
                      },
                  .hand = SelectItem(Label2),
                  .talk = Tell("You don't really want to talk to the camera case."),
                  .items = {{"Gun",
                             [this] {
                                 Narrate("You put the gun in the camera case.");
                                 Label1.Visible = false;
                                 GameState.GunPlace = 1;
                                 Command2.Visible = true;
                             }}},
                  .refusal = kNotAllowed});
    };
    Label3.onClick = [this] {
        VerbTest({.look = Tell("It is the briefcase you're supposed to deliver.  It's locked shut with a "
                               "computerized lock and there's no way you can open it."),
                  .hand = SelectItem(Label3),
                  .talk = Tell("You don't really want to talk to the briefcase."),
                  .items = {{"Gun", Tell("You want to shoot the briefcase!?")}}});
    };
    Label4.onClick = [this] {
        VerbTest({.look = Tell("It's your lockpick set, some picks of different sizes and a wrench.  The tools "
                               "are made of very strong plastic."),
                  .hand = SelectItem(Label4),
                  .talk = Tell("Why would you want to do that?")});
    };
    Label5.onClick = [this] {
        VerbTest({.look = Tell("It's an ashtray, with sharp edges and a spiffy design.  Of course you wouldn't "
                               "care about that, though."),
                  .hand = SelectItem(Label5),
                  .talk = Tell("Why would you want to talk to the ashtray?")});
    };
    Label6.onClick = [this] {
        VerbTest({.look = [this] { lookAtPaper(1); },
                  .hand = SelectItem(Label6),
                  .talk = Tell("Why would you want to talk to the paper?")});
    };
    Label7.onClick = [this] {
        VerbTest({.look = [this] { lookAtPaper(2); },
                  .hand = SelectItem(Label7),
                  .talk = Tell("Why would you want to talk to the note?")});
    };
    Label8.onClick = [this] {
        VerbTest({.look = Tell("It's a ticket for Rome."),
                  .hand = SelectItem(Label8),
                  .talk = Tell("Why would you want to do that?")});
    };
    Label9.onClick = [this] {
        VerbTest({.look = Tell("It's a ticket for London."),
                  .hand = SelectItem(Label9),
                  .talk = Tell("Why would you want to do that?")});
    };
    Label10.onClick = [this] {
        VerbTest({.look = [this] { lookAtPaper(3); },
                  .hand = SelectItem(Label10),
                  .talk = Tell("You say 'hi' to the piece of paper.")});
    };
    Label11.onClick = [this] {
        VerbTest({.look = Tell("It's your jacket that's bloody from when Corvantis stabbed Marsk."),
                  .hand = SelectItem(Label11),
                  .talk = Tell("'You're not very clean,' you tell the jacket.")});
    };

    // Undoes the "Gun" entry of Label2 step by step: label, GunPlace and this button move
    // together, so that a reload of the window gives the same picture.
    Command2.onClick = [this] {
        Narrate("You take the gun back out.");
        Label1.Visible = true;
        GameState.GunPlace = 0;
        Command2.Visible = false;
    };
    Command1.onClick = [] { ui::app().unload(kName); };
}

// The order of the checks matters, as later ones override earlier ones. With GunPlace 1 and
// CameraCase 2, the GunPlace step shows the case and the button, and the CameraCase step hides
// both again.
void Inven::Load() {
    const GameStateRecord& g = GameState;
    if (g.CameraCase == 1) Label2.Visible = true;
    if (g.GunPlace == 1) {
        Label2.Visible = true;
        Label1.Visible = false;
        Command2.Visible = true;
    }
    // Value 2 hides the gun without offering the button that takes it out of the case.
    if (g.GunPlace == 2) Label1.Visible = false;
    if (g.CameraCase == 2) {
        Label1.Visible = false;
        Label2.Visible = false;
        Command2.Visible = false;
    }
    // The briefcase is listed at stages 1, 2 and 3 only; at 0 and from 4 on it stays hidden.
    if (g.MissionStage > 0 && g.MissionStage < 4) Label3.Visible = true;
    // Reversed sense compared with the Has fields: 1 means the item is no longer there.
    if (g.LockpickGone == 1) Label4.Visible = false;
    if (g.HasAshtray == 1) Label5.Visible = true;
    if (g.HasPaper == 1) Label6.Visible = true;
    if (g.HasNote == 1) Label7.Visible = true;
    if (g.HasRomeTicket == 1) Label8.Visible = true;
    if (g.HasLondonTicket == 1) Label9.Visible = true;
    if (g.HasBodyNote == 1) Label10.Visible = true;
    if (g.JacketBloody == 1) Label11.Visible = true;
}

// Look on a paper opens the document viewer afresh with that paper; the verb
// label keeps "Look".
void Inven::lookAtPaper(std::int16_t which) {
    ui::App& app = ui::app();
    // Unloading comes first so that show has to load the viewer again after DocShown has changed.
    // The numbers are 1 for Label6, 2 for Label7 and 3 for Label10.
    app.unload("Form19");
    GameState.DocShown = which;
    app.show("Form19");
}
