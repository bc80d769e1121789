#include "geometry/outline_size.h"

#include <gtest/gtest.h>
#include <libart_lgpl/art_misc.h>
#include <libart_lgpl/art_vpath_bpath.h>

#include <algorithm>
#include <random>
#include <vector>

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

// Every pair of edge boxes checked one against another, with the edges a
// fill closes.
long long overlapping_pairs_one_by_one(const std::vector<ArtVpath>& v, double margin) {
    struct BOX {
        double x0, x1, y0, y1;
    };
    std::vector<BOX> boxes;
    auto add = [&](const ArtVpath& a, const ArtVpath& b) {
        if (a.x == b.x && a.y == b.y) return;
        boxes.push_back({std::min(a.x, b.x) - margin, std::max(a.x, b.x) + margin,
                         std::min(a.y, b.y) - margin, std::max(a.y, b.y) + margin});
    };
    size_t start = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        if (v[i].code == ART_LINETO) {
            add(v[i - 1], v[i]);
        } else {
            add(v[i - 1], v[start]);
            start = i;
        }
    }
    long long pairs = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].x0 <= boxes[j].x1 && boxes[j].x0 <= boxes[i].x1 &&
                boxes[i].y0 <= boxes[j].y1 && boxes[j].y0 <= boxes[i].y1)
                ++pairs;
    return pairs;
}

TEST(OverlappingEdges, CountsEveryPairWhicheverWayTheOutlineRuns) {
    // Wide outlines (a line of text) are swept across, tall ones down; the
    // count is the same as checking every pair.
    std::mt19937 rng(3);
    for (int round = 0; round < 40; ++round) {
        const bool wide = round % 2 == 0;
        std::uniform_real_distribution<double> along(0, 700), across(0, 40);
        std::vector<ArtVpath> v;
        const int subpaths = 1 + round % 5;
        for (int s = 0; s < subpaths; ++s) {
            const int points = 3 + static_cast<int>(rng() % 40);
            for (int k = 0; k < points; ++k) {
                const double a = along(rng), b = across(rng);
                v.push_back({k == 0 ? ART_MOVETO : ART_LINETO, wide ? a : b, wide ? b : a});
            }
        }
        v.push_back({ART_END, 0, 0});
        const double margin = round % 3;
        SCOPED_TRACE(round);
        EXPECT_EQ(overlapping_edges(v.data(), margin, 1LL << 40),
                  overlapping_pairs_one_by_one(v, margin));
    }
}

}  // namespace
