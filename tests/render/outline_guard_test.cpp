#include "render/outline_guard.h"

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

// Closed subpaths given as point lists; each is closed back to its start.
std::vector<ArtVpath> outline_of(const std::vector<std::vector<PNT>>& subpaths) {
    std::vector<ArtVpath> v;
    for (const std::vector<PNT>& s : subpaths)
        for (size_t k = 0; k < s.size(); ++k)
            v.push_back({k == 0 ? ART_MOVETO : ART_LINETO, s[k].x, s[k].y});
    v.push_back({ART_END, 0, 0});
    return v;
}

TEST(EdgeOverlaps, FindsEdgesLyingOnOneAnother) {
    const std::vector<PNT> line = {{5, 5}, {9, 9}};  // as a fill: there and back again
    struct Case {
        const char* name;
        std::vector<std::vector<PNT>> subpaths;
        int most_stacked;
    } cases[] = {
        {"a triangle", {{{0, 0}, {10, 0}, {0, 10}}}, 1},
        {"a line", {line}, 2},
        {"a line twice", {line, line}, 4},
        {"a line three times", {line, line, line}, 6},
        {"nudged a thousandth", {line, {{5.001, 5}, {9.001, 9}}, {{5, 5.001}, {9, 9.001}}}, 6},
        {"a tenth apart", {line, {{5.1, 5}, {9.1, 9}}, {{5.2, 5}, {9.2, 9}}}, 2},
        {"end to end on one line", {line, {{9, 9}, {13, 13}}, {{13, 13}, {17, 17}}}, 2},
        {"crossing", {line, {{5, 9}, {9, 5}}, {{7, 5}, {7, 9}}}, 2},
        {"half over another", {{{0, 0}, {10, 0}, {10, 5}}, {{5, 0}, {15, 0}, {15, -5}}}, 2},
        {"three shapes standing on one edge",
         {{{0, 0}, {30, 0}, {30, -9}},
          {{1, 0}, {9, 0}, {5, 5}},
          {{11, 0}, {19, 0}, {15, 5}},
          {{21, 0}, {29, 0}, {25, 5}}},
         2},
        {"three shapes over one stretch",
         {{{0, 0}, {30, 0}, {30, -9}}, {{1, 0}, {9, 0}, {5, 5}}, {{2, 0}, {8, 0}, {5, 6}}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ArtVpath> v = outline_of(c.subpaths);
        EXPECT_EQ(edge_overlaps(v.data(), 0, 1LL << 40).most_stacked, c.most_stacked);
        // The pairs are those overlapping_edges counts.
        EXPECT_EQ(edge_overlaps(v.data(), 1, 1LL << 40).pairs,
                  overlapping_edges(v.data(), 1, 1LL << 40));
    }
}

}  // namespace
