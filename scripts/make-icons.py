#!/usr/bin/env python3
"""Draws the editor's tool-bar button images and its application icon as PNG
files: each button at 16 x 15 pixels (NAME.png) and at 32 x 30 (NAME@2x.png,
which Qt picks on high-density screens), the application icon at 32 x 32 and
64 x 64.  The application icon also goes to the desktop's icon theme: as
hicolor/SIZExSIZE/apps/tamlor.png at every size a desktop asks for, and as
hicolor/scalable/apps/tamlor.svg, the same shapes written as SVG.

Every picture is a short list of filled shapes, each shape a signed distance
function on the 1x pixel grid, so one drawing serves both sizes: edges on whole
pixels stay sharp, slanted and round edges are anti-aliased from the distance,
and outlines are one screen pixel wide at either size.

Deterministic: the same files every run.  Python standard library only.
Usage: scripts/make-icons.py [OUTDIR] [--sheet FILE]
  OUTDIR defaults to resources/icons (the theme's icons go to OUTDIR/hicolor).  --sheet also writes a contact sheet of
  every icon, enlarged, on light and dark grey, for judging them by eye.
"""
import math
import os
import struct
import sys
import zlib

# One palette for every icon, so the tool bar reads as one set.
OUTLINE = (34, 34, 44)
WHITE = (255, 255, 255)
PAPER_LINE = (128, 144, 176)
GREY_LIGHT = (214, 214, 214)
GREY = (150, 150, 156)
GREY_DARK = (96, 96, 104)
RED = (220, 44, 40)
RED_LIGHT = (244, 140, 128)
GREEN = (52, 168, 64)
BLUE = (40, 104, 208)
YELLOW = (248, 204, 48)
GOLD = (232, 176, 40)
BROWN = (176, 112, 56)
TAN = (232, 200, 150)
SEA = (96, 160, 224)
LAND = (200, 224, 150)
LAND_DARK = (176, 206, 128)


# --- shapes: functions (x, y) -> signed distance, negative inside ----------


def box(x0, y0, x1, y1):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

    def distance(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0)

    return distance


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    def distance(x, y):
        px, py = x - cx, y - cy
        k0 = math.hypot(px / rx, py / ry)
        k1 = math.hypot(px / (rx * rx), py / (ry * ry))
        return -min(rx, ry) if k1 == 0 else k0 * (k0 - 1) / k1

    return distance


def segment_distance(x, y, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def stroke(points, width):
    """A polyline of the given width with round ends and joins."""
    pairs = list(zip(points, points[1:]))
    return lambda x, y: min(segment_distance(x, y, a, b) for a, b in pairs) - width / 2


def polygon(points):
    def distance(x, y):
        best = float("inf")
        sign = 1.0
        for i in range(len(points)):
            (vx, vy), (ux, uy) = points[i], points[i - 1]
            best = min(best, segment_distance(x, y, (vx, vy), (ux, uy)))
            ex, ey, wx, wy = ux - vx, uy - vy, x - vx, y - vy
            crossing = (y >= vy, y < uy, ex * wy > ey * wx)
            if all(crossing) or not any(crossing):
                sign = -sign
        return sign * best

    return distance


def arc(cx, cy, r, start, end, steps=24):
    """Points on a circle from angle start to end, degrees clockwise from east."""
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def grow(shape, by):
    return lambda x, y: shape(x, y) - by


def mirrored(points, width):
    return [(width - x, y) for x, y in points]


# --- canvas -----------------------------------------------------------------


class Canvas:
    """RGBA pixels of a picture drawn in units of its 1x size."""

    def __init__(self, width, height, scale):
        self.scale = scale
        self.width, self.height = round(width * scale), round(height * scale)
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * self.width for _ in range(self.height)]

    @property
    def px(self):
        """One screen pixel in drawing units."""
        return 1.0 / self.scale

    def fill(self, shape, colour, opacity=1.0):
        s = self.scale
        for j in range(self.height):
            row = self.pixels[j]
            for i in range(self.width):
                coverage = 0.5 - shape((i + 0.5) / s, (j + 0.5) / s) * s
                if coverage > 0:
                    row[i] = over(row[i], colour, min(coverage, 1.0) * opacity)

    def draw(self, shape, colour, outline=OUTLINE):
        """Fills the shape with a one-pixel outline just inside its edge."""
        self.fill(shape, outline)
        self.fill(grow(shape, -self.px), colour)

    def rows(self):
        return [bytes(round(v) if k < 3 else round(v * 255) for p in row for k, v in enumerate(p))
                for row in self.pixels]


def over(dst, colour, alpha):
    r, g, b, a = dst
    out = alpha + a * (1 - alpha)
    if out <= 0:
        return dst
    keep = a * (1 - alpha) / out
    mix = alpha / out
    return (colour[0] * mix + r * keep, colour[1] * mix + g * keep, colour[2] * mix + b * keep, out)


def write_png(path, width, height, rows, channels=4):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    colour_type = 6 if channels == 4 else 2
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


# --- the pictures -----------------------------------------------------------
# Drawn on the 1x grid (x 0..16, y 0..15 for a button).  Parts under about four
# pixels across (blades, glyph strokes, the spanner) are filled solid: outlines
# on both sides would leave no colour inside them at 1x.


def page(c, x0, y0, x1, y1, line_rows):
    c.draw(box(x0, y0, x1, y1), WHITE)
    for y in line_rows:
        c.fill(box(x0 + 2, y, x1 - 2, y + c.px), PAPER_LINE)


def draw_cut(c):
    for handle, tip in (((5.5, 9.5), (12, 0.5)), ((10.5, 9.5), (4, 0.5))):
        dx, dy = tip[0] - handle[0], tip[1] - handle[1]
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * 1.2, dx / length * 1.2
        c.fill(polygon([(handle[0] + nx, handle[1] + ny), tip, (handle[0] - nx, handle[1] - ny)]), GREY_DARK)
    c.fill(circle(8, 6, 0.8), GREY_LIGHT)
    for cx in (4.5, 11.5):
        c.fill(subtract(circle(cx, 11.5, 3.2), circle(cx, 11.5, 1.4)), BLUE)


def draw_copy(c):
    page(c, 1, 0, 10, 11, (3, 5, 7))
    page(c, 6, 4, 15, 15, (7, 9, 11, 13))


def draw_paste(c):
    c.draw(box(1, 1, 12, 15), BROWN)
    c.draw(box(4, 0, 9, 3), GREY)
    page(c, 6, 5, 15, 15, (8, 10, 12))


def draw_print(c):
    page(c, 4, 0, 12, 8, (3, 5))
    c.draw(box(0, 6, 16, 13), GREY_LIGHT)
    c.fill(box(3, 10, 13, 11), GREY_DARK)
    c.fill(box(12.5, 7.5, 14.5, 9), GREEN)
    c.draw(box(3, 11, 13, 15), WHITE)


def draw_about(c):
    question = union(stroke(arc(8, 4.8, 3.2, 195, 420) + [(8, 9.6)], 2.4), circle(8, 13, 1.6))
    c.fill(question, BLUE)


def letter_a(x0, y0):
    """A capital A in a 9 x 10 box with its top left corner at x0, y0."""
    return union(stroke([(x0 + 1, y0 + 9), (x0 + 4.5, y0 + 1), (x0 + 8, y0 + 9)], 1.8),
                 stroke([(x0 + 3, y0 + 6), (x0 + 6, y0 + 6)], 1.6))


def draw_shape_next(c):
    c.fill(letter_a(0, 0), GREY)
    c.fill(letter_a(6.5, 5), RED)


BADGE_BAR = box(8, 9, 16, 13)  # the plus or minus over a form's lower right corner


def draw_add_form(c):
    c.draw(box(1, 1, 11, 11), RED)
    c.draw(union(BADGE_BAR, box(10, 7, 14, 15)), GREEN)


def draw_delete_form(c):
    c.draw(box(1, 1, 11, 11), RED)
    c.draw(BADGE_BAR, WHITE)


def draw_copy_form(c):
    c.draw(box(1, 1, 10, 10), RED_LIGHT)
    c.draw(box(6, 5, 15, 14), RED)


def draw_width(c):
    c.draw(box(6, 0, 10, 15), RED)
    arrow = [(0, 6), (2, 6), (2, 3), (6, 7.5), (2, 12), (2, 9), (0, 9)]
    c.draw(polygon(arrow), BLUE)
    c.draw(polygon(mirrored(arrow, 16)), BLUE)


def draw_colour(c):
    board = subtract(ellipse(8, 7.5, 8, 7.5), circle(5, 11, 2))
    c.draw(board, TAN)
    for (x, y), colour in (((4, 5.5), RED), ((7.8, 3.3), YELLOW), ((11.8, 4.8), GREEN), ((11.5, 9.8), BLUE)):
        c.fill(circle(x, y, 1.8), colour)


def draw_alpha(c):
    # The bowl's two ends run on past each other into the tails.
    glyph = stroke([(14, 3)] + arc(6.5, 8, 4.5, 35, 325) + [(14.5, 13.5)], 2.0)
    c.fill(glyph, BLUE)


def key(x, y):
    """A key with its bow centred at x, y, pointing right."""
    bow = subtract(circle(x, y, 4.2), circle(x - 1, y, 1.5))
    return union(bow, box(x + 2.5, y - 2, x + 11.5, y + 2), box(x + 6.5, y, x + 8.5, y + 5),
                 box(x + 9.5, y, x + 11.5, y + 4))


def draw_add_key(c):
    c.draw(key(4.5, 6), GOLD)


def draw_delete_key(c):
    c.draw(key(4.5, 6), GOLD)
    cross = union(stroke([(8.5, 7.5), (14.5, 13.5)], 2), stroke([(14.5, 7.5), (8.5, 13.5)], 2))
    c.fill(cross, RED)


def draw_key_editor(c):
    c.draw(key(4.5, 4.5), GOLD)
    # An open-ended spanner from bottom left to top right, its jaw open along the handle.
    (hx, hy), (ex, ey) = (2, 14), (12, 9.5)
    length = math.hypot(ex - hx, ey - hy)
    dx, dy = (ex - hx) / length, (ey - hy) / length
    jaw = polygon([(ex - dy, ey + dx), (ex + dy, ey - dx), (ex + dy + 5 * dx, ey - dx + 5 * dy),
                   (ex - dy + 5 * dx, ey + dx + 5 * dy)])
    head = subtract(circle(ex, ey, 3.2), jaw)
    c.fill(union(stroke([(hx, hy), (ex - 2 * dx, ey - 2 * dy)], 2.2), head), GREY)


def skip(flip):
    points = [(14, 2), (6, 7.5), (14, 13)]
    bar = [(2, 2), (5, 2), (5, 13), (2, 13)]
    if flip:
        points, bar = mirrored(points, 16), mirrored(bar, 16)
    return union(polygon(points), polygon(bar))


def draw_play(c):
    c.draw(polygon([(4, 1), (13, 7.5), (4, 14)]), GREEN)


def draw_stop(c):
    c.draw(box(3, 2, 13, 13), RED)


def draw_previous_key(c):
    c.draw(skip(False), BLUE)


def draw_next_key(c):
    c.draw(skip(True), BLUE)


GHOST_BEFORE = (104, 168, 248)  # the onion skin's tints, as the view draws them: cool before,
GHOST_AFTER = (248, 152, 40)    # warm after


def draw_onion_skin(c):
    # A red form between its faint selves at the keyframes before and after.
    for ghost, colour in ((box(0, 0, 8, 8), GHOST_BEFORE), (box(8, 7, 16, 15), GHOST_AFTER)):
        c.fill(ghost, colour, 0.45)
        c.fill(subtract(ghost, grow(ghost, -c.px)), colour)
    c.draw(box(4, 3, 12, 11), RED)


# The application icon: a folded map, sea to the west, a red route arrow.
APP_SHEET = [(2, 7), (11, 4), (21, 7), (30, 4), (30, 26), (21, 29), (11, 26), (2, 29)]
APP_MIDDLE_PANEL = [(11, 0), (21, 3), (21, 32), (11, 32)]
APP_SEA = [(0, 0), (9, 0), (10, 9), (7, 16), (9, 22), (6, 32), (0, 32)]
APP_FOLDS = [[(11, 4), (11, 26)], [(21, 7), (21, 29)]]
APP_ROUTE = [(8, 22), (12, 20), (16, 18), (20, 14)]
APP_ROUTE_WIDTH = 3
APP_HEAD = [(17, 10), (26, 9), (22.5, 17.5)]


def draw_app(c):
    sheet = polygon(APP_SHEET)
    c.fill(sheet, OUTLINE)
    inner = grow(sheet, -c.px)
    c.fill(inner, LAND)
    c.fill(intersect(inner, polygon(APP_MIDDLE_PANEL)), LAND_DARK)
    c.fill(intersect(inner, polygon(APP_SEA)), SEA)
    arrow = union(stroke(APP_ROUTE, APP_ROUTE_WIDTH), polygon(APP_HEAD))
    if c.scale < 1:
        # Below 32 x 32 the route is under two pixels wide: outlined it would
        # be all outline, and the folds' lines would crowd out the panels'
        # two shades, which show the folds by themselves.
        c.fill(arrow, RED)
        return
    for fold in APP_FOLDS:
        c.fill(stroke(fold, c.px), GREY_DARK)
    c.draw(arrow, RED)


# Tool-bar order; the application icon last.
ICONS = [
    ("cut", draw_cut), ("copy", draw_copy), ("paste", draw_paste), ("print", draw_print),
    ("about", draw_about), ("shape_next", draw_shape_next), ("add_form", draw_add_form),
    ("delete_form", draw_delete_form), ("copy_form", draw_copy_form), ("width", draw_width),
    ("colour", draw_colour), ("alpha", draw_alpha), ("add_key", draw_add_key),
    ("delete_key", draw_delete_key), ("key_editor", draw_key_editor), ("play", draw_play),
    ("stop", draw_stop), ("previous_key", draw_previous_key), ("next_key", draw_next_key),
    ("onion_skin", draw_onion_skin), ("app", draw_app),
]
BUTTON_SIZE = (16, 15)
APP_SIZE = (32, 32)


def render(name, draw, scale):
    width, height = APP_SIZE if name == "app" else BUTTON_SIZE
    canvas = Canvas(width, height, scale)
    draw(canvas)
    return canvas


# --- the desktop's icon theme ---------------------------------------------

THEME_SIZES = [16, 32, 48, 64, 128, 256]
THEME_NAME = "tamlor"
SVG_LINE = 1 / 8  # the outlines: one pixel at 256 x 256, as the largest PNG draws them


def inset(points, by):
    """A convex polygon's sides moved inwards by the given distance: the
    region its signed distance puts deeper than that."""
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    turn = 1 if area > 0 else -1
    lines = []
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = -(y1 - y0) / length * turn, (x1 - x0) / length * turn
        lines.append(((x0 + nx * by, y0 + ny * by), (x1 - x0, y1 - y0)))
    corners = []
    for (p, d), (q, e) in zip(lines[-1:] + lines[:-1], lines):
        t = ((q[0] - p[0]) * e[1] - (q[1] - p[1]) * e[0]) / (d[0] * e[1] - d[1] * e[0])
        corners.append((p[0] + t * d[0], p[1] + t * d[1]))
    return corners


def svg_points(points):
    return " ".join(f"{x:g},{y:g}" for x, y in points)


def svg_colour(colour):
    return "#%02x%02x%02x" % colour


def app_svg():
    """The application icon as SVG, shape for shape as draw_app fills it: an
    outline SVG_LINE wide inside an edge is a stroke twice as wide clipped to
    the shape, or for the arrow, whose parts are convex, the parts drawn
    again SVG_LINE thinner on each side over the outline's colour."""
    sheet = svg_points(APP_SHEET)
    route = svg_points(APP_ROUTE)
    line = 'stroke-linecap="round" stroke-linejoin="round"'
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
        f'  <clipPath id="sheet"><polygon points="{sheet}"/></clipPath>',
        f'  <polygon points="{sheet}" fill="{svg_colour(LAND)}"/>',
        '  <g clip-path="url(#sheet)">',
        f'    <polygon points="{svg_points(APP_MIDDLE_PANEL)}" fill="{svg_colour(LAND_DARK)}"/>',
        f'    <polygon points="{svg_points(APP_SEA)}" fill="{svg_colour(SEA)}"/>',
        f'    <polygon points="{sheet}" fill="none" stroke="{svg_colour(OUTLINE)}"'
        f' stroke-width="{2 * SVG_LINE:g}" {line}/>',
        '  </g>',
        *[f'  <polyline points="{svg_points(fold)}" fill="none" stroke="{svg_colour(GREY_DARK)}"'
          f' stroke-width="{SVG_LINE:g}" stroke-linecap="round"/>' for fold in APP_FOLDS],
        f'  <polyline points="{route}" fill="none" stroke="{svg_colour(OUTLINE)}"'
        f' stroke-width="{APP_ROUTE_WIDTH}" {line}/>',
        f'  <polygon points="{svg_points(APP_HEAD)}" fill="{svg_colour(OUTLINE)}"/>',
        f'  <polyline points="{route}" fill="none" stroke="{svg_colour(RED)}"'
        f' stroke-width="{APP_ROUTE_WIDTH - 2 * SVG_LINE:g}" {line}/>',
        f'  <polygon points="{svg_points(inset(APP_HEAD, SVG_LINE))}" fill="{svg_colour(RED)}"/>',
        '</svg>',
        '',
    ])


def write_theme_icons(out_dir):
    theme = os.path.join(out_dir, "hicolor")
    for size in THEME_SIZES:
        folder = os.path.join(theme, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        canvas = Canvas(*APP_SIZE, size / APP_SIZE[0])
        draw_app(canvas)
        write_png(os.path.join(folder, THEME_NAME + ".png"), canvas.width, canvas.height, canvas.rows())
    folder = os.path.join(theme, "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, THEME_NAME + ".svg"), "w") as out:
        out.write(app_svg())


# --- contact sheet ----------------------------------------------------------

SHEET_BACKGROUNDS = [(212, 212, 212), (64, 64, 68)]
SHEET_GAP = 8


def write_sheet(path, pictures):
    """Per background: the 1x pictures at 4x, the 2x pictures at 2x, then both at their own size."""
    cell = [max(one.width, two.width // 2) * 4 + SHEET_GAP for one, two in pictures]
    band = [max(p[0].height for p in pictures) * 4, max(p[0].height for p in pictures) * 4,
            max(p[1].height for p in pictures)]
    width = sum(cell) + SHEET_GAP
    height = len(SHEET_BACKGROUNDS) * (sum(band) + SHEET_GAP * len(band)) + SHEET_GAP
    sheet = []
    for background in SHEET_BACKGROUNDS:
        block = [[background for _ in range(width)] for _ in range(sum(band) + SHEET_GAP * len(band))]
        x = SHEET_GAP
        for (one, two), w in zip(pictures, cell):
            y = SHEET_GAP
            paste(block, one, x, y, 4)
            y += band[0] + SHEET_GAP
            paste(block, two, x, y, 2)
            y += band[1] + SHEET_GAP
            paste(block, one, x, y, 1)
            paste(block, two, x + one.width + SHEET_GAP, y, 1)
            x += w
        sheet.extend(block)
    sheet.extend([[SHEET_BACKGROUNDS[-1]] * width for _ in range(SHEET_GAP)])
    rows = [bytes(round(v) for p in row for v in p) for row in sheet]
    write_png(path, width, height, rows, channels=3)


def paste(block, canvas, x0, y0, zoom):
    for j, row in enumerate(canvas.pixels):
        for i, (r, g, b, a) in enumerate(row):
            for dy in range(zoom):
                line = block[y0 + j * zoom + dy]
                for dx in range(zoom):
                    br, bg, bb = line[x0 + i * zoom + dx]
                    line[x0 + i * zoom + dx] = (r * a + br * (1 - a), g * a + bg * (1 - a), b * a + bb * (1 - a))


def main(args):
    sheet_path = None
    if "--sheet" in args:
        at = args.index("--sheet")
        if at + 1 >= len(args):
            sys.exit("usage: make-icons.py [OUTDIR] [--sheet FILE]")
        sheet_path = args[at + 1]
        del args[at:at + 2]
    if len(args) > 1:
        sys.exit("usage: make-icons.py [OUTDIR] [--sheet FILE]")
    out_dir = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "resources", "icons")
    os.makedirs(out_dir, exist_ok=True)
    pictures = []
    for name, draw in ICONS:
        one, two = render(name, draw, 1), render(name, draw, 2)
        for canvas, suffix in ((one, ""), (two, "@2x")):
            write_png(os.path.join(out_dir, name + suffix + ".png"), canvas.width, canvas.height, canvas.rows())
        pictures.append((one, two))
    write_theme_icons(out_dir)
    if sheet_path:
        write_sheet(sheet_path, pictures)


if __name__ == "__main__":
    main(sys.argv[1:])
