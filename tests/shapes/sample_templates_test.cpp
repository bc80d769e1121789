// The sample template set: every template loads cleanly, draws closed
// outlines, and lands where its control points say.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shapes/evaluation_errors.h"
#include "shapes/shape.h"
#include "templates/template_loader.h"

namespace {

const std::string kSampleFile = std::string(TAMLOR_SOURCE_DIR) + "/examples/template.set";

struct BOX {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void add(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

// The points the rasteriser sees: all three of a curve, the end of the rest.
BOX bounds(const PATH& path) {
    BOX box;
    for (int i = 0; i < path.count; ++i) {
        const ArtBpath& e = path[i];
        if (e.code == ART_CURVETO) {
            box.add(e.x1, e.y1);
            box.add(e.x2, e.y2);
        }
        box.add(e.x3, e.y3);
    }
    return box;
}

// Filled outlines must come back to where they started.
std::string open_subpath(const PATH& path) {
    int start = -1;
    for (int i = 0; i <= path.count; ++i) {
        const ArtBpath& e = path[i];
        if (e.code == ART_MOVETO || e.code == ART_MOVETO_OPEN || e.code == ART_END) {
            if (start >= 0) {
                const ArtBpath& first = path[start];
                const ArtBpath& last = path[i - 1];
                if (std::hypot(last.x3 - first.x3, last.y3 - first.y3) > 0.01) {
                    return "subpath at element " + std::to_string(start) +
                           " ends away from its start";
                }
            }
            start = i;
        }
    }
    return "";
}

class SampleTemplates : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        report = new COLLECTING_REPORT;
        library = new TemplateLoader(kSampleFile, *report);
    }
    static void TearDownTestSuite() {
        delete library;
        delete report;
    }
    static COLLECTING_REPORT* report;
    static TemplateLoader* library;
};

COLLECTING_REPORT* SampleTemplates::report = nullptr;
TemplateLoader* SampleTemplates::library = nullptr;

PATH draw(FSHAPE& shape, const std::string& name, EVALUATION_ERRORS& errors) {
    PATH out(2);
    out.reset();
    errors.evaluate(shape, out, 0, name);
    return out;
}

TEST_F(SampleTemplates, LoadCleanly) {
    EXPECT_TRUE(library->loaded());
    for (const REPORT_ITEM& item : report->items) ADD_FAILURE() << item.format();
    EXPECT_EQ(library->rejected(), 0);
    EXPECT_GE(library->by_name.size(), 8u);
}

struct POSE {
    const char* name;
    std::vector<PNT> points;
    std::vector<double> params;
    int wind;
    int count;
    BOX box;
};

TEST_F(SampleTemplates, DrawWhereTheirPointsSay) {
    const POSE poses[] = {
        {"Arrow", {{100, 200}, {400, 200}}, {}, 2, 8, {100, 186, 400, 214}},
        // The parameters widen the shaft and enlarge the head.
        {"BroadArrow", {{100, 200}, {500, 200}}, {0.5, 0.5}, 2, 8, {100, 166, 500, 234}},
        {"BroadArrow", {{100, 200}, {500, 200}}, {0, 0}, 2, 8, {100, 188, 500, 212}},
        {"CurvedArrow",
         {{100, 300}, {500, 300}, {200, 150}, {400, 150}},
         {},
         2,
         8,
         {95.84, 145, 500, 302.77}},
        // Placing only the ends leaves the bend handles on the line: a straight arrow.
        {"CurvedArrow", {{100, 300}, {500, 300}}, {}, 2, 8, {100, 287, 500, 313}},
        {"Zone", {{200, 100}, {400, 250}}, {}, 2, 5, {200, 100, 400, 250}},
        {"Ellipse", {{384, 192}, {484, 252}}, {}, 2, 5, {284, 132, 484, 252}},
        {"FrontLine",
         {{100, 250}, {600, 250}, {250, 150}, {450, 150}},
         {},
         2,
         70,
         {88.91, 154, 611.09, 253.33}},
        // Battlements 20 px above a straight line, the band 4 px below it.
        {"FrontLine", {{100, 250}, {600, 250}}, {}, 2, 70, {100, 230, 600, 254}},
        {"Unit", {{300, 200}, {380, 200}, {330, 220}}, {}, 0, 24, {270, 180, 380, 220}},
        {"Convoy", {{100, 300}, {600, 300}}, {}, 2, 87, {100, 262.5, 600, 337.5}},
    };
    for (const POSE& pose : poses) {
        SCOPED_TRACE(pose.name);
        auto found = library->by_name.find(pose.name);
        ASSERT_NE(found, library->by_name.end());
        FSHAPE shape(found->second);
        for (size_t i = 0; i < pose.points.size(); ++i) {
            shape.set_point(static_cast<int>(i), pose.points[i].x, pose.points[i].y);
        }
        for (size_t j = 0; j < pose.params.size(); ++j) {
            shape.points[shape.point_count() + j].u = pose.params[j];
        }
        EVALUATION_ERRORS errors;
        PATH out = draw(shape, pose.name, errors);
        EXPECT_TRUE(errors.errors.empty());
        EXPECT_EQ(out.wind, pose.wind);
        EXPECT_EQ(out.count, pose.count);
        EXPECT_EQ(open_subpath(out), "");
        BOX box = bounds(out);
        EXPECT_NEAR(box.x0, pose.box.x0, 0.01);
        EXPECT_NEAR(box.y0, pose.box.y0, 0.01);
        EXPECT_NEAR(box.x1, pose.box.x1, 0.01);
        EXPECT_NEAR(box.y1, pose.box.y1, 0.01);
    }
}

// Dragging the centre carries heading and box; turning the heading turns the
// box without resizing it.
TEST_F(SampleTemplates, UnitMarkerMovesAsOne) {
    FSHAPE unit(library->lookup("Unit"));
    unit.set_point(0, 300, 200);
    unit.set_point(1, 380, 200);
    unit.set_point(2, 330, 220);
    unit.set_point(0, 350, 220);
    EXPECT_EQ(unit.get_point(1), PNT(430, 220));
    EXPECT_EQ(unit.get_point(2), PNT(380, 240));
    unit.set_point(1, 350, 300);  // now heading down the canvas
    EXPECT_EQ(unit.get_point(2), PNT(330, 250));
    EVALUATION_ERRORS errors;
    BOX box = bounds(draw(unit, "Unit", errors));
    EXPECT_NEAR(box.x0, 330, 1e-9);
    EXPECT_NEAR(box.x1, 370, 1e-9);
    EXPECT_NEAR(box.y0, 190, 1e-9);
    EXPECT_NEAR(box.y1, 300, 1e-9);
}

FSHAPE posed(TemplateLoader& library, const char* name, const std::vector<PNT>& points,
             const std::vector<double>& params) {
    FSHAPE shape(library.lookup(name));
    for (size_t i = 0; i < points.size(); ++i)
        shape.set_point(static_cast<int>(i), points[i].x, points[i].y);
    for (size_t j = 0; j < params.size(); ++j) shape.points[shape.point_count() + j].u = params[j];
    return shape;
}

// A band along the course whose width goes from the source's to the mouth's.
TEST_F(SampleTemplates, RiverWidensAlongItsCourse) {
    FSHAPE river = posed(*library, "River", {{100, 300}, {250, 300}, {450, 300}, {650, 300}},
                         {0.2, 0.6});  // half widths 6 and 14
    EVALUATION_ERRORS errors;
    PATH out = draw(river, "River", errors);
    ASSERT_TRUE(errors.errors.empty()) << errors.errors[0].message.text();
    EXPECT_EQ(open_subpath(out), "");
    EXPECT_EQ(out[0].code, ART_MOVETO);
    EXPECT_NEAR(out[0].x3, 100, 1e-9);
    EXPECT_NEAR(out[0].y3, 306, 1e-9);  // right of travel: below
    BOX box = bounds(out);
    EXPECT_NEAR(box.x0, 100, 1e-6);
    EXPECT_NEAR(box.x1, 650, 1e-6);
    EXPECT_NEAR(box.y0, 286, 1e-6);
    EXPECT_NEAR(box.y1, 314, 1e-6);
    // Halfway along, the bank lies between the two half widths.
    for (int i = 0; i < out.count; ++i) {
        if (out[i].code == ART_CURVETO && std::fabs(out[i].x3 - 375) < 40) {
            EXPECT_GT(std::fabs(out[i].y3 - 300), 6.5) << "element " << i;
        }
    }
}

// Ticks at even spacing along the front, on the left of travel.
TEST_F(SampleTemplates, FrontTicksStandEvenlyOnOneSide) {
    FSHAPE front = posed(*library, "FrontTicks", {{100, 100}, {250, 100}, {450, 100}, {650, 100}},
                         {0.4, 0.4});  // 12 ticks 8 px long
    EVALUATION_ERRORS errors;
    PATH out = draw(front, "FrontTicks", errors);
    ASSERT_TRUE(errors.errors.empty()) << errors.errors[0].message.text();
    ASSERT_EQ(out.count, 2 + 2 * 13);  // the line, then 12 spaces: 13 ticks
    for (int t = 0; t < 13; ++t) {
        const ArtBpath& foot = out[2 + 2 * t];
        const ArtBpath& tip = out[3 + 2 * t];
        EXPECT_EQ(foot.code, ART_MOVETO_OPEN);
        EXPECT_NEAR(foot.x3, 100 + t * 550.0 / 12, 0.6) << "tick " << t;
        EXPECT_NEAR(tip.y3, 92, 1e-6) << "tick " << t;  // up the canvas
    }
}

// The sample text scaled and turned to run from P0 to P1.
TEST_F(SampleTemplates, LabelSpansItsTwoPoints) {
    FSHAPE label = posed(*library, "Label", {{300, 60}, {600, 60}}, {});
    EVALUATION_ERRORS errors;
    PATH out = draw(label, "Label", errors);
    ASSERT_TRUE(errors.errors.empty()) << errors.errors[0].message.text();
    ASSERT_GT(out.count, 100);
    BOX box = bounds(out);
    EXPECT_NEAR(box.x0, 300, 1e-6);
    EXPECT_NEAR(box.x1, 600, 1e-6);
    EXPECT_NEAR((box.y0 + box.y1) / 2, 60, 1e-6);
    EXPECT_LT(box.y1 - box.y0, 30);  // a line of text, not a block
    EXPECT_GT(box.y1 - box.y0, 8);
}

// Whatever templates the file holds (more are appended over time): each one
// evaluates without a language error at a spread-out pose and draws
// something.
TEST_F(SampleTemplates, EveryTemplateEvaluates) {
    for (auto& [name, tpl] : library->by_name) {
        SCOPED_TRACE(name);
        FSHAPE shape(tpl);
        for (int i = 0; i < shape.point_count(); ++i) {
            shape.set_point(i, 150 + 97 * i % 500, 120 + 53 * i % 200);
        }
        for (int i = shape.point_count(); i < shape.slot_count(); ++i) shape.points[i].u = 0.5;
        EVALUATION_ERRORS errors;
        PATH out = draw(shape, name, errors);
        for (const EVAL_ERROR& e : errors.errors)
            ADD_FAILURE() << e.kind << " " << e.message.text();
        EXPECT_GT(out.count, 0);
    }
}

}  // namespace
