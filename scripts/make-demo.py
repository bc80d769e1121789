#!/usr/bin/env python3
"""Writes the demo sequence, examples/demo.kfs: a ten-second (300 frames)
briefing of a landing north of the port on examples/map.bmp, taking the
bridge, with the templates of examples/template.set.

Each shape is listed with its keyframes as (frame, colour, width, alpha,
points); the points are the canvas positions of the template's slots.  The
file is what the editor's Save sequence writes.
Usage: scripts/make-demo.py [OUTPUT]   (default examples/demo.kfs)
"""
import math
import os
import sys

END = 300  # the last keyframe ends the animation: frames 0 ... 299


def rgb(r, g, b):
    return r + 256 * g + 65536 * b


BLUE = rgb(40, 90, 230)
LIGHT_BLUE = rgb(90, 160, 255)
RED = rgb(230, 30, 30)
DARK_RED = rgb(150, 20, 20)
YELLOW = rgb(255, 220, 0)
GREEN = rgb(40, 200, 60)
ORANGE = rgb(255, 140, 0)


def unit(x, y, heading_deg):
    """Slots of a Unit marker: centre, heading point 30 px ahead, box corner
    14 px ahead and 10 px to the left of the heading."""
    a = math.radians(heading_deg)
    fx, fy = math.cos(a), math.sin(a)
    lx, ly = fy, -fx  # left of the heading on the canvas (y down)
    return [(x, y), (x + 30 * fx, y + 30 * fy), (x + 14 * fx + 10 * lx, y + 14 * fy + 10 * ly)]


def ellipse(cx, cy, rx, ry):
    return [(cx, cy), (cx + rx, cy + ry)]


SHAPES = [
    # The landing beach: pulses yellow while the boats come in, turns green
    # once it is taken, then shrinks to an outline.
    ("Zone", [
        (0, YELLOW, 0, 0.25, [(140, 100), (215, 175)]),
        (20, YELLOW, 0, 0.55, [(140, 100), (215, 175)]),
        (40, YELLOW, 0, 0.25, [(140, 100), (215, 175)]),
        (60, YELLOW, 0, 0.55, [(140, 100), (215, 175)]),
        (90, GREEN, 0, 0.35, [(140, 100), (215, 175)]),
        (150, GREEN, 0, 0.35, [(140, 100), (215, 175)]),
        (180, GREEN, 3, 0.8, [(145, 105), (210, 170)]),
        (END, GREEN, 3, 0.8, [(145, 105), (210, 170)]),
    ]),
    # Enemy artillery in the hills: outlined, later filled when it is hit.
    ("Zone", [
        (0, DARK_RED, 2, 0.7, [(600, 40), (700, 105)]),
        (190, DARK_RED, 2, 0.7, [(600, 40), (700, 105)]),
        (210, DARK_RED, 0, 0.35, [(600, 40), (700, 105)]),
        (END, DARK_RED, 0, 0.2, [(600, 40), (700, 105)]),
    ]),
    # The landing: the arrow grows from the sea to the beach, then fades.
    ("Arrow", [
        (10, BLUE, 0, 0.9, [(30, 150), (75, 147)]),
        (50, BLUE, 0, 0.9, [(30, 150), (175, 138)]),
        (110, BLUE, 0, 0.9, [(30, 150), (175, 138)]),
        (150, BLUE, 0, 0.3, [(30, 150), (175, 138)]),
        (END, BLUE, 0, 0.3, [(30, 150), (175, 138)]),
    ]),
    # The friendly battalion lands, moves inland and takes the bridge.
    ("Unit", [
        (50, BLUE, 0, 1.0, unit(185, 138, 0)),
        (110, BLUE, 0, 1.0, unit(300, 158, 10)),
        (170, BLUE, 0, 1.0, unit(395, 178, 5)),
        (200, BLUE, 0, 1.0, unit(412, 182, 0)),
        (240, BLUE, 0, 1.0, unit(455, 186, -5)),
        (END, BLUE, 0, 1.0, unit(520, 172, -15)),
    ]),
    # The enemy holds the bridge's east end, then falls back into the hills.
    ("Unit", [
        (0, RED, 0, 1.0, unit(478, 195, 180)),
        (170, RED, 0, 1.0, unit(478, 195, 180)),
        (190, RED, 0, 1.0, unit(490, 200, 30)),
        (250, RED, 0, 0.35, unit(600, 235, 20)),
        (END, RED, 0, 0.35, unit(600, 235, 20)),
    ]),
    # The objective: a ring round the bridge that appears, grows, beats
    # while the fight goes on and turns green when the bridge is taken.
    ("Ellipse", [
        (60, RED, 3, 1.0, ellipse(431, 187, 6, 6)),
        (100, RED, 3, 1.0, ellipse(431, 187, 36, 30)),
        (120, RED, 6, 1.0, ellipse(431, 187, 40, 34)),
        (140, RED, 3, 1.0, ellipse(431, 187, 36, 30)),
        (160, RED, 6, 1.0, ellipse(431, 187, 40, 34)),
        (180, ORANGE, 3, 1.0, ellipse(431, 187, 36, 30)),
        (230, GREEN, 3, 0.6, ellipse(431, 187, 36, 30)),
        (END, GREEN, 3, 0.6, ellipse(431, 187, 36, 30)),
    ]),
    # Supplies follow along the coast road to the port, then east.
    ("Convoy", [
        (120, LIGHT_BLUE, 0, 1.0, [(186, 40), (192, 115)]),
        (160, LIGHT_BLUE, 0, 1.0, [(195, 150), (202, 225)]),
        (190, LIGHT_BLUE, 0, 1.0, [(190, 230), (200, 292)]),
        (220, LIGHT_BLUE, 0, 1.0, [(205, 292), (290, 290)]),
        (260, LIGHT_BLUE, 0, 1.0, [(290, 291), (375, 300)]),
        (END, LIGHT_BLUE, 0, 0.6, [(300, 292), (385, 300)]),
    ]),
    # The enemy's counter-attack from the hills, stopped before the bridge.
    ("Arrow", [
        (180, RED, 0, 1.0, [(700, 300), (660, 285)]),
        (230, RED, 0, 1.0, [(700, 300), (510, 225)]),
        (250, RED, 0, 1.0, [(700, 300), (510, 225)]),
        (280, RED, 0, 0.0, [(700, 300), (540, 240)]),
        (END, RED, 0, 0.0, [(700, 300), (540, 240)]),
    ]),
    # The corridor of the advance, from the beach to the bridge: a band that
    # grows along its course and widens towards the bridge.  (The last two
    # slots are the River's width parameters, stored as (value, 0).)
    ("River", [
        (60, LIGHT_BLUE, 0, 0.0, [(215, 140), (225, 142), (235, 144), (245, 146), (0.05, 0), (0.1, 0)]),
        (70, LIGHT_BLUE, 0, 0.35, [(215, 140), (235, 143), (255, 147), (275, 150), (0.1, 0), (0.2, 0)]),
        (150, LIGHT_BLUE, 0, 0.35, [(215, 140), (290, 150), (360, 190), (420, 186), (0.1, 0), (0.7, 0)]),
        (230, LIGHT_BLUE, 0, 0.2, [(215, 140), (290, 150), (360, 190), (420, 186), (0.1, 0), (0.7, 0)]),
        (END, LIGHT_BLUE, 0, 0.0, [(215, 140), (290, 150), (360, 190), (420, 186), (0.1, 0), (0.7, 0)]),
    ]),
    # The enemy's line in the hills, ticks towards the coast; it falls back
    # east once the bridge is lost.
    ("FrontTicks", [
        (0, DARK_RED, 3, 0.9, [(540, 110), (575, 160), (575, 230), (610, 290), (0.5, 0), (0.4, 0)]),
        (180, DARK_RED, 3, 0.9, [(540, 110), (575, 160), (575, 230), (610, 290), (0.5, 0), (0.4, 0)]),
        (250, DARK_RED, 2, 0.6, [(630, 110), (665, 160), (665, 230), (700, 290), (0.35, 0), (0.3, 0)]),
        (END, DARK_RED, 2, 0.6, [(630, 110), (665, 160), (665, 230), (700, 290), (0.35, 0), (0.3, 0)]),
    ]),
    # The flanking move north of the river, bending round the woods.
    ("CurvedArrow", [
        (120, BLUE, 0, 0.0, [(300, 118), (330, 100), (310, 108), (320, 104)]),
        (130, BLUE, 0, 0.85, [(300, 118), (360, 92), (320, 100), (340, 95)]),
        (190, BLUE, 0, 0.85, [(300, 118), (505, 150), (360, 50), (460, 60)]),
        (260, BLUE, 0, 0.4, [(300, 118), (505, 150), (360, 50), (460, 60)]),
        (END, BLUE, 0, 0.4, [(300, 118), (505, 150), (360, 50), (460, 60)]),
    ]),
    # The caption slides open along the bottom edge and stays.
    ("Label", [
        (0, rgb(255, 255, 255), 0, 0.0, [(30, 362), (60, 362)]),
        (30, rgb(255, 255, 255), 0, 0.9, [(30, 362), (330, 362)]),
        (END, rgb(255, 255, 255), 0, 0.9, [(30, 362), (330, 362)]),
    ]),
    # The second wave turns south to clear the port.
    ("Arrow", [
        (200, BLUE, 0, 0.9, [(230, 150), (232, 185)]),
        (250, BLUE, 0, 0.9, [(230, 150), (225, 262)]),
        (END, BLUE, 0, 0.5, [(230, 150), (225, 262)]),
    ]),
]


def sequence_text():
    lines = ["TEMPLATE %s" % name for name, _ in SHAPES]
    for number, (_, keys) in enumerate(SHAPES):
        for frame, colour, width, alpha, points in keys:
            line = "%d %d %u %d %f" % (number, frame, colour, width, alpha)
            line += "".join(" %f %f" % p for p in points)
            lines.append(line)
    return "".join(line + "\r\n" for line in lines) + "\r\n"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "examples", "demo.kfs")
    with open(out, "w", newline="") as f:
        f.write(sequence_text())
    print("wrote", out)


if __name__ == "__main__":
    main()
