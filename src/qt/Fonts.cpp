#include "qt/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <thread>
#include <unordered_map>

namespace qtfront {

namespace {

// The fonts are set up for the running application object.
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

// The game's own font files, added to fontconfig's application fonts as Qt's
// own QFontDatabase::addApplicationFont adds them (also the bitmap ones, which
// the configuration rejects for the system): Qt's font database lists them
// with the other fonts. Files already added are not added again. Their
// families.
QStringList addGameFontFiles() {
    QStringList families;
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
    if (!set) {
        // Fontconfig makes the set of application fonts with the first one.
        FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(":/non-existent"));
        set = FcConfigGetFonts(nullptr, FcSetApplication);
        if (!set) return families;
    }
    auto familyOf = [&](FcPattern* p) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(p, FC_FAMILY, 0, &family) != FcResultMatch) return;
        QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
        if (!families.contains(name)) families << name;
    };
    // Wherever the package is installed: /usr/share/wine/fonts on Debian, or
    // any other data directory of the desktop.
    const QStringList dirs =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "wine/fonts", QStandardPaths::LocateDirectory);
    for (const char* file : {"ms_sans_serif.ttf", "system.ttf", "tahoma.ttf", "tahomabd.ttf"}) {
        for (const QString& dir : dirs) {
            const QByteArray path = QFile::encodeName(QDir(dir).filePath(file));
            if (!QFile::exists(QString::fromLocal8Bit(path))) continue;
            bool added = false;
            for (int i = 0; i < set->nfont; ++i) {
                FcChar8* known = nullptr;
                if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &known) == FcResultMatch && path == reinterpret_cast<const char*>(known)) {
                    familyOf(set->fonts[i]);
                    added = true;
                }
            }
            for (int id = 0, count = 1; !added && id < count; ++id) {
                FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.constData()), id,
                                               FcConfigGetBlanks(nullptr), &count);
                if (!p) break;
                familyOf(p);
                FcFontSetAdd(set, p);
            }
            break;
        }
    }
    return families;
}

// The thread that sets fontconfig and the game's fonts up while the
// application starts, and what it found.
std::thread& preparing() {
    static std::thread t;
    return t;
}
QStringList g_prepared;

// Layouts and fits remembered, for as many texts as a few windows show; the
// memory is cleared as a whole when it is full.
struct MeasureKey {
    QString font, text;
    int width, height, flags;
    WideWords wide = WideWords::Break;
    bool operator==(const MeasureKey&) const = default;
};
struct MeasureHash {
    std::size_t operator()(const MeasureKey& k) const {
        return qHashMulti(0, k.font, k.text, k.width, k.height, k.flags, int(k.wide));
    }
};
template <class Value>
class Memory {
public:
    static constexpr std::size_t kSize = 1024;
    void clear() { map_.clear(); }
    const Value* find(const MeasureKey& k) const {
        auto it = map_.find(k);
        return it == map_.end() ? nullptr : &it->second;
    }
    void keep(MeasureKey k, const Value& v) {
        if (map_.size() >= kSize) map_.clear();
        map_.emplace(std::move(k), v);
    }

private:
    std::unordered_map<MeasureKey, Value, MeasureHash> map_;
};
Memory<LaidOut> g_layouts;
Memory<Fit> g_fits;

bool isSerif(const std::string& name) {
    return name == "MS Serif" || name == "Modern No. 20" || name == "Engravers MT" || name == "Times New Roman";
}

}  // namespace

void GameFonts::prepare() {
    if (preparing().joinable() || g_loadedFor) return;
    preparing() = std::thread([] {
        FcInit();
        g_prepared = addGameFontFiles();
    });
}

void GameFonts::load() {
    if (g_loadedFor == QCoreApplication::instance()) return;
    g_loadedFor = QCoreApplication::instance();
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { g_loadedFor = nullptr; });
    if (preparing().joinable()) {
        preparing().join();
        g_families = g_prepared;
    } else {
        FcInit();
        g_families = addGameFontFiles();
    }
    g_layouts.clear();
    g_fits.clear();
    forgetGlyphWidths();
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

LaidOut layOut(const QFont& font, const QString& text, int width, int flags, WideWords wide) {
    if (text.isEmpty()) return layOutText(font, text, width, flags, wide);
    MeasureKey key{font.key(), text, width, 0, flags, wide};
    if (const LaidOut* known = g_layouts.find(key)) return *known;
    // Where no word is wider than the line, wide words broken or whole give
    // one layout.
    MeasureKey other = key;
    other.wide = wide == WideWords::Break ? WideWords::Overflow : WideWords::Break;
    if (const LaidOut* known = g_layouts.find(other); known && !known->wideWords) return *known;
    LaidOut laid = layOutText(font, text, width, flags, wide);
    g_layouts.keep(std::move(key), laid);
    return laid;
}

QRect textBounds(const QFont& font, const QString& text, int width, int flags, WideWords wide) {
    return layOut(font, text, width, flags, wide).bounds;
}

Fit fitText(const QFont& font, const QString& text, QSize box, int flags) {
    auto fits = [&](const LaidOut& laid) {
        return laid.bounds.width() <= box.width() && laid.bounds.height() <= box.height();
    };
    // An empty text takes no room and needs no font.
    if (text.isEmpty()) return {font, true, false, {text, flags & ~Qt::TextWordWrap, QRect()}};
    const LaidOut asIs = layOut(font, text, box.width(), flags);
    if (fits(asIs)) return {font, true, false, asIs};
    if (box.isEmpty()) return {font, false, false, asIs};
    MeasureKey key{font.key(), text, box.width(), box.height(), flags};
    if (const Fit* known = g_fits.find(key)) return *known;

    // The largest smaller size that fits: a first guess from the room the
    // text needs (its area goes with the square of the size, the width of a
    // word wider than the box with the size itself), then a step or two from
    // there.
    const int asked = font.pixelSize() > 0 ? font.pixelSize() : pixels(font.pointSizeF());
    const int smallest = 9;
    Fit fit{font, false, false, asIs};
    if (asked - 1 >= smallest) {
        QFont smaller = font;
        smaller.setFamily(scalableFor(font.family()));
        auto layOutAt = [&](int px) {
            smaller.setPixelSize(px);
            return layOut(smaller, text, box.width(), flags);
        };
        auto fitsAt = [&](int px) { return fits(layOutAt(px)); };
        // The room its words take whole: a word wider than the box would fit
        // whole only at a smaller size.
        const QRect need =
            asIs.wideWords ? layOut(font, text, box.width(), flags, WideWords::Overflow).bounds : asIs.bounds;
        double scale = std::sqrt(double(box.width()) * box.height() / std::max(1.0, double(need.width()) * need.height()));
        if (need.width() > box.width()) scale = std::min(scale, double(box.width()) / need.width());
        int px = std::clamp(int(asked * scale), smallest, asked - 1);
        if (fitsAt(px)) {
            while (px + 1 < asked && fitsAt(px + 1)) ++px;
        } else {
            while (--px >= smallest && !fitsAt(px)) {
            }
        }
        if (px >= smallest) {
            const LaidOut laid = layOutAt(px);
            fit = {smaller, true, true, laid};
        }
    }
    g_fits.keep(std::move(key), fit);
    return fit;
}

}  // namespace qtfront
