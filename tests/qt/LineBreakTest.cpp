// Where the game's texts break into lines: at line feeds, and at blanks
// only. A path, a time, an either/or or a hyphenated word is never split,
// whatever the width of its box; the words of a text come out whole and in
// their order, every line fits its box unless one word alone is wider, and a
// paragraph keeps its leading blanks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>

#include "FrontEndFixture.h"
#include "frame/MusOp.h"
#include "qt/Fonts.h"
#include "qt/FrontEnd.h"
#include "qt/Widgets.h"

namespace {

// The words of a text: what lies between blanks and line feeds.
QStringList wordsOf(const QString& text) {
    QStringList words;
    for (const QString& w : QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).split(QLatin1Char(' '))) {
        if (!w.isEmpty()) words << w;
    }
    return words;
}

// The faults of a text laid out at a width: a word split or lost, a line
// wider than the box though it holds more than one word, a paragraph that
// lost its leading blanks or its line feed.
std::vector<std::string> breakFaults(const QFont& font, const QString& text, int width, int flags) {
    std::vector<std::string> faults;
    const qtfront::LaidOut laid = qtfront::layOut(font, text, width, flags);
    const QStringList lines = laid.text.split(QLatin1Char('\n'));
    if (wordsOf(laid.text) != wordsOf(text)) {
        faults.push_back("the words changed: \"" + lines.join(QStringLiteral("|")).toStdString() + "\"");
    }
    const QFontMetrics metrics(font);
    for (const QString& line : lines) {
        const int w = metrics.size(Qt::TextSingleLine | (flags & Qt::TextShowMnemonic), line).width();
        if (w > width && wordsOf(line).size() > 1) faults.push_back("\"" + line.toStdString() + "\" is too wide");
        if (line.endsWith(QLatin1Char(' '))) faults.push_back("\"" + line.toStdString() + "\" ends in a blank");
    }
    // Every paragraph begins a line of its own, with its leading blanks.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        const QString start = paragraph.left(paragraph.indexOf(QRegularExpression("[^ ]")) + 1);
        const bool begins = std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); });
        if (!start.trimmed().isEmpty() && !begins) {
            faults.push_back("no line begins as the paragraph \"" + paragraph.toStdString() + "\" does");
        }
    }
    if (laid.flags & Qt::TextWordWrap) faults.push_back("the text is still wrapped by Qt when drawn");
    return faults;
}

using LineBreaks = FrontEndFixture;  // the game's fonts loaded

TEST_F(LineBreaks, OnlyBlanksAndLineFeedsEndALine) {
    const QString texts[] = {
        // Sound Options' own example.
        "In order for sound to successfully play in this game, you must type in the directory that this game is "
        "located.  Also, you must add the slash at the end.  For example, c:\\games\\quorvale\\ would work, but "
        "c:\\games\\quorvale would not work.",
        "Type the directory: /home/you/quorvale/build/sounds/ with its final slash.",
        "Type in the full path of the file you are saving your game in.  The file name must end with .wqz.  "
        "EXAMPLE: c:\\mygames\\game.wqz",
        "    The flight leaves at 10:30:00 from gate 4; a one-way, non-refundable, last-minute ticket.\n"
        "     'Either/or,' she says.  'Take-it-or-leave-it.'",
        "http://example.org/a/b?c=d&e=f and 3-4-5 and key:value:pair",
    };
    const QFont fonts[] = {qtfront::GameFonts::defaultFont(),
                           qtfront::GameFonts::fontFor({"MS Serif", 8.25, true}, {}),
                           qtfront::GameFonts::fontFor({"Tahoma", 12, true}, {})};
    const int flagSets[] = {Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                            Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic};
    for (const QString& text : texts) {
        for (const QFont& font : fonts) {
            for (int width : {30, 60, 90, 140, 200, 337, 600}) {
                for (int flags : flagSets) {
                    SCOPED_TRACE(font.family().toStdString() + " " + std::to_string(font.pixelSize()) + "px, " +
                                 std::to_string(width) + " wide: \"" + text.toStdString() + "\"");
                    const auto faults = breakFaults(font, text, width, flags);
                    EXPECT_TRUE(faults.empty()) << faults.front();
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

// A message box breaks its text the same way.
TEST_F(LineBreaks, MessageBoxesBreakAtBlanks) {
    const QString text =
        "At this point in the game sound is supposed to play.  The program cannot find the sound file "
        "/home/you/quorvale/build/sounds/sound4.wav, though.  Go to 'File' then 'Sound Options' to fix this problem.";
    qtfront::MessageBox box("Error: Sound File Not Found", text, qtfront::MessageBox::Icon::Information);
    EXPECT_EQ(box.text(), text);
    QLabel* shown = nullptr;
    for (QLabel* l : box.findChildren<QLabel*>()) {
        if (l->text().contains("sound4.wav")) shown = l;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->wordWrap());
    const QStringList lines = shown->text().split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    EXPECT_EQ(wordsOf(shown->text()), wordsOf(text));
    for (const QString& line : lines) {
        EXPECT_LE(shown->fontMetrics().horizontalAdvance(line), shown->width()) << line.toStdString();
    }
}

}  // namespace
