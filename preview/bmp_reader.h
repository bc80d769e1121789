#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "geometry/report.h"
#include "preview/rgb_image.h"

// Reads an uncompressed 24- or 32-bit Windows bitmap (rows bottom-up or
// top-down; 32-bit also with the usual BGRX bit-field masks).  Anything else
// is reported against `path` and gives nothing.
std::optional<RGB_IMAGE> read_bmp(const std::filesystem::path& path, Report& report);

// The same for a bitmap already in memory; `name` is used in the reports.
std::optional<RGB_IMAGE> decode_bmp(std::span<const std::uint8_t> bytes, const std::string& name,
                                    Report& report);
