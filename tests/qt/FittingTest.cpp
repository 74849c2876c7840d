// Fitting a text into its box: the size found from a guess and a step or two
// is the one trying every size from the top finds, and a fit or a measure
// remembered is the one measured afresh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "FrontEndFixture.h"
#include "qt/Fonts.h"
#include "qt/FrontEnd.h"

namespace {

using qtfront::Fit;

// A text measured afresh, as it is laid out for the box's width.
QRect measured(const QFont& font, const QString& text, int width, int flags) {
    const qtfront::LaidOut laid = qtfront::layOut(font, text, width, flags);
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), laid.flags, laid.text);
}

// Fitting as it is defined: the asked font if the text fits in it, else the
// largest size below it, down to 9 pixels, in the scalable font of its family.
Fit fitByTryingEverySize(const QFont& font, const QString& text, QSize box, int flags) {
    auto fitsIn = [&](const QFont& f) {
        QRect need = measured(f, text, box.width(), flags);
        return need.width() <= box.width() && need.height() <= box.height();
    };
    if (text.isEmpty() || fitsIn(font)) return {font, true, false};
    if (box.isEmpty()) return {font, false, false};
    QFont smaller = font;
    smaller.setFamily(font.family() == "MS Sans Serif" ? "Tahoma" : font.family());
    for (int px = font.pixelSize() - 1; px >= 9; --px) {
        smaller.setPixelSize(px);
        if (fitsIn(smaller)) return {smaller, true, true};
    }
    return {font, false, false};
}

using Fitting = FrontEndFixture;  // the game's fonts loaded

TEST_F(Fitting, TheGuessedSizeIsTheLargestThatFits) {
    const QString words =
        "Please type in your name.  (The game will be more realistic if you type your first and last name.)";
    const QString lines = "You see a metal detector.\nThe guard waves you through.\nSomebody is watching you.";
    const QFont fonts[] = {qtfront::GameFonts::fontFor({}, {}), qtfront::GameFonts::fontFor({"Tahoma", 12, true}, {}),
                           qtfront::GameFonts::fontFor({"Modern No. 20", 13.5, false}, {}),
                           qtfront::GameFonts::fontFor({"Eurostile", 45, true}, {})};
    const int flagSets[] = {Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                            Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic};
    int shrunk = 0, unfit = 0;
    for (const QFont& font : fonts) {
        for (const QString& text : {QString("Set Sound Controls"), words, lines, QString("Sablemere")}) {
            for (QSize box : {QSize(200, 40), QSize(120, 24), QSize(60, 60), QSize(400, 15), QSize(30, 200),
                              QSize(10, 5), QSize(0, 0)}) {
                for (int flags : flagSets) {
                    SCOPED_TRACE(font.family().toStdString() + " " + std::to_string(font.pixelSize()) + "px \"" +
                                 text.toStdString() + "\" in " + std::to_string(box.width()) + "x" +
                                 std::to_string(box.height()));
                    const Fit want = fitByTryingEverySize(font, text, box, flags);
                    for (int again = 0; again < 2; ++again) {  // measured, then remembered
                        const Fit got = qtfront::fitText(font, text, box, flags);
                        EXPECT_EQ(got.fits, want.fits);
                        EXPECT_EQ(got.shrunk, want.shrunk);
                        EXPECT_EQ(got.font, want.font);
                        EXPECT_EQ(got.font.pixelSize(), want.font.pixelSize());
                    }
                    shrunk += want.shrunk;
                    unfit += !want.fits;
                }
            }
        }
    }
    // The table reaches every way out: kept, made smaller, and not fitting at all.
    EXPECT_GT(shrunk, 10);
    EXPECT_GT(unfit, 10);
}

TEST_F(Fitting, ARememberedMeasureIsTheMeasure) {
    const QFont font = qtfront::GameFonts::defaultFont();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    for (const QString& text : {QString("Look"), QString("A long line that wraps at the words within the width."),
                                QString("Two\nlines"), QString()}) {
        for (int width : {40, 120, 544}) {
            const QRect fresh = measured(font, text, width, flags);
            EXPECT_EQ(qtfront::textBounds(font, text, width, flags), fresh) << text.toStdString() << " " << width;
            EXPECT_EQ(qtfront::textBounds(font, text, width, flags), fresh) << text.toStdString() << " " << width;
        }
    }
    // Another font, the same text: measured in that font.
    QFont bold = font;
    bold.setBold(true);
    const QString text = "Inventory Inventory Inventory";
    EXPECT_EQ(qtfront::textBounds(bold, text, 80, flags), measured(bold, text, 80, flags));
}

}  // namespace
