#include "editor/logic/view_paint.h"

#include "animation/pose.h"
#include "editor/logic/view_model.h"
#include "render/raster.h"
#include "render/shape_outline.h"

std::vector<EVAL_ERROR> paint_view(SEQUENCE_DOCUMENT& doc, const IMAGE* background, IMAGE& picture,
                                   CANVAS_PART part, const std::vector<GHOST>& ghosts) {
    picture.init(part.width, part.height, 3, padded_rowstride(part.width));  // cleared to black
    if (background) picture.blit(*background, -part.x, -part.y);
    EVALUATION_ERRORS errors;
    PATH path;
    // Every outline is nudged from a fresh sequence, so a shape paints alike
    // wherever it stands in the list.
    for (const GHOST& ghost : ghosts) {
        if (ghost.shape < 0 || ghost.shape >= doc.shape_count()) continue;
        FSHAPE posed = doc.shape(ghost.shape);
        apply_key(posed, ghost.key);
        RAND_SEQUENCE random;
        const OUTLINE fill =
            prepare_shape(posed, path, ghost.shape, doc.template_name(ghost.shape), random, errors);
        draw_rgb(fill, picture, ghost.colour, kGhostAlpha, part.x, part.y);
        // An outline refused at the shape's width is not traced either.
        if (!fill.refused.empty()) continue;
        RAND_SEQUENCE line_random;
        draw_rgb(prepare_outline(path, kGhostLineWidth, line_random), picture, ghost.colour,
                 kGhostLineAlpha, part.x, part.y);
    }
    for (int i = 0; i < doc.shape_count(); ++i) {
        FSHAPE& shape = doc.shape(i);
        RAND_SEQUENCE random;
        draw_rgb(prepare_shape(shape, path, i, doc.template_name(i), random, errors), picture,
                 shape.get_colour(), shape.get_alpha(), part.x, part.y);
    }
    return std::move(errors.errors);
}

HANDLE_MARK handle_mark(PNT p) {
    const double r = VIEW_MODEL::kGrabRadius;
    // Truncates towards zero; a point far off the view (or not a number) keeps
    // its handle off the view instead of overflowing the int.
    auto at = [](double v) {
        constexpr double kFar = VIEW_MODEL::kFarAway;
        if (!(v > -kFar)) return static_cast<int>(-kFar);
        return static_cast<int>(v < kFar ? v : kFar);
    };
    return HANDLE_MARK{at(p.x - r), at(p.y - r), at(p.x + r), at(p.y + r), at(p.x), at(p.y)};
}

std::vector<HANDLE_MARK> handle_marks(const SEQUENCE_DOCUMENT& doc, int selected,
                                      const VIEW_ZOOM& zoom) {
    std::vector<HANDLE_MARK> marks;
    if (selected < 0 || selected >= doc.shape_count()) return marks;
    const FSHAPE& shape = doc.shape(selected);
    for (int i = 0; i < shape.point_count(); ++i)
        marks.push_back(handle_mark(zoom.to_screen(shape.get_point(i))));
    return marks;
}
