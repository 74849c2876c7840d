#include "qt/Pictures.h"

#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qtfront {

namespace {

// The file: this header, then the rows of pixels top to bottom, bytesPerLine
// bytes each, in Pictures::kFormat.
struct Header {
    char magic[4];
    std::uint32_t width, height, bytesPerLine;
};
constexpr char kMagic[4] = {'Q', 'P', 'X', '1'};

}  // namespace

struct Pictures::Mapping {
    void* address = MAP_FAILED;
    std::size_t length = 0;
    ~Mapping() {
        if (address != MAP_FAILED) munmap(address, length);
    }
};

QImage Pictures::get(const ui::Picture& p) {
    const QString name = QString::fromStdString(p.name);
    QImage image = map(name);
    if (!image.isNull()) return image;
    QImage placeholder(std::max(p.width, 1), std::max(p.height, 1), QImage::Format_RGB32);
    placeholder.fill(QColor(150, 150, 150));
    QPainter painter(&placeholder);
    painter.setPen(QColor(60, 60, 60));
    painter.drawRect(0, 0, placeholder.width() - 1, placeholder.height() - 1);
    painter.drawText(placeholder.rect(), Qt::AlignCenter | Qt::TextWordWrap, name);
    return placeholder;
}

QImage Pictures::map(const QString& name) {
    std::shared_ptr<Mapping> m;
    if (auto it = mapped_.find(name); it != mapped_.end()) m = it->second.lock();
    if (!m) {
        const QByteArray path = QFile::encodeName(dir_ + "/" + name + kSuffix);
        const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return {};
        struct stat st {};
        m = std::make_shared<Mapping>();
        if (fstat(fd, &st) == 0 && st.st_size >= static_cast<off_t>(sizeof(Header))) {
            m->length = static_cast<std::size_t>(st.st_size);
            m->address = mmap(nullptr, m->length, PROT_READ, MAP_PRIVATE, fd, 0);
        }
        close(fd);
        if (m->address == MAP_FAILED) return {};
        mapped_[name] = m;
    }
    Header h;
    std::memcpy(&h, m->address, sizeof h);
    const std::uint64_t need = sizeof h + std::uint64_t(h.bytesPerLine) * h.height;
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.width == 0 || h.height == 0 ||
        h.bytesPerLine < h.width * 4 || h.bytesPerLine % 4 != 0 || need > m->length) {
        return {};
    }
    // The image keeps the mapping for as long as it (or a copy of it) lives.
    auto* keep = new std::shared_ptr<Mapping>(m);
    return QImage(static_cast<const uchar*>(m->address) + sizeof h, int(h.width), int(h.height), int(h.bytesPerLine),
                  kFormat, [](void* info) { delete static_cast<std::shared_ptr<Mapping>*>(info); }, keep);
}

int Pictures::held() const {
    return int(std::count_if(mapped_.begin(), mapped_.end(), [](const auto& e) { return !e.second.expired(); }));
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
    return file.commit();
}

}  // namespace qtfront
