#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include "ui/Controls.h"

namespace qtfront {

// The fonts the windows were laid out in. Metric-compatible copies of "MS Sans
// Serif" (every window's default), "System" and "Tahoma" come with the
// fonts-wine package; they are loaded from the installed package at start.
// The other named fonts have free stand-ins of about the same width.
class GameFonts {
public:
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

// A text fitted into a box: the font to draw it in, whether it fits, and
// whether the font had to be made smaller than asked for.
struct Fit {
    QFont font;
    bool fits = false;
    bool shrunk = false;
};

// Fits a text into a box with the given drawing flags (Qt::TextWordWrap, ...).
// The asked font is kept when the text fits in it; only as a last resort is it
// made smaller, never below 9 pixels (still readable).
Fit fitText(const QFont& font, const QString& text, QSize box, int flags);

}  // namespace qtfront
