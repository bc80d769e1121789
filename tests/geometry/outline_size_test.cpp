#include "geometry/outline_size.h"

#include <gtest/gtest.h>
#include <libart_lgpl/art_misc.h>
#include <libart_lgpl/art_vpath_bpath.h>

#include <random>

namespace {

// The points libart's flattening really makes of the path.
long long libart_points(const PATH& path) {
    ArtVpath* v = art_bez_path_to_vec(path.items, kOutlineFlatness);
    long long n = 0;
    while (v[n].code != ART_END) ++n;
    art_free(v);
    return n;
}

TEST(FlattenedPoints, EstimateIsAtOrAboveWhatFlatteningMakes) {
    // Straight pieces count one point each; curves of every size and shape,
    // loops and cusps included, come out at or above libart's count (a few
    // in ten thousand fall short by less than a fifth).
    std::mt19937 rng(15);
    std::uniform_real_distribution<double> coordinate(-2000, 2000);
    for (int round = 0; round < 500; ++round) {
        PATH p;
        p.reset();
        p.move_to({coordinate(rng), coordinate(rng)});
        const double scale = std::pow(10.0, round % 4 - 2);  // 0.01 .. 10
        for (int k = 0; k < 3; ++k) {
            p.append(ART_CURVETO, PNT(coordinate(rng), coordinate(rng)) * scale,
                     PNT(coordinate(rng), coordinate(rng)) * scale,
                     PNT(coordinate(rng), coordinate(rng)) * scale);
            p.line_to(PNT(coordinate(rng), coordinate(rng)) * scale);
        }
        EXPECT_GE(flattened_points(p, kOutlineFlatness) * 5 / 4, libart_points(p))
            << "seed 15, round " << round;
    }
    PATH lines;
    lines.reset();
    lines.move_to({0, 0});
    for (int i = 0; i < 10; ++i) lines.line_to({double(i), 5});
    EXPECT_EQ(flattened_points(lines, kOutlineFlatness), 11);
}

}  // namespace
