/*
 * Serves pictures from raw pixel files through open descriptors, so the pixels are loaded only
 * while they are drawn or copied out. Pictures::get looks the name up among the files still open,
 * or opens and checks the file, and falls back to a painted grey placeholder. The resulting
 * Picture shares ownership of the descriptor, and its draw and image read rows by offset.
 * Pictures::write produces the same layout, header first.
 */
#include "qt/Pictures.h"

#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qtfront {

namespace {

// The file: this header, then the rows of pixels top to bottom, bytesPerLine
// bytes each, in Pictures::kFormat.
struct Header {
    char magic[4];
    std::uint32_t width, height, bytesPerLine;
};
constexpr char kMagic[4] = {'Q', 'P', 'X', '1'};

// Rows are read and drawn this many bytes at a time, into one buffer.
constexpr std::size_t kChunkBytes = 64 * 1024;

// Loops because pread may return fewer bytes than asked; end of file before the count is reached
// is a failure. The offset is passed in, so users of a shared descriptor do not disturb each
// other's position.
bool readAll(int fd, uchar* to, std::size_t bytes, off_t at) {
    while (bytes > 0) {
        const ssize_t n = pread(fd, to, bytes, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        to += n;
        bytes -= std::size_t(n);
        at += n;
    }
    return true;
}

}  // namespace

struct Picture::File {
    int fd = -1;
    int width = 0, height = 0;
    std::size_t bytesPerLine = 0;
    ~File() {
        if (fd >= 0) close(fd);
    }
    // Rows [first, first + count) into `to`.
    bool read(uchar* to, int first, int count) const {
        return readAll(fd, to, bytesPerLine * std::size_t(count), off_t(sizeof(Header) + bytesPerLine * std::size_t(first)));
    }
};

QSize Picture::size() const { return file_ ? QSize(file_->width, file_->height) : placeholder_.size(); }

void Picture::draw(QPainter& p, QPoint at, const QRect& area) const {
    if (!file_) {
        if (!placeholder_.isNull()) p.drawImage(at, placeholder_);
        return;
    }
    const QRect rows = area.intersected(QRect(at, size()));
    if (rows.isEmpty()) return;
    // Shared by all calls and never shrunk; the QImage below wraps these bytes without copying
    // them, so they must stay unchanged until drawImage returns.
    static std::vector<uchar> buffer;
    // A width of 1000 at 4000 bytes a line gives 16 rows a chunk; a line longer than the chunk
    // still gets one row.
    const int chunk = std::max(1, int(kChunkBytes / file_->bytesPerLine));
    // Painter coordinates become row numbers, and bottom() is inclusive: with at.y() 10 and rows
    // 30 to 49, y runs from 20 up to 40.
    for (int y = rows.top() - at.y(), end = rows.bottom() + 1 - at.y(); y < end; y += chunk) {
        const int count = std::min(chunk, end - y);
        buffer.resize(std::max(buffer.size(), file_->bytesPerLine * std::size_t(count)));
        if (!file_->read(buffer.data(), y, count)) return;
        p.drawImage(QPoint(at.x(), at.y() + y),
                    QImage(buffer.data(), file_->width, count, qsizetype(file_->bytesPerLine), Pictures::kFormat));
    }
}

QImage Picture::image() const {
    if (!file_) return placeholder_;
    QImage all(size(), Pictures::kFormat);
    for (int y = 0; y < file_->height; ++y) {
        if (!file_->read(all.scanLine(y), y, 1)) return {};
    }
    return all;
}

Picture Pictures::get(const ui::Picture& p) {
    const QString name = QString::fromStdString(p.name);
    Picture picture;
    picture.file_ = open(name);
    if (picture.file_) return picture;
    // At least one pixel each way, since an image of zero size is null and cannot be painted on.
    QImage placeholder(std::max(p.width, 1), std::max(p.height, 1), QImage::Format_RGB32);
    placeholder.fill(QColor(150, 150, 150));
    QPainter painter(&placeholder);
    painter.setPen(QColor(60, 60, 60));
    painter.drawRect(0, 0, placeholder.width() - 1, placeholder.height() - 1);
    painter.drawText(placeholder.rect(), Qt::AlignCenter | Qt::TextWordWrap, name);
    picture.placeholder_ = placeholder;
    return picture;
}

std::shared_ptr<const Picture::File> Pictures::open(const QString& name) {
    if (auto it = open_.find(name); it != open_.end()) {
        // An expired entry falls through, and the reopened file replaces it below.
        if (auto file = it->second.lock()) return file;
    }
    const QByteArray path = QFile::encodeName(dir_ + "/" + name + kSuffix);
    auto file = std::make_shared<Picture::File>();
    file->fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // Failures are not remembered, so the next get() tries the file again.
    if (file->fd < 0) return nullptr;
    Header h;
    struct stat st {};
    if (fstat(file->fd, &st) != 0 || !readAll(file->fd, reinterpret_cast<uchar*>(&h), sizeof h, 0)) return nullptr;
    // Computed in 64 bits, as the header's values are still unchecked here and their product can
    // exceed 32.
    const std::uint64_t need = sizeof h + std::uint64_t(h.bytesPerLine) * h.height;
    // The width limit is tested before h.width * 4, which therefore cannot wrap. QImage needs
    // lines aligned to 4 bytes.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.width == 0 || h.height == 0 || h.width > 1u << 15 ||
        h.height > 1u << 15 || h.bytesPerLine < h.width * 4 || h.bytesPerLine % 4 != 0 ||
        need > std::uint64_t(st.st_size)) {
        return nullptr;
    }
    file->width = int(h.width);
    file->height = int(h.height);
    file->bytesPerLine = h.bytesPerLine;
    open_[name] = file;
    return file;
}

int Pictures::held() const {
    return int(std::count_if(open_.begin(), open_.end(), [](const auto& e) { return !e.second.expired(); }));
}

bool Pictures::write(const QImage& image, const QString& path) {
    if (image.format() != kFormat) return false;
    Header h;
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.width = std::uint32_t(image.width());
    h.height = std::uint32_t(image.height());
    h.bytesPerLine = h.width * 4;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(reinterpret_cast<const char*>(&h), sizeof h);
    for (int y = 0; y < image.height(); ++y) {
        file.write(reinterpret_cast<const char*>(image.constScanLine(y)), h.bytesPerLine);
    }
    // QSaveFile remembers an earlier failed write, so commit() reports it and leaves any existing
    // file untouched.
    return file.commit();
}

}  // namespace qtfront
