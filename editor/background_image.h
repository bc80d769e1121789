#pragma once

#include <QImage>
#include <memory>

#include "base/image.h"

// The picture as the view lays it under the shapes: 3 channels in
// blue-green-red order, rows top-down with the padded rowstride.  Any
// colour depth the image reader produced is converted; null for a null image.
std::unique_ptr<IMAGE> background_from(const QImage& image);
