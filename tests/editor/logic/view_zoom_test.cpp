#include "editor/logic/view_zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "editor/logic/onion_skin.h"
#include "editor/logic/view_paint.h"
#include "view_model_fixture.h"

namespace {

VIEW_ZOOM zoom_at(int percent, int view_width = 300, int view_height = 200) {
    VIEW_ZOOM zoom;
    zoom.set_view_size(view_width, view_height);
    for (int step = 0; step < static_cast<int>(kZoomPercents.size()); ++step)
        if (kZoomPercents[step] == percent) zoom.set_step(step, 0, 0);
    return zoom;
}

}  // namespace

// A mouse at a screen pixel places the grid point at or left of (above) the
// pixel's corner, the last one before the next grid point's screen position.
TEST(ViewZoom, ScreenPixelsMapToTheCanvasGridAtEveryStep) {
    const struct {
        int percent;
        double grid;
        int zoomed_width;  // of the 768 pixels wide briefing frame
    } steps[] = {{25, 1, 192},      {33, 1, 254},      {50, 1, 384},      {67, 1, 515},
                 {100, 1, 768},     {150, 1, 1152},    {200, 0.5, 1536},  {300, 0.5, 2304},
                 {400, 0.25, 3072}, {600, 0.25, 4608}, {800, 0.125, 6144}};
    ASSERT_EQ(std::size(steps), kZoomPercents.size());
    for (const auto& s : steps) {
        for (int scroll : {0, 37}) {
            VIEW_ZOOM zoom = zoom_at(s.percent);
            EXPECT_EQ(zoom.percent(), s.percent);
            EXPECT_EQ(zoom.grid(), s.grid) << s.percent;
            EXPECT_EQ(zoom.zoomed_width(), s.zoomed_width) << s.percent;
            zoom.scroll_to(scroll, scroll);
            for (int x = -20; x < 320; ++x) {
                const PNT c = zoom.to_canvas(x, x);
                const PNT next = zoom.to_screen({c.x + s.grid, c.y + s.grid});
                ASSERT_EQ(std::fmod(c.x, s.grid), 0.0) << s.percent << "% at " << x;
                ASSERT_EQ(std::fmod(c.y, s.grid), 0.0) << s.percent << "% at " << x;
                ASSERT_LE(zoom.to_screen(c).x, x) << s.percent << "% at " << x;
                ASSERT_LE(zoom.to_screen(c).y, x) << s.percent << "% at " << x;
                ASSERT_GT(next.x, x) << s.percent << "% at " << x;
                ASSERT_GT(next.y, x) << s.percent << "% at " << x;
            }
        }
    }
    // At 100 % without scrolling the screen is the canvas, to the pixel.
    const VIEW_ZOOM actual;
    EXPECT_EQ(actual.to_canvas(-3, 500), PNT(-3, 500));
    EXPECT_EQ(actual.to_screen({10.9, -3.5}), PNT(10.9, -3.5));
}

TEST(ViewZoom, ScrollStaysWithinTheCanvasAndTheLastPixelIsReached) {
    VIEW_ZOOM zoom = zoom_at(800);
    EXPECT_EQ(zoom.max_scroll_x(), 6144 - 300);
    EXPECT_EQ(zoom.max_scroll_y(), 3072 - 200);
    EXPECT_TRUE(zoom.scroll_to(1 << 30, -5));
    EXPECT_EQ(zoom.scroll_x(), 6144 - 300);
    EXPECT_EQ(zoom.scroll_y(), 0);
    EXPECT_EQ(zoom.to_canvas(299, 0).x, 767.875);  // the canvas' last eighth of a pixel
    CANVAS_PART part = zoom.visible_part();
    EXPECT_EQ(part.x + part.width, 768);
    // Growing the view shrinks the range and pulls the scroll back.
    zoom.set_view_size(6000, 200);
    EXPECT_EQ(zoom.scroll_x(), 144);
    // A canvas smaller than the view does not scroll.
    zoom = zoom_at(25);
    EXPECT_FALSE(zoom.scroll_to(50, 50));
    EXPECT_EQ(zoom.visible_part(), (CANVAS_PART{0, 0, 768, 384}));
}

TEST(ViewZoom, VisiblePartHoldsEveryCanvasPixelTheViewShowsInPart) {
    const struct {
        int percent, scroll_x, scroll_y;
        CANVAS_PART part;
    } cases[] = {
        {100, 0, 0, {0, 0, 300, 200}},         {100, 468, 184, {468, 184, 300, 200}},
        {400, 1001, 3, {250, 0, 76, 51}},  // columns 1001/4 .. 1301/4 rounded outwards
        {150, 1, 1, {0, 0, 201, 134}},     // 301/1.5 = 200.67 covers column 200
        {33, 0, 0, {0, 0, 768, 384}},      // the whole canvas, reduced
        {800, 5844, 2872, {730, 359, 38, 25}},
    };
    for (const auto& c : cases) {
        VIEW_ZOOM zoom = zoom_at(c.percent);
        zoom.scroll_to(c.scroll_x, c.scroll_y);
        EXPECT_EQ(zoom.visible_part(), c.part) << c.percent << "% at " << c.scroll_x;
    }
}

TEST(ViewZoom, ChangingTheStepKeepsTheCanvasPointUnderTheMouse) {
    VIEW_ZOOM zoom = zoom_at(100, 640, 480);
    const int x = 301, y = 155;
    for (int step = VIEW_ZOOM::kActualSize + 1; step < static_cast<int>(kZoomPercents.size());
         ++step) {
        const PNT before = zoom.to_canvas(x, y);
        ASSERT_TRUE(zoom.set_step(step, x, y));
        const PNT after = zoom.to_canvas(x, y);
        EXPECT_NEAR(after.x, before.x, 1.0) << kZoomPercents[step];
        EXPECT_NEAR(after.y, before.y, 1.0) << kZoomPercents[step];
    }
    EXPECT_FALSE(zoom.zoom_in(x, y)) << "800 % is the last step";
    // Near the canvas' end the scroll range ends first.
    zoom.scroll_to(zoom.max_scroll_x(), 0);
    zoom.set_step(VIEW_ZOOM::kActualSize, 600, 0);
    EXPECT_EQ(zoom.scroll_x(), 128);  // 768 - 640
    // Zooming out until the canvas fits scrolls to its corner.
    zoom.set_step(0, x, y);
    EXPECT_EQ(zoom.scroll_x(), 0);
    EXPECT_FALSE(zoom.zoom_out(x, y));
}

TEST(ViewZoom, FitPicksTheLargestStepShowingTheWholeCanvas) {
    const struct {
        int background_width, background_height, view_width, view_height, percent;
    } cases[] = {
        {0, 0, 800, 440, 100},        {0, 0, 768, 384, 100}, {0, 0, 767, 384, 67},
        {0, 0, 1920, 1080, 200},      {0, 0, 100, 60, 25},  // too small for any: the smallest
        {2000, 1000, 1920, 1080, 67},                       // a map larger than the frame
        {100, 600, 1920, 1080, 150},                        // a tall map grows the canvas' height
    };
    for (const auto& c : cases) {
        VIEW_ZOOM zoom;
        zoom.set_background_size(c.background_width, c.background_height);
        zoom.set_view_size(c.view_width, c.view_height);
        zoom.scroll_to(5, 5);
        zoom.fit(c.view_width, c.view_height);
        EXPECT_EQ(zoom.percent(), c.percent) << c.view_width << "x" << c.view_height;
        EXPECT_EQ(zoom.scroll_x(), 0);
    }
}

// Fine: a box whose two corners a template marks special, so they keep
// fractions of a pixel (other points lie on whole pixels).
class FineViewModel : public ::testing::Test {
  protected:
    struct FineFolder : EditorFolder {
        FineFolder() {
            write("template.set", std::string(kEditorTemplates) +
                                      "\nTEMPLATE Fine\n2\n0 0 SPECIAL\n0 1 SPECIAL\n\n"
                                      "P0 MOVETO P1 1 0 P * P0 0 1 P * P LINETO P1 LINETO\n"
                                      "P0 1 0 P * P1 0 1 P * P LINETO P0 LINETO\n");
        }
    } folder;
    COLLECTING_REPORT report;
    FakeHost host;
    VIEW_MODEL model{host, report};

    void keyed(const std::string& name, const SHAPE_KEY& key) {
        apply_key(model.doc.add_shape(name), key);
        model.doc.frames.add(model.doc.shape_count() - 1, 0, key);
    }
};

TEST_F(FineViewModel, AtFourHundredPercentADragMovesAPointByAQuarterPixel) {
    keyed("Fine", key_at({{10, 10}, {50, 40}}));
    model.zoom = zoom_at(400);
    // The grab radius is measured on screen: 8 screen pixels are 2 canvas pixels.
    model.press(48, 40);
    EXPECT_EQ(model.drag_point, 0);
    model.release();
    model.press(46, 46);  // 8.49 screen pixels away
    EXPECT_EQ(model.drag_point, -1);
    model.release();

    model.press(40, 40);
    model.move(41, 39);
    EXPECT_EQ(model.doc.shape(0).get_point(0), PNT(10.25, 9.75));
    model.release();
    EXPECT_EQ(model.doc.frames.get(0, 0).points[0], PNT(10.25, 9.75));
}

TEST_F(FineViewModel, AZoomedShapeDragKeepsUpWithTheMouseByWholePixels) {
    keyed("Box", key_at({{10, 10}, {50, 40}}));  // its points lie on whole pixels
    model.zoom = zoom_at(400);
    model.press(4 * 10 + 2, 4 * 10 + 2);  // on point 0: it lands on the pixel under the mouse
    model.move(4 * 12 + 3, 4 * 11 + 1);
    EXPECT_EQ(model.doc.shape(0).get_point(0), PNT(12, 11));
    model.release();

    model.press(100, 100);  // the whole shape, a screen pixel at a time
    for (int x = 101; x <= 110; ++x) model.move(x, 100 - (x - 100));
    model.release();
    EXPECT_EQ(model.doc.shape(0).get_point(0), PNT(14, 9)) << "10 screen pixels: 2.5 canvas pixels";
    EXPECT_EQ(model.doc.shape(0).get_point(1), PNT(52, 38));
    EXPECT_EQ(model.doc.frames.get(0, 0).points[1], PNT(52, 38));
}

TEST_F(ViewModel, ScrolledAndReducedDragsFollowTheMouseOnTheCanvas) {
    keyed("Box", key_at({{100, 100}, {150, 140}}));
    model.zoom = zoom_at(25);
    model.press(25 + 8, 25);  // the handle at 25, 25 on screen, 8 pixels away
    EXPECT_EQ(model.drag_point, 0);
    model.move(30, 20);
    EXPECT_EQ(model.doc.shape(0).get_point(0), PNT(120, 80));
    model.release();

    model.zoom = zoom_at(200);
    model.zoom.scroll_to(150, 100);  // canvas (75, 50) at the view's corner
    model.press(2 * 150 - 150, 2 * 140 - 100);
    EXPECT_EQ(model.drag_point, 1);
    model.move(0, 0);
    EXPECT_EQ(model.doc.shape(0).get_point(1), PNT(75, 50));
}

// The part a zoomed view shows is painted as the whole canvas has it there.
TEST_F(ViewModel, PaintsTheVisiblePartAsTheWholeCanvasShowsIt) {
    auto bg = std::make_unique<IMAGE>();
    bg->init(900, 500, 3, padded_rowstride(900));  // a map larger than the frame
    for (size_t i = 0; i < bg->pixels.size(); ++i) bg->pixels[i] = static_cast<uint8_t>(i * 13);
    model.set_background(std::move(bg));
    EXPECT_EQ(model.zoom.canvas_width(), 900);
    EXPECT_EQ(model.zoom.canvas_height(), 500);
    keyed("Box", key_at({{300.3, 200.6}, {700.2, 410.7}}, 0x3366FF, 0.7));
    IMAGE whole;
    model.paint(whole, 900, 500);
    ASSERT_EQ(whole.width, 900);

    model.zoom.set_step(8, 0, 0);  // 400 %
    model.zoom.set_view_size(300, 200);
    model.zoom.scroll_to(4 * 680 + 3, 4 * 200 + 1);  // the box's right and top edges show
    IMAGE part;
    model.paint(part, 300, 200);
    const CANVAS_PART shown = model.zoom.visible_part();
    ASSERT_EQ(part.width, shown.width);
    ASSERT_EQ(part.height, shown.height);
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < 3 * part.width; ++x)
            ASSERT_EQ(part.row(y)[x], whole.row(shown.y + y)[3 * shown.x + x]) << x / 3 << "," << y;
}

TEST(OnionSkin, GhostsAtTheKeyframesBeforeAndAfterTheFrame) {
    FRAME_MAP frames;
    for (int frame : {0, 10, 20}) frames.add(1, frame, key_at({{double(frame), 0}}));
    frames.add(2, 5, key_at({{5, 0}}));
    const struct {
        int shape, frame;
        std::vector<int> before_after;  // the ghosts' first x: before, then after
        std::vector<int> tints;
    } cases[] = {
        {1, 10, {0, 20}, {kGhostBeforeColour, kGhostAfterColour}},
        {1, 5, {0, 10}, {kGhostBeforeColour, kGhostAfterColour}},
        {1, 0, {10}, {kGhostAfterColour}},
        {1, 25, {20}, {kGhostBeforeColour}},
        {2, 0, {}, {}},  // one keyframe: nothing
        {0, 7, {}, {}},  // none
    };
    for (const auto& c : cases) {
        std::vector<int> xs, tints;
        for (const GHOST& g : onion_ghosts(frames, c.shape, c.frame)) {
            EXPECT_EQ(g.shape, c.shape);
            xs.push_back(static_cast<int>(g.key.points[0].x));
            tints.push_back(g.colour);
        }
        EXPECT_EQ(xs, c.before_after) << "shape " << c.shape << " at " << c.frame;
        EXPECT_EQ(tints, c.tints) << "shape " << c.shape << " at " << c.frame;
    }
}

TEST_F(ViewModel, OnionSkinPaintsTheTintsUnderTheShapesOnlyWhenOn) {
    keyed("Box", key_at({{10, 10}, {60, 60}}));
    model.doc.frames.add(0, 10, key_at({{40, 40}, {90, 90}}));
    IMAGE picture;
    model.paint(picture, 100, 100);
    EXPECT_EQ(picture.at(75, 75)[0], 0) << "off by default";
    EXPECT_TRUE(model.ghosts().empty());
    model.onion_skin = true;
    model.paint(picture, 100, 100);
    const uint8_t* after = picture.at(75, 75);  // the warm tint, faint over black
    EXPECT_NEAR(after[2], (kGhostAfterColour & 255) * kGhostAlpha, 1);
    EXPECT_NEAR(after[1], (kGhostAfterColour >> 8 & 255) * kGhostAlpha, 1);
    EXPECT_NEAR(after[0], (kGhostAfterColour >> 16) * kGhostAlpha, 1);
    EXPECT_GT(picture.at(90, 75)[2], 255 * kGhostAlpha + 10) << "traced by a stronger line";
    EXPECT_EQ(picture.at(50, 50)[2], 255) << "the shape as it stands covers its ghost";
    model.selected = -1;  // as while playing
    EXPECT_TRUE(model.ghosts().empty());
}
