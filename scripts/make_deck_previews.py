#!/usr/bin/env python3
"""Draws the deck-style previews of the wizard's deck-style page into data/.

Each preview is a two-colour BMP: the boat in plan on the left and in profile
on the right, with its ends (Standard or transom), its deck (covered, covered
ends, large opening, none, kayak cockpit, recessed cockpit) and where the deck
lines start (the centerline or the outer edge). Run from the repository root.
"""
import math
import os
import struct

W, H = 396, 80


class Canvas:
    def __init__(self):
        self.px = [[0] * W for _ in range(H)]

    def dot(self, x, y):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = 1

    def line(self, x1, y1, x2, y2):
        n = int(max(abs(x2 - x1), abs(y2 - y1))) + 1
        for i in range(n + 1):
            t = i / n
            self.dot(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)

    def curve(self, f, a, b, steps=120):
        prev = None
        for i in range(steps + 1):
            p = f(a + (b - a) * i / steps)
            if prev:
                self.line(prev[0], prev[1], p[0], p[1])
            prev = p

    def ellipse(self, cx, cy, rx, ry):
        self.curve(lambda t: (cx + rx * math.cos(t), cy + ry * math.sin(t)), 0, 2 * math.pi, 90)

    def bmp(self):
        row = ((W + 31) // 32) * 4
        data = bytearray()
        for y in range(H - 1, -1, -1):
            bits = bytearray(row)
            for x in range(W):
                if not self.px[y][x]:  # palette 1 is white
                    bits[x // 8] |= 0x80 >> (x % 8)
            data += bits
        palette = bytes([120, 40, 0, 0, 255, 255, 255, 0])
        off = 14 + 40 + len(palette)
        head = b"BM" + struct.pack("<IHHI", off + len(data), 0, 0, off)
        info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 1, 0, len(data), 2835, 2835, 2, 2)
        return head + info + palette + bytes(data)


def draw(ends, deck, origin):
    c = Canvas()
    bow_t, stern_t = ends in ("TransomStandard", "TransomTransom"), ends in ("StandardTransom", "TransomTransom")
    # Plan view: x 10..180, half-breadth up to 24 about y = 40.
    x0, x1, cy, hb = 10, 180, 40, 24

    def half(t):  # t 0 at the bow, 1 at the stern
        # A transom end is the hull cut off short of where it would close.
        a = 0.15 if bow_t else 0.0
        b = 0.85 if stern_t else 1.0
        return math.sin(math.pi * (a + (b - a) * t)) ** 0.8 * hb

    for side in (-1, 1):
        c.curve(lambda t: (x0 + (x1 - x0) * t, cy + side * half(t)), 0, 1)
    if bow_t:
        c.line(x0, cy - half(0), x0, cy + half(0))
    if stern_t:
        c.line(x1, cy - half(1), x1, cy + half(1))
    xm = x0 + (x1 - x0) * 0.55
    if deck in ("Recessed", "Recessed2"):
        c.ellipse(xm, cy, 22, 9)
        if deck == "Recessed2":
            c.ellipse(xm - 2, cy, 30, 14)
    elif deck == "Large":
        c.ellipse(xm - 5, cy, 55, 12)
    elif deck == "Ends":
        for xe in (x0 + 45, x1 - 40):
            t = (xe - x0) / (x1 - x0)
            c.line(xe, cy - half(t), xe, cy + half(t))
    if deck != "None" and origin:
        # Deck lines: from the centerline, or from the outer edge.
        for k in (0.35, 0.7):
            for side in (-1, 1):
                if origin == "Center":
                    c.line(x0 + 8, cy, xm - 25, cy + side * hb * k)
                    c.line(x1 - 8, cy, xm + 25, cy + side * hb * k)
                else:
                    c.line(x0 + 30, cy + side * half(0.18), xm - 25, cy + side * hb * k)
                    c.line(x1 - 30, cy + side * half(0.82), xm + 25, cy + side * hb * k)
    # Profile: x 210..386, keel below the sheer.
    p0, p1, top, keel = 210, 386, 28, 58
    c.curve(lambda t: (p0 + (p1 - p0) * t, top + 6 * (2 * t - 1) ** 2 * -1 + 6), 0, 1)
    c.curve(lambda t: (p0 + (p1 - p0) * t, keel - 14 * (1 - (2 * t - 1) ** 2) * -1 - 14), 0, 1)
    c.line(p0, top, p0, keel - 14 if not bow_t else keel - 8)
    c.line(p1, top, p1, keel - 14 if not stern_t else keel - 8)
    if deck not in ("None",):
        c.curve(lambda t: (p0 + (p1 - p0) * t, top - 5 * math.sin(math.pi * t)), 0, 1)
    if deck in ("Recessed", "Recessed2", "Large"):
        pm = p0 + (p1 - p0) * 0.55
        c.line(pm - 22, top - 6, pm + 22, top - 5)
    return c.bmp()


def main():
    out = os.path.join(os.path.dirname(__file__), "..", "data")
    ends_words = ["BothStandard", "StandardTransom", "TransomStandard", "TransomTransom"]
    n = 0
    for e, ends in enumerate(ends_words):
        decks = ["Covered", "Ends", "Large", "None", "Recessed"] + (["Recessed2"] if e < 2 else [])
        for deck in decks:
            for origin in ([None] if deck == "None" else ["Center", "Edges"]):
                name = "DeckStyles" + ends + deck + (origin or "") + ".bmp"
                with open(os.path.join(out, name), "wb") as f:
                    f.write(draw(ends, deck, origin))
                n += 1
    print(n, "previews")


if __name__ == "__main__":
    main()
