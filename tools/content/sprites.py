"""Draws the game's icons as PNG files: shapes given by their distance fields, edges smoothed over one pixel."""

import math
import struct
import zlib


def png(width, height, pixels):
    """pixels: rows top first, each a list of (r, g, b, a) in 0..1."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw.extend(int(round(max(0.0, min(1.0, c)) * 255)) for c in (r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(
        b"IEND", b"")


# Distance fields: negative inside, in pixels of a unit square scaled to the icon (0..1 across, y down).

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def box(cx, cy, hw, hh, radius=0.0):
    def f(x, y):
        qx = abs(x - cx) - hw + radius
        qy = abs(y - cy) - hh + radius
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return outside + min(max(qx, qy), 0) - radius
    return f


def segment(ax, ay, bx, by, r):
    def f(x, y):
        px, py = x - ax, y - ay
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - dx * t, py - dy * t) - r
    return f


def polygon(points):
    def f(x, y):
        inside = False
        best = float("inf")
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - ax - dx * t, y - ay - dy * t))
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                inside = not inside
        return -best if inside else best
    return f


def star(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(corners)


def union(*fields):
    return lambda x, y: min(f(x, y) for f in fields)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def draw(size, layers):
    """layers: (field, colour) bottom first; each composited over the last by its coverage."""
    pixels = []
    for j in range(size):
        row = []
        for i in range(size):
            x, y = (i + 0.5) / size, (j + 0.5) / size
            r = g = b = a = 0.0
            for field, (cr, cg, cb, ca) in layers:
                cover = max(0.0, min(1.0, 0.5 - field(x, y) * size)) * ca
                if cover <= 0:
                    continue
                out = cover + a * (1 - cover)
                r = (cr * cover + r * a * (1 - cover)) / out
                g = (cg * cover + g * a * (1 - cover)) / out
                b = (cb * cover + b * a * (1 - cover)) / out
                a = out
            row.append((r, g, b, a))
        pixels.append(row)
    return png(size, size, pixels)


WHITE = (1, 1, 1, 1)
INK = (0.12, 0.1, 0.16, 1)
GOLD = (1.0, 0.78, 0.16, 1)
GOLD_DARK = (0.8, 0.5, 0.05, 1)


def bullet_shape(cx, cy, h, r):
    """A round-nosed bullet pointing down, its tip at cy + h / 2."""
    return union(box(cx, cy - h * 0.1, r, h * 0.4, r * 0.3), circle(cx, cy + h * 0.3, r))


def icons():
    """Name to PNG bytes."""
    made = {}
    made["coin"] = draw(96, [
        (circle(0.5, 0.5, 0.46), GOLD_DARK),
        (circle(0.5, 0.5, 0.38), GOLD),
        (box(0.5, 0.5, 0.07, 0.2, 0.03), GOLD_DARK),
    ])
    made["gem"] = draw(96, [
        (polygon([(0.5, 0.92), (0.08, 0.4), (0.25, 0.12), (0.75, 0.12), (0.92, 0.4)]), (0.2, 0.55, 0.95, 1)),
        (polygon([(0.5, 0.92), (0.3, 0.4), (0.5, 0.14), (0.7, 0.4)]), (0.55, 0.85, 1, 1)),
        (polygon([(0.08, 0.4), (0.25, 0.12), (0.75, 0.12), (0.92, 0.4)]), (0.7, 0.92, 1, 0.55)),
    ])
    made["heart"] = draw(96, [
        (union(circle(0.31, 0.36, 0.22), circle(0.69, 0.36, 0.22),
               polygon([(0.1, 0.45), (0.9, 0.45), (0.5, 0.9)])), (0.95, 0.25, 0.3, 1)),
        (circle(0.3, 0.3, 0.07), (1, 0.75, 0.78, 1)),
    ])
    made["dual"] = draw(128, [
        (bullet_shape(0.33, 0.5, 0.7, 0.12), WHITE),
        (bullet_shape(0.67, 0.5, 0.7, 0.12), WHITE),
    ])
    made["spread"] = draw(128, [
        (bullet_shape(0.5, 0.55, 0.6, 0.1), WHITE),
        (segment(0.34, 0.2, 0.18, 0.78, 0.085), WHITE),
        (segment(0.66, 0.2, 0.82, 0.78, 0.085), WHITE),
        (circle(0.18, 0.8, 0.1), WHITE),
        (circle(0.82, 0.8, 0.1), WHITE),
    ])
    # Fire rate: a bolt.
    made["rate"] = draw(128, [
        (polygon([(0.58, 0.05), (0.2, 0.56), (0.46, 0.56), (0.38, 0.95), (0.8, 0.4), (0.53, 0.4)]), WHITE),
    ])
    # Range: an arrow down to a line.
    made["range"] = draw(128, [
        (box(0.5, 0.36, 0.08, 0.28), WHITE),
        (polygon([(0.22, 0.55), (0.78, 0.55), (0.5, 0.82)]), WHITE),
        (box(0.5, 0.92, 0.36, 0.045, 0.04), WHITE),
    ])
    # Bullet speed: two chevrons down.
    chevron = lambda y: union(segment(0.2, y, 0.5, y + 0.24, 0.075), segment(0.8, y, 0.5, y + 0.24, 0.075))
    made["speed"] = draw(128, [(chevron(0.18), WHITE), (chevron(0.5), WHITE)])
    # The corner badges of a stat gate pair: a tick on the good one, a cross on the bad one.
    made["verdict_good"] = draw(96, [
        (circle(0.5, 0.5, 0.46), INK),
        (circle(0.5, 0.5, 0.38), (0.3, 0.86, 0.45, 1)),
        (union(segment(0.28, 0.52, 0.44, 0.68, 0.07), segment(0.44, 0.68, 0.73, 0.34, 0.07)), WHITE),
    ])
    made["verdict_bad"] = draw(96, [
        (circle(0.5, 0.5, 0.46), INK),
        (circle(0.5, 0.5, 0.38), (0.95, 0.3, 0.3, 1)),
        (union(segment(0.33, 0.33, 0.67, 0.67, 0.07), segment(0.67, 0.33, 0.33, 0.67, 0.07)), WHITE),
    ])
    made["star"] = draw(128, [
        (star(0.5, 0.53, 0.47, 0.22), GOLD_DARK),
        (star(0.5, 0.53, 0.38, 0.17), GOLD),
    ])
    made["round"] = draw(64, [(circle(0.5, 0.5, 0.47), WHITE)])
    made["panel"] = draw(64, [(box(0.5, 0.5, 0.47, 0.47, 0.16), WHITE)])
    made["finger"] = draw(128, [
        (union(box(0.5, 0.42, 0.1, 0.3, 0.1), box(0.55, 0.7, 0.24, 0.2, 0.12)), WHITE),
    ])
    return made
