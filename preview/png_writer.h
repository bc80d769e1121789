#pragma once

#include <filesystem>

#include "base/image.h"
#include "base/report.h"

// Writes the colour picture `image` as an 8-bit RGB PNG.  Returns false, with the reason
// reported against `path`, when the file cannot be written.
bool write_png(const std::filesystem::path& path, const IMAGE& image, REPORT& report);
