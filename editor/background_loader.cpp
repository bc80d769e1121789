#include "editor/background_loader.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "base/regular_file.h"
#include "editor/background_image.h"
#include "editor/message_translation.h"

namespace {

// A Windows bitmap: a file header of 14 bytes ("BM", ..., the offset of the
// pixels at byte 10), then an info header whose first field is its size.
constexpr int kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // OS/2: 16-bit sizes
constexpr std::uint32_t kInfoHeaderSize = 40;  // and every later, longer one
constexpr int kHeadBytes = kFileHeaderSize + kInfoHeaderSize;

// Compression kinds whose rows are stored unpacked, each padded to 4 bytes.
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

// Qt's widest pixel (four floats), for a format not known before reading.
constexpr int kWidestPixelBits = 128;

std::uint32_t le16(const uchar* p) {
    return p[0] | (std::uint32_t(p[1]) << 8);
}
std::uint32_t le32(const uchar* p) {
    return le16(p) | (le16(p + 2) << 16);
}

// How many bytes the bitmap whose file begins with head needs to hold all
// the pixels its header announces; 0 when it is no bitmap or its header does
// not tell (Qt's reader then has the last word).
std::uint64_t bitmap_bytes_needed(const QByteArray& head) {
    if (head.size() < kFileHeaderSize + 4 || !head.startsWith("BM")) return 0;
    const uchar* b = reinterpret_cast<const uchar*>(head.constData());
    const std::uint64_t pixels_at = le32(b + 10);
    const std::uint32_t header = le32(b + kFileHeaderSize);
    const uchar* info = b + kFileHeaderSize;
    std::uint64_t width = 0, height = 0, bits = 0;
    if (header == kCoreHeaderSize && head.size() >= kFileHeaderSize + int(kCoreHeaderSize)) {
        width = le16(info + 4);
        height = le16(info + 6);
        bits = le16(info + 10);
    } else if (header >= kInfoHeaderSize && head.size() >= kHeadBytes) {
        const std::int32_t w = std::int32_t(le32(info + 4));
        const std::int32_t h = std::int32_t(le32(info + 8));  // negative: rows top-down
        if (w <= 0 || h == 0 || h == std::numeric_limits<std::int32_t>::min()) return 0;
        width = std::uint64_t(w);
        height = std::uint64_t(h < 0 ? -h : h);
        bits = le16(info + 14);
        const std::uint32_t compression = le32(info + 16);
        if (compression != kUncompressed && compression != kBitFields &&
            compression != kAlphaBitFields) {
            const std::uint32_t packed = le32(info + 20);  // packed pixels: their size, if given
            return packed ? pixels_at + packed : 0;
        }
    } else {
        return 0;
    }
    if (width == 0 || height == 0 || bits == 0) return 0;
    const std::uint64_t row = (width * bits + 31) / 32 * 4;
    if (height > std::numeric_limits<std::uint64_t>::max() / 2 / row)
        return std::numeric_limits<std::uint64_t>::max();
    return pixels_at + row * height;
}

// Qt refuses a decoded picture beyond its allocation limit; one that
// kMaxBackgroundPixels lets through must not meet it in a wide format
// (16 bits a channel, floats).
void allow_allocation(const QImageReader& reader, QSize size) {
    const int limit_mb = QImageReader::allocationLimit();
    if (limit_mb == 0) return;  // no limit
    int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    if (bits <= 0) bits = kWidestPixelBits;
    const qint64 needed_mb = ((qint64(size.width()) * size.height() * bits / 8) >> 20) + 1;
    if (needed_mb > limit_mb) QImageReader::setAllocationLimit(int(needed_mb));
}

// A count that takes the same plural form as n in every language the editor
// speaks (their rules look at n's last two digits only) and fits an int, for
// a count of bytes the toolkit's int cannot hold.
int plural_count(std::uint64_t n) {
    constexpr std::uint64_t kLastDigits = 100;
    constexpr std::uint64_t kLargeCount = 1'000'000'000;  // the plural form of a large number
    if (n <= std::uint64_t(std::numeric_limits<int>::max())) return int(n);
    return int(kLargeCount + n % kLastDigits);
}

QString cannot_read(const QString& reason) {
    return QCoreApplication::translate("BackgroundLoader", "Cannot read this file as a picture: %1")
        .arg(reason);
}

}  // namespace

std::unique_ptr<IMAGE> read_background(const QString& path, QString& why) {
    why.clear();
    if (const MESSAGE problem = regular_file_problem(path.toStdString()); !problem.empty()) {
        why = cannot_read(translated_message(problem));
        return nullptr;
    }
    QImageReader reader(path);
    // From the header, before any pixel is read.  Qt gives the height of a
    // bitmap stored top-down as negative, and QSize() when it cannot tell.
    if (const QSize read = reader.size(); read != QSize()) {
        const QSize size(std::abs(read.width()), std::abs(read.height()));
        if (qint64(size.width()) * size.height() > kMaxBackgroundPixels) {
            why = QCoreApplication::translate("BackgroundLoader",
                                              "This picture is too large for a background: %1 × "
                                              "%2 pixels, more than the %3 million pixels a "
                                              "background may have.")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(kMaxBackgroundPixels / 1'000'000);
            return nullptr;
        }
        allow_allocation(reader, size);
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const std::uint64_t needed = bitmap_bytes_needed(file.read(kHeadBytes));
        const std::uint64_t held = std::uint64_t(file.size());
        if (needed > held) {
            why = QCoreApplication::translate("BackgroundLoader",
                                              "This bitmap is cut short: its header announces %1 "
                                              "bytes, but the file holds only %2.",
                                              nullptr, plural_count(needed))
                      .arg(needed)
                      .arg(held);
            return nullptr;
        }
    }
    std::unique_ptr<IMAGE> picture = background_from(reader.read());
    if (!picture) why = cannot_read(reader.errorString());
    return picture;
}
