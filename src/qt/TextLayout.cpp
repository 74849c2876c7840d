#include "qt/TextLayout.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace qtfront {

namespace {

constexpr QChar kBlank = u' ';
// The height of the box a text is measured in: any text fits.
constexpr int kAnyHeight = 100000;
const double kUnknown = std::numeric_limits<double>::quiet_NaN();

// Whether a character's glyph lies where its paragraph, shaped whole, puts it
// and takes no part in its neighbours' shapes but kerning: letters, digits,
// punctuation and symbols written left to right, in one code unit; no marks,
// controls, invisible formatting or spaces other than the blank.
bool placedByItsGlyph(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0x20 && u < 0x7f) return true;
    if (u < 0xa0 || c.isSurrogate()) return false;
    switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            return false;
        default:
            break;
    }
    switch (c.direction()) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirON:
            return true;
        default:
            return false;
    }
}

// The text as Qt draws it. With access keys shown, Qt leaves out each '&'
// that marks a letter and underlines the letter: origin[i] is where the unit
// of drawn character i begins in the text, so that a break before the letter
// keeps the '&' with it (origin holds one more entry, the text's end).
struct Drawn {
    QString text;
    QVarLengthArray<qsizetype, 64> origin;  // empty: drawn as written
    qsizetype at(qsizetype i) const { return origin.isEmpty() ? i : origin[i]; }
};

// false for a text with an '&' that marks no letter ("&&", before a blank or
// a line feed, or at the end): it is not drawn as simply.
bool drawnText(const QString& text, bool accessKeys, Drawn& d) {
    if (!accessKeys || !text.contains(u'&')) {
        d.text = text;
        return true;
    }
    d.text.reserve(text.size());
    d.origin.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype unit = i;
        if (text[i] == u'&') {
            if (i + 1 == text.size()) return false;
            const QChar next = text[i + 1];
            if (next == u'&' || next == kBlank || next == u'\n') return false;
            ++i;
        }
        d.text += text[i];
        d.origin.append(unit);
    }
    d.origin.append(text.size());
    return true;
}

// Where the characters of a paragraph lie when it is shaped whole: x[i] is
// where character i begins (NaN where that is not known: within a ligature,
// say), own[i] whether it is drawn by a glyph of its own. Both are empty when
// nothing is known: every width is then measured.
struct Placed {
    QVarLengthArray<double, 128> x;
    QVarLengthArray<char, 128> own;
};

// How wide characters are as the last glyph of a line: their advance alone
// and whatever of them reaches past it. Like the advances Qt keeps for a
// font's glyphs, they are kept for the fonts used lately.
class LastGlyphWidths {
public:
    LastGlyphWidths() = default;
    explicit LastGlyphWidths(const QFont& font) : font_(font) { latin_.fill(kUnknown); }

    static LastGlyphWidths& of(const QFont& font) {
        for (LastGlyphWidths& known : fonts()) {
            if (known.font_ == font) return known;
        }
        LastGlyphWidths& slot = fonts()[next()++ % kFonts];
        slot = LastGlyphWidths(font);
        return slot;
    }
    static void forgetAll() {
        for (LastGlyphWidths& known : fonts()) known = LastGlyphWidths();
    }

    double of(QChar c) {
        const char16_t u = c.unicode();
        if (u < kLatin) {
            if (std::isnan(latin_[u])) latin_[u] = measure(c);
            return latin_[u];
        }
        auto known = others_.constFind(u);
        if (known == others_.constEnd()) known = others_.insert(u, measure(c));
        return *known;
    }

private:
    static constexpr int kFonts = 8;
    static constexpr char16_t kLatin = 256;
    static std::array<LastGlyphWidths, kFonts>& fonts() {
        static std::array<LastGlyphWidths, kFonts> all;
        return all;
    }
    static int& next() {
        static int n = 0;
        return n;
    }

    double measure(QChar c) const {
        const QFontMetricsF metrics(*font_);
        const double bearing = metrics.rightBearing(c);
        return metrics.horizontalAdvance(c) + (bearing < 0 ? -bearing : 0);
    }

    std::optional<QFont> font_;
    std::array<double, kLatin> latin_;
    QHash<char16_t, double> others_;
};

// A line: characters [from, to) of a paragraph, or of the text, and its width.
struct Line {
    qsizetype from, to;
    double width;
};
using Lines = QVarLengthArray<Line, 16>;

// Breaks paragraphs into lines for a box of a given width. A candidate line's
// width is worked out from where its paragraph, shaped whole, puts its first
// character and its last glyph: Qt measures a line on its own as the advances
// of its glyphs, the last one without kerning against what followed it, plus
// whatever of the last glyph reaches past its advance; all of these are whole
// 64ths of a pixel, so the sums are exact. Where that is not known, the line
// is measured.
class LineBreaker {
public:
    LineBreaker(const QFont& font, const QFontMetricsF& metrics, int width, int measureFlags, WideWords wide)
        : font_(font), metrics_(metrics), width_(width), measureFlags_(measureFlags), wide_(wide) {}

    // p: a paragraph without trailing blanks.
    void breakParagraph(QStringView p, const Placed& placed, Lines& lines) {
        p_ = p;
        placed_ = &placed;
        wordWidths_.clear();
        const qsizetype n = p.size();
        qsizetype start = -1, end = 0;  // the open line
        double width = 0;
        for (qsizetype i = 0; i < n;) {
            while (i < n && p[i] == kBlank) ++i;
            const qsizetype word = i;
            while (i < n && p[i] != kBlank) ++i;
            if (word == i) break;
            if (start >= 0) {
                const double longer = lineWidth(start, word, i);
                if (longer <= width_) {
                    end = i;
                    width = longer;
                    continue;
                }
                lines.append({start, end, width});
                start = word;
            } else {
                start = 0;  // the paragraph's leading blanks go with its first word
            }
            end = i;
            width = lineWidth(start, word, i);
            if (width > width_) {
                wideWords_ = true;
                if (wide_ == WideWords::Break) start = breakWord(start, word, i, lines, width);
            }
        }
        lines.append(start < 0 ? Line{0, 0, 0} : Line{start, end, width});
    }

    // Whether a word was wider than the whole line.
    bool wideWords() const { return wideWords_; }

private:
    using Ends = QVarLengthArray<qsizetype, 64>;

    double x(qsizetype i) const { return placed_->x.isEmpty() ? kUnknown : placed_->x[i]; }
    bool own(qsizetype i) const { return !placed_->own.isEmpty() && placed_->own[i]; }

    // The width of p[from, to) as a line of its own: measured by Qt.
    double measured(qsizetype from, qsizetype to) const {
        return metrics_.size(measureFlags_, p_.mid(from, to - from).toString()).width();
    }

    // The width of a line's last glyph, from the widths kept for the font.
    double lastGlyph(QChar c) {
        if (!lastGlyphs_) lastGlyphs_ = &LastGlyphWidths::of(font_);
        return lastGlyphs_->of(c);
    }

    // The width of p[from, to), which ends inside a word or at its end.
    double pieceWidth(qsizetype from, qsizetype to) {
        const double x0 = x(from);
        if (!std::isnan(x0) && own(to - 1)) return x(to - 1) - x0 + lastGlyph(p_[to - 1]);
        return measured(from, to);
    }

    // The width of p[from, to), which ends with the word that begins at word.
    double lineWidth(qsizetype from, qsizetype word, qsizetype to) {
        const double x0 = x(from);
        if (!std::isnan(x0) && own(to - 1)) return pieceWidth(from, to);
        if (!std::isnan(x0) && from <= word && !std::isnan(x(word))) return x(word) - x0 + wordWidth(word, to);
        return measured(from, to);
    }

    // A word whose glyphs are not its characters' own (a ligature), measured
    // once.
    double wordWidth(qsizetype word, qsizetype to) {
        for (const auto& [at, width] : wordWidths_) {
            if (at == word) return width;
        }
        wordWidths_.append({word, measured(word, to)});
        return wordWidths_.back().second;
    }

    // Where the units of p[word, to) end, the last at to: each character, or
    // each grapheme where characters share glyphs, an access key's '&' with
    // the letter it marks.
    void unitEnds(qsizetype word, qsizetype to, Ends& ends) const {
        if (own(word)) {
            for (qsizetype i = word + 1; i <= to; ++i) ends.append(i);
            return;
        }
        const bool accessKeys = measureFlags_ & Qt::TextShowMnemonic;
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, p_.mid(word, to - word));
        qsizetype from = 0;
        for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
            if (accessKeys && at - from == 1 && p_[word + from] == u'&' && word + at < to) continue;
            ends.append(word + at);
            from = at;
        }
    }

    // The line p[from, to), which ends with the word that begins at word, is
    // wider than the box: the word breaks after the last unit that still
    // fits, each line taking at least one unit of it (and the first the
    // blanks before it), until the rest fits. Returns where the rest begins;
    // width becomes its width.
    qsizetype breakWord(qsizetype from, qsizetype word, qsizetype to, Lines& lines, double& width) {
        Ends ends;
        unitEnds(word, to, ends);
        qsizetype shortest = 0;
        while (ends[shortest] < to) {
            double fitting = 0;
            const qsizetype k = longestFitting(from, ends, shortest, fitting);
            lines.append({from, ends[k], fitting});
            from = ends[k];
            shortest = k + 1;
            width = lineWidth(from, word, to);
            if (width <= width_) break;
        }
        return from;
    }

    // Of the pieces from `from` to ends[shortest] and on (not to the last
    // end), the longest that fits, or the shortest when none does; fitting
    // becomes its width.
    qsizetype longestFitting(qsizetype from, const Ends& ends, qsizetype shortest, double& fitting) {
        const double x0 = x(from);
        qsizetype k = shortest;
        if (!std::isnan(x0) && own(ends[shortest] - 1)) {
            // A piece is at least as wide as where its last character begins:
            // those that begin past the box need no more look.
            while (k + 2 < ends.size() && x(ends[k + 1] - 1) - x0 <= width_) ++k;
            for (; k > shortest; --k) {
                fitting = pieceWidth(from, ends[k]);
                if (fitting <= width_) return k;
            }
            fitting = pieceWidth(from, ends[shortest]);
            return shortest;
        }
        fitting = pieceWidth(from, ends[k]);
        while (k + 2 < ends.size()) {
            const double longer = pieceWidth(from, ends[k + 1]);
            if (longer > width_) break;
            ++k;
            fitting = longer;
        }
        return k;
    }

    const QFont& font_;
    const QFontMetricsF& metrics_;
    LastGlyphWidths* lastGlyphs_ = nullptr;
    int width_;
    int measureFlags_;
    WideWords wide_;
    QStringView p_;
    const Placed* placed_ = nullptr;
    QVarLengthArray<std::pair<qsizetype, double>, 4> wordWidths_;
    bool wideWords_ = false;
};

// The rectangle QFontMetrics::boundingRect gives for lines of these widths,
// each as tall as the font, in a box of the width and of any height.
QRect boundsOfLines(qreal leading, qreal lineHeight, const Lines& lines, int width, int flags) {
    qreal height = -leading;
    qreal wide = 0;
    for (const Line& l : lines) {
        // Each line begins on a whole pixel.
        height = std::ceil(height + leading) + lineHeight;
        wide = std::max(wide, l.width);
    }
    qreal left = 0, top = 0;
    if (flags & Qt::AlignRight) {
        left = width - wide;
    } else if (flags & Qt::AlignHCenter) {
        left = (width - wide) / 2;
    }
    if (flags & Qt::AlignBottom) {
        top = kAnyHeight - height;
    } else if (flags & Qt::AlignVCenter) {
        top = (kAnyHeight - height) / 2;
    }
    return QRectF(left, top, wide, height).toAlignedRect();
}

// Where the characters of a paragraph lie, from the glyphs of the line that
// holds it shaped whole. false where the glyphs do not tell it for certain.
bool placeParagraph(const QTextLine& line, QStringView p, qsizetype start, Placed& placed) {
    struct Glyph {
        bool blank;
        double x;
    };
    QVarLengthArray<Glyph, 128> glyphs;
    static const QString blankText(kBlank);
    for (const QGlyphRun& run : line.glyphRuns(static_cast<int>(start), static_cast<int>(p.size()))) {
        const QList<quint32> ids = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        const QList<quint32> space = run.rawFont().glyphIndexesForString(blankText);
        const quint32 blank = space.isEmpty() || space.front() == 0 ? ~0u : space.front();
        for (qsizetype g = 0; g < ids.size(); ++g) glyphs.append({ids[g] == blank, at[g].x()});
    }
    // Each blank is a glyph of its own; a word's glyphs are its characters'
    // own when there are as many of them.
    placed.x.resize(p.size());
    placed.own.resize(p.size());
    std::fill(placed.x.begin(), placed.x.end(), kUnknown);
    std::fill(placed.own.begin(), placed.own.end(), 0);
    qsizetype g = 0;
    for (qsizetype c = 0; c < p.size();) {
        if (p[c] == kBlank) {
            if (g == glyphs.size() || !glyphs[g].blank) return false;
            placed.x[c] = glyphs[g++].x;
            placed.own[c++] = 1;
            continue;
        }
        const qsizetype word = c;
        while (c < p.size() && p[c] != kBlank) ++c;
        const qsizetype first = g;
        while (g < glyphs.size() && !glyphs[g].blank) ++g;
        if (g == first) return false;
        placed.x[word] = glyphs[first].x;
        if (g - first != c - word) continue;
        for (qsizetype k = word; k < c; ++k) {
            placed.x[k] = glyphs[first + k - word].x;
            placed.own[k] = 1;
        }
    }
    return g == glyphs.size();
}

// The laid-out text: each line a piece of the text, a line feed between two.
QString joinLines(const QString& text, const Lines& pieces) {
    QString laid;
    laid.reserve(text.size() + pieces.size());
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) laid += u'\n';
        laid += QStringView(text).mid(pieces[i].from, pieces[i].to - pieces[i].from);
    }
    return laid;
}

// A paragraph of a text: where it begins, how long it is without its trailing
// blanks (which take no room), and where it lies in the text as shaped.
struct Paragraph {
    qsizetype start, length, at;
};
using Paragraphs = QVarLengthArray<Paragraph, 8>;

// The paragraphs of a text, between its line feeds. Whether any had trailing
// blanks.
bool splitParagraphs(QStringView text, Paragraphs& paragraphs) {
    bool trimmed = false;
    for (qsizetype start = 0;;) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) end = text.size();
        qsizetype content = end;
        while (content > start && text[content - 1] == kBlank) --content;
        trimmed = trimmed || content < end;
        paragraphs.append({start, content - start, start});
        if (end == text.size()) return trimmed;
        start = end + 1;
    }
}

// The quick way: the text shaped once as Qt shapes it, each paragraph a line
// of its own. A paragraph that fits the box is one line as wide as Qt draws
// it; the others are broken where the glyphs tell each line's width. nullopt
// where they do not tell it for certain: a character that is not simply
// placed, a glyph that is not where it should be, or a line of another height
// than the font's (a fallback font's glyphs).
std::optional<LaidOut> layOutByGlyphs(const QFont& font, const QString& text, int width, int flags, WideWords wide) {
    Drawn drawn;
    if (!drawnText(text, flags & Qt::TextShowMnemonic, drawn)) return std::nullopt;
    const QString& d = drawn.text;
    for (QChar c : d) {
        if (c != kBlank && c != u'\n' && !placedByItsGlyph(c)) return std::nullopt;
    }
    Paragraphs paragraphs;
    const bool trimmed = splitParagraphs(d, paragraphs);
    // The paragraphs a line separator apart (a single one as it is).
    QString shaped;
    if (paragraphs.size() == 1 && !trimmed) {
        shaped = d;
    } else {
        shaped.reserve(d.size());
        for (Paragraph& p : paragraphs) {
            if (p.start > 0) shaped += QChar::LineSeparator;
            p.at = shaped.size();
            shaped += QStringView(d).mid(p.start, p.length);
        }
    }

    // The font's own metrics first: Qt finds the font for them (as it does
    // when it draws a text) more quickly than for a script's characters.
    const QFontMetricsF metrics(font);
    const qreal ascent = metrics.ascent(), descent = metrics.descent();
    QTextLayout layout(shaped, font);
    layout.setCacheEnabled(true);  // the glyphs are read after the layout
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(0x01000000);
    layout.endLayout();
    if (layout.lineCount() != paragraphs.size()) return std::nullopt;

    std::optional<LineBreaker> breaker;
    Placed placed;
    Lines lines, pieces;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& p = paragraphs[i];
        const QTextLine line = layout.lineAt(static_cast<int>(i));
        if (line.textStart() != p.at) return std::nullopt;
        if (p.length > 0 && (line.ascent() != ascent || line.descent() != descent)) return std::nullopt;
        lines.clear();
        if (p.length == 0 || line.naturalTextWidth() <= width) {
            lines.append({0, p.length, p.length == 0 ? 0 : line.naturalTextWidth()});
        } else {
            const QStringView content = QStringView(shaped).mid(p.at, p.length);
            if (!placeParagraph(line, content, p.at, placed)) return std::nullopt;
            if (!breaker) breaker.emplace(font, metrics, width, Qt::TextSingleLine, wide);
            breaker->breakParagraph(content, placed, lines);
        }
        for (const Line& l : lines) pieces.append({drawn.at(p.start + l.from), drawn.at(p.start + l.to), l.width});
    }
    const bool unbroken = !trimmed && pieces.size() == paragraphs.size();
    return LaidOut{unbroken ? text : joinLines(text, pieces), flags & ~Qt::TextWordWrap,
                   boundsOfLines(metrics.leading(), ascent + descent, pieces, width, flags),
                   breaker && breaker->wideWords()};
}

// The sure way: every line measured by Qt as it is drawn.
LaidOut layOutByMeasuring(const QFont& font, const QString& text, int width, int flags, WideWords wide) {
    const QFontMetricsF metrics(font);
    LineBreaker breaker(font, metrics, width, Qt::TextSingleLine | (flags & Qt::TextShowMnemonic), wide);
    const Placed nothingKnown;
    Paragraphs paragraphs;
    splitParagraphs(text, paragraphs);
    Lines lines, pieces;
    for (const Paragraph& p : paragraphs) {
        lines.clear();
        breaker.breakParagraph(QStringView(text).mid(p.start, p.length), nothingKnown, lines);
        for (const Line& l : lines) pieces.append({p.start + l.from, p.start + l.to, l.width});
    }
    LaidOut laid{joinLines(text, pieces), flags & ~Qt::TextWordWrap, {}, breaker.wideWords()};
    laid.bounds = QFontMetrics(font).boundingRect(QRect(0, 0, width, kAnyHeight), laid.flags, laid.text);
    return laid;
}

}  // namespace

void forgetGlyphWidths() { LastGlyphWidths::forgetAll(); }

LaidOut layOutText(const QFont& font, const QString& text, int width, int flags, WideWords wide) {
    if (!(flags & Qt::TextWordWrap) || text.isEmpty()) {
        const int drawFlags = flags & ~Qt::TextWordWrap;
        return {text, drawFlags, QFontMetrics(font).boundingRect(QRect(0, 0, width, kAnyHeight), drawFlags, text)};
    }
    if (std::optional<LaidOut> laid = layOutByGlyphs(font, text, width, flags, wide)) return *laid;
    return layOutByMeasuring(font, text, width, flags, wide);
}

}  // namespace qtfront
