#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;
class QPalette;
class SEQUENCE_DOCUMENT;
struct TIMELINE_LAYOUT;

// The font and colours the timeline is drawn in.
struct TIMELINE_LOOK {
    QFont font;
    QColor base, alternate, selected_row, text, ruler, ruler_text, grid, mark, mark_outline,
        selected_mark, cursor;
};

TIMELINE_LOOK timeline_look(const QPalette& palette, const QFont& font);

// The sizes of the timeline's parts for a font: the rows fit a line of text,
// the labels a template's name.  Sets them into the layout.
void size_timeline(TIMELINE_LAYOUT& layout, const QFont& font);

// What the timeline shows besides the document.
struct TIMELINE_SCENE {
    const SEQUENCE_DOCUMENT* doc = nullptr;
    int selected = -1;
    int current_frame = 0;
    // A keyframe being dragged along row drag_row, and where it would land.
    int drag_row = -1;
    int drag_to = 0;
};

// Paints the part of the timeline that lies in `exposed`: of the rows and
// marks only those that show there, so that a sequence of hundreds of shapes
// with hundreds of keyframes each costs what a screenful of them costs.
void paint_timeline(QPainter& painter, const TIMELINE_LAYOUT& layout, const TIMELINE_SCENE& scene,
                    const TIMELINE_LOOK& look, const QRect& exposed);

// The colour a row's swatch shows for shape i at a frame: that of its
// keyframe at or before the frame (its first one before them), or the
// shape's own when it has none.  Outside its keyframes a shape is drawn
// collapsed in the default colour, which says nothing about it.
int swatch_colour(const SEQUENCE_DOCUMENT& doc, int i, int frame);
