#!/usr/bin/env python3
"""Draws the demo's background map, examples/map.bmp: a 768 x 384 coastal
region (sea in the west, a river reaching the coast at a small port, hills in
the east, roads, woods and a map grid), as a 24-bit bitmap.

Deterministic: the same picture every run.  Python standard library only.
Usage: scripts/make-map.py [OUTPUT]   (default examples/map.bmp)
"""
import math
import os
import random
import struct
import sys

WIDTH, HEIGHT = 768, 384
SEED = 1944


class Noise:
    """Smooth value noise on a lattice, summed over octaves."""

    def __init__(self, rng, cells):
        self.cells = cells
        self.values = [[rng.random() for _ in range(cells + 2)] for _ in range(cells + 2)]

    def at(self, u, v):  # u, v in 0..1
        x, y = u * self.cells, v * self.cells
        i, j = int(x), int(y)
        fx, fy = x - i, y - j
        sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        row0 = self.values[j]
        row1 = self.values[j + 1]
        a = row0[i] + (row0[i + 1] - row0[i]) * sx
        b = row1[i] + (row1[i + 1] - row1[i]) * sx
        return a + (b - a) * sy


def fractal(octaves, u, v):
    total, weight, scale = 0.0, 0.0, 1.0
    for n in octaves:
        total += n.at(u, v) * scale
        weight += scale
        scale *= 0.5
    return total / weight


def coast_x(y):
    """The coastline's x at row y: a wavy line with a bay near the river."""
    return 150 + 28 * math.sin(y / 47.0) + 14 * math.sin(y / 13.0 + 1.3) - 30 * math.exp(-((y - 250) / 40.0) ** 2)


RIVER = [(768, 40), (700, 70), (640, 60), (590, 110), (520, 130), (470, 180), (400, 190),
         (340, 230), (280, 240), (230, 255), (coast_x(262) - 6, 262)]
ROADS = [
    # coast road, north to south, a little inland
    [(coast_x(y) + 45, y) for y in range(-10, HEIGHT + 20, 16)],
    # from the port eastwards over the hills
    [(200, 292), (300, 290), (380, 300), (460, 285), (560, 300), (650, 320), (780, 330)],
    # north road crossing the river at the bridge
    [(410, 390), (420, 300), (430, 190), (450, 120), (470, 40), (480, -10)],
]
BRIDGE = (431, 187)


def segment_distance(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    cx, cy = ax + t * dx, ay + t * dy
    return math.hypot(px - cx, py - cy)


def polyline_distance(px, py, points):
    return min(segment_distance(px, py, points[i], points[i + 1]) for i in range(len(points) - 1))


def mix(c1, c2, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


DEEP_SEA = (18, 52, 96)
SHALLOW_SEA = (58, 118, 164)
BEACH = (222, 208, 158)
LOWLAND = (128, 160, 92)
HILLS = (150, 142, 96)
HIGHLAND = (176, 164, 140)
FOREST = (72, 112, 60)
RIVER_BLUE = (64, 120, 176)
ROAD = (196, 92, 60)
TOWN = (120, 112, 108)
GRID = (40, 40, 40)


def near_polyline(points, margin):
    """Bounding box test first: most pixels are far from a given line."""
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs) - margin, max(xs) + margin, min(ys) - margin, max(ys) + margin


def draw():
    rng = random.Random(SEED)
    terrain = [Noise(rng, c) for c in (4, 8, 16, 32)]
    woods = [Noise(rng, c) for c in (12, 24)]
    river_box = near_polyline(RIVER, 8)
    road_boxes = [near_polyline(r, 4) for r in ROADS]
    pixels = []
    for y in range(HEIGHT):
        row = []
        cx = coast_x(y)
        for x in range(WIDTH):
            u, v = x / WIDTH, y / HEIGHT
            h = fractal(terrain, u, v)
            d = x - cx  # distance inland
            if d < 0:
                depth = min(1.0, -d / 120.0 + (0.5 - h) * 0.4)
                colour = mix(SHALLOW_SEA, DEEP_SEA, depth)
            elif d < 7:
                colour = BEACH
            else:
                # the land rises towards the east
                elev = h * 0.55 + min(1.0, d / 520.0) * 0.6
                if elev < 0.45:
                    colour = mix(LOWLAND, HILLS, (elev - 0.2) / 0.25)
                else:
                    colour = mix(HILLS, HIGHLAND, (elev - 0.45) / 0.35)
                if fractal(woods, u, v) > 0.62 and elev < 0.7:
                    colour = mix(colour, FOREST, 0.75)
                # contour lines every 0.05 of height
                if abs((elev * 20) % 1.0 - 0.5) < 0.05:
                    colour = mix(colour, (90, 70, 50), 0.35)
            # the port: blocks between streets at the river mouth
            if 176 <= x <= 262 and 268 <= y <= 318 and d >= 7:
                if (x - 176) % 12 < 9 and (y - 268) % 10 < 7:
                    colour = TOWN
            x0, x1, y0, y1 = river_box
            if x0 <= x <= x1 and y0 <= y <= y1 and d >= 0:
                width = 2.0 + 3.0 * (1 - x / WIDTH)
                if polyline_distance(x, y, RIVER) < width:
                    colour = RIVER_BLUE
            for road, (x0, x1, y0, y1) in zip(ROADS, road_boxes):
                if x0 <= x <= x1 and y0 <= y <= y1 and d >= 2:
                    dist = polyline_distance(x, y, road)
                    if dist < 1.6:
                        colour = ROAD
                    elif dist < 2.6:
                        colour = mix(colour, (60, 40, 30), 0.5)
            if math.hypot(x - BRIDGE[0], y - BRIDGE[1]) < 4:
                colour = (60, 50, 45)
            # the map grid, every 64 pixels
            if x % 64 == 0 or y % 64 == 0:
                colour = mix(colour, GRID, 0.35)
            row.append(tuple(int(c) for c in colour))
        pixels.append(row)
    return pixels


def write_bmp(path, pixels):
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) & ~3
    image_size = stride * height
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + image_size, 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, image_size, 2835, 2835, 0, 0)
    data = bytearray()
    for row in reversed(pixels):  # bottom row first
        for r, g, b in row:
            data += bytes((b, g, r))
        data += b"\0" * (stride - width * 3)
    with open(path, "wb") as f:
        f.write(header + info + data)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "examples", "map.bmp")
    write_bmp(out, draw())
    print("wrote", out)


if __name__ == "__main__":
    main()
