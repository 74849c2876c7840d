#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <map>
#include <memory>

#include "ui/Controls.h"

class QPainter;

namespace qtfront {

// A picture of the game as rendered at build time (tools/render_pictures.cpp).
// It is read from its file, row by row, as it is drawn: a window that shows
// it holds the open file, not its pixels.
class Picture {
public:
    bool isNull() const { return !file_ && placeholder_.isNull(); }
    QSize size() const;
    // Draws the rows of the picture that meet the area (in the painter's
    // coordinates), with its top left corner at `at`.
    void draw(QPainter& p, QPoint at, const QRect& area) const;
    // The whole picture.
    QImage image() const;

private:
    friend class Pictures;
    struct File;
    std::shared_ptr<const File> file_;
    QImage placeholder_;  // for a picture the build did not render
};

// The game's pictures: files of their pixels, opened when a window first
// shows them and shared by every window that shows them; a file is closed
// with the last of them.
class Pictures {
public:
    static constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
    static constexpr const char* kSuffix = ".argb";

    explicit Pictures(QString dir) : dir_(std::move(dir)) {}

    // The picture at its own size; a missing or spoilt one shows as a
    // placeholder with its name.
    Picture get(const ui::Picture& p);
    // How many pictures some window holds now.
    int held() const;

    // Writes an image of kFormat in the form get() reads.
    static bool write(const QImage& image, const QString& path);

private:
    std::shared_ptr<const Picture::File> open(const QString& name);

    QString dir_;
    std::map<QString, std::weak_ptr<const Picture::File>> open_;
};

}  // namespace qtfront
