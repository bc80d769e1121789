#include "render/raster.h"

#include <gtest/gtest.h>
#include <libart_lgpl/art_gray_svp.h>
#include <libart_lgpl/art_svp_vpath_stroke.h>
#include <libart_lgpl/art_svp_wind.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "base/image.h"
#include "mask_decoder.h"
#include "render/libart_outline.h"
#include "render/mask_pack.h"

namespace {

constexpr double kKappa = 0.5522847498;  // Bezier quarter-circle control distance

PATH circle(double cx, double cy, double r) {
    PATH p;
    p.reset();
    double k = r * kKappa;
    p.move_to({cx + r, cy});
    p.append(ART_CURVETO, {cx + r, cy + k}, {cx + k, cy + r}, {cx, cy + r});
    p.append(ART_CURVETO, {cx - k, cy + r}, {cx - r, cy + k}, {cx - r, cy});
    p.append(ART_CURVETO, {cx - r, cy - k}, {cx - k, cy - r}, {cx, cy - r});
    p.append(ART_CURVETO, {cx + k, cy - r}, {cx + r, cy - k}, {cx + r, cy});
    return p;
}

void square(PATH& p, double x0, double y0, double x1, double y1) {
    p.move_to({x0, y0});
    p.line_to({x1, y0});
    p.line_to({x1, y1});
    p.line_to({x0, y1});
    p.line_to({x0, y0});
}

IMAGE blank_mask() {
    IMAGE m;
    m.init(768, 384, 1, 768);
    return m;
}

long coverage(const IMAGE& m) {
    long sum = 0;
    for (uint8_t v : m.pixels) sum += v;
    return sum;
}

// The curve is flattened finely enough that the edge of a filled circle lies
// on the circle: a pixel wholly a pixel inside is covered, one a pixel
// outside is not, all the way round (a coarse flattening cuts the chords'
// middles inside the circle).
TEST(DrawMask, FilledCircleEdgeLiesOnTheCircle) {
    constexpr double kCx = 384, kCy = 192, kR = 100;
    IMAGE m = blank_mask();
    draw_mask(circle(kCx, kCy, kR), m, 0);
    for (int degree = 0; degree < 360; ++degree) {
        const double a = degree * M_PI / 180;
        auto pixel = [&](double r) {
            const int x = static_cast<int>(std::floor(kCx + r * std::cos(a)));
            const int y = static_cast<int>(std::floor(kCy + r * std::sin(a)));
            return m.row(y)[x];
        };
        ASSERT_GE(pixel(kR - 1.5), 250) << "inside at " << degree << " degrees";
        ASSERT_LE(pixel(kR + 1.5), 5) << "outside at " << degree << " degrees";
    }
}

TEST(DrawMask, PathsWithinTwoPixelsDrawNothing) {
    struct Case {
        const char* name;
        double radius;
        int width;
        bool drawn;
    } cases[] = {
        {"circle r 0.5 filled", 0.5, 0, false}, {"circle r 0.5 stroked 20", 0.5, 20, false},
        {"circle r 0.6 filled", 0.6, 0, true},  {"circle r 0.6 stroked 20", 0.6, 20, true},
        {"circle r 40 filled", 40, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IMAGE m = blank_mask();
        draw_mask(circle(300, 200, c.radius), m, c.width);
        EXPECT_EQ(coverage(m) > 0, c.drawn);
        RAND_SEQUENCE random;
        EXPECT_EQ(make_svp(circle(300, 200, c.radius), c.width, random) != nullptr, c.drawn);
    }
}

// Packing trusts the box draw_mask returns, so no covered pixel may lie
// outside it: filled and stroked shapes, partly outside the picture too.
TEST(DrawMask, CoverageStaysInsideTheReturnedBox) {
    struct Case {
        PATH path;
        int width;
    };
    PATH cut;
    cut.reset();
    square(cut, -40.3, 350.7, 90.2, 420);
    Case cases[] = {{circle(300.5, 200.25, 40), 0},
                    {circle(300.5, 200.25, 40), 25},
                    {circle(10, 10, 30), 7},
                    {circle(767, 383, 5.5), 0},
                    {cut, 0},
                    {cut, 12}};
    for (const Case& c : cases) {
        IMAGE m = blank_mask();
        PIXEL_BOX box = draw_mask(c.path, m, c.width);
        ASSERT_FALSE(box.empty());
        long inside = 0;
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x) {
                bool in = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
                if (!in) {
                    ASSERT_EQ(m.row(y)[x], 0) << x << "," << y << " width " << c.width;
                }
                inside += in ? m.row(y)[x] : 0;
            }
        EXPECT_GT(inside, 0);
    }
    IMAGE m = blank_mask();
    EXPECT_TRUE(draw_mask(circle(100, 100, 0.5), m, 0).empty());
}

TEST(DrawMask, UnusablePathsDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PATH empty;
    empty.reset();
    PATH never_reset;
    PATH dot;
    dot.reset();
    dot.move_to({100, 100});
    dot.line_to({100, 100});
    PATH no_move;  // libart crashes filling a path without a start
    no_move.reset();
    no_move.line_to({10, 10});
    no_move.line_to({100, 10});
    no_move.line_to({50, 100});
    PATH not_a_number;
    not_a_number.reset();
    square(not_a_number, 10, 10, 100, 100);
    not_a_number.line_to({nan, 50});
    PATH huge;
    huge.reset();
    huge.move_to({0, 0});
    huge.append(ART_CURVETO, {1e300, 0}, {0, 1e300}, {100, 100});

    const PATH* paths[] = {&empty, &never_reset, &dot, &no_move, &not_a_number, &huge};
    for (const PATH* p : paths) {
        for (int width : {0, 5}) {
            IMAGE m = blank_mask();
            draw_mask(*p, m, width);
            EXPECT_EQ(coverage(m), 0) << "path " << (p - paths[0]) << " width " << width;
        }
    }
}

TEST(DrawMask, OutlinesBeyondTheLimitAreNotDrawn) {
    // One triangle drawn over and over: uncrossing its overlapping copies
    // once took minutes.
    auto triangles = [](int n) {
        PATH p;
        p.reset();
        for (int i = 0; i < n; ++i) {
            p.move_to({100, 100.0 + i % 2 * 50});
            p.line_to({300, 100});
            p.line_to({200, 300});
        }
        return p;
    };
    // Too many points, or few points (512 copies: 1,536) whose edges pile up.
    for (int copies : {4096, 512}) {
        for (int width : {0, 3}) {
            IMAGE m = blank_mask();
            draw_mask(triangles(copies), m, width);
            EXPECT_EQ(coverage(m), 0) << copies << " copies, width " << width;
        }
    }
    // As many points side by side draw.
    PATH squares;
    squares.reset();
    for (int i = 0; i < 1000; ++i)
        square(squares, i % 50 * 15, i / 50 * 15, i % 50 * 15 + 4, i / 50 * 15 + 4);
    IMAGE m = blank_mask();
    draw_mask(squares, m, 0);
    EXPECT_GT(coverage(m), 1000 * 9);
}

// A triangle and n grains: curves a fiftieth of a pixel long, which libart
// flattens to 32 points each although they look like a point or two.
PATH grains(int n) {
    PATH p;
    p.reset();
    p.move_to({100, 300});
    p.line_to({700, 300});
    p.line_to({400, 350});
    for (int i = 0; i < n; ++i) {
        const double x = 20 + 3 * (i % 200), y = 20 + 5 * (i / 200);
        p.move_to({x, y});
        p.append(ART_CURVETO, {x + 0.01, y}, {x + 0.02, y + 0.01}, {x + 0.02, y + 0.02});
    }
    return p;
}

// The points are counted as flattening made them, for the caller to report
// the outline it refuses: 249 grains are just over the limit, 240 below it.
TEST(DrawMask, OutlinesFlattenedBeyondTheLimitAreRefusedWithTheirCount) {
    RAND_SEQUENCE random;
    const OUTLINE below = prepare_outline(grains(240), 0, random);
    EXPECT_TRUE(below.points);
    EXPECT_TRUE(below.refused.empty());
    const OUTLINE over = prepare_outline(grains(249), 0, random);
    EXPECT_FALSE(over.points);
    EXPECT_EQ(over.refused.text(),
              "the outline flattens to some 8220 points, more than the 8192 a shape may have");
    IMAGE m = blank_mask();
    EXPECT_TRUE(draw_mask(grains(249), m, 0).empty());
}

// A line drawn three times over makes six edges lying on one another; libart's
// uncrossing looped forever on some nudges of them.  Twice over still draws.
TEST(DrawMask, OutlinesWithEdgesLyingOnOneAnotherAreNotDrawn) {
    auto lines = [](int copies) {
        PATH p;
        p.reset();
        for (int i = 0; i < copies; ++i) {
            p.move_to({5, 5});
            p.line_to({9, 9});
        }
        square(p, 20, 20, 40, 40);
        return p;
    };
    RAND_SEQUENCE random;
    EXPECT_TRUE(prepare_outline(lines(2), 0, random).refused.empty());
    EXPECT_TRUE(prepare_outline(lines(2), 0, random).points);
    const OUTLINE refused = prepare_outline(lines(3), 0, random);
    EXPECT_EQ(refused.refused.text(),
              "the outline has 6 edges lying on one another, more than the 4 a shape may have");
    EXPECT_FALSE(refused.points);
    IMAGE m = blank_mask();
    EXPECT_TRUE(draw_mask(lines(3), m, 0).empty());
    EXPECT_EQ(coverage(m), 0);
}

// The longest stretch of non-zero pixels each unlike the one before it: what
// the packer must write as literals.
size_t longest_literal(const uint8_t* row, int width) {
    size_t longest = 0, run = 0;
    for (int x = 0; x < width; ++x) {
        run = row[x] == 0 ? 0 : (x > 0 && row[x] == row[x - 1]) ? 1 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// A filled shape whose top edge rises a few pixels across the whole width:
// every row the edge crosses is an anti-aliased ramp of far more than 127
// distinct values, more than one literal token holds.  Packed from the scan
// lines, it must decode, and give the bytes pack_mask makes of draw_mask's
// picture.
TEST(DrawPackedMask, ShallowEdgesPackAsThePictureDoes) {
    for (int rise : {3, 4, 5}) {
        SCOPED_TRACE("edge rising " + std::to_string(rise) + " pixels");
        PATH p;
        p.reset();
        p.move_to({0, 100});
        p.line_to({768, 100.0 - rise});
        p.line_to({768, 300});
        p.line_to({0, 300});
        p.line_to({0, 100});
        RAND_SEQUENCE random;
        std::vector<uint8_t> packed(max_packed_size(768, 384));
        packed.resize(draw_packed_mask(prepare_outline(p, 0, random), 768, 384, packed.data()));
        DECODED_MASK decoded;
        ASSERT_EQ(decode_mask(packed.data(), packed.size(), decoded), "");
        EXPECT_EQ(decoded.size, packed.size());

        IMAGE m = blank_mask();
        const PIXEL_BOX box = draw_mask(p, m, 0);
        std::vector<uint8_t> expected(max_packed_size(768, 384));
        expected.resize(pack_mask(m, expected.data(), box));
        EXPECT_TRUE(packed == expected);
        size_t longest = 0;
        for (int y = 0; y < 384; ++y) longest = std::max(longest, longest_literal(m.row(y), 768));
        EXPECT_GT(longest, 127u) << "no ramp long enough to need two literal tokens";
    }
}

TEST(DrawMask, WindingRuleDecidesDoublyCoveredArea) {
    // Two overlapping squares in one path, drawn the same way round.
    for (int wind : {2, 0}) {
        PATH p(wind);
        p.reset();
        square(p, 100, 100, 200, 200);
        square(p, 150, 150, 250, 250);
        IMAGE m = blank_mask();
        draw_mask(p, m, 0);
        SCOPED_TRACE(wind == 2 ? "odd-even" : "non-zero");
        EXPECT_EQ(m.row(120)[120], 255);  // covered once
        EXPECT_EQ(m.row(175)[175], wind == 2 ? 0 : 255);
        EXPECT_EQ(m.row(300)[300], 0);
    }
}

TEST(DrawMask, FillsOpenOutlinesAsIfClosed) {
    IMAGE closed = blank_mask();
    PATH c;
    c.reset();
    c.move_to({10, 10});
    c.line_to({60, 10});
    c.line_to({10, 60});
    c.line_to({10, 10});
    draw_mask(c, closed, 0);
    EXPECT_NEAR(coverage(closed) / 255.0, 1250, 3);
    for (ArtPathcode start : {ART_MOVETO, ART_MOVETO_OPEN}) {
        for (int wind : {0, 2}) {
            SCOPED_TRACE("start " + std::to_string(start) + " wind " + std::to_string(wind));
            PATH p(wind);
            p.reset();
            p.append(start, PNT(10, 10), PNT(10, 10), PNT(10, 10));
            p.line_to({60, 10});
            p.line_to({10, 60});
            IMAGE m = blank_mask();
            draw_mask(p, m, 0);
            EXPECT_NEAR(coverage(m) / 255.0, 1250, 3);
            EXPECT_EQ(m.row(20)[20], 255);
        }
    }
}

// A box with a chevron standing on its edge, as the sample Unit marker
// draws: collinear edges that make libart print notes while it uncrosses.
TEST(DrawMask, LibraryNotesDoNotReachTheStandardStreams) {
    PATH p(0);
    p.reset();
    square(p, 100, 100, 200, 200);
    for (int i = 0; i < 8; ++i) {
        double y = 110 + 10 * i;
        p.move_to({200, y});
        p.line_to({200, y + 5});
        p.line_to({230, y + 2.5});
        p.line_to({200, y});
    }
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    for (int run = 0; run < 50; ++run) {
        IMAGE m = blank_mask();
        draw_mask(p, m, 0);
        draw_mask(p, m, 3);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    IMAGE m = blank_mask();
    draw_mask(p, m, 0);
    EXPECT_EQ(m.row(150)[150], 255);
    EXPECT_EQ(m.row(113)[210], 255);
}

// An editor prints from other threads while a render draws: every line a
// thread writes to either stream must arrive, however many draws run beside it.
TEST(DrawMask, OtherThreadsPrintingWhileShapesAreDrawnLoseNothing) {
    PATH p(0);
    p.reset();
    square(p, 100, 100, 200, 200);
    for (int i = 0; i < 8; ++i) {  // the chevrons that make libart take notes
        double y = 110 + 10 * i;
        p.move_to({200, y});
        p.line_to({200, y + 5});
        p.line_to({230, y + 2.5});
        p.line_to({200, y});
    }
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    std::atomic<bool> drawing{true};
    int printed = 0;
    std::thread printer([&] {
        while (drawing || printed < 100) {
            std::fprintf(stdout, "out %d\n", printed);
            std::fprintf(stderr, "err %d\n", printed);
            ++printed;
        }
    });
    std::vector<std::thread> drawers;
    for (int t = 0; t < 2; ++t)
        drawers.emplace_back([&p] {
            for (int run = 0; run < 60; ++run) {
                IMAGE m = blank_mask();
                draw_mask(p, m, run % 2 ? 0 : 3);
            }
        });
    for (std::thread& t : drawers) t.join();
    drawing = false;
    printer.join();
    std::fflush(stdout);
    std::fflush(stderr);
    std::string out = ::testing::internal::GetCapturedStdout();
    std::string err = ::testing::internal::GetCapturedStderr();
    std::string want_out, want_err;
    for (int k = 0; k < printed; ++k) {
        want_out += "out " + std::to_string(k) + "\n";
        want_err += "err " + std::to_string(k) + "\n";
    }
    EXPECT_EQ(out, want_out);
    EXPECT_EQ(err, want_err);
}

TEST(DrawMask, ClipsToThePicture) {
    PATH p;
    p.reset();
    square(p, -50, -50, 50, 50);
    square(p, 700, 300, 900, 500);
    IMAGE m = blank_mask();
    draw_mask(p, m, 0);
    EXPECT_EQ(m.row(0)[0], 255);
    EXPECT_EQ(m.row(49)[49], 255);
    EXPECT_EQ(m.row(383)[767], 255);
    EXPECT_EQ(m.row(100)[100], 0);
}

TEST(DrawMask, StrokesWithButtCapsAndTheWidthGiven) {
    PATH p;
    p.reset();
    p.append(ART_MOVETO_OPEN, PNT(100, 100.5), PNT(100, 100.5), PNT(100, 100.5));
    p.line_to({300, 100.5});
    IMAGE m = blank_mask();
    draw_mask(p, m, 10);
    EXPECT_EQ(m.row(100)[200], 255);
    EXPECT_EQ(m.row(96)[200], 255);
    EXPECT_EQ(m.row(107)[200], 0);  // beyond half the width
    EXPECT_EQ(m.row(100)[97], 0);   // a butt cap does not reach past the end
}

IMAGE picture(int w, int h, uint8_t b, uint8_t g, uint8_t r) {
    IMAGE p;
    p.init(w, h, 3, padded_rowstride(w));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            p.row(y)[3 * x] = b;
            p.row(y)[3 * x + 1] = g;
            p.row(y)[3 * x + 2] = r;
        }
    return p;
}

TEST(DrawRgb, BlendsTheColourInBlueGreenRedOrder) {
    const int red = 200, green = 100, blue = 50;
    const int packed = red + 256 * green + 65536 * blue;
    const uint8_t bg_b = 10, bg_g = 20, bg_r = 30;
    struct Case {
        double alpha;
        int a;  // the alpha byte libart blends with
    } cases[] = {{1.0, 255}, {0.5, 127}, {0.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("alpha " + std::to_string(c.alpha));
        IMAGE pic = picture(40, 30, bg_b, bg_g, bg_r);
        PATH p;
        p.reset();
        square(p, -10, -10, 50, 50);
        draw_rgb(p, pic, 0, packed, c.alpha);
        auto expect = [&](int bg, int fg) { return bg + (fg - bg) * c.a / 255.0; };
        const uint8_t* px = pic.row(15) + 3 * 20;
        EXPECT_NEAR(px[0], expect(bg_b, blue), 1.0);
        EXPECT_NEAR(px[1], expect(bg_g, green), 1.0);
        EXPECT_NEAR(px[2], expect(bg_r, red), 1.0);
        if (c.a == 255) {
            EXPECT_EQ(px[0], blue);
            EXPECT_EQ(px[2], red);
        }
        if (c.a == 0) {
            EXPECT_EQ(pic.pixels, picture(40, 30, bg_b, bg_g, bg_r).pixels);
        }
    }
}

TEST(DrawRgb, LeavesUncoveredPixelsAndWrongPicturesAlone) {
    IMAGE pic = picture(40, 30, 1, 2, 3);
    PATH p;
    p.reset();
    square(p, 0, 0, 10, 10);
    draw_rgb(p, pic, 0, 255, 1.0);
    EXPECT_EQ(pic.row(5)[3 * 5 + 2], 255);
    EXPECT_EQ(pic.row(20)[3 * 30 + 2], 3);
    EXPECT_EQ(pic.row(20)[3 * 39 + 2], 3);  // the last pixel of a padded row

    IMAGE mask = blank_mask();
    draw_rgb(p, mask, 0, 255, 1.0);  // a mask is not a colour picture
    EXPECT_EQ(coverage(mask), 0);
    IMAGE colour = picture(40, 30, 0, 0, 0);
    draw_mask(p, colour, 0);  // nor the reverse
    EXPECT_EQ(colour.pixels, picture(40, 30, 0, 0, 0).pixels);
}

// The editor paints only the part of the canvas a zoomed view shows.
TEST(DrawRgb, APartHoldsThePixelsTheWholePictureHasThere) {
    PATH p = circle(50, 40, 31.3);  // anti-aliased edges through the part
    IMAGE whole = picture(100, 80, 9, 8, 7);
    draw_rgb(p, whole, 3, 0x3366FF, 0.6);
    const int left = 23, top = 17;
    IMAGE part = picture(37, 29, 9, 8, 7);
    draw_rgb(p, part, 3, 0x3366FF, 0.6, left, top);
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < 3 * part.width; ++x)
            ASSERT_EQ(part.row(y)[x], whole.row(top + y)[3 * left + x]) << x / 3 << "," << y;
}

TEST(OpacityByte, TruncatesThenWrapsIntoAByte) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double alpha;
        int scale;
        int expected;
    } cases[] = {
        {1.0, 204, 204}, {0.5, 204, 102}, {0.3, 204, 61},  {0.0, 204, 0},    {1.0, 255, 255},
        {0.5, 255, 127}, {1.5, 255, 126}, {2.0, 204, 152}, {-0.5, 204, 154}, {nan, 204, 0},
        {inf, 204, 0},   {-inf, 255, 0},  {1e300, 204, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(opacity_byte(c.alpha, c.scale), c.expected) << c.alpha << " x " << c.scale;
}

}  // namespace

namespace {

// Strokes skip the second uncross and rewind that fills get: self-crossing
// strokes, strokes over each other and sharp turns whose round joins
// overlap must draw exactly what the full pipeline draws, under both rules.
TEST(DrawMask, StrokesDrawAsWithASecondUncrossAndRewind) {
    PATH eight, spiral, zigzag, crossing;
    for (PATH* p : {&eight, &spiral, &zigzag, &crossing}) p->reset();
    eight.append(ART_MOVETO_OPEN, {}, {}, {100, 100});
    eight.append(ART_CURVETO, {300, 300}, {300, -100}, {100, 100});
    eight.append(ART_CURVETO, {-100, 300}, {-100, -100}, {100, 100.5});
    spiral.append(ART_MOVETO_OPEN, {}, {}, {400, 200});
    for (int k = 1; k < 40; ++k)
        spiral.line_to({400 + 4.0 * k * std::cos(k * 0.9), 200 + 3.0 * k * std::sin(k * 0.9)});
    zigzag.append(ART_MOVETO_OPEN, {}, {}, {50, 300});
    for (int k = 1; k < 12; ++k) zigzag.line_to({50 + 12.0 * k, k % 2 ? 360.0 : 300.0});
    square(crossing, 500, 50, 700, 150);  // closed, and crossed by the lines after it
    crossing.append(ART_MOVETO_OPEN, {}, {}, {480, 100});
    crossing.line_to({720, 100});
    crossing.line_to({600, 30});
    crossing.line_to({600, 170});
    struct Case {
        const char* name;
        const PATH* path;
    } cases[] = {{"figure eight", &eight},
                 {"spiral", &spiral},
                 {"zigzag", &zigzag},
                 {"square crossed", &crossing}};
    for (const Case& c : cases) {
        for (int wind : {0, 2}) {
            for (int width : {1, 3, 12, 40}) {
                SCOPED_TRACE(std::string(c.name) + " wind " + std::to_string(wind) + " width " +
                             std::to_string(width));
                PATH p = *c.path;
                p.wind = wind;
                RAND_SEQUENCE random;
                OUTLINE outline = prepare_outline(p, width, random);
                ASSERT_TRUE(outline.points);
                SVP stroke(art_svp_vpath_stroke(outline_points(outline), ART_PATH_STROKE_JOIN_ROUND,
                                                ART_PATH_STROKE_CAP_BUTT, width, 1.0, 0.2));
                SVP uncrossed(art_svp_uncross(stroke.get()));
                SVP full(art_svp_rewind_uncrossed(uncrossed.get(), static_cast<ArtWindRule>(wind)));
                IMAGE expected = blank_mask(), got = blank_mask();
                art_gray_svp_aa(full.get(), 0, 0, 768, 384, expected.pixels.data(), 768);
                SVP svp = outline_svp(outline);
                art_gray_svp_aa(svp.get(), 0, 0, 768, 384, got.pixels.data(), 768);
                EXPECT_GT(coverage(expected), 0);
                EXPECT_TRUE(got.pixels == expected.pixels);
            }
        }
    }
}

}  // namespace
