#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "base/image.h"
#include "base/report.h"

// Reads into a colour IMAGE an uncompressed 24- or 32-bit Windows bitmap (rows bottom-up or
// top-down; 32-bit also with the usual BGRX bit-field masks).  Anything else
// is reported against `path` and gives nothing.
std::optional<IMAGE> read_bmp(const std::filesystem::path& path, REPORT& report);

// The same for a bitmap already in memory; `name` is used in the reports.
std::optional<IMAGE> decode_bmp(std::span<const std::uint8_t> bytes, const std::string& name,
                                REPORT& report);
