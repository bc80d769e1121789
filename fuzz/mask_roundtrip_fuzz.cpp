// Two independent codecs check each other: a mask built from the input is
// packed by the renderer and read back by the previewer's decoder, which
// must accept it and give back every pixel.  The raw input is also fed to
// the decoder as a .dat file, which must never read out of bounds.

#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "fuzz_target.h"
#include "preview/mask_decoder.h"

std::vector<uint8_t> pack_with_renderer(const uint8_t* pixels, int width, int height);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)read_mask(std::span<const uint8_t>(data, size), 0);

    // Expand the input into a mask as (count, value) pairs so that both long
    // runs and literal stretches occur.
    const size_t total = static_cast<size_t>(kMaskWidth) * kMaskHeight;
    std::vector<uint8_t> mask(total, 0);
    size_t at = 0;
    for (size_t i = 0; i + 1 < size && at < total; i += 2) {
        size_t count = 1 + data[i] * 3u;
        if (count > total - at) count = total - at;
        std::memset(mask.data() + at, data[i + 1], count);
        at += count;
    }

    std::vector<uint8_t> packed = pack_with_renderer(mask.data(), kMaskWidth, kMaskHeight);
    if (packed.empty()) std::abort();
    DECODED_MASK decoded;
    MASK_READ r = read_mask(packed, 0, &decoded);
    if (!r.ok() || r.end != packed.size()) std::abort();
    if (std::memcmp(decoded.pixels.data(), mask.data(), total) != 0) std::abort();
    return 0;
}
