// Decodes arbitrary bytes as the previewer decodes a background bitmap, then
// uses the picture as a background.  Damaged or unsupported bitmaps must be
// reported, never crash or read past the input.

#include <cstdlib>
#include <span>

#include "base/briefing_format.h"
#include "base/report.h"
#include "fuzz_target.h"
#include "preview/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    COLLECTING_REPORT report;
    const auto image = decode_bmp(std::span<const std::uint8_t>(data, size), "fuzz.bmp", report);
    if (!image) {
        if (report.items.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (image->channels != 3 || image->width <= 0 || image->height <= 0 ||
        image->pixels.size() < std::size_t(image->height) * image->rowstride)
        std::abort();
    IMAGE frame = colour_image(kMaskWidth, kMaskHeight);
    frame.blit(*image, 0, 0);
    return 0;
}
