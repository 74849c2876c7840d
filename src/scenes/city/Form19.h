#pragma once

#include "ui/App.h"

// The document viewer: one of the three papers the player carries, picked by
// DocShown (1 the coded message, 2 the British agent's note, 3 the note from
// Thomas Marsk). No room of its own: it stays over the current scene.
class Form19 : public ui::Window {
public:
    static constexpr const char* kName = "Form19";
    Form19();
    void Load() override;

    ui::Button Command2{this, "Command2", "&Translate", {2880, 6360, 1575, 255}};
    ui::Button Command1{this, "Command1", "&Close", {1320, 6360, 1575, 255}};
    ui::Image Image3{this, "Image3", {0, 0, 1860, 2505}, {"Form19.Image3", 124, 167}};
    ui::Image Image2{this, "Image2", {0, 0, 1965, 2805}, {"Form19.Image2", 131, 187}};
    ui::Image Image1{this, "Image1", {0, 0, 5790, 6420}, {"Form19.Image1", 386, 428}};

private:
    void translate();
};
