// Renders every picture of the pictures directory once, at build time, into
// the form the game shows it in: its pixels, premultiplied ARGB at its own
// size, behind a small header. The game reads the rows of these files as it
// draws them, so a window opens without parsing or rendering any SVG, and no
// window holds a picture's pixels in memory.
//
//   quorvale-render-pictures SVG_DIR OUT_DIR
//
// The pictures are rendered with the game's fonts set up as the game sets
// them up (the text in some pictures is drawn with the default font's
// settings), on the offscreen platform: no display is needed to build.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "qt/Fonts.h"
#include "qt/Pictures.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SVG_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qtfront::GameFonts::load();
    const QDir in(QString::fromLocal8Bit(argv[1]));
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot make %s\n", argv[2]);
        return 1;
    }
    int failed = 0;
    for (const QFileInfo& svg : in.entryInfoList({"*.svg"}, QDir::Files, QDir::Name)) {
        QSvgRenderer renderer(svg.filePath());
        const QSize size = renderer.defaultSize();
        if (!renderer.isValid() || size.isEmpty()) {
            std::fprintf(stderr, "%s: does not parse or has no size\n", qPrintable(svg.filePath()));
            ++failed;
            continue;
        }
        QImage image(size, qtfront::Pictures::kFormat);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
        }
        const QString path = out + "/" + svg.completeBaseName() + qtfront::Pictures::kSuffix;
        if (!qtfront::Pictures::write(image, path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
