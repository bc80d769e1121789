#pragma once

#include <optional>
#include <string>

#include "preview/frame_range.h"

// What the command line asks for.
struct PREVIEW_OPTIONS {
    std::string briefing_dir;
    std::string background;  // empty: black
    std::string out_dir = ".";
    std::optional<FRAME_RANGE> frames;
    bool sheet = false;
    std::string gif;  // empty: no GIF
    bool check = false;
    bool help = false;
};

// Reads argv; on bad usage returns nothing and says why in `error`.
std::optional<PREVIEW_OPTIONS> parse_preview_options(int argc, char** argv, std::string& error);

extern const char* const kPreviewUsage;
