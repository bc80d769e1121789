#include "editor/timeline_paint.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "animation/sequence_document.h"
#include "editor/logic/timeline_layout.h"

namespace {

constexpr int kSwatchSize = 10;
constexpr int kLabelGap = 6;          // around the swatch and the name
constexpr int kLabelChars = 14;       // a template's name, as long as most are
constexpr int kMarkHalf = 4;          // a mark is a diamond this many pixels each way
constexpr int kSelectedMarkHalf = 5;  // the selected shape's stand out
constexpr int kMinorTickSpacing = 4;  // pixels; closer ticks would make a grey band
constexpr int kTickLength = 4;
constexpr int kCursorHead = 5;  // half the width of the cursor's triangle on the ruler

// Colours are held as red + 256 green + 65536 blue.
QColor to_qcolor(int colour) {
    return QColor(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
}

QColor mixed(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The frames between two labelled ticks of the ruler: 1, 2 or 5 times a
// power of ten, the least that leaves room for a label.
int major_step(double pixels_per_frame, int label_room) {
    for (long long power = 1; power <= INT_MAX / 10; power *= 10) {
        for (int m : {1, 2, 5}) {
            if (power * m * pixels_per_frame >= label_room) return static_cast<int>(power * m);
        }
    }
    return INT_MAX / 10;
}

// The frames between two small ticks: a fifth of the major step (a half of
// 2, 20, ...), none when they would crowd.
int minor_step(int major, double pixels_per_frame) {
    int leading = major;
    while (leading >= 10) leading /= 10;
    const int minor = major / (leading == 2 ? 2 : 5);
    if (minor < 1 || minor * pixels_per_frame < kMinorTickSpacing) return 0;
    return minor;
}

// The x pixel the cursor line and the ticks stand on for a frame.
int column(const TIMELINE_LAYOUT& layout, int frame) {
    return static_cast<int>(std::floor(layout.x_of(frame)));
}

// The first multiple of step at or after frame (frame >= 0).
int first_multiple(int frame, int step) {
    return (frame + step - 1) / step * step;
}

void draw_diamond(QPainter& painter, double x, double y, int half) {
    const QPointF corners[4] = {{x, y - half}, {x + half, y}, {x, y + half}, {x - half, y}};
    painter.drawConvexPolygon(corners, 4);
}

// A mark drawn once, smoothed, and then copied to every place it stands:
// a screenful of rows holds a thousand and more, and smoothing each anew
// would cost most of the paint.  Its centre is the middle of pixel (half,
// half); `ratio` is the device's pixels per pixel.
QImage mark_sprite(int half, const QColor& fill, const QColor& outline, qreal ratio) {
    const int side = 2 * half + 1;
    QImage sprite(static_cast<int>(std::ceil(side * ratio)),
                  static_cast<int>(std::ceil(side * ratio)), QImage::Format_ARGB32_Premultiplied);
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(outline);
    painter.setBrush(fill);
    draw_diamond(painter, half + 0.5, half + 0.5, half);
    return sprite;
}

class TIMELINE_PAINTER {
  public:
    TIMELINE_PAINTER(QPainter& painter, const TIMELINE_LAYOUT& layout, const TIMELINE_SCENE& scene,
                     const TIMELINE_LOOK& look)
        : p_(painter),
          l_(layout),
          s_(scene),
          look_(look),
          metrics_(look.font),
          major_(major_step(
              layout.pixels_per_frame(),
              metrics_.horizontalAdvance(QString::number(layout.last_frame)) + 2 * kLabelGap)),
          minor_(minor_step(major_, layout.pixels_per_frame())),
          mark_(mark_sprite(kMarkHalf, look.mark, look.mark_outline, ratio())),
          selected_mark_(
              mark_sprite(kSelectedMarkHalf, look.selected_mark, look.mark_outline, ratio())) {}

    void paint(const QRect& exposed) {
        p_.setFont(look_.font);
        p_.fillRect(exposed, look_.base);
        const auto [first, end] = exposed_rows(exposed);
        const QRect axis_area(l_.label_width, l_.ruler_height, l_.width - l_.label_width,
                              l_.height - l_.ruler_height);
        for (int row = first; row < end; ++row) paint_band(row);
        if (exposed.intersects(axis_area)) paint_grid(axis_area);
        for (int row = first; row < end; ++row) {
            paint_label(row);
            paint_marks(row);
        }
        p_.setPen(look_.grid);
        p_.drawLine(l_.label_width - 1, 0, l_.label_width - 1, l_.height - 1);
        if (exposed.top() < l_.ruler_height) paint_ruler();
        paint_cursor();
    }

  private:
    QPainter& p_;
    const TIMELINE_LAYOUT& l_;
    const TIMELINE_SCENE& s_;
    const TIMELINE_LOOK& look_;
    QFontMetrics metrics_;
    int major_;
    int minor_;
    QImage mark_;
    QImage selected_mark_;

    qreal ratio() const { return p_.device() ? p_.device()->devicePixelRatioF() : 1.0; }

    // The rows that show within the exposed rectangle, [first, end).
    std::pair<int, int> exposed_rows(const QRect& exposed) const {
        auto [first, end] = l_.visible_rows();
        const int top = std::max(exposed.top(), l_.ruler_height);
        if (exposed.bottom() < top) return {0, 0};
        first = std::max(first, (top - l_.ruler_height + l_.scroll_y) / l_.row_height);
        end = std::min(end, (exposed.bottom() - l_.ruler_height + l_.scroll_y) / l_.row_height + 1);
        // A layout not yet told of a removed shape names no row that is gone.
        end = std::min(end, s_.doc->shape_count());
        return {first, std::max(first, end)};
    }

    QRect band(int row) const { return QRect(0, l_.row_top(row), l_.width, l_.row_height); }

    void paint_band(int row) {
        const QColor& background = row == s_.selected ? look_.selected_row
                                   : row % 2          ? look_.alternate
                                                      : look_.base;
        p_.fillRect(band(row), background);
    }

    void paint_grid(const QRect& axis_area) {
        const auto [first, last] = l_.visible_frames();
        if (first > last) return;
        p_.save();
        p_.setClipRect(axis_area, Qt::IntersectClip);
        p_.setPen(look_.grid);
        for (int f = first_multiple(first, major_); f <= last; f += major_) {
            const int x = column(l_, f);
            p_.drawLine(x, axis_area.top(), x, axis_area.bottom());
        }
        p_.restore();
    }

    void paint_label(int row) {
        const QRect r = band(row);
        const QRect swatch(kLabelGap, r.top() + (r.height() - kSwatchSize) / 2, kSwatchSize,
                           kSwatchSize);
        p_.setPen(look_.text);
        p_.setBrush(to_qcolor(swatch_colour(*s_.doc, row, s_.current_frame)));
        p_.drawRect(swatch.adjusted(0, 0, -1, -1));
        const int left = swatch.right() + 1 + kLabelGap;
        const QRect name(left, r.top(), l_.label_width - left - kLabelGap, r.height());
        const QString text = QString::fromStdString(s_.doc->template_name(row));
        p_.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                    metrics_.elidedText(text, Qt::ElideRight, name.width()));
    }

    void paint_marks(int row) {
        const auto [first, last] = l_.visible_frames();
        const bool selected = row == s_.selected;
        const int half = selected ? kSelectedMarkHalf : kMarkHalf;
        const QImage& sprite = selected ? selected_mark_ : mark_;
        const QRect r = band(row);
        const int y = r.top() + r.height() / 2;  // the middle of this pixel row
        p_.save();
        p_.setClipRect(QRect(l_.label_width, r.top(), l_.width - l_.label_width, r.height()),
                       Qt::IntersectClip);
        const FRAME_MAP& frames = s_.doc->frames;
        int drawn_at = INT_MIN;  // zoomed out, many marks fall on one pixel: one is drawn
        if (first <= last) {
            for (auto it = frames.keys.lower_bound({row, first});
                 it != frames.keys.end() && it->first.first == row && it->first.second <= last;
                 ++it) {
                const int x = column(l_, it->first.second);
                if (x == drawn_at) continue;
                drawn_at = x;
                p_.drawImage(QPoint(x - half, y - half), sprite);
            }
        }
        if (row == s_.drag_row) paint_drag_target(y);
        p_.restore();
    }

    // Where the dragged keyframe would land, and its frame number beside it,
    // kept in sight also when the pointer is beyond the axis's end.
    void paint_drag_target(int y) {
        const int x = column(l_, s_.drag_to);
        const int reach = kSelectedMarkHalf + 1;
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setPen(QPen(look_.cursor, 1.5));
        p_.setBrush(Qt::NoBrush);
        draw_diamond(p_, x + 0.5, y + 0.5, reach);
        p_.restore();
        const QString label = QString::number(s_.drag_to);
        const int width = metrics_.horizontalAdvance(label);
        int left = x + reach + kLabelGap / 2;
        if (left + width >= l_.width) left = x - reach - kLabelGap / 2 - width;
        left = std::clamp(left, l_.label_width + 1,
                          std::max(l_.label_width + 1, l_.width - width - 2));
        // On its own ground: beyond the axis's end it lies over the last marks.
        const QRect box(left - 1, y - metrics_.height() / 2, width + 3, metrics_.height());
        p_.fillRect(box, look_.base);
        p_.setPen(look_.cursor);
        p_.drawText(box, Qt::AlignCenter, label);
    }

    void paint_ruler() {
        const QRect ruler(0, 0, l_.width, l_.ruler_height);
        p_.fillRect(ruler, look_.ruler);
        p_.setPen(look_.grid);
        p_.drawLine(0, l_.ruler_height - 1, l_.width - 1, l_.ruler_height - 1);
        const auto [first, last] = l_.visible_frames();
        if (first > last) return;
        p_.save();
        p_.setClipRect(QRect(l_.label_width, 0, l_.width - l_.label_width, l_.ruler_height),
                       Qt::IntersectClip);
        p_.setPen(look_.ruler_text);
        const int bottom = l_.ruler_height - 1;
        if (minor_ > 0) {
            for (int f = first_multiple(first, minor_); f <= last; f += minor_) {
                const int x = column(l_, f);
                p_.drawLine(x, bottom - kTickLength / 2, x, bottom);
            }
        }
        // Each number stands centred over its tick, those at the axis's ends
        // pushed inside; a label whose tick is just off the area shows in part.
        const int label_from = std::max(0, first - major_);
        for (int f = first_multiple(label_from, major_); f <= last; f += major_) {
            const int x = column(l_, f);
            p_.drawLine(x, bottom - kTickLength, x, bottom);
            const QString label = QString::number(f);
            const int width = metrics_.horizontalAdvance(label);
            int left = x - width / 2;
            if (f == l_.last_frame) left = std::min(left, l_.width - 1 - width);
            if (f == 0) left = std::max(left, l_.label_width + 1);
            p_.drawText(QRect(left, 0, width + 1, bottom - kTickLength),
                        Qt::AlignLeft | Qt::AlignVCenter, label);
        }
        p_.restore();
    }

    void paint_cursor() {
        const int frame = s_.current_frame;
        if (frame < 0 || frame > l_.last_frame) return;
        const int x = column(l_, frame);
        if (x < l_.label_width || x >= l_.width) return;
        p_.save();
        p_.setPen(look_.cursor);
        p_.drawLine(x, 0, x, l_.height - 1);
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setBrush(look_.cursor);
        const QPointF head[3] = {{x + 0.5 - kCursorHead, 0.0},
                                 {x + 0.5 + kCursorHead, 0.0},
                                 {x + 0.5, static_cast<double>(kCursorHead)}};
        p_.drawConvexPolygon(head, 3);
        p_.restore();
    }
};

}  // namespace

TIMELINE_LOOK timeline_look(const QPalette& palette, const QFont& font) {
    TIMELINE_LOOK look;
    look.font = font;
    look.base = palette.color(QPalette::Base);
    look.alternate = palette.color(QPalette::AlternateBase);
    look.selected_row = mixed(look.base, palette.color(QPalette::Highlight), 0.22);
    look.text = palette.color(QPalette::Text);
    look.ruler = palette.color(QPalette::Button);
    look.ruler_text = palette.color(QPalette::ButtonText);
    look.grid = mixed(look.base, look.text, 0.18);
    look.mark = mixed(look.base, look.text, 0.45);
    look.mark_outline = mixed(look.base, look.text, 0.8);
    look.selected_mark = palette.color(QPalette::Highlight);
    look.cursor = QColor(220, 30, 30);
    return look;
}

void size_timeline(TIMELINE_LAYOUT& layout, const QFont& font) {
    const QFontMetrics metrics(font);
    layout.row_height = std::max(2 * kSelectedMarkHalf + 6, metrics.height() + 4);
    layout.ruler_height = metrics.height() + kTickLength + 2;
    layout.label_width =
        kLabelGap + kSwatchSize + kLabelGap + kLabelChars * metrics.averageCharWidth() + kLabelGap;
}

void paint_timeline(QPainter& painter, const TIMELINE_LAYOUT& layout, const TIMELINE_SCENE& scene,
                    const TIMELINE_LOOK& look, const QRect& exposed) {
    if (!scene.doc) return;
    painter.save();
    painter.setClipRect(exposed);
    TIMELINE_PAINTER(painter, layout, scene, look).paint(exposed);
    painter.restore();
}

int swatch_colour(const SEQUENCE_DOCUMENT& doc, int i, int frame) {
    const auto [begin, end] = doc.frames.shape_range(i);
    if (begin == end) return doc.shape(i).get_colour();
    const auto after = doc.frames.keys.upper_bound({i, frame});
    if (after == begin) return begin->second.colour;
    return std::prev(after)->second.colour;
}
