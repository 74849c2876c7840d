#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace qtfront {

// A text as the game's windows lay it out across a box of the given width,
// and the rectangle its lines take.
//
// With Qt::TextWordWrap among the flags its lines break at its line feeds and
// at blanks: each line takes as many words as fit, the blanks at a break are
// dropped, and a paragraph's leading blanks stay with its first word. A path,
// a time or a hyphenated word is never split after a colon, a slash or a
// hyphen. Only a word wider than the whole line breaks inside it, after the
// last character that still fits (an access key's '&' stays with its letter);
// the rest goes on the next line, broken again while it is still too wide. A
// line is as wide as QFontMetrics::size measures it on its own, so none is
// wider than the box unless it holds a single character. The text then holds
// a line feed at each break and the flags no longer ask Qt to wrap: it is
// drawn as it was measured. The rectangle is QFontMetrics::boundingRect of
// that text in a box of the width and of any height. Without
// Qt::TextWordWrap the text stays as it is.
//
// A line's width comes from the glyphs of its paragraph shaped once; only a
// text those cannot tell for certain (right-to-left or combining characters,
// a fallback font of other heights, an '&' that marks no letter) has its
// lines measured one by one.
struct LaidOut {
    QString text;
    int flags = 0;
    QRect bounds;
    // Whether a word was wider than the whole line: only then does it matter
    // what becomes of such words.
    bool wideWords = false;
};

// What becomes of a word wider than the whole line: it breaks inside it, as
// every text is drawn, or it overflows the line whole, which tells the room
// that a text's words take before any of them is broken.
enum class WideWords { Break, Overflow };

LaidOut layOutText(const QFont& font, const QString& text, int width, int flags,
                   WideWords wide = WideWords::Break);

// Forgets what was learnt of the fonts' glyphs, for fonts loaded anew.
void forgetGlyphWidths();

}  // namespace qtfront
