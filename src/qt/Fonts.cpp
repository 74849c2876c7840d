#include "qt/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace qtfront {

namespace {

// Application fonts belong to the running application object.
const QCoreApplication* g_loadedFor = nullptr;
QStringList g_families;

// Points to pixels at the 96 pixels to the inch the windows were laid out for.
int pixels(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

// The default window font is 8.25 points: the bitmap copy of "MS Sans Serif"
// has that one size, in regular weight only.
bool isBitmapSize(double points) { return std::abs(points - 8.25) < 0.3; }

QFont make(const QString& family, int px, bool bold) {
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// A scalable font of about the same width, for bold or other sizes of a
// bitmap font and for making a text smaller.
QString scalableFor(const QString& family) {
    if (family == "MS Sans Serif" || family == "System" || family == "Tahoma") {
        return GameFonts::has("Tahoma") ? QString("Tahoma") : QString("Liberation Sans");
    }
    return family;
}

bool isSerif(const std::string& name) {
    return name == "MS Serif" || name == "Modern No. 20" || name == "Engravers MT" || name == "Times New Roman";
}

}  // namespace

void GameFonts::load() {
    if (g_loadedFor == QCoreApplication::instance()) return;
    g_loadedFor = QCoreApplication::instance();
    g_families.clear();
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { g_loadedFor = nullptr; });
    // Wherever the package is installed: /usr/share/wine/fonts on Debian, or
    // any other data directory of the desktop.
    const QStringList dirs =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "wine/fonts", QStandardPaths::LocateDirectory);
    for (const char* file : {"ms_sans_serif.ttf", "system.ttf", "tahoma.ttf", "tahomabd.ttf"}) {
        for (const QString& dir : dirs) {
            QString path = QDir(dir).filePath(file);
            if (!QFile::exists(path)) continue;
            int id = QFontDatabase::addApplicationFont(path);
            if (id < 0) continue;
            for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
                if (!g_families.contains(family)) g_families << family;
            }
            break;
        }
    }
    QApplication::setFont(defaultFont());
}

QStringList GameFonts::loaded() { return g_families; }

bool GameFonts::has(const QString& family) { return g_families.contains(family); }

QFont GameFonts::defaultFont() { return fontFor({}, {}); }

QFont GameFonts::fontFor(const ui::Font& control, const ui::Font& window) {
    ui::Font use = !control.name.empty() ? control : window;
    if (use.name.empty()) use = {"MS Sans Serif", use.size > 0 ? use.size : 8.25, use.bold};
    const double points = use.size > 0 ? use.size : 8.25;
    const int px = pixels(points);

    if (use.name == "MS Sans Serif") {
        if (has("MS Sans Serif") && !use.bold && isBitmapSize(points)) return make("MS Sans Serif", px, false);
        return make(scalableFor("MS Sans Serif"), px, use.bold);
    }
    if (use.name == "System") {
        // One size, bold, whatever size is asked for.
        if (has("System")) return make("System", px, true);
        return make("Liberation Sans", px, true);
    }
    if (use.name == "Tahoma") return make(scalableFor("Tahoma"), px, use.bold);
    if (isSerif(use.name)) return make("Liberation Serif", px, use.bold);
    if (use.name == "Eurostile") return make("DejaVu Sans", px, use.bold);
    return make("Liberation Sans", px, use.bold);
}

Fit fitText(const QFont& font, const QString& text, QSize box, int flags) {
    auto fitsIn = [&](const QFont& f) {
        QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, box.width(), 100000), flags, text);
        return need.width() <= box.width() && need.height() <= box.height();
    };
    if (text.isEmpty() || fitsIn(font)) return {font, true, false};
    if (box.isEmpty()) return {font, false, false};

    const int asked = font.pixelSize() > 0 ? font.pixelSize() : pixels(font.pointSizeF());
    const int smallest = 9;
    QFont smaller = font;
    smaller.setFamily(scalableFor(font.family()));
    for (int px = asked - 1; px >= smallest; --px) {
        smaller.setPixelSize(px);
        if (fitsIn(smaller)) return {smaller, true, true};
    }
    return {font, false, false};
}

}  // namespace qtfront
