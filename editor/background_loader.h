#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

#include "base/image.h"

// Most pixels a background may have.  The view shows it 1:1 and cuts it at
// its edges, so a map needs a few million at most; 32 million leave room for
// large scans, and decoded at 4 bytes a pixel they stay within Qt's own
// allocation limit (128 MB), beyond which Qt refuses a picture without
// saying why.
constexpr qint64 kMaxBackgroundPixels = 32'000'000;

// The picture in the file at path, as the view lays it under the shapes.
// Null, with why set to a message for the author, when the file is refused:
// not a regular file (a named pipe would block the read for good), no
// picture that Qt reads, more than kMaxBackgroundPixels pixels, or a bitmap
// that holds fewer bytes than its header announces (Qt would fill the rest
// with noise).
std::unique_ptr<IMAGE> read_background(const QString& path, QString& why);
