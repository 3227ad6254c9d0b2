"""Shared SVG building blocks: the document type, colours, gradients, text as outlines,
and the wintry motifs (snow, pines, ridges, glows) every scene is made from."""
import functools
import json
import math
import os
import random
import subprocess

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT_DIR = "/usr/share/fonts/truetype/noto"

# The palette every picture draws from: deep night blues, amber interiors, snow whites.
NAVY = "#0e1430"
INDIGO = "#26265a"
DUSK = "#3d3a78"
NIGHT = "#151d45"
AMBER = "#ffb454"
AMBER_DEEP = "#e07b2c"
EMBER = "#c8502a"
SNOW = "#f4f7ff"
ICE = "#bcd3f5"
FROST = "#8fb0e0"
SHADOW_SNOW = "#7d8fc4"
TIMBER = "#5a3a26"
TIMBER_DARK = "#3a2416"


class Svg:
    """An SVG document assembled from strings; ids are handed out so defs never clash."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._next = 0

    def uid(self, prefix="d"):
        self._next += 1
        return f"{prefix}{self._next}"

    def add(self, *items):
        self.body.extend(items)

    def define(self, *items):
        self.defs.extend(items)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """A linear gradient; stops are (offset, colour[, opacity])."""
        gid = self.uid("lg")
        u = f' gradientUnits="{units}"' if units else ""
        self.define(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{u}>'
                    + _stops(stops) + "</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, units=None, fx=None, fy=None):
        gid = self.uid("rg")
        u = f' gradientUnits="{units}"' if units else ""
        f = ""
        if fx is not None:
            f = f' fx="{fx}" fy="{fy}"'
        self.define(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{f}{u}>'
                    + _stops(stops) + "</radialGradient>")
        return f"url(#{gid})"

    def blur(self, sd):
        fid = self.uid("bl")
        self.define(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                    f'<feGaussianBlur stdDeviation="{sd}"/></filter>')
        return f"url(#{fid})"

    def clip(self, inner):
        cid = self.uid("cp")
        self.define(f'<clipPath id="{cid}">{inner}</clipPath>')
        return f"url(#{cid})"

    def to_string(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">\n'
                "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n"
                + "\n".join(self.body) + "\n</svg>\n")

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.to_string())


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        out.append(f'<stop offset="{off}" stop-color="{col}" stop-opacity="{op}"/>')
    return "".join(out)


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in rgb)


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def darker(c, t=0.25):
    return mix(c, "#000000", t)


def lighter(c, t=0.25):
    return mix(c, "#ffffff", t)


# ---------------------------------------------------------------- text as outlines

@functools.lru_cache(maxsize=None)
def _font(path):
    return TTFont(path)


def _shape(font_path, text, features):
    args = ["hb-shape", "--output-format=json", "--no-glyph-names"]
    if features:
        args.append("--features=" + features)
    out = subprocess.run(args + [font_path, text], check=True, capture_output=True, text=True)
    return json.loads(out.stdout)


def text_outline(text, size, x, y, font="NotoSans-SemiBold.ttf", anchor="middle",
                 tracking=0.0, features=""):
    """Path data for a line of text shaped by HarfBuzz (kerning, ligatures) and drawn from the
    font's own outlines, so the pictures never depend on what fonts a renderer can find.
    y is the baseline; tracking is extra space between letters in em. Returns (d, width)."""
    path = font if os.path.isabs(font) else os.path.join(FONT_DIR, font)
    tt = _font(path)
    upem = tt["head"].unitsPerEm
    scale = size / upem
    glyphs = _shape(path, text, features)
    order = tt.getGlyphOrder()
    gs = tt.getGlyphSet()
    total = sum(g["ax"] for g in glyphs) + tracking * upem * max(0, len(glyphs) - 1)
    width = total * scale
    if anchor == "middle":
        x0 = x - width / 2
    elif anchor == "end":
        x0 = x - width
    else:
        x0 = x
    pen = SVGPathPen(gs, ntos=lambda v: f"{v:.1f}")
    pen_x = 0.0
    for g in glyphs:
        name = order[g["g"]]
        gx = x0 + (pen_x + g["dx"]) * scale
        gy = y - g["dy"] * scale
        tp = TransformPen(pen, (scale, 0, 0, -scale, gx, gy))
        gs[name].draw(tp)
        pen_x += g["ax"] + tracking * upem
    return pen.getCommands(), width


# ---------------------------------------------------------------- motifs

def rng(seed):
    return random.Random(seed)


def snowfall(svg, seed, count, box, rmin=1.0, rmax=4.0, opacity=(0.35, 0.95), color=SNOW,
             blur_big=True):
    """Falling snow: many small flakes, a few large soft ones nearer the eye."""
    r = rng(seed)
    x0, y0, x1, y1 = box
    small, big = [], []
    for _ in range(count):
        rad = rmin + (rmax - rmin) * (r.random() ** 2.2)
        cx, cy = r.uniform(x0, x1), r.uniform(y0, y1)
        op = r.uniform(*opacity)
        s = f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{rad:.2f}" fill-opacity="{op:.2f}"/>'
        (big if rad > rmin + (rmax - rmin) * 0.55 else small).append(s)
    svg.add(f'<g fill="{color}">' + "".join(small) + "</g>")
    if big:
        f = f' filter="{svg.blur(1.2)}"' if blur_big else ""
        svg.add(f'<g fill="{color}"{f}>' + "".join(big) + "</g>")


def stars(svg, seed, count, box, color="#ffffff"):
    r = rng(seed)
    x0, y0, x1, y1 = box
    parts = []
    for _ in range(count):
        cx, cy = r.uniform(x0, x1), r.uniform(y0, y1) ** 1.0
        rad = 0.5 + 1.4 * r.random() ** 3
        parts.append(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{rad:.2f}" '
                     f'fill-opacity="{r.uniform(0.3, 1):.2f}"/>')
    svg.add(f'<g fill="{color}">' + "".join(parts) + "</g>")
    # a few twinkles with cross glints
    for _ in range(max(1, count // 40)):
        cx, cy = r.uniform(x0, x1), r.uniform(y0, y1)
        s = r.uniform(5, 9)
        svg.add(f'<path d="M{cx - s:.1f} {cy:.1f} L{cx + s:.1f} {cy:.1f} M{cx:.1f} {cy - s:.1f} '
                f'L{cx:.1f} {cy + s:.1f}" stroke="{color}" stroke-width="1" stroke-opacity="0.7"/>'
                f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="1.6" fill="{color}"/>')


def glow(svg, cx, cy, r, color, opacity=0.8, falloff=0.0):
    """A soft pool of light."""
    fill = svg.radial([(0, color, opacity), (0.25 + falloff, color, opacity * 0.45), (1, color, 0)])
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}"/>'


def ellipse_glow(svg, cx, cy, rx, ry, color, opacity=0.8):
    fill = svg.radial([(0, color, opacity), (0.35, color, opacity * 0.4), (1, color, 0)])
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"/>'


def ridge(seed, x0, x1, base, peaks, rough=0.35, steps=7):
    """A mountain outline through the given peak points, roughened by midpoint displacement.
    peaks: list of (x, y); returns the list of points from x0 to x1."""
    r = rng(seed)
    pts = [(x0, base)] + list(peaks) + [(x1, base)]
    for _ in range(steps):
        new = [pts[0]]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            mx, my = (ax + bx) / 2, (ay + by) / 2
            d = math.hypot(bx - ax, by - ay)
            my += r.uniform(-1, 1) * d * rough * 0.5
            new += [(mx, my), (bx, by)]
        pts = new
        rough *= 0.82
    return pts


def poly(pts, close_to=None):
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    if close_to is not None:
        d += f" L{pts[-1][0]:.1f} {close_to} L{pts[0][0]:.1f} {close_to} Z"
    return d


def pine(x, base, h, w=None, tiers=4, seed=0):
    """Path for a layered pine silhouette standing at (x, base)."""
    r = rng(seed)
    w = w or h * 0.42
    d = []
    trunk_h = h * 0.08
    # the trunk reaches up under the lowest tier, whose edge is h * 0.14 above the base, so it
    # never shows as a block standing apart from its tree; it winds the same way as the tiers,
    # or the nonzero fill would cut their overlap out
    top_of_trunk = base - h * 0.17
    d.append(f"M{x - w * 0.06:.1f} {base:.1f} L{x + w * 0.06:.1f} {base:.1f} "
             f"L{x + w * 0.06:.1f} {top_of_trunk:.1f} L{x - w * 0.06:.1f} {top_of_trunk:.1f} Z")
    top = base - h
    for i in range(tiers):
        t0 = i / tiers
        ty = top + (h - trunk_h) * t0 * 0.78
        by = top + (h - trunk_h) * (t0 + 1.0 / tiers) * 0.92 + trunk_h * 0.2
        half = w * (0.28 + 0.72 * (i + 1) / tiers) / 2
        jag = half * 0.18
        j1, j2 = r.uniform(-jag, jag), r.uniform(-jag, jag)
        d.append(f"M{x:.1f} {ty:.1f} "
                 f"Q{x - half * 0.45:.1f} {(ty + by) / 2:.1f} {x - half:.1f} {by + j1 * 0.3:.1f} "
                 f"Q{x - half * 0.5:.1f} {by - jag:.1f} {x + j2 * 0.2:.1f} {by - jag * 0.4:.1f} "
                 f"Q{x + half * 0.5:.1f} {by - jag:.1f} {x + half:.1f} {by + j2 * 0.3:.1f} "
                 f"Q{x + half * 0.45:.1f} {(ty + by) / 2:.1f} {x:.1f} {ty:.1f} Z")
    return " ".join(d)


def pine_snow(x, base, h, w=None, tiers=4):
    """Snow caps resting on the upper edge of each tier of pine(x, base, h)."""
    w = w or h * 0.42
    trunk_h = h * 0.08
    top = base - h
    d = []
    for i in range(tiers):
        t0 = i / tiers
        ty = top + (h - trunk_h) * t0 * 0.78
        by = top + (h - trunk_h) * (t0 + 1.0 / tiers) * 0.92 + trunk_h * 0.2
        half = w * (0.28 + 0.72 * (i + 1) / tiers) / 2
        my = ty + (by - ty) * 0.42
        d.append(f"M{x:.1f} {ty:.1f} Q{x - half * 0.3:.1f} {ty + (by - ty) * 0.35:.1f} "
                 f"{x - half * 0.62:.1f} {my + 4:.1f} Q{x - half * 0.3:.1f} {my - 4:.1f} "
                 f"{x - half * 0.1:.1f} {my + 2:.1f} Q{x + half * 0.15:.1f} {my - 6:.1f} "
                 f"{x + half * 0.35:.1f} {my - 2:.1f} Q{x + half * 0.2:.1f} {ty + (by - ty) * 0.3:.1f} "
                 f"{x:.1f} {ty:.1f} Z")
    return " ".join(d)


def forest(svg, seed, y_base, count, hmin, hmax, color, snow_color=None, x0=-40, x1=840,
           snow_opacity=0.9):
    """A row of pines along y_base; taller ones drawn last so they overlap the short."""
    r = rng(seed)
    trees = []
    for i in range(count):
        x = x0 + (x1 - x0) * (i + r.uniform(-0.4, 0.4)) / max(1, count - 1)
        h = r.uniform(hmin, hmax)
        trees.append((h, x, y_base + r.uniform(-6, 10)))
    trees.sort()
    # soft blue shadows where the trunks meet the snow
    svg.add(f'<g fill="#3a4a8a" fill-opacity="0.28">' + "".join(
        f'<ellipse cx="{x:.1f}" cy="{b:.1f}" rx="{h * 0.2:.1f}" ry="{h * 0.03 + 2:.1f}"/>' for h, x, b in trees)
        + "</g>")
    body, caps = [], []
    for k, (h, x, b) in enumerate(trees):
        tiers = 4 if h > 90 else 3
        body.append(pine(x, b, h, tiers=tiers, seed=seed * 100 + k))
        if snow_color:
            caps.append(pine_snow(x, b, h, tiers=tiers))
    svg.add(f'<path d="{" ".join(body)}" fill="{color}"/>')
    if snow_color:
        svg.add(f'<path d="{" ".join(caps)}" fill="{snow_color}" fill-opacity="{snow_opacity}"/>')


def rect(x, y, w, h, fill, rx=0, extra=""):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx}" '
            f'fill="{fill}" {extra}/>')


def vignette(svg, w, h, strength=0.55, color="#05071a"):
    fill = svg.radial([(0, color, 0), (0.62, color, 0), (1, color, strength)], cx=0.5, cy=0.42, r=0.75)
    svg.add(f'<rect width="{w}" height="{h}" fill="{fill}"/>')
