#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include "qt/TextLayout.h"
#include "ui/Controls.h"

namespace qtfront {

// The fonts the windows were laid out in. Metric-compatible copies of "MS Sans
// Serif" (every window's default), "System" and "Tahoma" come with the
// fonts-wine package; they are loaded from the installed package at start.
// The other named fonts have free stand-ins of about the same width.
class GameFonts {
public:
    // Fontconfig reads its configuration and its lists of fonts at its first
    // use, several milliseconds: started before the application object
    // exists, on a thread of its own, this is done while Qt connects to the
    // display. load() waits for it.
    static void prepare();
    // Loads the fonts once (a QGuiApplication must exist) and makes the
    // windows' default font the application's font, for menus and boxes too.
    static void load();
    // The families that were found and loaded.
    static QStringList loaded();
    static bool has(const QString& family);

    // The font a control draws with: its own, else its window's, else the
    // default. Sizes are set in pixels, 96 to the inch as the layout is.
    static QFont fontFor(const ui::Font& control, const ui::Font& window);
    static QFont defaultFont();
};

// A text fitted into a box: the font to draw it in, whether it fits, whether
// the font had to be made smaller than asked for, and the text laid out in
// that font across the box.
struct Fit {
    QFont font;
    bool fits = false;
    bool shrunk = false;
    LaidOut laid;
};

// A text laid out across a box of the given width (layOutText), remembered
// for the texts laid out lately.
LaidOut layOut(const QFont& font, const QString& text, int width, int flags, WideWords wide = WideWords::Break);

// Fits a text into a box with the given drawing flags (Qt::TextWordWrap, ...).
// The asked font is kept when the text fits in it; only as a last resort is it
// made smaller, never below 9 pixels (still readable). Fits are remembered.
Fit fitText(const QFont& font, const QString& text, QSize box, int flags);

// Where a text lies when drawn into a box of the given width (and of any
// height) with the given flags: the rectangle of its layout.
QRect textBounds(const QFont& font, const QString& text, int width, int flags, WideWords wide = WideWords::Break);

}  // namespace qtfront
