#pragma once

#include <filesystem>

#include "geometry/report.h"
#include "preview/rgb_image.h"

// Writes `image` as an 8-bit RGB PNG.  Returns false, with the reason
// reported against `path`, when the file cannot be written.
bool write_png(const std::filesystem::path& path, const RGB_IMAGE& image, Report& report);
