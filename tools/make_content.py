#!/usr/bin/env python3
"""Makes every content file of the game from tools/content_list.tsv.

Usage, from the repository root:

    python3 tools/make_content.py [--out DIR]

writes into resources/ (or DIR): every picture as a PNG drawn in one flat
palette, with text in the bundled font; every sound and the looped music as
mono MP3, synthesised here and encoded by lame; and the font arial.ttf, a copy
of Liberation Sans Regular, with its licence beside it as arial.LICENSE.

Needs Debian's python3-pil, lame and fonts-liberation. Two runs give the same
bytes: no timestamps, fixed random seeds, no encoder tags.
"""

import argparse
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import wave
from dataclasses import dataclass
from pathlib import Path

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:
    # Another python3 may shadow Debian's, which has python3-pil.
    system_python = "/usr/bin/python3"
    if os.path.exists(system_python) and os.path.realpath(sys.executable) != os.path.realpath(system_python):
        os.execv(system_python, [system_python] + sys.argv)
    sys.exit("make_content.py needs Pillow: apt-get install python3-pil")

ROOT = Path(__file__).resolve().parent.parent
LIST_FILE = ROOT / "tools" / "content_list.tsv"

FONT_SOURCES = {
    "liberation-sans-regular": (
        Path("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"),
        Path("/usr/share/doc/fonts-liberation/copyright"),
    ),
}

KINDS = ("picture", "sound", "music", "font")


# ---------------------------------------------------------------- the list

@dataclass
class Entry:
    name: str
    kind: str
    width: int
    height: int
    style: str
    args: list


def read_list(path):
    entries, seen = [], set()
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        where = f"{path.name}:{number}"
        fields = line.split("\t")
        if len(fields) != 5:
            sys.exit(f"{where}: expected 5 tab-separated fields, found {len(fields)}")
        name, kind, width, height, hint = fields
        if kind not in KINDS:
            sys.exit(f"{where}: unknown kind {kind!r}")
        if name in seen:
            sys.exit(f"{where}: {name} is listed twice")
        if ";" in line:
            sys.exit(f"{where}: ';' is not allowed (the build splits lists on it)")
        seen.add(name)
        if kind == "picture":
            try:
                w, h = int(width), int(height)
            except ValueError:
                sys.exit(f"{where}: a picture needs a width and a height")
        else:
            w = h = 0
        style, *args = hint.split(":")
        entries.append(Entry(name, kind, w, h, style, args))
    return entries


# ---------------------------------------------------------------- palette

PALETTE = {
    "navy": (43, 45, 66),
    "blue": (58, 134, 255),
    "sky": (202, 233, 255),
    "light": (234, 246, 255),
    "green": (46, 196, 113),
    "yellow": (255, 200, 55),
    "orange": (255, 146, 76),
    "red": (255, 89, 94),
    "purple": (138, 92, 246),
    "teal": (20, 184, 166),
    "pink": (247, 110, 170),
    "cream": (255, 248, 231),
    "white": (255, 255, 255),
    "grey": (160, 168, 184),
    "black": (20, 20, 24),
    "brown": (150, 98, 60),
}
SLOT = (226, 231, 240)        # empty places: bar track, star slots
INK = (80, 86, 110)           # body text
LEVEL_COLOURS = ["blue", "purple", "orange", "green", "red", "teal", "pink", "yellow"]


def colour(name):
    return PALETTE[name]


def luminance(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def shade(c, f=0.78):
    return tuple(round(v * f) for v in c[:3])


def tint(c, f=0.5):
    return tuple(round(v + (255 - v) * f) for v in c[:3])


# ---------------------------------------------------------------- drawing

SS = 4  # supersampling: shapes are drawn 4x larger and averaged down


class Canvas:
    """A picture drawn in output pixels on a 4x surface."""

    font_path = None

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), fill)
        self.d = ImageDraw.Draw(self.img)

    @staticmethod
    def _xy(points):
        return [(x * SS, y * SS) for x, y in points]

    @staticmethod
    def _box(box):
        return [v * SS for v in box]

    def rect(self, box, r, fill, outline=None, width=0):
        self.d.rounded_rectangle(self._box(box), radius=r * SS, fill=fill,
                                 outline=outline, width=round(width * SS))

    def disc(self, cx, cy, r, fill, outline=None, width=0):
        self.d.ellipse(self._box((cx - r, cy - r, cx + r, cy + r)), fill=fill,
                       outline=outline, width=round(width * SS))

    def ellipse(self, box, fill):
        self.d.ellipse(self._box(box), fill=fill)

    def polygon(self, points, fill):
        self.d.polygon(self._xy(points), fill=fill)

    def line(self, points, width, fill, closed=False):
        """A stroke with round joints and round ends."""
        pts = list(points) + ([points[0]] if closed else [])
        self.d.line(self._xy(pts), fill=fill, width=round(width * SS), joint="curve")
        for x, y in (pts if closed else (pts[0], pts[-1])):
            self.disc(x, y, width / 2, fill)

    def arc(self, cx, cy, r, start, end, width, fill):
        self.d.arc(self._box((cx - r, cy - r, cx + r, cy + r)), start, end,
                   fill=fill, width=round(width * SS))

    def dashed(self, points, width, fill, dash, gap):
        """A closed dashed stroke along the polygon `points`."""
        pts = list(points) + [points[0]]
        edges = list(zip(pts, pts[1:]))
        total = sum(math.dist(a, b) for a, b in edges)
        count = max(1, round(total / (dash + gap)))
        step = total / count
        for i in range(count):
            s0, s1 = i * step, i * step + step * dash / (dash + gap)
            self.line(self._walk(edges, s0, s1), width, fill)

    @staticmethod
    def _walk(edges, s0, s1):
        out, pos = [], 0.0
        for a, b in edges:
            length = math.dist(a, b)
            lo, hi = max(s0, pos), min(s1, pos + length)
            if lo <= hi and length > 0:
                for s in (lo, hi):
                    t = (s - pos) / length
                    p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                    if not out or math.dist(out[-1], p) > 1e-6:
                        out.append(p)
            pos += length
        return out

    def font(self, size):
        return ImageFont.truetype(str(self.font_path), max(1, round(size * SS)))

    def fit(self, text, max_w, max_h, bold=0.0):
        """The largest size at which `text` fits max_w x max_h."""
        size = max_h
        while size > 4:
            f = self.font(size)
            x0, y0, x1, y1 = f.getbbox(text, stroke_width=round(size * SS * bold))
            if x1 - x0 <= max_w * SS and y1 - y0 <= max_h * SS:
                break
            size -= 0.5
        return size

    def text(self, cx, cy, text, size, fill, bold=0.06, stroke=0.0, stroke_fill=None, anchor="mm"):
        """Text centred on (cx, cy); `bold` thickens it in its own colour, `stroke`
        adds an outline of another colour."""
        f = self.font(size)
        xy = (cx * SS, cy * SS)
        if stroke > 0:
            self.d.text(xy, text, font=f, fill=stroke_fill, anchor=anchor,
                        stroke_width=round(size * SS * (bold + stroke)), stroke_fill=stroke_fill)
        self.d.text(xy, text, font=f, fill=fill, anchor=anchor,
                    stroke_width=round(size * SS * bold), stroke_fill=fill)

    def text_width(self, text, size):
        return self.font(size).getlength(text) / SS

    def finish(self):
        return self.img.convert("RGBa").reduce(SS).convert("RGBA")


def star_points(cx, cy, r, inner=0.48, points=5):
    out = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = r if i % 2 == 0 else r * inner
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def star_fit(w, h, margin):
    """Centre and outer radius of a five-point star filling w x h."""
    r = min((w - 2 * margin) / (2 * math.sin(math.radians(72))),
            (h - 2 * margin) / (1 + math.cos(math.radians(36))))
    return w / 2, h / 2 + r * (1 - math.cos(math.radians(36))) / 2, r


def triangle_points(cx, cy, r):
    """An upright equilateral triangle with its centroid at (cx, cy)."""
    return [(cx + r * math.cos(a), cy + r * math.sin(a))
            for a in (-math.pi / 2, math.pi / 6, 5 * math.pi / 6)]


def arrow_points(cx, cy, r, direction):
    """A chunky arrow in a box of half-size r pointing up, down, left or right."""
    unit = [(-0.8, -0.34), (0.06, -0.34), (0.06, -0.8), (0.86, 0), (0.06, 0.8), (0.06, 0.34), (-0.8, 0.34)]
    turn = {"right": lambda x, y: (x, y), "left": lambda x, y: (-x, -y),
            "up": lambda x, y: (y, -x), "down": lambda x, y: (-y, x)}[direction]
    return [(cx + r * px, cy + r * py) for px, py in (turn(x, y) for x, y in unit)]


def draw_check(c, cx, cy, s, width, fill):
    c.line([(cx - 0.42 * s, cy + 0.02 * s), (cx - 0.12 * s, cy + 0.32 * s), (cx + 0.44 * s, cy - 0.3 * s)], width, fill)


def draw_cross(c, cx, cy, s, width, fill):
    c.line([(cx - 0.34 * s, cy - 0.34 * s), (cx + 0.34 * s, cy + 0.34 * s)], width, fill)
    c.line([(cx + 0.34 * s, cy - 0.34 * s), (cx - 0.34 * s, cy + 0.34 * s)], width, fill)


def glossy_disc(c, cx, cy, r, base):
    """A disc with a darker rim below and a soft highlight."""
    c.disc(cx, cy, r, shade(base, 0.8))
    c.disc(cx, cy - r * 0.05, r * 0.93, base)
    c.ellipse((cx - r * 0.52, cy - r * 0.72, cx + r * 0.08, cy - r * 0.36), tint(base, 0.45))


def raised_rect(c, box, r, base, depth):
    """A rounded block standing on a darker edge of `depth` pixels."""
    x0, y0, x1, y1 = box
    c.rect((x0, y0 + depth, x1, y1), r, shade(base, 0.78))
    c.rect((x0, y0, x1, y1 - depth), r, base)
    c.rect((x0 + r * 0.6, y0 + (y1 - y0) * 0.07, x1 - r * 0.6, y0 + (y1 - y0) * 0.16), r * 0.2, tint(base, 0.28))


def star_shape(c, cx, cy, r, base, rim):
    pts = star_points(cx, cy, r)
    c.polygon(pts, base)
    c.line(pts, max(1.0, r * 0.09), rim, closed=True)


# ---------------------------------------------------------------- picture styles

def p_button(e, hue, text):
    w, h = e.width, e.height
    c = Canvas(w, h)
    depth = max(3, round(h * 0.09))
    base = colour(hue)
    raised_rect(c, (0, 0, w, h), (h - depth) / 2, base, depth)
    face = h - depth
    size = c.fit(text, w * 0.8, face * 0.5, bold=0.06)
    c.text(w / 2, face * 0.56 + 2, text, size, shade(base, 0.6))
    c.text(w / 2, face * 0.56, text, size, colour("white"))
    return c.finish()


def p_icon(e, name, hue):
    w, h = e.width, e.height
    c = Canvas(w, h)
    base = colour(hue)
    depth = round(h * 0.07)
    c.ellipse((0, depth, w, h), shade(base, 0.75))
    c.ellipse((0, 0, w, h - depth), base)
    cx, cy, s = w / 2, (h - depth) / 2, w * 0.56
    white = colour("white")
    if name == "home":
        c.polygon([(cx - 0.5 * s, cy - 0.02 * s), (cx, cy - 0.46 * s), (cx + 0.5 * s, cy - 0.02 * s)], white)
        c.rect((cx - 0.32 * s, cy - 0.1 * s, cx + 0.32 * s, cy + 0.4 * s), 0.05 * s, white)
        c.rect((cx - 0.1 * s, cy + 0.1 * s, cx + 0.1 * s, cy + 0.4 * s), 0.04 * s, base)
    elif name == "gear":
        for i in range(8):
            a = i * math.pi / 4
            pts = [(cx + 0.47 * s * math.cos(a + d), cy + 0.47 * s * math.sin(a + d)) for d in (-0.22, 0.22)]
            pts += [(cx + 0.3 * s * math.cos(a + d), cy + 0.3 * s * math.sin(a + d)) for d in (0.3, -0.3)]
            c.polygon(pts, white)
        c.disc(cx, cy, 0.34 * s, white)
        c.disc(cx, cy, 0.14 * s, base)
    elif name in ("music_on", "music_off"):
        for hx, hy in ((-0.22, 0.28), (0.26, 0.2)):
            c.ellipse((cx + (hx - 0.15) * s, cy + (hy - 0.11) * s, cx + (hx + 0.15) * s, cy + (hy + 0.11) * s), white)
        c.rect((cx - 0.1 * s, cy - 0.36 * s, cx - 0.03 * s, cy + 0.28 * s), 0.02 * s, white)
        c.rect((cx + 0.38 * s, cy - 0.44 * s, cx + 0.45 * s, cy + 0.2 * s), 0.02 * s, white)
        c.polygon([(cx - 0.1 * s, cy - 0.36 * s), (cx + 0.45 * s, cy - 0.44 * s),
                   (cx + 0.45 * s, cy - 0.28 * s), (cx - 0.1 * s, cy - 0.2 * s)], white)
        if name == "music_off":
            c.line([(cx - 0.5 * s, cy - 0.5 * s), (cx + 0.55 * s, cy + 0.5 * s)], 0.2 * s, base)
            c.line([(cx - 0.5 * s, cy - 0.5 * s), (cx + 0.55 * s, cy + 0.5 * s)], 0.09 * s, white)
    elif name == "refresh":
        r_arc, end = 0.34 * s, math.radians(320)
        c.arc(cx, cy, r_arc, 30, 320, 0.13 * s, white)
        ex, ey = cx + r_arc * math.cos(end), cy + r_arc * math.sin(end)
        nx, ny = math.cos(end), math.sin(end)          # outward
        tx, ty = -ny, nx                                # along the arc, clockwise
        c.polygon([(ex + nx * 0.2 * s, ey + ny * 0.2 * s), (ex - nx * 0.2 * s, ey - ny * 0.2 * s),
                   (ex + tx * 0.24 * s, ey + ty * 0.24 * s)], white)
    elif name == "pause":
        for x in (-0.22, 0.08):
            c.rect((cx + x * s, cy - 0.34 * s, cx + (x + 0.15) * s, cy + 0.34 * s), 0.05 * s, white)
    else:
        raise ValueError(f"unknown icon {name}")
    return c.finish()


def p_arrowbutton(e, direction, hue):
    w, h = e.width, e.height
    c = Canvas(w, h)
    base = colour(hue)
    depth = round(h * 0.08)
    raised_rect(c, (0, 0, w, h), 26, base, depth)
    c.polygon(arrow_points(w / 2, (h - depth) / 2, h * 0.34, direction), colour("white"))
    return c.finish()


def p_arrow(e, direction, hue):
    w, h = e.width, e.height
    c = Canvas(w, h)
    base = colour(hue)
    r = min(w, h) * 0.5
    cx, cy = w / 2, h / 2 - 2
    shadow = arrow_points(cx, cy + 5, r, direction)
    c.line(shadow, 8, shade(base, 0.7), closed=True)
    c.polygon(shadow, shade(base, 0.7))
    pts = arrow_points(cx, cy, r, direction)
    c.line(pts, 8, colour("white"), closed=True)
    c.polygon(pts, base)
    return c.finish()


def p_title(e, text, subtitle):
    w, h = e.width, e.height
    c = Canvas(w, h)
    hues = ["red", "orange", "yellow", "green", "blue", "purple"]
    size = c.fit(text, w * 0.86, h * 0.5, bold=0.2)
    total = c.text_width(text, size)
    x = (w - total) / 2
    y = h * 0.36
    k = 0
    for ch in text:
        adv = c.text_width(ch, size)
        if ch != " ":
            cx = x + adv / 2
            c.text(cx, y + 6, ch, size, colour("navy"), bold=0.06, stroke=0.12, stroke_fill=colour("navy"))
            c.text(cx, y, ch, size, colour(hues[k % len(hues)]), bold=0.06, stroke=0.12, stroke_fill=colour("white"))
            k += 1
        x += adv
    sub = c.fit(subtitle, w * 0.7, h * 0.11)
    pill_w = c.text_width(subtitle, sub) + 56
    c.rect(((w - pill_w) / 2, h * 0.73, (w + pill_w) / 2, h * 0.93), h * 0.1, colour("navy"))
    c.text(w / 2, h * 0.83, subtitle, sub, colour("white"), bold=0.03)
    return c.finish()


def p_background(e, scene):
    w, h = e.width, e.height
    rng = random.Random(f"background:{scene}")
    if scene == "title":
        c = Canvas(w, h, (172, 222, 255, 255))
        c.disc(880, 120, 70, tint(colour("yellow"), 0.3))
        c.disc(880, 120, 54, colour("yellow"))
        for cx, cy, s in ((170, 110, 1.0), (560, 70, 0.7), (700, 190, 0.55)):
            for dx, dy, r in ((-50, 10, 36), (0, -12, 48), (52, 8, 34), (0, 18, 36)):
                c.disc(cx + dx * s, cy + dy * s, r * s, colour("white"))
        c.ellipse((-200, 560, 620, 1100), (120, 208, 140))
        c.ellipse((380, 590, 1300, 1150), (96, 190, 120))
        c.rect((0, 700, w, h), 0, (86, 176, 110))
        star_shape(c, 850, 330, 58, colour("yellow"), colour("orange"))
        glossy_disc(c, 730, 450, 44, colour("orange"))
        tri = triangle_points(905, 500, 50)
        c.polygon(tri, colour("purple"))
        c.line(tri, 6, shade(colour("purple"), 0.75), closed=True)
    elif scene == "levels":
        c = Canvas(w, h, (214, 236, 255, 255))
        for _ in range(26):
            r = rng.randint(18, 70)
            c.disc(rng.randint(0, w), rng.randint(0, h), r, tint(colour(rng.choice(LEVEL_COLOURS)), 0.78))
        c.rect((0, h - 120, w, h), 0, (190, 222, 250))
    elif scene == "play":
        c = Canvas(w, h, colour("cream") + (255,))
        dot = (250, 234, 204)
        for row, y in enumerate(range(24, h, 48)):
            for x in range(24 + (row % 2) * 24, w, 48):
                c.disc(x, y, 5, dot)
    else:
        raise ValueError(f"unknown background {scene}")
    return c.finish().convert("RGB").convert("RGBA")


def p_dim(e):
    return Image.new("RGBA", (e.width, e.height), colour("navy") + (170,))


def p_board(e, part, hue=None):
    w, h = e.width, e.height
    c = Canvas(w, h)
    if part == "back":
        c.rect((0, 0, w, h), 42, (205, 220, 240))
        c.rect((4, 4, w - 4, h - 4), 38, colour("white"))
    elif part == "ring":
        c.rect((10, 10, w - 10, h - 10), 34, None, outline=colour(hue), width=9)
    elif part == "inner":
        c.rect((0, 0, w, h), 28, colour(hue))
    else:
        raise ValueError(f"unknown board part {part}")
    return c.finish()


def p_hudpanel(e):
    w, h = e.width, e.height
    c = Canvas(w, h)
    top = 384 + h / 2            # the panel's top edge in design units
    c.rect((0, 0, w, h), 26, colour("white"), outline=colour("blue"), width=5)
    for caption, label_y in (("TIME", 545), ("SCORE", 435)):
        y = top - label_y
        c.text(w / 2, y - 52, caption, 19, colour("navy"), bold=0.05)
        c.rect((14, y - 22, w - 14, y + 22), 14, colour("light"))
    bar_x = 964 - (950 - w / 2)
    c.rect((bar_x - 17, top - 400, bar_x + 17, top - 154), 14, SLOT)
    for star_y in (244, 309, 350):
        cx, cy = 919 - (950 - w / 2), top - star_y
        c.polygon(star_points(cx, cy + 1.5, 15), SLOT)
    return c.finish()


def p_bar(e, steps):
    w, h = e.width, e.height
    c = Canvas(w, h)
    k = int(steps)
    step = h / 11
    hues = ["green"] * 4 + ["yellow"] * 3 + ["orange"] * 2 + ["red"] * 2
    for i in range(k):
        y1 = h - i * step - 1.2
        y0 = h - (i + 1) * step + 1.2
        c.rect((3, y0, w - 3, y1), 5, colour(hues[i]))
    return c.finish()


def p_line(e, hue):
    c = Canvas(e.width, e.height)
    c.rect((0, 0, e.width, e.height), e.height / 2, colour(hue))
    return c.finish()


def p_star(e, hue):
    w, h = e.width, e.height
    c = Canvas(w, h)
    margin = max(1.0, w * 0.05)
    cx, cy, r = star_fit(w, h, margin)
    base = colour(hue)
    star_shape(c, cx, cy, r, base, shade(base, 0.82) if w < 48 else colour("orange"))
    if w >= 48:
        c.polygon(star_points(cx - r * 0.12, cy - r * 0.12, r * 0.38), tint(base, 0.5))
    return c.finish()


def p_reward(e, hue, text):
    w, h = e.width, e.height
    c = Canvas(w, h)
    size = c.fit(text, w * 0.84, h * 0.8, bold=0.2)
    c.text(w / 2, h / 2 + 3, text, size, colour("navy"), bold=0.06, stroke=0.12, stroke_fill=colour("navy"))
    c.text(w / 2, h / 2, text, size, colour(hue), bold=0.06, stroke=0.12, stroke_fill=colour("white"))
    return c.finish()


def p_popup(e):
    w, h = e.width, e.height
    c = Canvas(w, h)
    c.rect((0, 0, w, h), 36, colour("blue"))
    c.rect((8, 8, w - 8, h - 8), 30, colour("white"))
    c.rect((8, 8, w - 8, 52), 26, colour("sky"))
    c.rect((8, 34, w - 8, 52), 0, colour("sky"))
    for x in (44, w - 44):
        c.disc(x, 30, 10, colour("blue"))
    return c.finish()


def p_intro(e, level, name, rules):
    w, h = e.width, e.height
    c = Canvas(w, h)
    hue = colour(LEVEL_COLOURS[int(level) - 1])
    size = c.fit(name, w * 0.92, 58, bold=0.05)
    c.text(w / 2, 48, name, size, colour("navy"), bold=0.05)
    c.rect((w / 2 - 60, 92, w / 2 + 60, 102), 5, hue)
    lines = rules.split("|")
    body = min(c.fit(line, w * 0.96, 32) for line in lines)
    for i, line in enumerate(lines):
        c.text(w / 2, 150 + i * 46, line, body, INK, bold=0.02)
    return c.finish()


def p_results(e, headline):
    w, h = e.width, e.height
    c = Canvas(w, h)
    left, top = 512 - w / 2, 350 + h / 2       # the panel's corner in design units
    c.rect((0, 0, w, h), 36, colour("blue"))
    c.rect((8, 8, w - 8, h - 8), 30, colour("white"))
    raised_rect(c, (120, 22, w - 120, 92), 30, colour("orange"), 6)
    size = c.fit(headline, w - 300, 40, bold=0.06)
    c.text(w / 2, 53, headline, size, colour("white"))
    for sx, sy in ((377, 414), (514, 427), (652, 415)):
        cx, cy, r = star_fit(110, 106, 5.5)
        c.polygon(star_points(sx - left - 55 + cx, top - sy - 53 + cy, r), SLOT)
    c.rect((190, top - 340, w - 190, top - 210), 22, colour("light"))
    for caption, label_y in (("Score", 295), ("Max", 255)):
        c.text(585 - left - 52, top - label_y, caption, 30, INK, bold=0.03, anchor="rm")
    return c.finish()


def p_tile(e, hue, mark=None):
    w, h = e.width, e.height
    c = Canvas(w, h)
    base = colour(hue)
    depth = max(3, round(h * 0.056))
    raised_rect(c, (2, 2, w - 2, h - 2), w * 0.15, base, depth)
    if mark == "cross":
        draw_cross(c, w / 2, (h - depth) / 2, w * 0.55, w * 0.1, colour("white"))
    return c.finish()


def p_answer(e, hue, mark, text):
    w, h = e.width, e.height
    c = Canvas(w, h)
    base = colour(hue)
    depth = 7
    raised_rect(c, (0, 0, w, h), 22, base, depth)
    white = colour("white")
    (draw_check if mark == "check" else draw_cross)(c, w / 2, 34, 40, 8, white)
    size = c.fit(text, w * 0.84, 26, bold=0.06)
    c.text(w / 2, h - depth - 24, text, size, white)
    return c.finish()


def p_symbol(e, kind, hue):
    w, h = e.width, e.height
    c = Canvas(w, h)
    r = min(w, h) / 2 - 2
    c.disc(w / 2, h / 2 + 2, r, (205, 220, 240))
    c.disc(w / 2, h / 2, r - 2, colour("white"))
    base = colour(hue)
    if kind == "circle":
        glossy_disc(c, w / 2, h / 2, r * 0.62, base)
    else:
        cx, cy, rs = star_fit(w, h, w * 0.18)
        star_shape(c, cx, cy, rs, base, colour("orange"))
    return c.finish()


def p_cross(e, hue):
    w, h = e.width, e.height
    c = Canvas(w, h)
    draw_cross(c, w / 2, h / 2 + 3, w * 0.9, w * 0.24, shade(colour(hue), 0.7))
    draw_cross(c, w / 2, h / 2, w * 0.9, w * 0.24, colour("white"))
    draw_cross(c, w / 2, h / 2, w * 0.9, w * 0.14, colour(hue))
    return c.finish()


def p_circle(e, hue):
    w, h = e.width, e.height
    c = Canvas(w, h)
    glossy_disc(c, w / 2, h / 2, min(w, h) / 2 - 1, colour(hue))
    return c.finish()


def p_number(e, hue, n):
    w, h = e.width, e.height
    c = Canvas(w, h)
    text = str(n)
    if hue == "white":
        size = c.fit(text, w * 0.86, h * 0.7, bold=0.16)
        c.text(w / 2, h / 2, text, size, colour("white"), bold=0.05, stroke=0.1, stroke_fill=colour("navy"))
    else:
        size = c.fit(text, w * 0.86, h * 0.72, bold=0.05)
        c.text(w / 2, h / 2, text, size, colour(hue), bold=0.05)
    return c.finish()


def p_pluscircle(e):
    w, h = e.width, e.height
    c = Canvas(w, h)
    r = min(w, h) / 2 - 1
    c.disc(w / 2, h / 2, r, colour("orange"))
    c.disc(w / 2, h / 2, r - 10, colour("white"))
    c.disc(w / 2, h / 2, r - 16, colour("cream"))
    bx, by = w / 2 + r * 0.7, h / 2 - r * 0.7
    c.disc(bx, by, 16, colour("white"))
    c.disc(bx, by, 13, colour("orange"))
    c.rect((bx - 8, by - 2.2, bx + 8, by + 2.2), 1.5, colour("white"))
    c.rect((bx - 2.2, by - 8, bx + 2.2, by + 8), 1.5, colour("white"))
    return c.finish()


def p_shape(e, kind, hue):
    w, h = e.width, e.height
    c = Canvas(w, h)
    base = colour(hue)
    rim = shade(base, 0.75)
    if kind == "circle":
        glossy_disc(c, w / 2, h / 2, min(w, h) / 2 - 2, base)
    elif kind == "star":
        cx, cy, r = star_fit(w, h, 5)
        star_shape(c, cx, cy, r, base, colour("orange"))
    elif kind == "triangle":
        r = min(w, h) * 0.52
        pts = triangle_points(w / 2, h / 2 + r * 0.22, r)
        c.line(pts, 10, rim, closed=True)
        c.polygon(pts, base)
    else:
        raise ValueError(f"unknown shape {kind}")
    return c.finish()


def p_outline(e, kind):
    w, h = e.width, e.height
    c = Canvas(w, h)
    fill, ink = (236, 240, 247), colour("grey")
    if kind == "circle":
        r = min(w, h) / 2 - 4
        pts = [(w / 2 + r * math.cos(a * math.pi / 36), h / 2 + r * math.sin(a * math.pi / 36)) for a in range(72)]
    elif kind == "star":
        cx, cy, r = star_fit(w, h, 6)
        pts = star_points(cx, cy, r)
    elif kind == "triangle":
        r = min(w, h) * 0.56
        pts = triangle_points(w / 2, h / 2 + r * 0.22, r)
    else:
        raise ValueError(f"unknown outline {kind}")
    c.polygon(pts, fill)
    c.dashed(pts, 5, ink, dash=14, gap=9)
    return c.finish()


def p_dot(e):
    c = Canvas(e.width, e.height)
    c.disc(e.width / 2, e.height / 2, min(e.width, e.height) / 2, colour("grey"))
    return c.finish()


def draw_picture(c, name, cx, cy, s):
    """One of the caption pictures, about s pixels across, centred on (cx, cy)."""
    if name == "sun":
        for i in range(8):
            a = i * math.pi / 4
            c.line([(cx + 0.36 * s * math.cos(a), cy + 0.36 * s * math.sin(a)),
                    (cx + 0.5 * s * math.cos(a), cy + 0.5 * s * math.sin(a))], 0.09 * s, colour("orange"))
        c.disc(cx, cy, 0.28 * s, colour("yellow"))
    elif name == "apple":
        c.line([(cx, cy - 0.22 * s), (cx + 0.04 * s, cy - 0.44 * s)], 0.07 * s, colour("brown"))
        c.ellipse((cx + 0.04 * s, cy - 0.48 * s, cx + 0.34 * s, cy - 0.32 * s), colour("green"))
        c.disc(cx - 0.15 * s, cy + 0.04 * s, 0.27 * s, colour("red"))
        c.disc(cx + 0.15 * s, cy + 0.04 * s, 0.27 * s, colour("red"))
        c.ellipse((cx - 0.3 * s, cy - 0.14 * s, cx - 0.12 * s, cy + 0.02 * s), tint(colour("red"), 0.5))
    elif name == "tree":
        c.rect((cx - 0.08 * s, cy + 0.1 * s, cx + 0.08 * s, cy + 0.5 * s), 0.03 * s, colour("brown"))
        for dx, dy, r in ((-0.18, 0.02, 0.22), (0.18, 0.02, 0.22), (0, -0.2, 0.27)):
            c.disc(cx + dx * s, cy + dy * s, r * s, colour("green"))
    elif name == "house":
        c.rect((cx - 0.32 * s, cy - 0.06 * s, cx + 0.32 * s, cy + 0.44 * s), 0.03 * s, colour("orange"))
        c.polygon([(cx - 0.46 * s, cy), (cx, cy - 0.44 * s), (cx + 0.46 * s, cy)], colour("red"))
        c.rect((cx - 0.09 * s, cy + 0.16 * s, cx + 0.09 * s, cy + 0.44 * s), 0.02 * s, colour("brown"))
    elif name == "moon":
        c.disc(cx, cy, 0.4 * s, colour("yellow"))
        c.disc(cx + 0.2 * s, cy - 0.12 * s, 0.34 * s, colour("white"))
    else:
        raise ValueError(f"unknown picture {name}")


def p_picture(e, name):
    w, h = e.width, e.height
    c = Canvas(w, h)
    r = min(w, h) / 2 - 1
    c.disc(w / 2, h / 2, r, colour("sky"))
    c.disc(w / 2, h / 2, r - 6, colour("white"))
    draw_picture(c, name, w / 2, h * 0.38, w * 0.5)
    return c.finish()


def p_caption(e, text):
    w, h = e.width, e.height
    c = Canvas(w, h)
    y0, y1 = h * 0.66, h * 0.92
    c.rect((w * 0.1, y0, w * 0.9, y1), (y1 - y0) / 2, colour("navy"))
    size = c.fit(text, w * 0.68, (y1 - y0) * 0.66, bold=0.04)
    c.text(w / 2, (y0 + y1) / 2, text, size, colour("white"), bold=0.04)
    return c.finish()


def p_sign(e, kind):
    w, h = e.width, e.height
    c = Canvas(w, h)
    hue = colour("green" if kind == "right" else "red")
    r = min(w, h) / 2 - 1
    c.disc(w / 2, h / 2, r, colour("white"))
    c.disc(w / 2, h / 2, r - 5, hue)
    (draw_check if kind == "right" else draw_cross)(c, w / 2, h / 2, w * 0.62, w * 0.12, colour("white"))
    return c.finish()


def p_card(e, level, name):
    w, h = e.width, e.height
    n = int(level)
    hue = colour(LEVEL_COLOURS[n - 1])
    c = Canvas(w, h)
    c.rect((0, 8, w, h), 34, (176, 196, 222))
    c.rect((0, 0, w, h - 8), 34, colour("white"))
    c.rect((0, 0, w, 84), 34, hue)
    c.rect((0, 50, w, 84), 0, hue)
    c.text(w / 2, 43, f"Level {n}", 40, colour("navy" if luminance(hue) > 180 else "white"), bold=0.06)
    size = c.fit(name, w * 0.88, 44, bold=0.05)
    c.text(w / 2, 128, name, size, colour("navy"), bold=0.05)
    if n == 2:
        c.text(w / 2, 262, "?", 64, colour("navy"), bold=0.06)
    card = c.finish()
    for style, args, size_, centre in CARD_ART[n]:
        art = render(Entry("", "picture", size_[0], size_[1], style, list(args)))
        card.alpha_composite(art, (round(centre[0] - size_[0] / 2), round(centre[1] - size_[1] / 2)))
    return card


# What each level card shows: pictures of its own game, placed on the card.
CARD_ART = {
    1: [("tile", ("yellow" if i in (1, 3, 8) else "blue",), (50, 50), (220 + (i % 3) * 60, 196 + (i // 3) * 60))
        for i in range(9)],
    2: [("symbol", ("circle", "blue"), (110, 110), (180, 262)),
        ("symbol", ("star", "yellow"), (110, 110), (380, 262))],
    3: [("arrow", ("up", "blue"), (80, 80), (180 + i * 100, 262)) for i in range(3)],
    4: [("circle", ("blue",), (130, 130), (250, 262)), ("circle", ("green",), (70, 70), (370, 226))],
    5: [item for i, num in enumerate((3, 7, 10, 14)) for item in (
        ("circle", ("blue",), (74, 74), (160 + i * 80, 262)),
        ("number", ("white", num), (60, 60), (160 + i * 80, 262)))],
    6: [("pluscircle", (), (110, 110), (170, 262)), ("number", ("black", 7), (70, 70), (170, 262)),
        ("circle", ("yellow",), (90, 90), (300, 262)), ("number", ("white", 3), (64, 64), (300, 262)),
        ("circle", ("blue",), (90, 90), (410, 262)), ("number", ("white", 4), (64, 64), (410, 262))],
    7: [("outline", ("star",), (120, 120), (360, 262)), ("outline", ("triangle",), (86, 86), (470, 280)),
        ("shape", ("star", "yellow"), (104, 104), (190, 262))],
    8: [("picture", ("sun",), (120, 120), (210, 262)), ("caption", ("Sun",), (120, 120), (210, 262)),
        ("picture", ("apple",), (120, 120), (350, 262)), ("caption", ("Apple",), (120, 120), (350, 262))],
}

PICTURE_STYLES = {
    "answer": p_answer, "arrow": p_arrow, "arrowbutton": p_arrowbutton, "background": p_background,
    "badge": p_button, "bar": p_bar, "board": p_board, "button": p_button, "caption": p_caption,
    "card": p_card, "circle": p_circle, "cross": p_cross, "dim": p_dim, "dot": p_dot,
    "headline": p_reward, "hudpanel": p_hudpanel, "icon": p_icon, "intro": p_intro, "line": p_line,
    "number": p_number, "outline": p_outline, "picture": p_picture, "pluscircle": p_pluscircle,
    "popup": p_popup, "results": p_results, "reward": p_reward, "shape": p_shape, "sign": p_sign,
    "star": p_star, "symbol": p_symbol, "tile": p_tile, "title": p_title,
}


def render(e):
    style = PICTURE_STYLES.get(e.style)
    if style is None:
        raise ValueError(f"{e.name}: unknown picture style {e.style!r}")
    img = style(e, *e.args)
    if img.size != (e.width, e.height):
        raise ValueError(f"{e.name}: drawn {img.size}, listed {(e.width, e.height)}")
    return img


def save_png(img, path):
    # A palette of at most 256 colours (with alpha) keeps flat art small.
    if img.getextrema()[3] == (255, 255):
        img = img.convert("RGB")
    img.quantize(colors=256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE) \
        .save(path, "PNG", optimize=True)


# ---------------------------------------------------------------- sounds

RATE = 22050
FRAME = 576   # samples per MPEG-2 layer III frame at 22.05 kHz


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def add_tone(buf, start, dur, freq, amp, partials=((1, 1.0),), attack=0.005, release=0.03,
             decay=None, glide_to=None, vibrato=0.0):
    """Mixes one note into buf. It rises from and falls back to exactly zero, so
    it never clicks; `glide_to` sweeps the pitch, `vibrato` wobbles it."""
    n = int(dur * RATE)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    phase = 0.0
    for i in range(n):
        t = i / RATE
        env = min(1.0, i / a, (n - 1 - i) / r)
        if decay:
            env *= math.exp(-t / decay)
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * 5.5 * t)
        phase += 2 * math.pi * f / RATE
        buf[start + i] += amp * env * sum(pa * math.sin(k * phase) for k, pa in partials)


def add_noise(buf, start, dur, amp, decay, seed):
    rng = random.Random(seed)
    n = int(dur * RATE)
    for i in range(n):
        env = math.exp(-i / RATE / decay) * min(1.0, (n - 1 - i) / 20)
        buf[start + i] += amp * env * rng.uniform(-1, 1)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def s_click():
    buf = silence(0.08)
    add_tone(buf, 0, 0.07, 1800, 0.6, ((1, 1.0), (1.5, 0.5)), attack=0.0005, decay=0.012)
    add_noise(buf, 0, 0.01, 0.3, 0.003, "click")
    return buf


def s_pop():
    buf = silence(0.15)
    add_tone(buf, 0, 0.13, 900, 0.8, ((1, 1.0), (2, 0.2)), attack=0.002, decay=0.05, glide_to=320)
    return buf


def s_chime():
    buf = silence(0.95)
    for i, note in enumerate((84, 88, 91, 96)):
        add_tone(buf, int(i * 0.07 * RATE), 0.7, midi(note), 0.3, ((1, 1.0), (2.76, 0.22), (5.4, 0.06)),
                 attack=0.002, decay=0.22, release=0.1)
    return buf


def s_buzzer():
    buf = silence(0.8)
    square = tuple((k, 1.0 / k) for k in (1, 3, 5, 7, 9))
    for i, f in enumerate((200, 185, 165)):
        add_tone(buf, int(i * 0.26 * RATE), 0.2, f, 0.35, square, attack=0.008, release=0.04, glide_to=f * 0.92)
    return buf


def s_fanfare():
    buf = silence(2.0)
    brass = ((1, 1.0), (2, 0.6), (3, 0.45), (4, 0.3), (5, 0.18), (6, 0.1))
    for start, dur, note in ((0.0, 0.14, 67), (0.15, 0.14, 72), (0.30, 0.14, 76), (0.45, 0.24, 79),
                             (0.71, 0.12, 76)):
        add_tone(buf, int(start * RATE), dur, midi(note), 0.22, brass, attack=0.012, release=0.04)
    for note in (72, 76, 79, 84):
        add_tone(buf, int(0.86 * RATE), 1.1, midi(note), 0.12, brass, attack=0.02, release=0.3,
                 decay=0.8, vibrato=0.004)
    return buf


def s_yippee():
    buf = silence(0.48)
    add_tone(buf, 0, 0.14, 520, 0.5, ((1, 1.0), (2, 0.3)), attack=0.01, release=0.03, glide_to=780)
    add_tone(buf, int(0.16 * RATE), 0.28, 700, 0.5, ((1, 1.0), (2, 0.3)), attack=0.01, release=0.08,
             glide_to=1250, vibrato=0.02)
    return buf


def s_tune():
    """Four bars (C, Am, F, G) of a light marimba tune over a plucked bass. The
    length is a whole number of MP3 frames, every note ends before the loop
    does and the first starts from silence, so the loop has no click."""
    step = 18 * 367                       # an eighth note: 0.2996 s, 32 of them make 367 frames
    buf = [0.0] * (32 * step)
    assert len(buf) % FRAME == 0
    roots = (48, 45, 41, 43)
    melody = ((72, 76, 79, 76, 84, 79, 76, None), (72, 76, 81, 76, 79, 76, 72, None),
              (69, 72, 77, 72, 81, 77, 72, None), (71, 74, 79, 74, 83, 79, 74, None))
    marimba = ((1, 1.0), (2, 0.18), (4, 0.05))
    bass = ((1, 1.0), (2, 0.35), (3, 0.1))
    eighth = step / RATE
    for bar, root in enumerate(roots):
        for beat, offset in enumerate((0, 7, 12, 7)):
            at = (bar * 8 + beat * 2) * step
            add_tone(buf, at, eighth * 1.7, midi(root + offset), 0.32, bass, attack=0.006, release=0.06, decay=0.4)
        for i, note in enumerate(melody[bar]):
            if note is not None:
                add_tone(buf, (bar * 8 + i) * step, eighth * 0.95, midi(note), 0.26, marimba,
                         attack=0.004, release=0.05, decay=0.2)
        for i in range(1, 8, 2):
            add_noise(buf, (bar * 8 + i) * step, 0.04, 0.05, 0.012, f"tune:{bar}:{i}")
    return buf


SOUND_STYLES = {"click": s_click, "pop": s_pop, "chime": s_chime, "buzzer": s_buzzer,
                "fanfare": s_fanfare, "yippee": s_yippee, "tune": s_tune}


def encode_mp3(samples, path, peak, kbps):
    top = max(abs(v) for v in samples) or 1.0
    pcm = bytearray()
    for v in samples:
        pcm += int(round(v / top * peak * 32767)).to_bytes(2, "little", signed=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = Path(tmp) / "in.wav"
        with wave.open(str(wav_path), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(bytes(pcm))
        # -t: no LAME/Xing tag (it carries the encoder's version); no ID3 tag either.
        subprocess.run(["lame", "--quiet", "-t", "--noreplaygain", "--cbr", "-b", str(kbps), "-m", "m",
                        str(wav_path), str(path)], check=True)


# ---------------------------------------------------------------- main

LICENSE_NOTE = """{font} in this folder is an unmodified copy of {source}
from Debian's fonts-liberation package, renamed to the name the game looks up.
Liberation Sans is metric-compatible with Arial. Its licence follows.

"""


def install_font(e, out):
    if e.style not in FONT_SOURCES:
        sys.exit(f"{e.name}: unknown font {e.style!r}")
    source, licence = FONT_SOURCES[e.style]
    shutil.copyfile(source, out / e.name)
    note = LICENSE_NOTE.format(font=e.name, source=source.name)
    (out / licence_name(e.name)).write_text(note + licence.read_text(encoding="utf-8"), encoding="utf-8")


def licence_name(font_name):
    return Path(font_name).stem + ".LICENSE"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", type=Path, default=ROOT / "resources", help="folder to write (default resources/)")
    options = parser.parse_args()
    out = options.out
    out.mkdir(parents=True, exist_ok=True)

    entries = read_list(LIST_FILE)
    fonts = [e for e in entries if e.kind == "font"]
    if not fonts:
        sys.exit(f"{LIST_FILE.name}: no font listed; the pictures' text needs one")
    for e in fonts:
        install_font(e, out)
    Canvas.font_path = out / fonts[0].name   # pictures use the bundled font

    for e in entries:
        if e.kind == "picture":
            save_png(render(e), out / e.name)
        elif e.kind in ("sound", "music"):
            synth = SOUND_STYLES.get(e.style)
            if synth is None:
                sys.exit(f"{e.name}: unknown sound style {e.style!r}")
            encode_mp3(synth(), out / e.name, peak=0.85 if e.kind == "music" else 0.9,
                       kbps=56 if e.kind == "music" else 48)

    made = {e.name for e in entries} | {licence_name(e.name) for e in fonts}
    stale = sorted(p.name for p in out.iterdir() if p.is_file() and p.name not in made)
    for name in stale:
        print(f"warning: {out / name} is not in the content list", file=sys.stderr)
    print(f"made {len(entries)} files in {out}")


if __name__ == "__main__":
    main()
