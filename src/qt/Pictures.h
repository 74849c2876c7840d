#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <memory>

#include "ui/Controls.h"

namespace qtfront {

// The game's pictures, rendered from their SVG files at build time
// (tools/render_pictures.cpp) into files of their pixels. A picture is mapped
// into memory as it lies in its file, when a window first shows it, and
// shared by every window that shows it; it leaves memory with the last of
// them.
class Pictures {
public:
    static constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
    static constexpr const char* kSuffix = ".argb";

    explicit Pictures(QString dir) : dir_(std::move(dir)) {}

    // The picture at its own size; a missing or spoilt one shows as a
    // placeholder with its name.
    QImage get(const ui::Picture& p);
    // How many pictures some window holds now.
    int held() const;

    // Writes an image of kFormat in the form get() reads.
    static bool write(const QImage& image, const QString& path);

private:
    struct Mapping;
    QImage map(const QString& name);

    QString dir_;
    std::map<QString, std::weak_ptr<Mapping>> mapped_;
};

}  // namespace qtfront
