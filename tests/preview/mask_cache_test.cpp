#include "preview/mask_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "briefing_fixture.h"

namespace {

// A shape that moves every frame asks for a new mask each time; the cache
// keeps only what the latest frame used, so a long briefing holds no more
// masks than one frame shows.
TEST(MaskCache, KeepsOnlyTheMasksOfTheLatestFrame) {
    PART_BUILDER part;
    const std::size_t still = part.add_mask(test_encoder::rectangle_mask(0, 0, 10, 10));
    std::vector<std::size_t> moving;
    for (int f = 0; f < 20; ++f)
        moving.push_back(part.add_mask(test_encoder::rectangle_mask(f, 20, f + 5, 25)));

    TEMP_DIR dir;
    part.write(dir.path(), 0);
    MASK_FILE file;
    std::string error;
    ASSERT_TRUE(file.open((dir.path() / "part0.dat").string(), error)) << error;

    MASK_CACHE cache;
    MASK_PROBLEM problem;
    for (int f = 0; f < 20; ++f) {
        ASSERT_NE(cache.get(file, still, problem), nullptr);
        const DECODED_MASK* mask = cache.get(file, moving[f], problem);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->at(f, 20), 255);
        cache.end_frame();
        EXPECT_EQ(cache.size(), 2u) << "after frame " << f;
    }
    EXPECT_EQ(cache.decodes(), 21);  // the still shape's mask once, each moving one once

    // A mask dropped with its frame is decoded again when asked for later.
    ASSERT_NE(cache.get(file, moving[0], problem), nullptr);
    EXPECT_EQ(cache.decodes(), 22);
    cache.end_frame();
    EXPECT_EQ(cache.size(), 1u);
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
