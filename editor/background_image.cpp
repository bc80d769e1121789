/*
 * Converts a decoded picture to 3-byte blue-green-red pixels and copies it row by row into a newly
 * allocated IMAGE.
 */
#include "editor/background_image.h"

#include <cstring>

std::unique_ptr<IMAGE> background_from(const QImage& image) {
    if (image.isNull()) return nullptr;
    const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    auto picture = std::make_unique<IMAGE>();
    picture->init(bgr.width(), bgr.height(), 3, padded_rowstride(bgr.width()));
    const size_t row_bytes = static_cast<size_t>(bgr.width()) * 3;
    // Each row is copied on its own because the QImage's line length can differ from
    // padded_rowstride; any padding after row_bytes is not written here.
    for (int y = 0; y < bgr.height(); ++y)
        std::memcpy(picture->row(y), bgr.constScanLine(y), row_bytes);
    return picture;
}
