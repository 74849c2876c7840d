#include "qt/TextLayout.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qtfront {

namespace {

constexpr QChar kBlank = u' ';
// The height of the box a text is measured in: any text fits.
constexpr int kAnyHeight = 100000;
// A width worked out this close to the box's is measured by Qt itself before
// it decides a break.
constexpr double kCloseCall = 0.5;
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
    std::vector<qsizetype> origin;  // empty: drawn as written
    qsizetype at(qsizetype i) const { return origin.empty() ? i : origin[static_cast<std::size_t>(i)]; }
};

// nullopt for a text with an '&' that marks no letter ("&&", before a blank
// or a line feed, or at the end): it is not drawn as simply.
std::optional<Drawn> drawnText(const QString& text, bool accessKeys) {
    if (!accessKeys || !text.contains(u'&')) return Drawn{text, {}};
    Drawn d;
    d.text.reserve(text.size());
    d.origin.reserve(static_cast<std::size_t>(text.size()) + 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype unit = i;
        if (text[i] == u'&') {
            if (i + 1 == text.size()) return std::nullopt;
            const QChar next = text[i + 1];
            if (next == u'&' || next == kBlank || next == u'\n') return std::nullopt;
            ++i;
        }
        d.text += text[i];
        d.origin.push_back(unit);
    }
    d.origin.push_back(text.size());
    return d;
}

// Where the characters of a paragraph lie when it is shaped whole: x[i] is
// where character i begins (NaN where that is not known: within a ligature,
// say), own[i] whether it is drawn by a glyph of its own. Both are empty when
// nothing is known: every width is then measured.
struct Placed {
    std::vector<double> x;
    std::vector<char> own;
};

// One line of a paragraph: its characters [from, to) and its width.
struct Line {
    qsizetype from, to;
    double width;
};

// Breaks paragraphs into lines for a box of a given width. A candidate line's
// width is worked out from where its paragraph, shaped whole, puts its first
// character and its last glyph: Qt measures a line on its own as the advances
// of its glyphs, the last one without kerning against what followed it, plus
// whatever of the last glyph reaches past its advance. Where that is not
// known, and for a close call, the line is measured.
class LineBreaker {
public:
    LineBreaker(const QFont& font, int width, int measureFlags, WideWords wide)
        : metrics_(font), width_(width), measureFlags_(measureFlags), wide_(wide) {
        latin_.fill(kUnknown);
    }

    // p: a paragraph without trailing blanks.
    void breakParagraph(QStringView p, const Placed& placed, std::vector<Line>& lines) {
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
                lines.push_back({start, end, width});
                start = word;
            } else {
                start = 0;  // the paragraph's leading blanks go with its first word
            }
            end = i;
            width = lineWidth(start, word, i);
            if (width > width_ && wide_ == WideWords::Break) start = breakWord(start, word, i, lines, width);
        }
        lines.push_back(start < 0 ? Line{0, 0, 0} : Line{start, end, width});
    }

private:
    double x(qsizetype i) const { return placed_->x.empty() ? kUnknown : placed_->x[static_cast<std::size_t>(i)]; }
    bool own(qsizetype i) const { return !placed_->own.empty() && placed_->own[static_cast<std::size_t>(i)]; }

    // The width of p[from, to) as a line of its own: measured by Qt.
    double measured(qsizetype from, qsizetype to) const {
        return metrics_.size(measureFlags_, p_.mid(from, to - from).toString()).width();
    }

    // A width worked out, or measured when it is a close call.
    double checked(double worked, qsizetype from, qsizetype to) const {
        return std::abs(worked - width_) <= kCloseCall ? measured(from, to) : worked;
    }

    // A line's last glyph: its advance alone and what of it reaches past that.
    double lastGlyph(QChar c) {
        const char16_t u = c.unicode();
        if (u < latin_.size()) {
            if (std::isnan(latin_[u])) latin_[u] = lastGlyphOf(c);
            return latin_[u];
        }
        auto [known, added] = other_.try_emplace(u, 0.0);
        if (added) known->second = lastGlyphOf(c);
        return known->second;
    }
    double lastGlyphOf(QChar c) const {
        const double bearing = metrics_.rightBearing(c);
        return metrics_.horizontalAdvance(c) + (bearing < 0 ? -bearing : 0);
    }

    // The width of p[from, to), which ends inside a word or at its end.
    double pieceWidth(qsizetype from, qsizetype to) {
        const double x0 = x(from);
        if (!std::isnan(x0) && own(to - 1)) return checked(x(to - 1) - x0 + lastGlyph(p_[to - 1]), from, to);
        return measured(from, to);
    }

    // The width of p[from, to), which ends with the word that begins at word.
    double lineWidth(qsizetype from, qsizetype word, qsizetype to) {
        const double x0 = x(from);
        if (!std::isnan(x0) && own(to - 1)) return pieceWidth(from, to);
        if (!std::isnan(x0) && from <= word && !std::isnan(x(word))) {
            return checked(x(word) - x0 + wordWidth(word, to), from, to);
        }
        return measured(from, to);
    }

    // A word whose glyphs are not its characters' own (a ligature), measured
    // once.
    double wordWidth(qsizetype word, qsizetype to) {
        for (const auto& [at, width] : wordWidths_) {
            if (at == word) return width;
        }
        wordWidths_.emplace_back(word, measured(word, to));
        return wordWidths_.back().second;
    }

    // Where the units of p[word, to) end, the last at to: each character, or
    // each grapheme where characters share glyphs, an access key's '&' with
    // the letter it marks.
    std::vector<qsizetype> unitEnds(qsizetype word, qsizetype to) const {
        std::vector<qsizetype> ends;
        if (own(word)) {
            for (qsizetype i = word + 1; i <= to; ++i) ends.push_back(i);
            return ends;
        }
        const bool accessKeys = measureFlags_ & Qt::TextShowMnemonic;
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, p_.mid(word, to - word));
        qsizetype from = 0;
        for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
            if (accessKeys && at - from == 1 && p_[word + from] == u'&' && word + at < to) continue;
            ends.push_back(word + at);
            from = at;
        }
        return ends;
    }

    // The line p[from, to), which ends with the word that begins at word, is
    // wider than the box: the word breaks after the last unit that still
    // fits, each line taking at least one unit of it (and the first the
    // blanks before it), until the rest fits. Returns where the rest begins;
    // width becomes its width.
    qsizetype breakWord(qsizetype from, qsizetype word, qsizetype to, std::vector<Line>& lines, double& width) {
        const std::vector<qsizetype> ends = unitEnds(word, to);
        std::size_t shortest = 0;
        while (ends[shortest] < to) {
            std::size_t k = shortest;
            double fitting = pieceWidth(from, ends[k]);
            while (k + 2 < ends.size()) {
                const double longer = pieceWidth(from, ends[k + 1]);
                if (longer > width_) break;
                ++k;
                fitting = longer;
            }
            lines.push_back({from, ends[k], fitting});
            from = ends[k];
            shortest = k + 1;
            width = lineWidth(from, word, to);
            if (width <= width_) break;
        }
        return from;
    }

    QFontMetricsF metrics_;
    int width_;
    int measureFlags_;
    WideWords wide_;
    QStringView p_;
    const Placed* placed_ = nullptr;
    std::vector<std::pair<qsizetype, double>> wordWidths_;
    std::array<double, 256> latin_;
    std::unordered_map<char16_t, double> other_;
};

// The rectangle QFontMetrics::boundingRect gives for lines of these widths,
// each as tall as the font, in a box of the width and of any height.
QRect boundsOfLines(const QFontMetricsF& metrics, const std::vector<double>& widths, int width, int flags) {
    const qreal leading = metrics.leading();
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    qreal height = -leading;
    qreal wide = 0;
    for (double w : widths) {
        // Each line begins on a whole pixel.
        height = std::ceil(height + leading) + lineHeight;
        wide = std::max(wide, w);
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

// Where the characters of each paragraph lie, from the glyphs of the text
// shaped once as Qt shapes it, each paragraph a line of its own. shaped holds
// the paragraphs (start, length) with a line separator after each but the
// last. nullopt where the glyphs do not tell it for certain: a glyph that is
// not where it should be, or a line of another height than the font's (a
// fallback font's glyphs).
std::optional<std::vector<Placed>> placeParagraphs(const QFont& font, const QFontMetricsF& metrics,
                                                   const QString& shaped,
                                                   const std::vector<std::pair<qsizetype, qsizetype>>& paragraphs) {
    QTextLayout layout(shaped, font);
    layout.setCacheEnabled(true);  // the glyphs are read after the layout
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(0x01000000);
    layout.endLayout();
    if (static_cast<std::size_t>(layout.lineCount()) != paragraphs.size()) return std::nullopt;

    struct Glyph {
        bool blank;
        double x;
    };
    std::vector<Glyph> glyphs;
    std::vector<Placed> placed(paragraphs.size());
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        const auto [start, length] = paragraphs[i];
        const QTextLine line = layout.lineAt(static_cast<int>(i));
        if (line.textStart() != start) return std::nullopt;
        if (length == 0) continue;
        if (line.ascent() != metrics.ascent() || line.descent() != metrics.descent()) return std::nullopt;
        glyphs.clear();
        for (const QGlyphRun& run : line.glyphRuns(static_cast<int>(start), static_cast<int>(length))) {
            const QList<quint32> ids = run.glyphIndexes();
            const QList<QPointF> at = run.positions();
            const QList<quint32> space = run.rawFont().glyphIndexesForString(QString(kBlank));
            const quint32 blank = space.isEmpty() || space.front() == 0 ? ~0u : space.front();
            for (qsizetype g = 0; g < ids.size(); ++g) glyphs.push_back({ids[g] == blank, at[g].x()});
        }
        // Each blank is a glyph of its own; a word's glyphs are its
        // characters' own when there are as many of them.
        const QStringView p = QStringView(shaped).mid(start, length);
        Placed& where = placed[i];
        where.x.assign(static_cast<std::size_t>(length), kUnknown);
        where.own.assign(static_cast<std::size_t>(length), 0);
        std::size_t g = 0;
        for (qsizetype c = 0; c < length;) {
            if (p[c] == kBlank) {
                if (g == glyphs.size() || !glyphs[g].blank) return std::nullopt;
                where.x[static_cast<std::size_t>(c)] = glyphs[g++].x;
                where.own[static_cast<std::size_t>(c++)] = 1;
                continue;
            }
            const qsizetype word = c;
            while (c < length && p[c] != kBlank) ++c;
            const std::size_t first = g;
            while (g < glyphs.size() && !glyphs[g].blank) ++g;
            if (g == first) return std::nullopt;
            where.x[static_cast<std::size_t>(word)] = glyphs[first].x;
            if (g - first != static_cast<std::size_t>(c - word)) continue;
            for (qsizetype k = word; k < c; ++k) {
                where.x[static_cast<std::size_t>(k)] = glyphs[first + static_cast<std::size_t>(k - word)].x;
                where.own[static_cast<std::size_t>(k)] = 1;
            }
        }
        if (g != glyphs.size()) return std::nullopt;
    }
    return placed;
}

// The laid-out text: each line a piece of the text, a line feed between two.
QString joinLines(const QString& text, const std::vector<std::pair<qsizetype, qsizetype>>& pieces) {
    QString laid;
    laid.reserve(text.size() + static_cast<qsizetype>(pieces.size()));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) laid += u'\n';
        laid += QStringView(text).mid(pieces[i].first, pieces[i].second - pieces[i].first);
    }
    return laid;
}

// The quick way: where every line's width can be worked out from the glyphs
// of the text shaped once.
std::optional<LaidOut> layOutByGlyphs(const QFont& font, const QString& text, int width, int flags, WideWords wide) {
    const std::optional<Drawn> drawn = drawnText(text, flags & Qt::TextShowMnemonic);
    if (!drawn) return std::nullopt;
    const QString& d = drawn->text;
    for (QChar c : d) {
        if (c != kBlank && c != u'\n' && !placedByItsGlyph(c)) return std::nullopt;
    }
    // The paragraphs without their trailing blanks, which take no room.
    QString shaped;
    shaped.reserve(d.size());
    std::vector<std::pair<qsizetype, qsizetype>> paragraphs;  // in shaped
    std::vector<qsizetype> starts;                            // in the drawn text
    bool trimmed = false;
    for (qsizetype start = 0;;) {
        qsizetype end = d.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last) end = d.size();
        qsizetype content = end;
        while (content > start && d[content - 1] == kBlank) --content;
        trimmed = trimmed || content < end;
        if (!paragraphs.empty()) shaped += QChar::LineSeparator;
        paragraphs.emplace_back(shaped.size(), content - start);
        starts.push_back(start);
        shaped += QStringView(d).mid(start, content - start);
        if (last) break;
        start = end + 1;
    }
    const QFontMetricsF metrics(font);
    const std::optional<std::vector<Placed>> placed = placeParagraphs(font, metrics, shaped, paragraphs);
    if (!placed) return std::nullopt;

    LineBreaker breaker(font, width, Qt::TextSingleLine, wide);
    std::vector<Line> lines;
    std::vector<std::pair<qsizetype, qsizetype>> pieces;  // in the text
    std::vector<double> widths;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        const auto [start, length] = paragraphs[i];
        lines.clear();
        breaker.breakParagraph(QStringView(shaped).mid(start, length), (*placed)[i], lines);
        for (const Line& l : lines) {
            pieces.emplace_back(drawn->at(starts[i] + l.from), drawn->at(starts[i] + l.to));
            widths.push_back(l.width);
        }
    }
    const bool unbroken = !trimmed && pieces.size() == paragraphs.size();
    return LaidOut{unbroken ? text : joinLines(text, pieces), flags & ~Qt::TextWordWrap,
                   boundsOfLines(metrics, widths, width, flags)};
}

// The sure way: every line measured by Qt as it is drawn.
LaidOut layOutByMeasuring(const QFont& font, const QString& text, int width, int flags, WideWords wide) {
    LineBreaker breaker(font, width, Qt::TextSingleLine | (flags & Qt::TextShowMnemonic), wide);
    const Placed nothingKnown;
    std::vector<Line> lines;
    std::vector<std::pair<qsizetype, qsizetype>> pieces;
    for (qsizetype start = 0;;) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last) end = text.size();
        qsizetype content = end;
        while (content > start && text[content - 1] == kBlank) --content;
        lines.clear();
        breaker.breakParagraph(QStringView(text).mid(start, content - start), nothingKnown, lines);
        for (const Line& l : lines) pieces.emplace_back(start + l.from, start + l.to);
        if (last) break;
        start = end + 1;
    }
    LaidOut laid{joinLines(text, pieces), flags & ~Qt::TextWordWrap, {}};
    laid.bounds = QFontMetrics(font).boundingRect(QRect(0, 0, width, kAnyHeight), laid.flags, laid.text);
    return laid;
}

}  // namespace

LaidOut layOutText(const QFont& font, const QString& text, int width, int flags, WideWords wide) {
    if (!(flags & Qt::TextWordWrap) || text.isEmpty()) {
        const int drawFlags = flags & ~Qt::TextWordWrap;
        return {text, drawFlags, QFontMetrics(font).boundingRect(QRect(0, 0, width, kAnyHeight), drawFlags, text)};
    }
    if (std::optional<LaidOut> laid = layOutByGlyphs(font, text, width, flags, wide)) return *laid;
    return layOutByMeasuring(font, text, width, flags, wide);
}

}  // namespace qtfront
