#pragma once

#include <QSize>

#include "base/image.h"
#include "editor/logic/view_zoom.h"

class QPainter;

// Shows the part of the canvas the model painted (zoom.visible_part(), at
// the canvas' resolution) in a view of the given size: magnified without
// smoothing, so each game pixel is a sharp square, or reduced by averaging;
// 1:1 at 100 %.  Where the view reaches past the canvas it shows a margin.
void draw_canvas(QPainter& painter, const IMAGE& picture, const VIEW_ZOOM& zoom, QSize view);
