// Where the game's texts break into lines: at line feeds and at blanks. A
// path, a time, an either/or or a hyphenated word is never split where it
// fits on a line of its own; a word wider than the whole line breaks inside,
// after the last character that fits. No letter is lost or moved, no line is
// wider than its box unless it holds a single character, and a paragraph
// keeps its leading blanks. The quick layout gives, letter for letter and
// pixel for pixel, what measuring every candidate line with Qt gives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "FrontEndFixture.h"
#include "TextWords.h"
#include "frame/MusOp.h"
#include "qt/Fonts.h"
#include "qt/FrontEnd.h"
#include "qt/TextLayout.h"
#include "qt/Widgets.h"

namespace {

const int kWrapLeft = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
const int kWrapCentredKeys = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
const int kWrapOption = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

const QString kLongName =
    "Maximilian-Alexander-Konstantin-Papadopoulos-Wolfeschlegelsteinhausenbergerdorff-Featherstonehaugh";
const QString kLongAddress = "http://intranet.consulate.example.gov/secure/agents/login/mission194/index.html";

// The letters of a text in their order: all but blanks and line feeds.
QString lettersOf(const QString& text) { return QString(text).remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); }

// Where the units of a word end: graphemes, an access key's '&' together with
// what it marks.
std::vector<qsizetype> unitEnds(QStringView word, bool accessKeys) {
    std::vector<qsizetype> ends;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        if (accessKeys && word.mid(from, at - from) == u"&" && at < word.size()) continue;
        ends.push_back(at);
        from = at;
    }
    return ends;
}

int lineFlagsFor(int flags) { return Qt::TextSingleLine | (flags & Qt::TextShowMnemonic); }

// The layout as it is defined, measuring every candidate line with Qt: each
// line takes as many words as fit; a word that does not fit on a line of its
// own (with the paragraph's leading blanks, if it is the first) breaks after
// the last unit that fits (the longest piece that fits), each line taking at
// least one unit of it, or overflows its line whole.
qtfront::LaidOut definedLayout(const QFont& font, const QString& text, int width, int flags,
                               qtfront::WideWords wide) {
    const QFontMetrics metrics(font);
    const int drawFlags = flags & ~Qt::TextWordWrap;
    if (!(flags & Qt::TextWordWrap)) {
        return {text, drawFlags, metrics.boundingRect(QRect(0, 0, width, 100000), drawFlags, text)};
    }
    auto fits = [&](const QString& line) { return metrics.size(lineFlagsFor(flags), line).width() <= width; };
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        bool first = true;
        for (qsizetype i = 0, n = paragraph.size(); i < n;) {
            const qsizetype gap = i;
            while (i < n && paragraph[i] == QLatin1Char(' ')) ++i;
            const qsizetype word = i;
            while (i < n && paragraph[i] != QLatin1Char(' ')) ++i;
            if (word == i) break;
            QString candidate;
            if (first) {
                candidate = paragraph.left(i);
                first = false;
            } else {
                const QString longer = line + paragraph.mid(gap, i - gap);
                if (fits(longer)) {
                    line = longer;
                    continue;
                }
                lines << line;
                candidate = paragraph.mid(word, i - word);
            }
            const qsizetype blanks = candidate.size() - (i - word);
            std::vector<qsizetype> ends = unitEnds(QStringView(candidate).mid(blanks), flags & Qt::TextShowMnemonic);
            for (qsizetype& e : ends) e += blanks;
            while (wide == qtfront::WideWords::Break && ends.size() > 1 && !fits(candidate)) {
                std::size_t k = 0;  // the longest piece that fits, leaving a unit at least
                for (std::size_t j = ends.size() - 1; j-- > 1;) {
                    if (fits(candidate.left(ends[j]))) {
                        k = j;
                        break;
                    }
                }
                const qsizetype cut = ends[k];
                lines << candidate.left(cut);
                candidate = candidate.mid(cut);
                ends.erase(ends.begin(), ends.begin() + static_cast<std::ptrdiff_t>(k) + 1);
                for (qsizetype& e : ends) e -= cut;
            }
            line = candidate;
        }
        lines << line;
    }
    const QString laid = lines.join(QLatin1Char('\n'));
    return {laid, drawFlags, metrics.boundingRect(QRect(0, 0, width, 100000), drawFlags, laid)};
}

// The faults of a text laid out at a width: a letter lost or moved; a line
// ending in a blank, or wider than the box though it holds more than one
// unit; a paragraph that lost its line feed or its leading blanks; a line
// that would have taken the next word; a word broken though it fits on a
// line of its own, or before the last unit that fits.
std::vector<std::string> breakFaults(const QFont& font, const QString& text, int width, int flags) {
    std::vector<std::string> faults;
    const qtfront::LaidOut laid = qtfront::layOutText(font, text, width, flags);
    const QStringList lines = laid.text.split(QLatin1Char('\n'));
    const QFontMetrics metrics(font);
    const bool keys = flags & Qt::TextShowMnemonic;
    auto w = [&](const QString& s) { return metrics.size(lineFlagsFor(flags), s).width(); };
    auto quoted = [](const QString& s) { return "\"" + s.toStdString() + "\""; };
    if (lettersOf(laid.text) != lettersOf(text)) faults.push_back("the letters changed: " + quoted(lines.join("|")));
    if (laid.flags & Qt::TextWordWrap) faults.push_back("the text is still wrapped by Qt when drawn");
    for (const QString& line : lines) {
        if (line.endsWith(QLatin1Char(' '))) faults.push_back(quoted(line) + " ends in a blank");
        const QString content = line.trimmed();
        if (w(line) > width && unitEnds(content, keys).size() > 1) faults.push_back(quoted(line) + " is too wide");
    }
    if (!faults.empty()) return faults;

    // Follow the text through the lines: each break lies at blanks, at a line
    // feed or inside a word.
    qsizetype t = 0;
    for (int l = 0; l < lines.size(); ++l) {
        const QString& line = lines[l];
        if (text.mid(t, line.size()) != line) {
            faults.push_back("line " + quoted(line) + " is not the text at " + std::to_string(t));
            return faults;
        }
        t += line.size();
        if (l + 1 == lines.size()) break;
        const QString& next = lines[l + 1];
        qsizetype gap = t;
        while (gap < text.size() && text[gap] == QLatin1Char(' ')) ++gap;
        if (gap < text.size() && text[gap] == QLatin1Char('\n')) {
            t = gap + 1;  // a paragraph's end; the next keeps its leading blanks
            continue;
        }
        if (gap == text.size()) {
            faults.push_back("a line break after the end of " + quoted(line));
            return faults;
        }
        qsizetype wordEnd = gap;
        while (wordEnd < text.size() && text[wordEnd] != QLatin1Char(' ') && text[wordEnd] != QLatin1Char('\n')) {
            ++wordEnd;
        }
        if (gap > t) {
            // At blanks: the next word did not fit after this line's words.
            if (w(line + text.mid(t, wordEnd - t)) <= width) {
                faults.push_back(quoted(line) + " leaves out " + quoted(text.mid(gap, wordEnd - gap)) + ", which fits");
            }
            t = gap;
            continue;
        }
        // Inside a word: the word (with the blanks that begin its paragraph)
        // is wider than the line, and the line took as much of it as fits.
        qsizetype wordStart = t;
        while (wordStart > 0 && text[wordStart - 1] != QLatin1Char(' ') && text[wordStart - 1] != QLatin1Char('\n')) {
            --wordStart;
        }
        qsizetype ownLine = wordStart;
        while (ownLine > 0 && text[ownLine - 1] == QLatin1Char(' ')) --ownLine;
        if (ownLine > 0 && text[ownLine - 1] != QLatin1Char('\n')) ownLine = wordStart;
        if (w(text.mid(ownLine, wordEnd - ownLine)) <= width) {
            faults.push_back(quoted(text.mid(wordStart, wordEnd - wordStart)) + " is broken though it fits");
        }
        const qsizetype unit = unitEnds(next, keys).front();
        if (w(line + next.left(unit)) <= width) {
            faults.push_back(quoted(line) + " could take " + quoted(next.left(unit)) + " too");
        }
    }
    if (!text.mid(t).trimmed().isEmpty()) faults.push_back("the text goes on after the last line");
    return faults;
}

using LineBreaks = FrontEndFixture;  // the game's fonts loaded

std::vector<QFont> gameFonts() {
    return {qtfront::GameFonts::defaultFont(), qtfront::GameFonts::fontFor({"System", 9.75, false}, {}),
            qtfront::GameFonts::fontFor({"MS Serif", 8.25, true}, {}), qtfront::GameFonts::fontFor({"Tahoma", 12, true}, {}),
            qtfront::GameFonts::fontFor({"Times New Roman", 12, false}, {}),
            qtfront::GameFonts::fontFor({"Eurostile", 20, true}, {})};
}

std::string describe(const QFont& font, int width, int flags, const QString& text) {
    return font.family().toStdString() + " " + std::to_string(font.pixelSize()) + "px" + (font.bold() ? " bold" : "") +
           ", " + std::to_string(width) + " wide, flags " + std::to_string(flags) + ": \"" + text.toStdString() + "\"";
}

TEST_F(LineBreaks, BreakAtBlanksAndInsideOnlyWordsWiderThanTheLine) {
    const QString texts[] = {
        // Sound Options' own example.
        "In order for sound to successfully play in this game, you must type in the directory that this game is "
        "located.  Also, you must add the slash at the end.  For example, c:\\games\\quorvale\\ would work, but "
        "c:\\games\\quorvale would not work.",
        "Type the directory: /home/you/quorvale/build/sounds/ with its final slash.",
        "    The flight leaves at 10:30:00 from gate 4; a one-way, non-refundable, last-minute ticket.\n"
        "     'Either/or,' she says.  'Take-it-or-leave-it.'",
        // What the player types: a long name in a story sentence, a long
        // address in the terminal's answer, a long directory path.
        "    You, " + kLongName + ", are a CIA agent stationed in Istanbul, Turkey.  You are able to speak Turkish "
                                  "and French, as well as English.",
        "Connecting to " + kLongAddress + "....Connection failed.  Please try again.",
        "Type the directory: /home/" + kLongName + "/games/quorvale/build/sounds/of/the/game/ and press Enter.",
        "E&xit the game, " + kLongName,
    };
    for (const QString& text : texts) {
        for (const QFont& font : gameFonts()) {
            for (int width : {3, 30, 60, 90, 140, 200, 337, 600}) {
                for (int flags : {kWrapLeft, kWrapCentredKeys}) {
                    SCOPED_TRACE(describe(font, width, flags, text));
                    const auto faults = breakFaults(font, text, width, flags);
                    EXPECT_TRUE(faults.empty()) << faults.front();
                }
            }
        }
    }
}

// The quick layout is the layout as defined, and so are its rectangles, with
// wide words broken or whole: for words with kerning against blanks and each
// other, ligatures, access keys, Latin-1, empty and indented paragraphs, and
// texts it leaves to measuring (right to left, combining marks, characters of
// another font, tabs).
TEST_F(LineBreaks, TheLayoutIsTheDefinedOne) {
    const QString texts[] = {
        "",
        "Look",
        "   ",
        "    'Well...I...uh....' Tom Wayne says.  'AVAST, Yves!  To Taiwan, Vera; try Tr. Ty. LY.'\n\n"
        "     'Right,' you reply.  'Fifty five affluent offices, fjords & waffles.'  \n",
        "Corvantis, Selçuk: 032 Batman St.  Karibük St. 'Pardon, o dügme haklsizlik' £10 million.",
        "    You, " + kLongName + ", are a CIA agent.",
        "Connecting to " + kLongAddress + "....Connection failed.  Please try again.",
        "&Look at E&xit: &Hand && &Talk & more&",
        "Shalom שלום means peace, said Élodie (e\u0301) with \U0001F600 in 東京都.",
        "A\ttab and a\u00a0no-break space, a soft\u00adhyphen.",
    };
    const int widths[] = {0, 1, 7, 30, 64, 100, 175, 260, 400, 600};
    for (const QString& text : texts) {
        for (const QFont& font : gameFonts()) {
            for (int width : widths) {
                for (int flags : {kWrapLeft, kWrapCentredKeys, kWrapOption, int(Qt::AlignLeft)}) {
                    for (qtfront::WideWords wide : {qtfront::WideWords::Break, qtfront::WideWords::Overflow}) {
                        SCOPED_TRACE(describe(font, width, flags, text) +
                                     (wide == qtfront::WideWords::Break ? "" : ", wide words whole"));
                        const qtfront::LaidOut want = definedLayout(font, text, width, flags, wide);
                        const qtfront::LaidOut got = qtfront::layOutText(font, text, width, flags, wide);
                        EXPECT_EQ(got.text, want.text);
                        EXPECT_EQ(got.flags, want.flags);
                        EXPECT_EQ(got.bounds, want.bounds);
                    }
                }
            }
        }
    }
}

TEST_F(LineBreaks, AWideEnoughBoxTakesEachParagraphOnOneLine) {
    const QFont font = qtfront::GameFonts::defaultFont();
    EXPECT_EQ(qtfront::layOut(font, "c:\\games\\quorvale\\ and more", 1000, Qt::TextWordWrap).text,
              "c:\\games\\quorvale\\ and more");
    EXPECT_EQ(qtfront::layOut(font, "    One.  \n     Two.", 1000, Qt::TextWordWrap).text, "    One.\n     Two.");
    EXPECT_EQ(qtfront::layOut(font, "a\n\nb\n", 1000, Qt::TextWordWrap).text, "a\n\nb\n");
    // Without wrapping the text stays as it is.
    EXPECT_EQ(qtfront::layOut(font, "a b  ", 1, Qt::AlignLeft).text, "a b  ");
}

// A word wider than the line keeps its letters and gives each line as many of
// them as fit; an access key's '&' goes with its letter.
TEST_F(LineBreaks, AWordWiderThanTheLineBreaksAfterTheLastLetterThatFits) {
    const QFont font = qtfront::GameFonts::defaultFont();
    const QFontMetrics metrics(font);
    const int width = metrics.size(Qt::TextSingleLine, "Maximilian-Alex").width();
    QString laid = qtfront::layOut(font, kLongName, width, kWrapLeft).text;
    EXPECT_TRUE(laid.startsWith("Maximilian-Alex\n")) << laid.toStdString();
    EXPECT_EQ(laid.remove(QLatin1Char('\n')), kLongName);
    const int exitWide = metrics.size(Qt::TextSingleLine, "ExitN").width() - 1;
    EXPECT_EQ(qtfront::layOut(font, "Exit&Now", exitWide, kWrapCentredKeys).text, "Exit\n&Now");
}

// Sound Options as the player sees it: its example paths stay whole.
TEST_F(LineBreaks, SoundOptionsShowsItsPathsWhole) {
    MusOp w;
    std::unique_ptr<qtfront::WindowView> view = fe.viewOf(w);
    auto* label = dynamic_cast<qtfront::GameLabel*>(view->widgetFor("Label3"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->fits());
    const QStringList lines = label->laidOut().text.split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 2);
    const QStringList words = wordsOf(lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(words.contains("c:\\games\\quorvale\\")) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(words.contains("c:\\games\\quorvale")) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(words, wordsOf(label->text()));
}

// A message box breaks its text the same way: at blanks, and inside a word
// only when it is wider than the box.
TEST_F(LineBreaks, MessageBoxesBreakAtBlanks) {
    const QString path =
        "At this point in the game sound is supposed to play.  The program cannot find the sound file "
        "/home/you/quorvale/build/sounds/sound4.wav, though.  Go to 'File' then 'Sound Options' to fix this problem.";
    const QString name = "    You, " + kLongName + ", are a CIA agent stationed in Istanbul, Turkey.";
    for (const QString& text : {path, name}) {
        qtfront::MessageBox box("Story", text, qtfront::MessageBox::Icon::Information);
        EXPECT_EQ(box.text(), text);
        QLabel* shown = nullptr;
        for (QLabel* l : box.findChildren<QLabel*>()) {
            if (l->text().contains("Istanbul") || l->text().contains("sound4.wav")) shown = l;
        }
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->wordWrap());
        const QStringList lines = shown->text().split(QLatin1Char('\n'));
        EXPECT_GT(lines.size(), 1);
        EXPECT_EQ(lettersOf(shown->text()), lettersOf(text));
        for (const QString& line : lines) {
            EXPECT_LE(shown->fontMetrics().horizontalAdvance(line), shown->width()) << line.toStdString();
        }
    }
    qtfront::MessageBox box("Story", path, qtfront::MessageBox::Icon::Information);
    for (QLabel* l : box.findChildren<QLabel*>()) {
        if (l->text().contains("sound4.wav")) {
            EXPECT_EQ(wordsOf(l->text()), wordsOf(path));
        }
    }
}

}  // namespace
