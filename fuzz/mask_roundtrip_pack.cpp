// The renderer's side of the mask round trip, in its own translation unit
// because the renderer and the previewer each name the mask geometry.

#include <cstring>
#include <vector>

#include "base/image.h"
#include "render/mask_pack.h"

std::vector<uint8_t> pack_with_renderer(const uint8_t* pixels, int width, int height) {
    IMAGE mask;
    mask.init(width, height, 1, width);
    std::memcpy(mask.pixels.data(), pixels, static_cast<size_t>(width) * height);
    std::vector<uint8_t> packed(max_packed_size(width, height));
    packed.resize(pack_mask(mask, packed.data()));
    return packed;
}
