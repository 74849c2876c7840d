// Renders every picture in the pictures directory at its own size, one PNG per
// window (all of that window's pictures side by side, labelled) plus one
// overview sheet of everything, so the whole art of the game can be seen at once.
//
//   quorvale-contact-sheet OUTDIR [PICTURES_DIR]
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// Turns a directory of SVG files into labelled PNG sheets. Each file is rendered once into an
// image paired with its base name, then filed under its window and in one list of everything. The
// layout step runs once per window and once more for the full list. A picture that fails to render
// is reported on stderr and left out of the sheets, while the run carries on.
struct Rendered {
    QString name;
    QImage image;
};

// Failure is signalled by a null image with the reason in error, which must point to a real
// string.
QImage renderSvg(const QString& path, QString* error) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        *error = "does not parse";
        return {};
    }
    QSize size = renderer.defaultSize();
    if (size.isEmpty()) {
        *error = "has no size";
        return {};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before the SVG is painted over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Lays the pictures out in rows no wider than maxWidth, each with its name
// and size written under it.
QImage sheet(const QList<Rendered>& pictures, int maxWidth) {
    const int pad = 12, caption = 18;
    int x = pad, y = pad, rowHeight = 0, width = 0;
    QList<QPoint> places;
    for (const auto& p : pictures) {
        int w = std::max(p.image.width(), 160);
        // With maxWidth 1400 and pictures 500 wide, x goes 12, 524, 1036; the third would need
        // 1548, so it wraps. The x > pad test keeps an over-wide picture from leaving an empty row
        // before it.
        if (x > pad && x + w + pad > maxWidth) {
            x = pad;
            y += rowHeight + caption + pad;
            rowHeight = 0;
        }
        places.append(QPoint(x, y));
        x += w + pad;
        rowHeight = std::max(rowHeight, p.image.height());
        width = std::max(width, x);
    }
    int height = y + rowHeight + caption + pad;
    // An empty list still gives a valid 200x42 image.
    QImage out(std::max(width, 200), height, QImage::Format_RGB32);
    out.fill(QColor(96, 96, 96));
    QPainter painter(&out);
    painter.setPen(Qt::white);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    painter.setFont(font);
    for (int i = 0; i < pictures.size(); ++i) {
        const auto& p = pictures[i];
        painter.drawImage(places[i], p.image);
        painter.drawText(places[i].x(), places[i].y() + p.image.height() + 13,
                         QString("%1  %2x%3").arg(p.name).arg(p.image.width()).arg(p.image.height()));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin on construction; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [PICTURES_DIR]\n", argv[0]);
        return 2;
    }
    QString outDir = QString::fromLocal8Bit(argv[1]);
    QString picDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(QUORVALE_PICTURES_DIR);
    QDir().mkpath(outDir);

    QMap<QString, QList<Rendered>> byWindow;
    QList<Rendered> all;
    int failures = 0;
    const auto files = QDir(picDir).entryInfoList({"*.svg"}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        QString error;
        QImage image = renderSvg(file.filePath(), &error);
        if (image.isNull()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()), qPrintable(error));
            ++failures;
            continue;
        }
        QString name = file.completeBaseName();
        // The window is the text before the first dot: "shop.door.svg" goes under "shop".
        QString window = name.section('.', 0, 0);
        byWindow[window].append({name, image});
        all.append({name, image});
    }
    for (auto it = byWindow.cbegin(); it != byWindow.cend(); ++it) {
        sheet(it.value(), 1400).save(outDir + "/" + it.key() + ".png");
    }
    sheet(all, 2400).save(outDir + "/all.png");
    std::printf("%lld pictures, %lld windows, %d failed -> %s\n", static_cast<long long>(all.size()),
                static_cast<long long>(byWindow.size()), failures, qPrintable(outDir));
    return failures == 0 ? 0 : 1;
}
