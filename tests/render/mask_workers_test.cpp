#include "render/mask_workers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "render/rand_sequence.h"
#include "render/raster.h"

namespace {

constexpr int kWidth = 768, kHeight = 384;

// Outline k: mostly small polygons, every ninth a many-pointed star spanning
// the picture, which takes far longer to uncross, so that the threads finish
// outlines out of order.
PATH outline_path(int k) {
    const bool slow = k % 9 == 4;
    const int corners = slow ? 199 : 3 + k % 5;
    const double cx = 40 + (k * 37) % 680, cy = 30 + (k * 53) % 320;
    const double outer = slow ? 180 : 8 + k % 20, inner = slow ? 20 : outer;
    PATH p;
    p.reset();
    for (int i = 0; i < corners; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = i * 2 * M_PI / corners * (slow ? 7 : 1);  // the star winds 7 times
        const PNT q{cx + r * std::cos(a), cy + r * std::sin(a)};
        if (i == 0)
            p.move_to(q);
        else
            p.line_to(q);
    }
    return p;
}

// Pushes n outlines through workers as the briefing writer does, taking the
// oldest mask whenever the queue is full and the rest at the end.
std::vector<std::string> masks_from(int helpers, int n) {
    MASK_WORKERS workers(helpers, kWidth, kHeight);
    RAND_SEQUENCE random;
    std::vector<std::string> masks;
    auto take_oldest = [&] {
        std::span<const uint8_t> m = workers.oldest();
        masks.emplace_back(m.begin(), m.end());
        workers.pop();
    };
    for (int k = 0; k < n; ++k) {
        if (workers.waiting() == workers.capacity()) take_oldest();
        workers.push(prepare_outline(outline_path(k), k % 4 == 1 ? 3 : 0, random));
    }
    while (workers.waiting() > 0) take_oldest();
    return masks;
}

// Whichever thread packs a mask, and however far the queue has wrapped round,
// the masks come back in the order their outlines went in.
TEST(MaskWorkers, MasksComeBackInTheOrderOutlinesWentIn) {
    const int n = 300;  // more than twice the queue of one helper and the caller
    const std::vector<std::string> expected = masks_from(0, n);
    ASSERT_EQ(expected.size(), static_cast<size_t>(n));
    for (int helpers : {1, 3}) {
        SCOPED_TRACE(std::to_string(helpers) + " helpers");
        const std::vector<std::string> masks = masks_from(helpers, n);
        ASSERT_EQ(masks.size(), expected.size());
        for (int k = 0; k < n; ++k) EXPECT_TRUE(masks[k] == expected[k]) << "mask " << k;
    }
}

// Workers dropped with outlines still queued or being packed stop cleanly.
TEST(MaskWorkers, StopWithOutlinesStillQueued) {
    MASK_WORKERS workers(2, kWidth, kHeight);
    RAND_SEQUENCE random;
    for (int k = 0; k < 40 && workers.waiting() < workers.capacity(); ++k)
        workers.push(prepare_outline(outline_path(k), 0, random));
    EXPECT_FALSE(workers.oldest().empty());
}

}  // namespace
