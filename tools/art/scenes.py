"""The fourteen backdrops, 800 x 1280. The dialogue panel covers the top 150 px and the
portraits stand in the lower two thirds, so each scene keeps its key feature between
y = 150 and 600 or in the gap between the two figures. A chapter's title card is set over
x = 150 to 700, y = 680 to 820 of its opening backdrop and of the closing card (4), so there
those scenes stay dark and even: no bright snow, sheets or lights, no fine detail."""
import math

from .common import (AMBER, AMBER_DEEP, EMBER, ICE, INDIGO, NAVY, SHADOW_SNOW, SNOW, TIMBER,
                     TIMBER_DARK, Svg, darker, ellipse_glow, forest, glow, lighter, mix, pine,
                     pine_snow, poly, rect, ridge, rng, snowfall, stars, text_outline, vignette)

W, H = 800, 1280


def _sky(svg, stops):
    svg.add(f'<rect width="{W}" height="{H}" fill="{svg.linear(stops)}"/>')


def _ground(svg, y, top="#dfe8fb", bottom="#8ea3d6", wave=14, seed=1):
    r = rng(seed)
    pts = [(x, y + math.sin(x / 90 + seed) * wave + r.uniform(-3, 3)) for x in range(-20, W + 41, 40)]
    d = poly(pts, close_to=H + 10)
    svg.add(f'<path d="{d}" fill="{svg.linear([(0, top), (1, bottom)])}"/>')


def _mountains(svg, seed, base, peaks, fill, snow=None, rough=0.3, cap=60):
    pts = ridge(seed, -40, W + 40, base, peaks, rough=rough)
    svg.add(f'<path d="{poly(pts, close_to=H)}" fill="{fill}"/>')
    if snow:
        # snow on the upper slopes: the ridge clipped to a band under the summits
        top = min(p[1] for p in peaks)
        clip = svg.clip(f'<path d="{poly(pts, close_to=H)}"/>')
        r = rng(seed + 5)
        streaks = []
        for (px, py) in peaks:
            for k in range(5):
                sx = px + r.uniform(-60, 60)
                streaks.append(f"M{px:.0f} {py - 5:.0f} L{sx - 40:.0f} {py + cap + r.uniform(20, 60):.0f} "
                               f"L{sx:.0f} {py + cap * 0.6:.0f} L{sx + 40:.0f} {py + cap + r.uniform(20, 60):.0f} Z")
        svg.add(f'<g clip-path="{clip}"><path d="{" ".join(streaks)}" fill="{snow}"/>'
                f'<rect x="0" y="{top - 20}" width="{W}" height="{cap * 0.9}" fill="{snow}" fill-opacity="0.0"/></g>')
    return pts


def _moon(svg, x, y, r, halo=2.6, color="#fff6df"):
    svg.add(glow(svg, x, y, r * halo, "#cfd8ff", 0.45))
    fill = svg.radial([(0, "#fffdf4"), (0.75, color), (1, "#e4d7b8")], cx=0.42, cy=0.4, r=0.65)
    svg.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>'
            f'<g fill="#d8cba8" fill-opacity="0.55"><circle cx="{x - r * 0.3}" cy="{y - r * 0.25}" r="{r * 0.18}"/>'
            f'<circle cx="{x + r * 0.28}" cy="{y + r * 0.12}" r="{r * 0.24}"/>'
            f'<circle cx="{x - r * 0.1}" cy="{y + r * 0.45}" r="{r * 0.12}"/></g>')


def _window_night(svg, x, y, w, h, seed=3, moon=True, frame="#3a2a20", mullion=True, sky=None):
    """A window looking out at a snowy night."""
    clip = svg.clip(f'<rect x="{x}" y="{y}" width="{w}" height="{h}"/>')
    sky = sky or [(0, "#1b2358"), (0.7, "#3c4a8c"), (1, "#6876b8")]
    inner = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{svg.linear(sky)}"/>']
    svg.add(f'<g clip-path="{clip}">' + "".join(inner))
    stars(svg, seed, int(w * h / 2500), (x, y, x + w, y + h * 0.5))
    if moon:
        _moon(svg, x + w * 0.72, y + h * 0.25, min(w, h) * 0.09)
    forest(svg, seed + 1, y + h * 0.86, int(w / 22), h * 0.18, h * 0.42, "#1a2246", snow_color="#c9d6f2",
           x0=x - 20, x1=x + w + 20)
    svg.add(f'<rect x="{x}" y="{y + h * 0.86}" width="{w}" height="{h * 0.2}" fill="#c3d0ef"/>')
    snowfall(svg, seed + 2, int(w * h / 1800), (x, y, x + w, y + h), 0.8, 2.6)
    svg.add("</g>")
    fw = 12
    svg.add(f'<rect x="{x - fw}" y="{y - fw}" width="{w + 2 * fw}" height="{h + 2 * fw}" rx="4" fill="none" '
            f'stroke="{frame}" stroke-width="{fw * 1.6}"/>')
    if mullion:
        svg.add(f'<path d="M{x + w / 2} {y} L{x + w / 2} {y + h} M{x} {y + h / 2} L{x + w} {y + h / 2}" '
                f'stroke="{frame}" stroke-width="8"/>')
    # frost in the corners of the panes
    frost = svg.radial([(0, "#ffffff", 0), (0.7, "#ffffff", 0), (1, "#eef4ff", 0.55)], r=0.75)
    svg.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{frost}"/>')
    svg.add(f'<rect x="{x - fw * 1.6}" y="{y + h + fw * 0.4}" width="{w + fw * 3.2}" height="14" rx="3" '
            f'fill="{lighter(frame, 0.15)}"/>')


def _string_lights(svg, x0, y0, x1, y1, sag, n, seed=1, colors=("#ffcf5a", "#ff6b6b", "#6bd6ff", "#8cff8a",
                                                                  "#ff9ee0")):
    svg.add(f'<path d="M{x0} {y0} Q{(x0 + x1) / 2} {(y0 + y1) / 2 + sag * 2} {x1} {y1}" fill="none" '
            f'stroke="#1a1410" stroke-width="2.5"/>')
    r = rng(seed)
    bulbs = []
    for i in range(n):
        t = (i + 0.5) / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        yc = (y0 + y1) / 2 + sag * 2
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * yc + t * t * y1
        c = colors[(i + seed) % len(colors)]
        bulbs.append(glow(svg, x, y + 8, 22, c, 0.55))
        bulbs.append(f'<ellipse cx="{x:.1f}" cy="{y + 8:.1f}" rx="4.5" ry="7" fill="{lighter(c, 0.45)}"/>')
    svg.add("".join(bulbs))


def _room(svg, back, side, floor, ceiling, bx0=100, by0=170, bx1=700, by1=800):
    """A one-point-perspective room: back wall, side walls, floor and ceiling."""
    svg.add(f'<path d="M0 0 L{W} 0 L{bx1} {by0} L{bx0} {by0} Z" fill="{ceiling}"/>'
            f'<path d="M0 0 L{bx0} {by0} L{bx0} {by1} L0 {H} Z" fill="{svg.linear(side, x1=0, y1=0, x2=1, y2=0)}"/>'
            f'<path d="M{W} 0 L{bx1} {by0} L{bx1} {by1} L{W} {H} Z" '
            f'fill="{svg.linear(list(reversed([(1 - s[0],) + tuple(s[1:]) for s in side])), x1=0, y1=0, x2=1, y2=0)}"/>'
            f'<rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}" fill="{svg.linear(back)}"/>'
            f'<path d="M0 {H} L{bx0} {by1} L{bx1} {by1} L{W} {H} Z" fill="{svg.linear(floor)}"/>')


def _planks(svg, bx0, by1, bx1, n, color, vy=480):
    """Floorboards running towards the vanishing point."""
    lines = []
    for i in range(n + 1):
        t = i / n
        xb = bx0 + (bx1 - bx0) * t
        xf = -400 + (W + 800) * t
        lines.append(f"M{xb:.1f} {by1} L{xf:.1f} {H}")
    for k in range(1, 6):
        y = by1 + (H - by1) * (k / 6) ** 1.6
        lines.append(f"M0 {y:.1f} L{W} {y:.1f}")
    svg.add(f'<path d="{" ".join(lines)}" stroke="{color}" stroke-width="2" stroke-opacity="0.5"/>')


def _lamp_post(svg, x, base, h, color="#1b1f33", light=AMBER):
    svg.add(glow(svg, x, base - h, 110, light, 0.55))
    svg.add(f'<path d="M{x - 3} {base} L{x - 3} {base - h + 10} L{x + 3} {base - h + 10} L{x + 3} {base} Z '
            f'M{x - 14} {base - h + 12} L{x + 14} {base - h + 12} L{x + 9} {base - h - 16} L{x - 9} {base - h - 16} Z" '
            f'fill="{color}"/>'
            f'<rect x="{x - 8}" y="{base - h - 12}" width="16" height="20" fill="#fff1c4"/>'
            f'<path d="M{x - 16} {base - h - 16} L{x + 16} {base - h - 16} L{x} {base - h - 28} Z" fill="{color}"/>'
            f'<path d="M{x - 16} {base - h - 17} L{x + 16} {base - h - 17} L{x} {base - h - 30} Z" fill="#eef3ff" '
            f'fill-opacity="0.9" transform="translate(0 -3)"/>')
    svg.add(ellipse_glow(svg, x, base, 90, 20, light, 0.4))


def _snowy_roof(x0, y0, x1, y1, peak_x, peak_y, depth=16):
    return (f"M{x0 - 10} {y0} L{peak_x} {peak_y - depth} L{x1 + 10} {y1} L{x1 + 6} {y1 + depth * 0.6} "
            f"Q{(peak_x + x1) / 2} {(peak_y + y1) / 2 + depth} {peak_x} {peak_y + depth * 0.3} "
            f"Q{(peak_x + x0) / 2} {(peak_y + y0) / 2 + depth} {x0 - 6} {y0 + depth * 0.6} Z")


def _lit_window(svg, x, y, w, h, frame="#2a1c14", warm=AMBER, cross=True, curtain=None):
    fill = svg.linear([(0, "#ffe2a0"), (1, warm)])
    svg.add(glow(svg, x + w / 2, y + h / 2, max(w, h) * 1.1, warm, 0.35))
    svg.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" stroke="{frame}" stroke-width="5"/>')
    if curtain:
        svg.add(f'<path d="M{x} {y} L{x + w * 0.25} {y} Q{x + w * 0.12} {y + h * 0.5} {x + w * 0.2} {y + h} '
                f'L{x} {y + h} Z M{x + w} {y} L{x + w * 0.75} {y} Q{x + w * 0.88} {y + h * 0.5} {x + w * 0.8} '
                f'{y + h} L{x + w} {y + h} Z" fill="{curtain}" fill-opacity="0.85"/>')
    if cross:
        svg.add(f'<path d="M{x + w / 2} {y} L{x + w / 2} {y + h} M{x} {y + h / 2} L{x + w} {y + h / 2}" '
                f'stroke="{frame}" stroke-width="4"/>')


def _car(svg, x, y, s, body="#3b4a7a", snow=True):
    """A small hatchback seen side-on, nose to the left, dusted with snow."""
    svg.add(f'<g transform="translate({x} {y}) scale({s})">'
            f'<ellipse cx="0" cy="6" rx="120" ry="10" fill="#000000" fill-opacity="0.25"/>'
            f'<path d="M-110 -6 L-104 -34 C-96 -44 -80 -46 -66 -48 L-40 -76 C-30 -84 30 -86 54 -78 L90 -50 '
            f'C108 -46 116 -36 114 -6 Z" fill="{body}" stroke="{darker(body, 0.5)}" stroke-width="3"/>'
            f'<path d="M-34 -70 L-4 -72 L-4 -50 L-56 -50 Z M4 -72 L48 -70 L76 -50 L4 -50 Z" fill="#a9bde8" '
            f'fill-opacity="0.8"/>'
            f'<circle cx="-66" cy="-4" r="20" fill="#15151c"/><circle cx="-66" cy="-4" r="8" fill="#8a8fa0"/>'
            f'<circle cx="70" cy="-4" r="20" fill="#15151c"/><circle cx="70" cy="-4" r="8" fill="#8a8fa0"/>'
            f'<rect x="-110" y="-36" width="10" height="8" rx="2" fill="#ffe9a8"/>'
            + (f'<path d="M-40 -78 C-20 -92 40 -92 56 -80 C30 -84 -20 -84 -40 -78 Z" fill="#f4f7ff"/>'
               f'<path d="M-104 -36 C-96 -44 -80 -48 -64 -48 L-60 -44 C-80 -42 -96 -40 -104 -34 Z M90 -50 '
               f'C104 -48 112 -42 114 -36 L100 -40 Z" fill="#f4f7ff"/>' if snow else "")
            + "</g>")


def _bottles(svg, x0, x1, y, seed, hmin=36, hmax=60, opacity=0.9):
    """A row of bottles standing on a shelf at y, each with a glint down its side."""
    r = rng(seed)
    out = []
    x = x0
    while x < x1 - 20:
        bw = r.uniform(14, 22)
        bh = r.uniform(hmin, hmax)
        c = r.choice(["#2f7a4a", "#8a3a2a", "#c89a3a", "#6a8ab8", "#e0d0a0", "#5a2a4a"])
        out.append(f'<path d="M{x:.1f} {y} L{x:.1f} {y - bh * 0.6:.1f} Q{x:.1f} {y - bh * 0.75:.1f} '
                   f'{x + bw * 0.35:.1f} {y - bh * 0.8:.1f} L{x + bw * 0.35:.1f} {y - bh:.1f} L{x + bw * 0.65:.1f} '
                   f'{y - bh:.1f} L{x + bw * 0.65:.1f} {y - bh * 0.8:.1f} Q{x + bw:.1f} {y - bh * 0.75:.1f} '
                   f'{x + bw:.1f} {y - bh * 0.6:.1f} L{x + bw:.1f} {y} Z" fill="{c}" fill-opacity="{opacity}"/>'
                   f'<rect x="{x + 2:.1f}" y="{y - bh * 0.55:.1f}" width="3" height="{bh * 0.45:.1f}" fill="#ffffff" '
                   f'fill-opacity="0.4"/>')
        x += bw + r.uniform(3, 8)
    svg.add("".join(out))


def _stool(svg, x, seat_y, s=1.0, seat="#b8342e", metal="#a4aabb", shadow=0.3):
    """A bar stool seen from the front: padded round seat, chrome post, foot ring and base."""
    rx, ry = 34 * s, 11 * s
    post = 86 * s
    base = seat_y + post
    svg.add(f'<ellipse cx="{x}" cy="{base + 4 * s:.1f}" rx="{40 * s:.1f}" ry="{9 * s:.1f}" fill="#000000" '
            f'fill-opacity="{shadow}"/>'
            f'<rect x="{x - 5 * s:.1f}" y="{seat_y:.1f}" width="{10 * s:.1f}" height="{post:.1f}" fill="{metal}"/>'
            f'<rect x="{x - 1.5 * s:.1f}" y="{seat_y:.1f}" width="{3 * s:.1f}" height="{post:.1f}" fill="#ffffff" '
            f'fill-opacity="0.45"/>'
            f'<ellipse cx="{x}" cy="{seat_y + post * 0.62:.1f}" rx="{22 * s:.1f}" ry="{6 * s:.1f}" fill="none" '
            f'stroke="{metal}" stroke-width="{3.5 * s:.1f}"/>'
            f'<ellipse cx="{x}" cy="{base:.1f}" rx="{26 * s:.1f}" ry="{7 * s:.1f}" fill="{darker(metal, 0.2)}"/>'
            f'<path d="M{x - rx:.1f} {seat_y:.1f} L{x - rx:.1f} {seat_y + 9 * s:.1f} A{rx:.1f} {ry:.1f} 0 0 0 '
            f'{x + rx:.1f} {seat_y + 9 * s:.1f} L{x + rx:.1f} {seat_y:.1f} Z" fill="{darker(seat, 0.3)}"/>'
            f'<ellipse cx="{x}" cy="{seat_y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{seat}" '
            f'stroke="{darker(seat, 0.45)}" stroke-width="2"/>'
            f'<ellipse cx="{x - 8 * s:.1f}" cy="{seat_y - 3 * s:.1f}" rx="{14 * s:.1f}" ry="{3.5 * s:.1f}" '
            f'fill="#ffffff" fill-opacity="0.25"/>')


def _fries(svg, x, y, s=1.0, paper="#f4efe4", check="#c8342e"):
    """A basket of fries on checked paper, its rim at y."""
    pid = svg.uid("ck")
    svg.define(f'<pattern id="{pid}" width="{10 * s:.1f}" height="{10 * s:.1f}" patternUnits="userSpaceOnUse">'
               f'<rect width="{10 * s:.1f}" height="{10 * s:.1f}" fill="{paper}"/>'
               f'<rect width="{5 * s:.1f}" height="{5 * s:.1f}" fill="{check}"/>'
               f'<rect x="{5 * s:.1f}" y="{5 * s:.1f}" width="{5 * s:.1f}" height="{5 * s:.1f}" fill="{check}"/>'
               f'</pattern>')
    r = rng(int(x * 7 + y))
    sticks = []
    for k in range(11):
        fx = x + (k - 5) * 5 * s + r.uniform(-2, 2) * s
        a = r.uniform(-22, 22)
        ln = r.uniform(22, 34) * s
        sticks.append(f'<rect x="{fx - 2.5 * s:.1f}" y="{y - ln:.1f}" width="{5 * s:.1f}" height="{ln:.1f}" rx="1.5" '
                      f'transform="rotate({a:.0f} {fx:.1f} {y:.1f})"/>')
    svg.add(f'<ellipse cx="{x}" cy="{y + 22 * s:.1f}" rx="{42 * s:.1f}" ry="{7 * s:.1f}" fill="#000000" '
            f'fill-opacity="0.3"/>'
            f'<g fill="#f2b84a" stroke="#b8782a" stroke-width="1.2">{"".join(sticks)}</g>'
            f'<path d="M{x - 40 * s:.1f} {y:.1f} L{x + 40 * s:.1f} {y:.1f} L{x + 30 * s:.1f} {y + 22 * s:.1f} '
            f'L{x - 30 * s:.1f} {y + 22 * s:.1f} Z" fill="url(#{pid})" stroke="#7a2a20" stroke-width="2"/>'
            f'<path d="M{x - 40 * s:.1f} {y:.1f} L{x + 40 * s:.1f} {y:.1f}" stroke="#7a2a20" stroke-width="3"/>')


def _drink(svg, x, y, s=1.0, kind="mug", liquid="#7a3a1a", foam="#f4e6c8", straw=None):
    """A drink standing on a table at y: a mug of root beer or cocoa, a tall glass, or a
    stemmed cocktail glass."""
    out = [f'<ellipse cx="{x}" cy="{y:.1f}" rx="{16 * s:.1f}" ry="{4 * s:.1f}" fill="#000000" fill-opacity="0.3"/>']
    if kind == "mug":
        out.append(f'<path d="M{x + 12 * s:.1f} {y - 30 * s:.1f} C{x + 26 * s:.1f} {y - 30 * s:.1f} '
                   f'{x + 26 * s:.1f} {y - 10 * s:.1f} {x + 12 * s:.1f} {y - 10 * s:.1f}" fill="none" '
                   f'stroke="{foam}" stroke-width="{4 * s:.1f}"/>'
                   f'<rect x="{x - 13 * s:.1f}" y="{y - 38 * s:.1f}" width="{26 * s:.1f}" height="{38 * s:.1f}" '
                   f'rx="{4 * s:.1f}" fill="{foam}"/>'
                   f'<rect x="{x - 13 * s:.1f}" y="{y - 38 * s:.1f}" width="{26 * s:.1f}" height="{7 * s:.1f}" '
                   f'rx="{3 * s:.1f}" fill="{liquid}"/>')
    elif kind == "glass":
        out.append(f'<path d="M{x - 12 * s:.1f} {y - 46 * s:.1f} L{x + 12 * s:.1f} {y - 46 * s:.1f} '
                   f'L{x + 9 * s:.1f} {y:.1f} L{x - 9 * s:.1f} {y:.1f} Z" fill="{liquid}" fill-opacity="0.85" '
                   f'stroke="#ffffff" stroke-opacity="0.6" stroke-width="1.5"/>'
                   f'<path d="M{x - 12 * s:.1f} {y - 46 * s:.1f} L{x + 12 * s:.1f} {y - 46 * s:.1f} '
                   f'L{x + 11.5 * s:.1f} {y - 40 * s:.1f} L{x - 11.5 * s:.1f} {y - 40 * s:.1f} Z" fill="{foam}"/>'
                   f'<rect x="{x - 8 * s:.1f}" y="{y - 38 * s:.1f}" width="{3 * s:.1f}" height="{30 * s:.1f}" '
                   f'fill="#ffffff" fill-opacity="0.35"/>')
    else:  # cocktail
        out.append(f'<path d="M{x} {y - 4 * s:.1f} L{x} {y - 26 * s:.1f}" stroke="#e8eefc" stroke-width="{2.5 * s:.1f}"/>'
                   f'<ellipse cx="{x}" cy="{y - 2 * s:.1f}" rx="{10 * s:.1f}" ry="{3 * s:.1f}" fill="#e8eefc"/>'
                   f'<path d="M{x - 18 * s:.1f} {y - 48 * s:.1f} L{x + 18 * s:.1f} {y - 48 * s:.1f} L{x} {y - 26 * s:.1f} Z" '
                   f'fill="{liquid}" fill-opacity="0.9" stroke="#e8eefc" stroke-width="1.5"/>')
    if straw:
        out.append(f'<path d="M{x + 2 * s:.1f} {y - 30 * s:.1f} L{x + 10 * s:.1f} {y - 62 * s:.1f}" '
                   f'stroke="{straw}" stroke-width="{3 * s:.1f}" stroke-linecap="round"/>')
    svg.add("".join(out))


def _pendant(svg, x, y, shade="#2f6b4a", light=AMBER, reach=0, cord_top=0, size=1.0, pool=None):
    """A pendant lamp hanging from the ceiling to y, with its glow; pool=(y, rx, ry) adds the
    warm oval it throws on a surface below."""
    w = 34 * size
    svg.add(f'<path d="M{x} {cord_top} L{x} {y - 28 * size:.1f}" stroke="#1a120c" stroke-width="2.5"/>'
            f'<path d="M{x - w:.1f} {y:.1f} Q{x} {y - 50 * size:.1f} {x + w:.1f} {y:.1f} Z" fill="{shade}" '
            f'stroke="{darker(shade, 0.45)}" stroke-width="2"/>'
            + glow(svg, x, y + 6 * size, 110 * size, light, 0.45)
            + f'<ellipse cx="{x}" cy="{y - 2 * size:.1f}" rx="{14 * size:.1f}" ry="{5 * size:.1f}" fill="#fff2c8"/>')
    if pool:
        py, prx, pry = pool
        svg.add(f'<path d="M{x - w * 0.8:.1f} {y:.1f} L{x + w * 0.8:.1f} {y:.1f} L{x + prx * 0.8:.1f} {py:.1f} '
                f'L{x - prx * 0.8:.1f} {py:.1f} Z" fill="{light}" fill-opacity="0.05"/>'
                + ellipse_glow(svg, x, py, prx, pry, light, 0.45))


# ---------------------------------------------------------------- scenes

def scene_home(svg):
    """0: the player's old room at the parents' house, the week after Christmas."""
    _room(svg, back=[(0, "#4b3f6e"), (1, "#2f2850")], side=[(0, "#2a2346"), (1, "#3c3260")],
          floor=[(0, "#5a3e30"), (1, "#2e1f19")], ceiling="#231d3c", by0=150, by1=860)
    # wallpaper stripes
    svg.add(f'<g stroke="#ffffff" stroke-opacity="0.05" stroke-width="18">'
            + "".join(f'<path d="M{x} 150 L{x} 860"/>' for x in range(130, 700, 48)) + "</g>")
    _planks(svg, 100, 860, 700, 10, "#1d130e")
    # warm lamp light washing the wall from the right
    svg.add(glow(svg, 640, 560, 420, AMBER, 0.35))
    _window_night(svg, 250, 210, 300, 290, seed=4, frame="#f0e6da")
    _string_lights(svg, 210, 196, 590, 196, 16, 12, seed=2)
    # a poster and a pennant on the wall
    svg.add(f'<rect x="128" y="260" width="92" height="130" rx="3" fill="#203a6a" stroke="#f0e6da" stroke-width="4"/>'
            f'<path d="M140 370 L172 300 L190 335 L200 318 L210 370 Z" fill="#cfe0ff"/>'
            f'<circle cx="196" cy="290" r="10" fill="{AMBER}"/>'
            f'<path d="M600 250 L690 270 L600 292 Z" fill="#c8502a"/><path d="M600 246 L600 300" stroke="#3a2a20" '
            f'stroke-width="4"/>')
    # desk with a leftover tabletop Christmas tree, a mug and an unwrapped box
    svg.add(f'<rect x="560" y="560" width="200" height="22" rx="4" fill="#6b4630"/>'
            f'<rect x="574" y="582" width="16" height="240" fill="#4a3022"/><rect x="730" y="582" width="16" '
            f'height="240" fill="#4a3022"/>')
    svg.add(f'<path d="{pine(640, 560, 180, 120, tiers=4, seed=3)}" fill="#2f6b4a"/>'
            f'<path d="{pine_snow(640, 560, 180, 120, tiers=4)}" fill="#4f9a6a" fill-opacity="0.6"/>')
    r = rng(8)
    for i in range(10):
        c = ["#ff6b6b", "#ffcf5a", "#6bd6ff", "#ff9ee0"][i % 4]
        x, y = 640 + r.uniform(-40, 40), 420 + r.uniform(0, 120)
        svg.add(glow(svg, x, y, 14, c, 0.6) + f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="{c}"/>')
    svg.add(f'<path d="M640 372 l6 14 l15 1 l-12 9 l4 15 l-13 -8 l-13 8 l4 -15 l-12 -9 l15 -1 Z" fill="#ffd35a"/>')
    svg.add(f'<rect x="690" y="520" width="50" height="40" fill="#c8502a"/><path d="M690 520 L715 500 L740 520 Z" '
            f'fill="#e0646a"/><rect x="710" y="520" width="10" height="40" fill="#ffd35a"/>'
            f'<rect x="586" y="526" width="26" height="34" rx="4" fill="#f0e6da"/>'
            f'<path d="M612 532 C626 532 626 552 612 552" fill="none" stroke="#f0e6da" stroke-width="4"/>'
            f'<path d="M594 520 C590 508 604 506 598 494" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="3"/>')
    # a lamp on the desk
    svg.add(f'<path d="M760 440 L730 500 L800 500 Z" fill="#f3c27a"/>' + glow(svg, 765, 500, 120, AMBER, 0.5))
    # the bed along the left with a patchwork quilt
    svg.add(f'<path d="M0 720 L300 760 L300 1280 L0 1280 Z" fill="#6a4a8a"/>'
            f'<path d="M0 700 L300 740 L300 790 L0 750 Z" fill="#9a8eb4"/>'
            f'<path d="M0 770 L300 810 M0 880 L300 920 M100 735 L100 1280 M200 750 L200 1280" stroke="#4f3470" '
            f'stroke-width="4"/>'
            f'<rect x="20" y="620" width="180" height="90" rx="30" fill="#a89ec0" transform="rotate(6 110 665)"/>')
    svg.add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="{svg.linear([(0, "#120c24", 0.0), (0.8, "#120c24", 0.15), (1, "#120c24", 0.5)])}"/>')
    vignette(svg, W, H, 0.45)


def scene_home_bar(svg):
    """1: Rusty's, the hometown bar: back bar and counter with stools, a small dance floor on
    the right under a disco ball, and in front a corner booth with fries and root beer."""
    _room(svg, back=[(0, "#1b1433"), (1, "#2a1a3a")], side=[(0, "#120d24"), (1, "#221836")],
          floor=[(0, "#3a2420"), (1, "#140c0c")], ceiling="#0c0918", by0=150, by1=720)
    # brick texture
    bricks = []
    for row in range(15):
        y = 160 + row * 38
        off = 0 if row % 2 else 30
        for col in range(11):
            x = 100 + off + col * 60
            bricks.append(f'<rect x="{x}" y="{y}" width="56" height="34" rx="3"/>')
    svg.add(f'<g fill="#3a2238" fill-opacity="0.6">{"".join(bricks)}</g>')
    _planks(svg, 100, 720, 700, 12, "#0c0606")
    # back bar: lit shelves of bottles and a mirror behind them
    svg.add(glow(svg, 400, 400, 330, AMBER, 0.3))
    svg.add(f'<rect x="170" y="300" width="460" height="236" fill="#2a1a14"/>'
            f'<rect x="178" y="306" width="444" height="224" fill="#3a2a30" fill-opacity="0.6"/>')
    for k, y in enumerate((380, 450, 520)):
        svg.add(f'<rect x="170" y="{y - 70}" width="460" height="70" '
                f'fill="{svg.linear([(0, "#ffb454", 0.05), (1, "#ffb454", 0.35)])}"/>')
        _bottles(svg, 180, 630, y, 21 + k)
        svg.add(f'<rect x="170" y="{y}" width="460" height="8" fill="#8a5a30"/>')
    # neon sign: a crescent moon and the bar's name
    d, _ = text_outline("RUSTY'S", 54, 480, 262, font="NotoSans-Bold.ttf", tracking=0.12)
    svg.add(f'<g filter="{svg.blur(8)}"><path d="{d}" fill="#ff4fa3"/>'
            f'<path d="M250 200 A40 40 0 1 0 290 270 A32 32 0 1 1 250 200 Z" fill="#4fd8ff"/></g>'
            f'<path d="{d}" fill="#ffd0ea"/>'
            f'<path d="M250 200 A40 40 0 1 0 290 270 A32 32 0 1 1 250 200 Z" fill="#d8f6ff"/>')
    # small lamps over the counter, each throwing a pool on its top
    for x in (230, 400, 570):
        _pendant(svg, x, 300, shade="#8a3a2a", cord_top=150, size=0.7)
        svg.add(ellipse_glow(svg, x, 556, 90, 14, AMBER, 0.5))
    # the counter: wooden front in panels, a brass foot rail, beer taps and glasses on top
    svg.add(f'<rect x="120" y="560" width="560" height="164" fill="#4a2c1c"/>'
            + "".join(f'<rect x="{x}" y="584" width="92" height="104" rx="4" fill="#3a2216" stroke="#5e3a24" '
                      f'stroke-width="3"/>' for x in range(136, 660, 108))
            + f'<rect x="110" y="546" width="580" height="20" rx="6" fill="#8a5a36"/>'
            f'<rect x="120" y="566" width="560" height="6" fill="{AMBER}" fill-opacity="0.5"/>'
            f'<path d="M120 700 L680 700" stroke="#c8a050" stroke-width="6"/>'
            + "".join(f'<path d="M{x} 700 L{x} 720" stroke="#c8a050" stroke-width="4"/>' for x in (160, 400, 640)))
    svg.add(f'<rect x="300" y="506" width="92" height="14" rx="4" fill="#c9ccd6"/>'
            f'<rect x="338" y="520" width="16" height="28" fill="#a4aabb"/>'
            + "".join(f'<rect x="{x - 5}" y="478" width="10" height="30" rx="4" fill="{c}"/>'
                      f'<rect x="{x - 2}" y="506" width="4" height="12" fill="#8a8fa0"/>'
                      for x, c in ((312, "#c8502a"), (334, "#ffd35a"), (358, "#2f7a4a"), (380, "#f0e6da"))))
    _drink(svg, 470, 548, 0.9, kind="glass", liquid="#d99a2e", foam="#fff4dc")
    _drink(svg, 508, 548, 0.9, kind="glass", liquid="#5a2a1a", foam="#f4e6c8")
    _drink(svg, 200, 548, 0.8, kind="mug", liquid="#6a3a1a")
    # stools in front of the counter
    for x in (190, 320, 450, 580):
        _stool(svg, x, 712, 1.0, seat="#9a2a2e")
    # the small dance floor on the right: lit tiles under a disco ball
    cols = ["#ff4fa3", "#4fd8ff", "#ffcf5a", "#8a5aff", "#4fffa8"]
    tiles = []
    for i in range(5):
        for j in range(4):
            def at(u, v):
                y = 810 + 200 * v
                x0 = 450 - 60 * v
                x1 = 740 + 60 * v
                return x0 + (x1 - x0) * u, y
            pts = [at(i / 5, j / 4), at((i + 1) / 5, j / 4), at((i + 1) / 5, (j + 1) / 4), at(i / 5, (j + 1) / 4)]
            c = cols[(i * 3 + j * 2) % len(cols)]
            op = 0.18 + 0.3 * ((i + j) % 3 == 0)
            tiles.append(f'<path d="{poly(pts)} Z" fill="{c}" fill-opacity="{op:.2f}" stroke="#0d0a14" '
                         f'stroke-width="3"/>')
    floor = svg.clip(f'<path d="M0 {H} L100 720 L700 720 L{W} {H} Z"/>')
    svg.add(f'<g clip-path="{floor}">' + "".join(tiles) + "</g>")
    svg.add(f'<path d="M640 150 L640 196" stroke="#888" stroke-width="2"/>')
    for k, c in enumerate(cols):
        a = math.radians(70 + k * 12)
        x2, y2 = 640 + math.cos(a) * 800, 220 + math.sin(a) * 800
        svg.add(f'<path d="M640 220 L{x2 - 30:.0f} {y2:.0f} L{x2 + 30:.0f} {y2:.0f} Z" fill="{c}" fill-opacity="0.07"/>')
    ball = svg.radial([(0, "#ffffff"), (0.5, "#aab4d4"), (1, "#444a66")], cx=0.35, cy=0.35, r=0.7)
    svg.add(f'<circle cx="640" cy="220" r="24" fill="{ball}"/>'
            + "".join(f'<path d="M616 {220 + k * 7} L664 {220 + k * 7}" stroke="#30364e" stroke-width="1"/>'
                      for k in range(-3, 4)))
    r = rng(4)
    for _ in range(30):
        x, y = r.uniform(440, 800), r.uniform(300, 1240)
        svg.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r.uniform(2, 5):.1f}" fill="{r.choice(cols)}" fill-opacity="0.5"/>')
    # the corner booth in front on the left: a tufted bench back, the table and supper
    svg.add(f'<path d="M0 800 L60 812 L60 1280 L0 1280 Z" fill="#6a1e22"/>'
            f'<path d="M0 790 C20 788 52 794 66 806 L66 820 C50 810 20 804 0 804 Z" fill="#8a2a2e"/>'
            f'<path d="M40 1280 L40 900" stroke="#4a1216" stroke-width="3"/>')
    svg.add(f'<path d="M60 860 C60 844 72 838 90 838 L330 838 C348 838 360 844 360 860 L360 940 L60 940 Z" '
            f'fill="#8a2a2e" stroke="#4a1216" stroke-width="3"/>'
            + "".join(f'<path d="M{x} 846 L{x} 936" stroke="#5a161a" stroke-width="3"/>' for x in (120, 180, 240, 300))
            + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#4a1216"/>' for x in (90, 150, 210, 270, 330)
                      for y in (866, 906)))
    svg.add(f'<path d="M40 950 L380 950 L400 1010 L20 1010 Z" fill="#5a3420" stroke="#2a160c" stroke-width="3"/>'
            f'<path d="M20 1010 L400 1010 L400 1026 L20 1026 Z" fill="#3a2014"/>'
            f'<rect x="196" y="1026" width="28" height="254" fill="#241410"/>')
    # a candle in a red jar lights the table
    svg.add(ellipse_glow(svg, 236, 984, 200, 40, AMBER, 0.55) + glow(svg, 236, 956, 70, "#ff8a4a", 0.5))
    svg.add(f'<path d="M224 990 L222 962 Q236 954 250 962 L248 990 Z" fill="#b8282a" fill-opacity="0.85" '
            f'stroke="#6a1416" stroke-width="2"/><ellipse cx="236" cy="960" rx="4" ry="8" fill="#fff2c0"/>')
    _fries(svg, 130, 964, 1.0)
    _fries(svg, 290, 972, 1.05)
    _drink(svg, 196, 1000, 1.1, kind="mug", liquid="#5a2a14", foam="#f4e6c8")
    _drink(svg, 360, 1000, 1.0, kind="glass", liquid="#c8502a", foam="#ffd9c0", straw="#ffffff")
    # a sticky menu propped on the napkin box, a ketchup bottle
    svg.add(f'<rect x="60" y="950" width="40" height="30" rx="3" fill="#c9ccd6"/>'
            f'<path d="M64 952 L96 948 L100 904 L70 908 Z" fill="#f0e0b0" stroke="#8a6a3a" stroke-width="2"/>'
            f'<path d="M74 916 L94 914 M74 926 L94 924 M74 936 L90 934" stroke="#8a6a3a" stroke-width="2"/>'
            f'<path d="M170 990 L170 958 Q170 948 176 944 L176 934 L184 934 L184 944 Q190 948 190 958 L190 990 Z" '
            f'fill="#b8282a"/>')
    # close by on the right, a high table with two glasses and a stool
    svg.add(ellipse_glow(svg, 600, 1110, 160, 40, "#8a5aff", 0.35))
    svg.add(f'<rect x="590" y="1110" width="20" height="170" fill="#1a1014"/>'
            f'<ellipse cx="600" cy="1104" rx="104" ry="24" fill="#3a2420" stroke="#140a08" stroke-width="3"/>'
            f'<ellipse cx="600" cy="1098" rx="104" ry="22" fill="#5a3828"/>')
    _drink(svg, 570, 1100, 1.2, kind="glass", liquid="#d99a2e", foam="#fff4dc")
    _drink(svg, 630, 1104, 1.2, kind="glass", liquid="#6a8ab8", foam="#dfe8ff", straw="#ff4fa3")
    _stool(svg, 760, 1180, 1.5, seat="#9a2a2e")
    svg.add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="{svg.linear([(0, "#120c24", 0.0), (0.75, "#120c24", 0.0), (1, "#120c24", 0.45)])}"/>')
    vignette(svg, W, H, 0.55)


def scene_road(svg):
    """2: on the road by car: an icy road through snowy pines at dusk, seen through the windscreen."""
    _sky(svg, [(0, "#1d1f52"), (0.25, "#3e3a7a"), (0.42, "#a8659a"), (0.5, "#f2a07a"), (0.56, "#ffd1a0")])
    stars(svg, 31, 40, (0, 150, W, 330))
    _mountains(svg, 32, 560, [(150, 420), (420, 380), (700, 450)], "#5a4f8f", snow="#d8c7e6", cap=50)
    _mountains(svg, 33, 600, [(60, 520), (300, 500), (620, 490)], "#3c3a72")
    # road and snowbanks converging at the vanishing point
    vx, vy = 400, 590
    svg.add(f'<path d="M0 620 L{W} 620 L{W} {H} L0 {H} Z" fill="{svg.linear([(0, "#c9c2e6"), (1, "#8c8cc8")])}"/>')
    svg.add(f'<path d="M{vx - 10} {vy} L{vx + 10} {vy} L{W + 200} {H} L-200 {H} Z" '
            f'fill="{svg.linear([(0, "#5a5a8c"), (1, "#2c2c50")])}"/>')
    svg.add(f'<path d="M{vx - 1} {vy + 10} L{vx + 1} {vy + 10} L{vx + 14} {H} L{vx - 14} {H} Z" fill="#ffd35a" '
            f'fill-opacity="0.7"/>')
    # ice sheen
    svg.add(f'<path d="M{vx} {vy} L{vx + 120} {H} L{vx + 260} {H} Z" fill="#ffffff" fill-opacity="0.08"/>')
    for side in (-1, 1):
        for k in range(9):
            t = (k / 9) ** 1.7
            x = vx + side * (40 + 700 * t)
            base = vy + 10 + (H - vy) * t * 0.6
            h = 40 + 520 * t
            svg.add(f'<path d="{pine(x, base, h, tiers=4, seed=k * 7 + side)}" fill="{mix("#4a4680", "#141838", t)}"/>'
                    f'<path d="{pine_snow(x, base, h, tiers=4)}" fill="#e8e0f4" fill-opacity="0.85"/>')
    # headlight beams on the road
    svg.add(f'<path d="M250 1280 L{vx - 20} {vy + 40} L{vx + 20} {vy + 40} L550 1280 Z" fill="#fff2c8" fill-opacity="0.12"/>')
    snowfall(svg, 35, 260, (0, 150, W, H), 1.0, 5.0)
    # the car: dashboard, A-pillars, mirror
    svg.add(f'<path d="M0 0 L110 0 L0 900 Z M{W} 0 L{W - 110} 0 L{W} 900 Z" fill="#0b0d1c"/>'
            f'<path d="M0 1010 Q400 930 {W} 1010 L{W} {H} L0 {H} Z" fill="#12142a"/>'
            f'<path d="M0 1010 Q400 930 {W} 1010" fill="none" stroke="#3a3f66" stroke-width="4"/>'
            f'<rect x="330" y="150" width="140" height="44" rx="14" fill="#0b0d1c"/>'
            f'<rect x="338" y="156" width="124" height="32" rx="10" fill="#6a5a8e"/>'
            f'<path d="M400 150 L400 120" stroke="#0b0d1c" stroke-width="10"/>')
    svg.add(glow(svg, 560, 1060, 60, "#6bd6ff", 0.5) + '<rect x="520" y="1040" width="80" height="34" rx="6" '
            'fill="#0c2a3a" stroke="#6bd6ff" stroke-width="2"/>')


def scene_mountainside(svg):
    """3: the dark mountainside under a full moon, the climb towards the mine shaft."""
    _sky(svg, [(0, "#070b22"), (0.45, "#15204c"), (0.7, "#263a78")])
    stars(svg, 41, 160, (0, 150, W, 700))
    _moon(svg, 520, 320, 105, halo=3.2)
    _mountains(svg, 42, 720, [(120, 520), (340, 460), (640, 540)], "#1b2656", snow="#5a6fae", cap=70)
    # the slope rising to the upper right, with the trail
    svg.add(f'<path d="M-20 1280 L-20 700 C200 640 460 500 820 380 L820 1280 Z" '
            f'fill="{svg.linear([(0, "#8ea4dc"), (0.22, "#5468a8"), (0.4, "#3a4c8c"), (1, "#222e64")])}"/>')
    svg.add(f'<path d="M-20 900 C240 830 460 680 820 520 L820 1280 L-20 1280 Z" fill="#3e5292" fill-opacity="0.5"/>')
    # footprints climbing the slope
    r = rng(5)
    prints = []
    for k in range(14):
        t = k / 13
        x = 420 + 210 * t + (8 if k % 2 else -8)
        y = 680 - 250 * t
        s = 1.0 - 0.6 * t
        prints.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{7 * s:.1f}" ry="{4 * s:.1f}" '
                      f'transform="rotate(-28 {x:.0f} {y:.0f})"/>')
    svg.add(f'<g fill="#24306a" fill-opacity="0.7">{"".join(prints)}</g>')
    # sparse dark pines and a faint light far up the slope
    for x, base, h in ((90, 720, 240), (200, 690, 190), (700, 436, 130), (770, 420, 150), (40, 1100, 420)):
        svg.add(f'<path d="{pine(x, base, h, seed=x)}" fill="#0c1230"/>'
                f'<path d="{pine_snow(x, base, h)}" fill="#8fa6dc" fill-opacity="0.6"/>')
    svg.add(glow(svg, 640, 418, 40, AMBER, 0.9) + f'<circle cx="640" cy="418" r="4" fill="#fff0c0"/>')
    snowfall(svg, 44, 140, (0, 150, W, H), 0.8, 3.5, opacity=(0.25, 0.7))
    vignette(svg, W, H, 0.6)


def scene_ending(svg):
    """4: the closing card, which also stands under each chapter's title: a still night seen from
    the cabin's porch, the lantern and the whistle hanging from the roof beam. The middle of
    the picture (y 650 to 840), where the title is set, holds only sky."""
    _sky(svg, [(0, "#060a20"), (0.45, "#111944"), (0.72, "#1a2560"), (1, "#24326c")])
    stars(svg, 51, 70, (40, 180, W - 40, 640))
    # the far range and a line of pines low in the frame, snow on the ground before them
    _mountains(svg, 53, 1020, [(110, 900), (390, 866), (650, 916)], "#18214f", snow="#34467f", cap=40, rough=0.2)
    forest(svg, 54, 1050, 24, 50, 120, "#0b1030", snow_color="#7f92c8", snow_opacity=0.55)
    _ground(svg, 1056, top="#34447e", bottom="#161e4a", wave=10, seed=4)
    # a warm glow from the cabin's window, off to the left behind the post
    svg.add(glow(svg, 0, 760, 260, AMBER, 0.18))
    # the lantern's light, then its cord, hook and the lantern itself
    svg.add(glow(svg, 400, 420, 290, AMBER, 0.32))
    svg.add('<path d="M400 168 L400 270" stroke="#3a3f66" stroke-width="4"/>'
            '<path d="M400 270 C380 270 376 300 384 310 M400 270 C420 270 424 300 416 310" fill="none" '
            'stroke="#c9a56a" stroke-width="5"/>')
    glass = svg.linear([(0, "#ffe6a8"), (1, "#f08a30")])
    flame = svg.radial([(0, "#ffffff"), (0.45, "#ffd35a"), (1, "#ff8a2a")], cx=0.5, cy=0.6, r=0.6)
    svg.add(f'<path d="M360 310 L440 310 L430 334 L370 334 Z" fill="#2a2038"/>'
            f'<rect x="368" y="334" width="64" height="110" rx="10" fill="{glass}" stroke="#2a2038" stroke-width="4"/>'
            f'<ellipse cx="400" cy="396" rx="12" ry="26" fill="{flame}"/>'
            f'<path d="M368 370 L432 370 M368 410 L432 410 M400 334 L400 444" stroke="#2a2038" stroke-width="3" '
            f'stroke-opacity="0.7"/>'
            f'<path d="M356 444 L444 444 L438 466 L362 466 Z" fill="#2a2038"/>')
    svg.add('<path d="M436 450 C470 490 470 530 452 566" fill="none" stroke="#c8502a" stroke-width="3"/>')
    svg.add('<g transform="translate(452 588) rotate(70)">'
            '<path d="M-30 -10 L12 -10 C26 -10 32 0 32 8 C32 20 22 28 10 28 C-2 28 -10 20 -10 10 L-30 10 Z" '
            'fill="#ffd38a" stroke="#7a4a16" stroke-width="3"/><circle cx="10" cy="8" r="9" fill="none" '
            'stroke="#b8782a" stroke-width="3"/><circle cx="-38" cy="0" r="8" fill="none" stroke="#ffd38a" '
            'stroke-width="3"/></g>')
    # snow falling: thick above and below, only a few small flakes across the middle
    snowfall(svg, 52, 170, (0, 150, W, 650), 1.0, 5.0, opacity=(0.3, 0.9))
    snowfall(svg, 55, 24, (0, 650, W, 840), 0.8, 2.0, opacity=(0.2, 0.5))
    snowfall(svg, 56, 140, (0, 840, W, H), 1.0, 5.5, opacity=(0.3, 0.9))
    # the porch: a railing along the bottom, a post at each side and the roof beam overhead,
    # snow lying on them and icicles along the beam
    timber = svg.linear([(0, "#2a1a14"), (0.5, "#4a3022"), (1, "#22140e")], x1=0, y1=0, x2=1, y2=0)
    svg.add(f'<rect x="0" y="1150" width="{W}" height="26" fill="#3a2418"/>'
            + "".join(f'<rect x="{x}" y="1176" width="22" height="104" fill="#2e1c12"/>' for x in range(70, 760, 72))
            + f'<path d="M0 1152 Q100 1136 200 1146 Q300 1134 400 1144 Q500 1132 600 1146 Q700 1136 {W} 1148 '
            f'L{W} 1156 L0 1156 Z" fill="#dfe6ff"/>')
    for x0 in (-6, W - 42):
        svg.add(f'<rect x="{x0}" y="150" width="48" height="{H - 150}" fill="{timber}"/>'
                f'<path d="M{x0 + 6} 150 L{x0 + 6} {H} M{x0 + 40} 150 L{x0 + 40} {H}" stroke="#1a0e08" stroke-width="2" '
                f'stroke-opacity="0.6"/>')
    # overhead, the underside of the porch roof, its boards running back to the wall
    svg.add(f'<rect x="0" y="0" width="{W}" height="110" fill="#1a100c"/>'
            + "".join(f'<path d="M{400 + (x - 400) * 0.55:.0f} 0 L{x} 110" stroke="#2e1e14" stroke-width="3"/>'
                      for x in range(-200, 1001, 80))
            + f'<rect x="0" y="104" width="{W}" height="64" fill="{svg.linear([(0, "#4a3022"), (1, "#22140e")])}"/>'
            f'<path d="M0 108 L{W} 108" stroke="#6a4a36" stroke-width="3"/>')
    r = rng(57)
    icicles = []
    x = 12
    while x < W - 10:
        ln = r.uniform(8, 30) if abs(x - 400) > 30 else 6
        icicles.append(f"M{x:.1f} 168 L{x + 4:.1f} {168 + ln:.1f} L{x + 8:.1f} 168 Z")
        x += r.uniform(14, 34)
    svg.add(f'<path d="{" ".join(icicles)}" fill="#cfdcff" fill-opacity="0.85"/>'
            f'<path d="M0 168 L{W} 168" stroke="#eef2ff" stroke-width="3" stroke-opacity="0.7"/>'
            f'<rect x="392" y="164" width="16" height="8" rx="2" fill="#8a8fa0"/>')
    vignette(svg, W, H, 0.45)


def scene_resort_foot(svg):
    """8: the mountain and the ski resort seen from the foot, late afternoon."""
    _sky(svg, [(0, "#3b4a9a"), (0.3, "#7a86c8"), (0.48, "#f0b7a8"), (0.55, "#ffd8b0")])
    svg.add(glow(svg, 140, 480, 240, "#ffd8a0", 0.5))
    pts = _mountains(svg, 81, 760, [(160, 330), (420, 190), (660, 300)], "#7a86c8", snow="#f4f0ff", rough=0.22,
                     cap=160)
    # shading on the far face of the main peak, kept inside the range's outline so that no
    # edge of it shows against the sky
    face = svg.clip(f'<path d="{poly(pts, close_to=H)}"/>')
    svg.add(f'<path d="M420 190 L520 360 L470 520 L560 760 L800 760 L800 300 L660 300 Z" fill="#3a4a9a" '
            f'fill-opacity="0.35" clip-path="{face}"/>')
    # ski runs carved through the forest on the slope
    forest(svg, 82, 640, 40, 30, 60, "#2f3f7a", snow_color="#e8ecff", x0=40, x1=780, snow_opacity=0.7)
    svg.add(f'<path d="M400 260 C380 380 330 480 300 640 L360 640 C380 480 410 380 420 260 Z" fill="#f8f6ff"/>'
            f'<path d="M440 270 C470 380 520 500 560 640 L610 640 C560 500 500 380 452 270 Z" fill="#f8f6ff"/>')
    # the chairlift climbing to the top station
    svg.add('<path d="M150 760 L430 250" stroke="#2a2f4a" stroke-width="2.5"/>'
            '<path d="M160 766 L440 256" stroke="#2a2f4a" stroke-width="2"/>')
    for t in (0.15, 0.38, 0.6, 0.82):
        x, y = 150 + 280 * t, 760 - 510 * t
        svg.add(f'<path d="M{x} {y} L{x} {y + 60 - 30 * t}" stroke="#2a2f4a" stroke-width="5"/>'
                f'<path d="M{x - 12} {y} L{x + 12} {y}" stroke="#2a2f4a" stroke-width="4"/>')
    for t in (0.25, 0.5, 0.72):
        x, y = 150 + 280 * t, 760 - 510 * t
        svg.add(f'<path d="M{x} {y} L{x} {y + 20} M{x - 8} {y + 22} L{x + 8} {y + 22}" stroke="#c8502a" stroke-width="4"/>')
    svg.add(f'<rect x="420" y="236" width="36" height="22" fill="#5a3a26"/><path d="M414 238 L438 224 L462 238 Z" '
            f'fill="#f4f7ff"/>')
    # resort village at the foot with warm windows
    _ground(svg, 760, top="#f4f4ff", bottom="#aab4e6", wave=8, seed=2)
    for (x, w, h, roof) in ((90, 160, 110, 70), (270, 220, 140, 90), (520, 180, 120, 80), (690, 120, 90, 60)):
        y = 800 - h
        svg.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#6a4632"/>'
                f'<path d="M{x - 16} {y + 4} L{x + w / 2} {y - roof} L{x + w + 16} {y + 4} Z" fill="#3a2a40"/>'
                f'<path d="{_snowy_roof(x - 16, y + 4, x + w + 16, y + 4, x + w / 2, y - roof)}" fill="#f8f8ff"/>')
        for k in range(int(w / 44)):
            _lit_window(svg, x + 14 + k * 44, y + 30, 26, 34, cross=True)
    forest(svg, 83, 960, 5, 260, 380, "#1f2a5a", snow_color="#eef2ff", x0=-60, x1=170)
    forest(svg, 85, 980, 5, 260, 380, "#1f2a5a", snow_color="#eef2ff", x0=630, x1=860)
    # skiers on the runs
    for x, y, c in ((392, 380, "#c8502a"), (370, 470, "#2f8f9d"), (480, 400, "#ffd35a"), (520, 520, "#e0646a"),
                    (330, 560, "#3b6b4a")):
        svg.add(f'<circle cx="{x}" cy="{y - 7}" r="3" fill="{c}"/><path d="M{x - 2} {y - 4} L{x + 2} {y - 4} '
                f'L{x + 3} {y + 3} L{x - 3} {y + 3} Z" fill="{c}"/><path d="M{x - 7} {y + 5} L{x + 7} {y + 3}" '
                f'stroke="#2a2f4a" stroke-width="1.5"/>')
    snowfall(svg, 84, 120, (0, 150, W, H), 0.8, 3.5, opacity=(0.4, 0.9))


def scene_lodge_outside(svg):
    """9: outside the resort's main lodge in the evening: car park, paths and lamp posts."""
    _sky(svg, [(0, "#141a48"), (0.35, "#2c3a7a"), (0.5, "#5a5a9a")])
    stars(svg, 91, 60, (0, 150, W, 360))
    _mountains(svg, 92, 520, [(120, 330), (420, 260), (720, 340)], "#3a4684", snow="#b7c3ea", cap=90)
    forest(svg, 93, 560, 26, 80, 150, "#1a2250", snow_color="#aab8e6", snow_opacity=0.6)
    # the lodge: a big A-frame with glass front
    x0, x1, base = 150, 650, 640
    svg.add(f'<rect x="{x0}" y="420" width="{x1 - x0}" height="{base - 420}" fill="#5a3a28"/>'
            f'<path d="M{x0 - 30} 440 L400 230 L{x1 + 30} 440 Z" fill="#3a2620"/>'
            f'<path d="M300 420 L400 300 L500 420 Z" fill="#2a1a14"/>')
    glass = svg.linear([(0, "#ffe2a0"), (1, AMBER_DEEP)])
    svg.add(glow(svg, 400, 480, 300, AMBER, 0.4))
    svg.add(f'<path d="M318 420 L400 322 L482 420 Z" fill="{glass}"/>'
            f'<rect x="250" y="440" width="300" height="200" fill="{glass}"/>'
            f'<path d="M300 440 L300 640 M350 440 L350 640 M400 440 L400 640 M450 440 L450 640 M500 440 L500 640 '
            f'M250 540 L550 540 M400 322 L400 420 M350 380 L450 380" stroke="#3a2620" stroke-width="5"/>')
    # people inside as soft silhouettes
    for x in (285, 330, 470, 515):
        svg.add(f'<circle cx="{x}" cy="575" r="11" fill="#6a3a20" fill-opacity="0.6"/>'
                f'<path d="M{x - 16} 640 C{x - 16} 600 {x + 16} 600 {x + 16} 640 Z" fill="#6a3a20" fill-opacity="0.6"/>')
    for x in (175, 205, 595, 625):
        _lit_window(svg, x - 12, 470, 24, 36, cross=False)
    svg.add(f'<path d="{_snowy_roof(x0 - 30, 440, x1 + 30, 440, 400, 230, depth=20)}" fill="#f4f6ff"/>')
    d, _ = text_outline("LODGE", 30, 400, 410, font="NotoSerifDisplay-SemiBold.ttf", tracking=0.3)
    svg.add(f'<rect x="296" y="376" width="208" height="46" rx="6" fill="#2a1a14" stroke="#ffd38a" '
            f'stroke-width="2" stroke-opacity="0.6"/><path d="{d}" fill="#ffd38a"/>')
    # snowy car park, paths, lamp posts and parked cars
    _ground(svg, 640, top="#e4ebff", bottom="#7f90c8", wave=6, seed=3)
    svg.add(f'<path d="M360 640 L440 640 L640 1280 L160 1280 Z" fill="#c3cdf0" fill-opacity="0.8"/>'
            f'<path d="M380 640 L420 640 L520 1280 L280 1280 Z" fill="#aab6e0" fill-opacity="0.6"/>')
    for x in (120, 680):
        _lamp_post(svg, x, 760, 210)
    _lamp_post(svg, 300, 690, 120)
    _lamp_post(svg, 500, 690, 120)
    _car(svg, 150, 880, 0.9, body="#7a3a4a")
    _car(svg, 640, 900, 1.0, body="#3a5a8a")
    snowfall(svg, 94, 200, (0, 150, W, H), 0.8, 4.5)
    vignette(svg, W, H, 0.45)


def scene_cabin_outside(svg):
    """10: the rented cabin in the woods, outside, at the blue hour."""
    _sky(svg, [(0, "#0e1438"), (0.4, "#27347a"), (0.55, "#4a5aa0")])
    stars(svg, 101, 90, (0, 150, W, 420))
    _moon(svg, 650, 230, 40)
    forest(svg, 102, 560, 24, 200, 340, "#141c44", snow_color="#9fb0e0", snow_opacity=0.7)
    _ground(svg, 600, top="#dfe6ff", bottom="#7c8cc6", wave=10, seed=5)
    # the log cabin
    x0, x1, base = 190, 610, 660
    logs = "".join(f'<rect x="{x0}" y="{y}" width="{x1 - x0}" height="20" rx="10" fill="{"#6b4430" if i % 2 else "#5a3826"}"/>'
                   for i, y in enumerate(range(430, base, 20)))
    svg.add(f'<rect x="{x0}" y="430" width="{x1 - x0}" height="{base - 430}" fill="#4a2e20"/>' + logs)
    svg.add(f'<path d="M{x0 - 50} 450 L400 270 L{x1 + 50} 450 Z" fill="#2a1c22"/>'
            f'<path d="M{x0 - 10} 446 L400 296 L{x1 + 10} 446 Z" fill="#4a2e20"/>'
            f'<rect x="500" y="250" width="44" height="110" fill="#5a4a48"/>')
    svg.add(f'<path d="{_snowy_roof(x0 - 50, 450, x1 + 50, 450, 400, 270, depth=22)}" fill="#f4f6ff"/>'
            f'<rect x="494" y="240" width="56" height="16" rx="6" fill="#f4f6ff"/>')
    # chimney smoke
    svg.add(f'<g filter="{svg.blur(10)}" fill="#c8d0f0" fill-opacity="0.35">'
            f'<circle cx="522" cy="210" r="22"/><circle cx="540" cy="170" r="28"/><circle cx="566" cy="126" r="34"/>'
            f'<circle cx="600" cy="80" r="40"/></g>')
    _lit_window(svg, 360, 330, 80, 70, curtain="#a8402a")
    _lit_window(svg, 230, 490, 90, 80, curtain="#a8402a")
    _lit_window(svg, 480, 490, 90, 80, curtain="#a8402a")
    # porch, door and light
    svg.add(f'<rect x="360" y="520" width="80" height="140" fill="#3a2216"/>'
            f'<rect x="368" y="528" width="64" height="132" fill="#6b3a22"/>'
            f'<circle cx="420" cy="596" r="4" fill="#ffd35a"/>'
            f'<path d="M330 510 L470 510 L460 500 L340 500 Z" fill="#2a1c14"/>')
    svg.add(glow(svg, 400, 520, 120, AMBER, 0.6))
    svg.add(f'<path d="M330 660 L470 660 L480 680 L320 680 Z" fill="#5a3826"/>'
            f'<path d="M370 680 L430 680 L520 1280 L280 1280 Z" fill="#b8c4ee"/>')
    svg.add(ellipse_glow(svg, 400, 684, 200, 30, AMBER, 0.35))
    # the clearing before the cabin lies in the shade of the pines behind the viewer, so the
    # chapter's title reads there over an even blue
    shade = svg.linear([(0, "#141c48", 0), (0.25, "#141c48", 0.55), (0.75, "#141c48", 0.55), (1, "#141c48", 0)])
    svg.add(f'<rect x="0" y="640" width="{W}" height="260" fill="{shade}"/>')
    # the red posts that mark the path up through the woods
    for x, base, h in ((352, 700, 26), (298, 860, 48), (540, 930, 58), (214, 1150, 92), (640, 1230, 104)):
        w = h * 0.16
        svg.add(f'<ellipse cx="{x}" cy="{base}" rx="{w * 1.6:.1f}" ry="{w * 0.4:.1f}" fill="#3a4a8a" fill-opacity="0.4"/>'
                f'<rect x="{x - w / 2:.1f}" y="{base - h}" width="{w:.1f}" height="{h}" fill="#b8342e"/>'
                f'<rect x="{x - w / 2:.1f}" y="{base - h}" width="{w * 0.35:.1f}" height="{h}" fill="#e0646a"/>'
                f'<rect x="{x - w / 2:.1f}" y="{base - h - w * 0.6:.1f}" width="{w:.1f}" height="{w * 0.8:.1f}" '
                f'rx="{w * 0.3:.1f}" fill="#f4f6ff"/>')
    # foreground pines framing the scene, clear of the title's middle
    for x, base, h in ((40, 1000, 620), (770, 1040, 680), (84, 900, 380), (712, 880, 340)):
        svg.add(f'<ellipse cx="{x}" cy="{base}" rx="{h * 0.22:.0f}" ry="{h * 0.04:.0f}" fill="#dfe6ff"/>'
                f'<path d="{pine(x, base, h, seed=x)}" fill="#0c1232"/>'
                f'<path d="{pine_snow(x, base, h)}" fill="#c9d4f4" fill-opacity="0.85"/>')
    snowfall(svg, 103, 220, (0, 150, W, H), 0.8, 4.5)
    vignette(svg, W, H, 0.5)


def scene_cabin_living(svg):
    """11: the cabin's living room and kitchen with the fireplace."""
    _room(svg, back=[(0, "#6b4430"), (1, "#4a2e20")], side=[(0, "#3a2418"), (1, "#5a3826")],
          floor=[(0, "#7a4e32"), (1, "#3a2418")], ceiling="#2a1a12", by0=150, by1=820)
    # log walls
    svg.add(f'<g stroke="#2e1c12" stroke-opacity="0.6" stroke-width="3">'
            + "".join(f'<path d="M100 {y} L700 {y}"/>' for y in range(170, 820, 26)) + "</g>")
    _planks(svg, 100, 820, 700, 8, "#2a1a10")
    # stone chimney and fireplace in the middle
    svg.add(f'<rect x="290" y="150" width="220" height="670" fill="#6a6470"/>')
    r = rng(111)
    stones = []
    for row in range(18):
        y = 160 + row * 36
        x = 290 - (row % 2) * 22
        while x < 510:
            w = r.uniform(34, 56)
            stones.append(f'<rect x="{max(292, x):.0f}" y="{y}" width="{min(w, 508 - max(292, x)):.0f}" height="32" rx="10" '
                          f'fill="{r.choice(["#7a7480", "#8a8490", "#6a6472", "#9a94a0"])}"/>')
            x += w + 4
    svg.add("".join(stones))
    svg.add(glow(svg, 400, 680, 420, AMBER_DEEP, 0.55))
    svg.add(f'<path d="M320 820 L320 620 Q400 560 480 620 L480 820 Z" fill="#1a0e0a"/>'
            f'<rect x="270" y="580" width="260" height="30" rx="4" fill="#5a3826"/>')
    fire = svg.radial([(0, "#fff4c0"), (0.4, "#ffb454"), (1, "#e0502a")], cx=0.5, cy=0.85, r=0.8)
    svg.add(f'<path d="M340 800 C336 740 370 720 366 680 C390 710 384 740 400 700 C404 660 430 650 430 620 '
            f'C450 670 470 700 458 740 C470 730 474 720 472 700 C492 740 470 790 460 800 Z" fill="{fire}"/>'
            f'<path d="M340 806 L460 790 M350 792 L466 808" stroke="#3a2216" stroke-width="14" stroke-linecap="round"/>')
    # stockings and a garland on the mantel, candles
    svg.add(f'<path d="M280 580 Q340 610 400 580 Q460 610 520 580" fill="none" stroke="#2f6b4a" stroke-width="10"/>')
    for x, c in ((310, "#c8502a"), (400, "#f0e6da"), (490, "#2f6b4a")):
        svg.add(f'<path d="M{x - 12} 610 L{x + 8} 610 L{x + 8} 650 L{x + 22} 664 L{x + 12} 676 L{x - 12} 656 Z" fill="{c}"/>'
                f'<rect x="{x - 14}" y="604" width="24" height="12" fill="#f4f7ff"/>')
    for x in (290, 510):
        svg.add(f'<rect x="{x - 6}" y="548" width="12" height="32" fill="#f0e6da"/>' + glow(svg, x, 540, 26, AMBER, 0.8)
                + f'<ellipse cx="{x}" cy="542" rx="3" ry="6" fill="#fff2c0"/>')
    # the big window on the left wall, snowy night outside
    _window_night(svg, 130, 220, 130, 260, seed=112, moon=False, frame="#3a2418")
    # kitchen on the right: counter, shelves and pendant lamps
    svg.add(f'<rect x="540" y="560" width="160" height="260" fill="#5a3826"/>'
            f'<rect x="536" y="548" width="168" height="18" fill="#d9cbb0"/>'
            f'<rect x="550" y="300" width="140" height="10" fill="#3a2418"/><rect x="550" y="400" width="140" height="10" fill="#3a2418"/>')
    for x, c in ((566, "#c8502a"), (600, "#f0e6da"), (636, "#2f8f9d"), (668, "#ffd35a")):
        svg.add(f'<rect x="{x - 12}" y="370" width="24" height="30" rx="3" fill="{c}"/>'
                f'<circle cx="{x}" cy="288" r="12" fill="{c}" fill-opacity="0.9"/>')
    for x in (580, 660):
        svg.add(f'<path d="M{x} 150 L{x} 450" stroke="#1a0e0a" stroke-width="2"/>'
                f'<path d="M{x - 22} 470 L{x + 22} 470 L{x + 12} 450 L{x - 12} 450 Z" fill="#2a1a12"/>'
                + glow(svg, x, 476, 80, AMBER, 0.6))
    # ceiling beams
    svg.add(f'<path d="M0 60 L800 60 L800 100 L0 100 Z M0 0 L100 150 L130 150 L40 0 Z M800 0 L700 150 L670 150 L760 0 Z" '
            f'fill="#1e120c"/>')
    # the stove in the kitchen counter, a pan and the kettle on it, light on the worktop
    svg.add(ellipse_glow(svg, 620, 556, 100, 14, "#fff2c8", 0.5))
    svg.add(f'<rect x="556" y="600" width="128" height="150" rx="6" fill="#2a2a30" stroke="#15151a" stroke-width="3"/>'
            f'<rect x="570" y="640" width="100" height="80" rx="4" fill="#3a3a44"/>'
            f'<rect x="580" y="624" width="80" height="6" rx="3" fill="#c9ccd6"/>'
            + "".join(f'<circle cx="{x}" cy="612" r="5" fill="#c9ccd6"/>' for x in (576, 602, 638, 664))
            + f'<path d="M566 548 L612 548 L610 538 L568 538 Z" fill="#2a2a30"/>'
            f'<path d="M610 542 L650 534" stroke="#2a2a30" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M660 548 L660 522 Q672 510 684 522 L684 548 Z" fill="#c8502a"/>'
            f'<path d="M684 528 L696 520" stroke="#c8502a" stroke-width="4"/>'
            f'<path d="M586 530 C580 518 592 512 586 500 M598 530 C592 516 604 510 598 496" fill="none" stroke="#ffffff" '
            f'stroke-opacity="0.5" stroke-width="3"/>')
    # firewood stacked by the hearth and a basket of kindling
    logs = "".join(f'<circle cx="{x}" cy="{y}" r="13" fill="#8a5a36" stroke="#3a2216" stroke-width="3"/>'
                   f'<circle cx="{x}" cy="{y}" r="5" fill="none" stroke="#5a3a22" stroke-width="2"/>'
                   for x, y in ((218, 808), (246, 808), (274, 808), (232, 784), (260, 784), (246, 760)))
    svg.add(logs)
    # the fire lights a pool on the floor in front of it
    svg.add(ellipse_glow(svg, 400, 880, 380, 90, AMBER_DEEP, 0.5))
    # the rug, the low table with cocoa, the couch and an armchair close by
    svg.add(f'<ellipse cx="400" cy="1010" rx="340" ry="100" fill="#8a2f3a"/>'
            f'<ellipse cx="400" cy="1010" rx="290" ry="80" fill="none" stroke="#d9a050" stroke-width="6"/>'
            f'<ellipse cx="400" cy="1010" rx="240" ry="62" fill="none" stroke="#6a1f2a" stroke-width="10"/>'
            f'<ellipse cx="400" cy="1010" rx="190" ry="46" fill="none" stroke="#d9a050" stroke-width="3" '
            f'stroke-dasharray="14 10"/>')
    svg.add(ellipse_glow(svg, 400, 960, 300, 70, AMBER, 0.35))
    svg.add(f'<path d="M250 960 L550 960 L580 1000 L220 1000 Z" fill="#7a4e32" stroke="#3a2418" stroke-width="3"/>'
            f'<path d="M220 1000 L580 1000 L580 1014 L220 1014 Z" fill="#4a2e1e"/>'
            f'<path d="M236 1014 L236 1060 L252 1060 L252 1014 Z M548 1014 L548 1060 L564 1060 L564 1014 Z" fill="#3a2418"/>')
    _drink(svg, 350, 990, 1.0, kind="mug", liquid="#6a3a1a", foam="#f0e6da")
    _drink(svg, 420, 994, 1.0, kind="mug", liquid="#6a3a1a", foam="#c8502a")
    svg.add('<g fill="#fff8ee"><circle cx="345" cy="953" r="4"/><circle cx="354" cy="951" r="4"/>'
            '<circle cx="416" cy="957" r="4"/></g>'
            '<path d="M350 944 C344 932 356 926 350 914 M420 948 C414 936 426 930 420 918" fill="none" stroke="#ffffff" '
            'stroke-opacity="0.45" stroke-width="3"/>')
    svg.add(f'<ellipse cx="490" cy="986" rx="34" ry="8" fill="#f0e6da"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="#c8904a" stroke="#8a5a2a" stroke-width="1.5"/>'
                      for x, y in ((478, 980), (496, 982), (488, 974)))
            + glow(svg, 290, 968, 40, AMBER, 0.7)
            + '<rect x="282" y="962" width="16" height="24" rx="2" fill="#f0e6da"/>'
            '<ellipse cx="290" cy="958" rx="3" ry="6" fill="#fff2c0"/>')
    # the couch on the left, seen from behind, a knitted throw over its back
    svg.add(f'<path d="M-30 1280 L-30 1100 Q-30 1070 0 1066 L330 1050 Q360 1050 362 1078 L366 1280 Z" '
            f'fill="{svg.linear([(0, "#4a5a80"), (1, "#2a3452")])}" stroke="#1a2036" stroke-width="3"/>'
            f'<path d="M300 1052 Q340 1040 372 1060 L380 1280 L340 1280 Z" fill="#3a4a6a" stroke="#1a2036" stroke-width="3"/>'
            f'<path d="M40 1068 C100 1060 180 1054 250 1054 C262 1090 258 1140 266 1196 C240 1210 222 1188 200 1204 '
            f'C176 1220 150 1196 124 1212 C100 1226 78 1200 52 1210 C48 1160 40 1110 40 1068 Z" '
            f'fill="#e8dcc4" stroke="#9a8a6a" stroke-width="2"/>'
            f'<path d="M52 1070 C60 1120 58 1170 64 1206 M250 1056 C254 1110 250 1160 258 1198" fill="none" '
            f'stroke="#c8502a" stroke-width="7" stroke-opacity="0.75"/>'
            f'<path d="M44 1100 C110 1092 190 1086 254 1088 M46 1150 C110 1146 190 1140 258 1144" fill="none" '
            f'stroke="#c8502a" stroke-width="6" stroke-opacity="0.75"/>'
            f'<path d="M110 1064 C118 1120 112 1170 124 1210 M180 1058 C186 1110 184 1160 200 1202" fill="none" '
            f'stroke="#8a7a5a" stroke-width="8" stroke-opacity="0.25"/>'
            + "".join(f'<path d="M{x} {y} l-1 12" stroke="#d8ccb0" stroke-width="3" stroke-linecap="round"/>'
                      for x, y in ((60, 1210), (80, 1206), (104, 1214), (130, 1210), (154, 1202), (180, 1210),
                                   (206, 1202), (230, 1196), (252, 1198))))
    # an armchair on the right, turned to the fire
    svg.add(f'<path d="M470 1280 L480 1110 Q486 1080 520 1076 L760 1060 Q800 1058 810 1090 L810 1280 Z" '
            f'fill="{svg.linear([(0, "#8a3a2a"), (1, "#4a1e16")])}" stroke="#2a100a" stroke-width="3"/>'
            f'<path d="M470 1140 Q470 1110 500 1108 Q530 1108 532 1140 L536 1280 L466 1280 Z" fill="#6a2a1e" '
            f'stroke="#2a100a" stroke-width="3"/>'
            f'<path d="M560 1086 Q650 1070 740 1072" fill="none" stroke="#d9a050" stroke-width="3" stroke-opacity="0.6"/>')
    vignette(svg, W, H, 0.4)


def _bilinear(quad, u, v):
    """The point at (u, v) of a quadrilateral given as far-left, far-right, near-right, near-left."""
    (ax, ay), (bx, by), (cx, cy), (dx, dy) = quad
    top = (ax + (bx - ax) * u, ay + (by - ay) * u)
    bot = (dx + (cx - dx) * u, dy + (cy - dy) * u)
    return top[0] + (bot[0] - top[0]) * v, top[1] + (bot[1] - top[1]) * v


def scene_bedroom(svg):
    """12: the player's bedroom upstairs at night: the bed under a patchwork quilt, the bedside
    lamp, a rug, the backpack and boots by the door open to the dark hallway."""
    # sloped attic ceiling: walls in cool moonlight
    _room(svg, back=[(0, "#3a3a6e"), (1, "#262652")], side=[(0, "#1c1c40"), (1, "#2c2c5a")],
          floor=[(0, "#4a3a3a"), (1, "#1e1618")], ceiling="#161636", by0=220, by1=840)
    svg.add(f'<path d="M100 220 L260 150 L540 150 L700 220 Z" fill="#2a2a5a"/>'
            f'<path d="M0 0 L260 150 L100 220 L0 160 Z M800 0 L540 150 L700 220 L800 160 Z" fill="#121230"/>')
    _planks(svg, 100, 840, 700, 9, "#120c0e")
    # dormer window with the moon, its light falling across the floor
    _window_night(svg, 150, 270, 180, 220, seed=121, frame="#c8c4dc")
    svg.add(f'<path d="M300 860 L470 860 L600 1120 L380 1120 Z" fill="#c9d4ff" fill-opacity="0.09"/>')
    # the door open to the dark hallway, a thin warm line of light at its end
    frame = "#8e8aae"
    svg.add(f'<rect x="460" y="240" width="170" height="600" fill="#0a0a1c"/>'
            f'<path d="M470 250 L620 250 L590 420 L500 420 Z" fill="#12122a"/>'
            f'<rect x="532" y="330" width="26" height="90" fill="#ffcf84" fill-opacity="0.85"/>'
            + glow(svg, 545, 376, 90, AMBER, 0.45)
            + f'<path d="M500 420 L590 420 L630 840 L460 840 Z" fill="#1a1424"/>'
            f'<path d="M532 420 L558 420 L600 840 L490 840 Z" fill="#ffcf84" fill-opacity="0.08"/>'
            f'<path d="M630 240 L700 220 L700 860 L630 840 Z" fill="#5a3e30"/>'
            f'<circle cx="646" cy="540" r="6" fill="#c9a56a"/>'
            f'<rect x="452" y="232" width="186" height="10" fill="{frame}"/>'
            f'<path d="M452 240 L452 840 M638 240 L638 840" stroke="{frame}" stroke-width="10"/>')
    # the bedside table and its lamp, a book and a glass of water on it
    svg.add(glow(svg, 380, 612, 170, AMBER, 0.42))
    svg.add(f'<rect x="336" y="676" width="96" height="16" rx="3" fill="#5a3e2e"/>'
            f'<rect x="342" y="690" width="84" height="132" fill="#4a3226"/>'
            f'<rect x="350" y="706" width="68" height="40" rx="3" fill="#3a2418" stroke="#2a180e" stroke-width="2"/>'
            f'<circle cx="384" cy="726" r="4" fill="#c9a56a"/>'
            f'<path d="M346 822 L346 842 M422 822 L422 842" stroke="#2a180e" stroke-width="6"/>'
            f'<path d="M358 610 L410 610 L422 652 L346 652 Z" fill="#ffd9a0"/>'
            f'<rect x="378" y="652" width="10" height="24" fill="#3a2418"/>'
            f'<ellipse cx="383" cy="676" rx="18" ry="4" fill="#3a2418"/>'
            f'<rect x="398" y="664" width="28" height="10" rx="2" fill="#2f6b8a"/>'
            f'<path d="M346 676 L346 652 L358 652 L358 676 Z" fill="#bcd3f5" fill-opacity="0.5"/>')
    svg.add(ellipse_glow(svg, 384, 850, 140, 26, AMBER, 0.35))
    # a braided rug on the floor between the bed and the door
    svg.add("".join(f'<ellipse cx="580" cy="1060" rx="{200 - k * 26}" ry="{70 - k * 9}" fill="{c}"/>'
                    for k, c in enumerate(("#5a3a3a", "#7a4a3a", "#4a4a6a", "#8a5a3a", "#5a3a4a", "#6a5a4a"))))
    svg.add(f'<ellipse cx="580" cy="1060" rx="200" ry="70" fill="#0a0816" fill-opacity="0.25"/>')
    # backpack and a pair of snow boots by the door
    svg.add(f'<ellipse cx="640" cy="1000" rx="70" ry="14" fill="#000000" fill-opacity="0.3"/>'
            f'<path d="M588 1000 L584 900 Q586 860 640 856 Q694 860 696 900 L692 1000 Z" fill="#8a2f4a" '
            f'stroke="#4a1426" stroke-width="3"/>'
            f'<path d="M586 896 Q640 876 694 896 L694 920 Q640 902 586 920 Z" fill="#6a1f3a" stroke="#4a1426" stroke-width="2"/>'
            f'<rect x="606" y="936" width="68" height="46" rx="10" fill="#6a1f3a" stroke="#4a1426" stroke-width="2"/>'
            f'<path d="M612 948 L668 948" stroke="#c9a56a" stroke-width="2"/>'
            f'<path d="M600 876 C590 910 594 960 604 996 M680 876 C690 910 686 960 676 996" fill="none" stroke="#2a1420" '
            f'stroke-width="6"/>'
            f'<rect x="650" y="890" width="22" height="16" rx="3" fill="#f0e6da"/>')
    for x in (706, 746):
        svg.add(f'<path d="M{x - 16} 1048 L{x - 14} 986 Q{x} 978 {x + 12} 986 L{x + 12} 1024 Q{x + 28} 1028 {x + 30} 1048 Z" '
                f'fill="#3a2a20" stroke="#1a100a" stroke-width="2"/>'
                f'<path d="M{x - 16} 990 Q{x} 982 {x + 14} 990 L{x + 14} 1002 Q{x} 994 {x - 16} 1002 Z" fill="#d8ccb0"/>')
    # the bed along the left wall: wooden headboard, pillows in shadow, a patchwork quilt
    svg.add(f'<path d="M104 840 L104 700 Q104 680 124 680 L310 680 Q330 680 330 700 L330 820 Z" fill="#4a3026" '
            f'stroke="#2a180e" stroke-width="3"/>'
            + "".join(f'<path d="M{x} 694 L{x} 800" stroke="#3a2218" stroke-width="5"/>' for x in (150, 196, 242, 288)))
    top = [(96, 772), (336, 780), (462, 1196), (-60, 1196)]
    palette = ["#8a4a2e", "#9a7a3a", "#a89a80", "#7a2f3a", "#3a4e7a", "#5a7060"]
    qr = rng(122)
    cells = []
    nu, nv = 5, 6
    for j in range(nv):
        for i in range(nu):
            v0, v1 = (j / nv) ** 0.9, ((j + 1) / nv) ** 0.9
            pts = [_bilinear(top, i / nu, v0), _bilinear(top, (i + 1) / nu, v0),
                   _bilinear(top, (i + 1) / nu, v1), _bilinear(top, i / nu, v1)]
            c = palette[(i * 2 + j * 3 + qr.randrange(2)) % len(palette)]
            cells.append(f'<path d="{poly(pts)} Z" fill="{c}"/>')
    svg.add(f'<path d="{poly(top)} Z" fill="#5a4a4a"/>' + "".join(cells))
    # the quilt hangs over the side of the bed in a scalloped hem
    side = [top[1], top[2], (top[2][0] + 8, 1290), (top[1][0] + 4, 822)]
    hem = []
    for k in range(9):
        t0, t1 = k / 9, (k + 1) / 9
        x0, y0 = side[3][0] + (side[2][0] - side[3][0]) * t0, side[3][1] + (side[2][1] - side[3][1]) * t0
        x1, y1 = side[3][0] + (side[2][0] - side[3][0]) * t1, side[3][1] + (side[2][1] - side[3][1]) * t1
        hem.append(f"Q{(x0 + x1) / 2 + 8:.1f} {(y0 + y1) / 2 + 6:.1f} {x1:.1f} {y1:.1f}")
    svg.add(f'<path d="M{top[1][0]} {top[1][1]} L{top[2][0]} {top[2][1]} L{side[2][0]} {side[2][1]} '
            f'L{side[3][0]} {side[3][1]} Z" fill="#6a3a2e"/>'
            f'<path d="M{side[3][0]} {side[3][1]} {" ".join(hem)}" fill="none" stroke="#3a1e18" stroke-width="4"/>'
            + "".join(f'<path d="M{side[0][0] + (side[1][0] - side[0][0]) * t:.1f} {side[0][1] + (side[1][1] - side[0][1]) * t:.1f} '
                      f'L{side[3][0] + (side[2][0] - side[3][0]) * t:.1f} {side[3][1] + (side[2][1] - side[3][1]) * t:.1f}" '
                      f'stroke="#4a2620" stroke-width="3"/>' for t in (0.2, 0.4, 0.6, 0.8)))
    # the foot of the bed, the quilt hanging down over it, out of the frame
    svg.add(f'<path d="M{top[3][0]} {top[3][1]} L{top[2][0]} {top[2][1]} L{top[2][0] + 8} 1290 L{top[3][0]} 1290 Z" '
            f'fill="#5a2e26"/>'
            + "".join(f'<path d="M{x} 1200 L{x + 2} 1290" stroke="#3a1e18" stroke-width="3"/>' for x in range(40, 460, 84)))
    svg.add(f'<path d="{poly(top)} Z" fill="#10102a" fill-opacity="0.22" stroke="#1a1010" stroke-width="3" '
            f'stroke-opacity="0.6"/>')
    # stitching along the patches, and the turned-down sheet and pillows at the far end
    seams = []
    for i in range(1, nu):
        seams.append(poly([_bilinear(top, i / nu, 0), _bilinear(top, i / nu, 1)]))
    svg.add(f'<path d="{" ".join(seams)}" stroke="#e8dcc4" stroke-width="1.5" stroke-opacity="0.4" '
            f'stroke-dasharray="6 5"/>')
    svg.add(f'<path d="M96 772 L336 780 L342 804 L92 794 Z" fill="#6c7098"/>'
            f'<rect x="118" y="736" width="96" height="46" rx="18" fill="#5e6490" transform="rotate(-3 166 759)"/>'
            f'<rect x="222" y="738" width="96" height="46" rx="18" fill="#686e9a" transform="rotate(2 270 761)"/>')
    # moonlight across the quilt, and the night settling into the corners
    svg.add(f'<path d="M150 880 L300 880 L420 1280 L120 1280 Z" fill="#c9d4ff" fill-opacity="0.07"/>')
    svg.add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="{svg.linear([(0, "#0a0a20", 0.0), (0.8, "#0a0a20", 0.0), (1, "#0a0a20", 0.4)])}"/>')
    vignette(svg, W, H, 0.55)


def scene_peak(svg):
    """13: the peak where the lift stops, a dark hole into the mine shaft in the snow."""
    _sky(svg, [(0, "#060a20"), (0.22, "#142052"), (0.34, "#2a3a7a")])
    stars(svg, 131, 170, (0, 150, W, 380))
    _moon(svg, 640, 236, 54)
    _mountains(svg, 132, 420, [(120, 350), (330, 330), (560, 344), (760, 360)], "#1e2a60", snow="#4a5a98",
               cap=30, rough=0.18)
    # the summit plateau
    svg.add(f'<path d="M-20 400 C200 384 560 380 820 396 L820 1280 L-20 1280 Z" '
            f'fill="{svg.linear([(0, "#c7d3f6"), (0.12, "#93a5dc"), (0.3, "#4a5a9c"), (1, "#2a3670")])}"/>')
    # the lift's top station on the left, the cable running down out of frame
    svg.add(f'<rect x="30" y="290" width="190" height="118" fill="#3a2a30"/>'
            f'<path d="M14 298 L125 236 L236 298 Z" fill="#2a1c22"/>'
            f'<path d="{_snowy_roof(14, 298, 236, 298, 125, 236, depth=12)}" fill="#eef2ff"/>'
            f'<rect x="150" y="330" width="70" height="78" fill="#241a22"/>'
            f'<circle cx="246" cy="352" r="26" fill="none" stroke="#0e1230" stroke-width="6"/>'
            f'<path d="M220 352 L246 352" stroke="#0e1230" stroke-width="6"/>')
    _lit_window(svg, 54, 320, 44, 40, warm="#ffc45a")
    svg.add(f'<path d="M246 326 L820 250 M246 378 L820 310" stroke="#0e1230" stroke-width="3"/>')
    for x in (470, 700):
        y = 326 - (x - 246) * 76 / 574
        svg.add(f'<path d="M{x} {y:.0f} L{x} {y + 34:.0f}" stroke="#0e1230" stroke-width="3"/>'
                f'<path d="M{x - 20} {y + 34:.0f} L{x + 20} {y + 34:.0f} L{x + 16} {y + 48:.0f} L{x - 16} {y + 48:.0f} Z" '
                f'fill="#0e1230"/>')
    # the hole: a dark mouth in the snow, broken boards, an old warning sign
    hole = svg.radial([(0, "#000000"), (0.75, "#04050f"), (1, "#1a2040")])
    svg.add(ellipse_glow(svg, 420, 446, 230, 70, "#0a0f2a", 0.6))
    svg.add(f'<path d="M270 448 C286 418 352 402 420 404 C492 406 556 420 572 450 C552 480 486 492 420 490 '
            f'C350 488 286 478 270 448 Z" fill="{hole}"/>')
    svg.add(ellipse_glow(svg, 420, 462, 70, 16, AMBER, 0.22))
    svg.add(f'<path d="M294 430 L336 404 L344 412 L304 440 Z M476 404 L560 438 L554 450 L470 418 Z '
            f'M356 486 L486 474 L488 488 L360 500 Z" fill="#4a3226" stroke="#241612" stroke-width="3"/>'
            f'<path d="M284 440 C306 414 360 398 420 400 C488 402 546 416 566 444" fill="none" stroke="#f4f6ff" '
            f'stroke-width="9" stroke-linecap="round"/>')
    svg.add(f'<path d="M640 470 L640 360" stroke="#3a2418" stroke-width="7"/>'
            f'<g transform="rotate(-8 640 372)"><rect x="604" y="346" width="76" height="50" fill="#c8a050" '
            f'stroke="#3a2418" stroke-width="4"/><path d="M622 386 L642 354 L662 386 Z" fill="none" stroke="#3a2418" '
            f'stroke-width="4"/><path d="M642 364 L642 376 M642 380 L642 382" stroke="#3a2418" stroke-width="3"/></g>')
    # a rope fence on posts around it, sagging where a post has gone
    svg.add(f'<path d="M236 476 Q250 456 262 430 M262 430 Q300 470 360 510 Q440 530 520 512 Q560 500 600 470" '
            f'fill="none" stroke="#c8502a" stroke-width="3"/>'
            + "".join(f'<path d="M{x} {y} L{x} {y - 44}" stroke="#3a2418" stroke-width="6"/>'
                      for x, y in ((262, 474), (360, 552), (520, 556), (600, 514))))
    # footprints leading to the edge
    prints = []
    for k in range(10):
        t = k / 9
        x = 190 + 160 * t + (7 if k % 2 else -7)
        y = 670 - 190 * t
        prints.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{9 - 4 * t:.1f}" ry="{5 - 2 * t:.1f}"/>')
    svg.add(f'<g fill="#4a5a98" fill-opacity="0.6">{"".join(prints)}</g>')
    snowfall(svg, 133, 160, (0, 150, W, H), 0.8, 4.0)
    vignette(svg, W, H, 0.6)


def scene_mine(svg):
    """14: inside the abandoned mine shaft: timber props and lit lanterns."""
    vx, vy = 400, 360
    svg.add(f'<rect width="{W}" height="{H}" fill="#0a0810"/>')
    # rock walls: radial darkness toward the vanishing point
    rock = svg.radial([(0, "#000000"), (0.2, "#120e16"), (0.6, "#2a2030"), (1, "#3a2e3a")], cx=0.5, cy=0.28, r=0.8)
    svg.add(f'<rect width="{W}" height="{H}" fill="{rock}"/>')
    r = rng(141)
    cracks = []
    for _ in range(70):
        a = r.uniform(0, 2 * math.pi)
        d0 = r.uniform(120, 700)
        x, y = vx + math.cos(a) * d0, vy + math.sin(a) * d0 * 1.3
        cracks.append(f"M{x:.0f} {y:.0f} l{r.uniform(-30, 30):.0f} {r.uniform(-20, 20):.0f}")
    svg.add(f'<path d="{" ".join(cracks)}" stroke="#4a3a4a" stroke-width="3" stroke-opacity="0.6"/>')
    # floor and rails converging
    svg.add(f'<path d="M{vx - 30} {vy + 40} L{vx + 30} {vy + 40} L{W + 100} {H} L-100 {H} Z" fill="#1e1820"/>')
    for off in (-0.28, 0.28):
        svg.add(f'<path d="M{vx + off * 60:.0f} {vy + 40} L{vx + off * 1200:.0f} {H}" stroke="#6a5a5a" stroke-width="6"/>')
    for k in range(1, 14):
        t = (k / 14) ** 2
        y = vy + 40 + (H - vy - 40) * t
        half = 20 + 440 * t
        svg.add(f'<path d="M{vx - half:.0f} {y:.0f} L{vx + half:.0f} {y:.0f}" stroke="#3a2a1c" stroke-width="{2 + 14 * t:.1f}"/>')
    # timber frames receding, lanterns on alternate posts
    for k in range(7, -1, -1):
        t = 0.12 + 0.88 * (k / 7) ** 1.8
        hw = 60 + 380 * t
        top = vy - 60 - 420 * t
        bottom = vy + 40 + (H - vy - 40) * t * 0.9
        wpost = 6 + 40 * t
        col = mix("#2a1a10", TIMBER, t)
        svg.add(f'<path d="M{vx - hw:.0f} {bottom:.0f} L{vx - hw + wpost:.0f} {bottom:.0f} L{vx - hw + wpost * 1.2:.0f} '
                f'{top:.0f} L{vx - hw - wpost * 0.2:.0f} {top:.0f} Z M{vx + hw:.0f} {bottom:.0f} '
                f'L{vx + hw - wpost:.0f} {bottom:.0f} L{vx + hw - wpost * 1.2:.0f} {top:.0f} '
                f'L{vx + hw + wpost * 0.2:.0f} {top:.0f} Z" fill="{col}" stroke="{darker(col, 0.5)}" stroke-width="2"/>'
                f'<rect x="{vx - hw - wpost * 0.6:.0f}" y="{top - wpost:.0f}" width="{2 * hw + wpost * 1.2:.0f}" '
                f'height="{wpost * 1.1:.0f}" fill="{lighter(col, 0.05)}" stroke="{darker(col, 0.5)}" stroke-width="2"/>')
        if k % 2 == 0 and k > 0:
            for side in (-1, 1):
                lx = vx + side * (hw - wpost * 1.6)
                ly = top + 60 * t + 40
                s = 0.4 + 0.9 * t
                svg.add(glow(svg, lx, ly + 20 * s, 160 * s, AMBER, 0.55))
                svg.add(f'<g transform="translate({lx:.0f} {ly:.0f}) scale({s:.2f})">'
                        f'<path d="M0 -30 L0 -10" stroke="#1a1208" stroke-width="3"/>'
                        f'<path d="M-14 -10 L14 -10 L10 0 L-10 0 Z" fill="#1a1208"/>'
                        f'<rect x="-12" y="0" width="24" height="36" rx="5" fill="#ffcf6a" stroke="#1a1208" stroke-width="3"/>'
                        f'<ellipse cx="0" cy="20" rx="5" ry="10" fill="#fff6d0"/>'
                        f'<path d="M-16 36 L16 36 L12 44 L-12 44 Z" fill="#1a1208"/></g>')
    # two lanterns hung on the nearest props, lighting the way in
    for lx, ly in ((112, 250), (688, 250)):
        svg.add(glow(svg, lx, ly + 40, 230, AMBER, 0.6))
        svg.add(f'<g transform="translate({lx} {ly}) scale(1.5)">'
                f'<path d="M0 -60 L0 -10" stroke="#1a1208" stroke-width="3"/>'
                f'<path d="M-14 -10 C-14 -24 14 -24 14 -10" fill="none" stroke="#1a1208" stroke-width="3"/>'
                f'<path d="M-16 -10 L16 -10 L12 0 L-12 0 Z" fill="#1a1208"/>'
                f'<rect x="-13" y="0" width="26" height="40" rx="5" fill="#ffcf6a" stroke="#1a1208" stroke-width="3"/>'
                f'<ellipse cx="0" cy="22" rx="5" ry="11" fill="#fff6d0"/>'
                f'<path d="M-13 14 L13 14 M-13 28 L13 28" stroke="#1a1208" stroke-width="2" stroke-opacity="0.6"/>'
                f'<path d="M-18 40 L18 40 L13 48 L-13 48 Z" fill="#1a1208"/></g>')
    # the dark far end, and dust hanging in the lamplight; between the near and the far lamps
    # the floor stays dark, and the chapter's title is set there
    svg.add(f'<ellipse cx="{vx}" cy="{vy - 20}" rx="50" ry="70" fill="#000000"/>')
    floor = svg.clip(f'<path d="M{vx - 30} {vy + 40} L{vx + 30} {vy + 40} L{W + 100} {H} L-100 {H} Z"/>')
    svg.add(f'<rect x="0" y="640" width="{W}" height="220" clip-path="{floor}" '
            f'fill="{svg.linear([(0, "#05040a", 0), (0.3, "#05040a", 0.45), (0.7, "#05040a", 0.45), (1, "#05040a", 0)])}"/>')
    snowfall(svg, 142, 120, (60, 150, 740, 1000), 0.6, 2.2, opacity=(0.1, 0.45), color="#ffd9a0", blur_big=False)
    vignette(svg, W, H, 0.7, color="#000000")


def _checked_table(svg, x0, x1, y, depth, drape, seed, cloth="#c8342e"):
    """A booth table seen from the room, its top a trapezoid under a red-and-white checked cloth
    that hangs over the front edge."""
    n = 10
    cells = []
    for j in range(4):
        for i in range(n):
            if (i + j) % 2:
                continue
            def at(u, v):
                left, right = x0 - 16 * v, x1 + 16 * v
                return left + (right - left) * u, y + depth * v
            pts = [at(i / n, j / 4), at((i + 1) / n, j / 4), at((i + 1) / n, (j + 1) / 4), at(i / n, (j + 1) / 4)]
            cells.append(f'<path d="{poly(pts)} Z"/>')
    for i in range(n):
        if i % 2 == 0:
            continue
        xa = x0 - 16 + (x1 - x0 + 32) * i / n
        xb = x0 - 16 + (x1 - x0 + 32) * (i + 1) / n
        cells.append(f'<path d="M{xa:.1f} {y + depth} L{xb:.1f} {y + depth} L{xb + 2:.1f} {y + depth + drape} '
                     f'L{xa + 2:.1f} {y + depth + drape} Z"/>')
    svg.add(f'<ellipse cx="{(x0 + x1) / 2}" cy="{y + depth + drape + 10}" rx="{(x1 - x0) / 2 + 20}" ry="14" '
            f'fill="#000000" fill-opacity="0.25"/>'
            f'<path d="M{x0} {y} L{x1} {y} L{x1 + 16} {y + depth} L{x1 + 18} {y + depth + drape} '
            f'L{x0 - 14} {y + depth + drape} L{x0 - 16} {y + depth} Z" fill="#f4ede2"/>'
            f'<g fill="{cloth}" fill-opacity="0.9">{"".join(cells)}</g>'
            f'<path d="M{x0 - 16} {y + depth} L{x1 + 16} {y + depth}" stroke="#000000" stroke-opacity="0.15" '
            f'stroke-width="3"/>'
            f'<path d="M{x0 - 14} {y + depth + drape} L{x1 + 18} {y + depth + drape} L{x1 + 18} {y + depth + drape + 8} '
            f'L{x0 - 14} {y + depth + drape + 8} Z" fill="#000000" fill-opacity="0.18"/>')


def _booth_back(svg, x0, x1, top, bottom, color="#b8342e"):
    """A booth's tall padded back in diner vinyl, white piping along its rounded top."""
    svg.add(f'<path d="M{x0} {bottom} L{x0} {top + 24} Q{x0} {top} {x0 + 24} {top} L{x1 - 24} {top} '
            f'Q{x1} {top} {x1} {top + 24} L{x1} {bottom} Z" fill="{svg.linear([(0, lighter(color, 0.08)), (1, darker(color, 0.3))])}" '
            f'stroke="{darker(color, 0.5)}" stroke-width="3"/>'
            + "".join(f'<path d="M{x} {top + 14} L{x} {bottom}" stroke="{darker(color, 0.3)}" stroke-width="4"/>'
                      for x in range(int(x0) + 46, int(x1) - 20, 52))
            + f'<path d="M{x0 + 4} {top + 24} Q{x0 + 4} {top + 4} {x0 + 24} {top + 4} L{x1 - 24} {top + 4} '
            f'Q{x1 - 4} {top + 4} {x1 - 4} {top + 24}" fill="none" stroke="#f4ede2" stroke-width="5"/>')


def _pancakes(svg, x, y, s=1.0):
    svg.add(f'<ellipse cx="{x}" cy="{y}" rx="{40 * s:.1f}" ry="{10 * s:.1f}" fill="#f4f7ff" stroke="#b8c0d0" stroke-width="2"/>'
            + "".join(f'<ellipse cx="{x}" cy="{y - 4 * s - k * 7 * s:.1f}" rx="{28 * s:.1f}" ry="{7 * s:.1f}" '
                      f'fill="#d9903a" stroke="#a8601e" stroke-width="1.5"/>' for k in range(4))
            + f'<path d="M{x - 20 * s:.1f} {y - 30 * s:.1f} Q{x} {y - 40 * s:.1f} {x + 22 * s:.1f} {y - 30 * s:.1f} '
            f'L{x + 20 * s:.1f} {y - 20 * s:.1f} Q{x + 24 * s:.1f} {y - 12 * s:.1f} {x + 18 * s:.1f} {y - 14 * s:.1f} '
            f'Z" fill="#8a4a14" fill-opacity="0.85"/>'
            f'<rect x="{x - 6 * s:.1f}" y="{y - 40 * s:.1f}" width="{12 * s:.1f}" height="{8 * s:.1f}" rx="2" fill="#fff4c8"/>')


def _paper_snowflake(x, y, r):
    arms = []
    for k in range(6):
        a = math.radians(90 + 60 * k)
        ex, ey = x + math.cos(a) * r, y + math.sin(a) * r
        arms.append(f"M{x:.1f} {y:.1f} L{ex:.1f} {ey:.1f}")
        for t in (0.55,):
            bx, by = x + math.cos(a) * r * t, y + math.sin(a) * r * t
            for da in (-50, 50):
                b = a + math.radians(da)
                arms.append(f"M{bx:.1f} {by:.1f} L{bx + math.cos(b) * r * 0.35:.1f} {by + math.sin(b) * r * 0.35:.1f}")
    return " ".join(arms)


def scene_diner(svg):
    """15: the lodge diner, morning: the counter with its red stools, booths with checked
    cloths in front, pendant lamps, paper snowflakes, the slopes outside."""
    _room(svg, back=[(0, "#e9dccb"), (1, "#cdb89e")], side=[(0, "#b89a7a"), (1, "#d8c4aa")],
          floor=[(0, "#a84a3a"), (1, "#5a2620")], ceiling="#8a6a52", by0=150, by1=830)
    # checker floor
    tiles = []
    for j in range(9):
        t0, t1 = j / 9, (j + 1) / 9
        y0 = 830 + (H - 830) * t0 ** 1.5
        y1 = 830 + (H - 830) * t1 ** 1.5
        for i in range(12):
            if (i + j) % 2:
                continue
            def xat(u, t):
                return 400 + (u - 0.5) * (600 + 1100 * t)
            u0, u1 = i / 12, (i + 1) / 12
            tiles.append(f'<path d="M{xat(u0, t0):.1f} {y0:.1f} L{xat(u1, t0):.1f} {y0:.1f} L{xat(u1, t1):.1f} '
                         f'{y1:.1f} L{xat(u0, t1):.1f} {y1:.1f} Z"/>')
    floor = svg.clip(f'<path d="M0 {H} L100 830 L700 830 L{W} {H} Z"/>')
    svg.add(f'<g clip-path="{floor}" fill="#f0e6da" fill-opacity="0.85">{"".join(tiles)}</g>')
    # a wide window onto the sunny slopes
    wx, wy, ww, wh = 130, 196, 540, 270
    clip = svg.clip(f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}"/>')
    svg.add(f'<g clip-path="{clip}"><rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" '
            f'fill="{svg.linear([(0, "#7aa8e8"), (1, "#cfe2ff")])}"/>')
    pts = ridge(151, wx - 20, wx + ww + 20, wy + wh, [(wx + 120, wy + 70), (wx + 330, wy + 40), (wx + 480, wy + 110)],
                rough=0.2)
    svg.add(f'<path d="{poly(pts, close_to=wy + wh + 10)}" fill="#f6f8ff"/>'
            f'<path d="M{wx + 330} {wy + 40} L{wx + 420} {wy + 140} L{wx + 380} {wy + 200} L{wx + 540} {wy + 270} '
            f'L{wx + 540} {wy + 110} Z" fill="#b8c8ee" fill-opacity="0.6"/>')
    forest(svg, 152, wy + wh - 10, 26, 30, 70, "#2f4a7a", snow_color="#ffffff", x0=wx, x1=wx + ww)
    for k in range(6):
        sx = wx + 150 + k * 60
        sy = wy + 120 + (k % 3) * 30
        svg.add(f'<circle cx="{sx}" cy="{sy}" r="3" fill="{["#c8502a", "#2f8f9d", "#ffd35a"][k % 3]}"/>')
    svg.add("</g>")
    svg.add(f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" fill="none" stroke="#6a4430" stroke-width="14"/>'
            f'<path d="M{wx + ww / 3} {wy} L{wx + ww / 3} {wy + wh} M{wx + 2 * ww / 3} {wy} L{wx + 2 * ww / 3} {wy + wh}" '
            f'stroke="#6a4430" stroke-width="10"/>')
    # a string of paper snowflakes across the window
    svg.add(f'<path d="M120 232 Q260 262 400 238 Q540 262 680 232" fill="none" stroke="#8a6a52" stroke-width="1.5"/>')
    flakes = []
    for k in range(11):
        t = (k + 0.5) / 11
        x = 120 + 560 * t
        y = 232 + 26 * math.sin(math.pi * ((t * 2) % 1)) + (6 if k % 2 else 14)
        flakes.append(_paper_snowflake(x, y + 12, 11 if k % 2 else 14))
    svg.add(f'<path d="{" ".join(flakes)}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round"/>')
    # chalkboard menu between the window and the counter, left of where a speaker stands
    svg.add(f'<rect x="256" y="496" width="180" height="84" rx="6" fill="#2a2a2a" stroke="#6a4430" stroke-width="6"/>')
    d, _ = text_outline("HOT COCOA  2.50", 17, 346, 530, font="NotoSans-SemiBold.ttf", tracking=0.04)
    d2, _ = text_outline("PANCAKES  6.00", 17, 346, 560, font="NotoSans-SemiBold.ttf", tracking=0.04)
    svg.add(f'<path d="{d} {d2}" fill="#f4f0e0"/>')
    # the counter: a white top, a deep red front with quiet ribs, a steel kick plate
    front = svg.linear([(0, "#9a2a24"), (1, "#7a1e1a")])
    svg.add(f'<rect x="100" y="626" width="600" height="204" fill="{front}"/>'
            + "".join(f'<path d="M{x} 650 L{x} 812" stroke="#5a1410" stroke-width="2" stroke-opacity="0.35"/>'
                      for x in range(130, 700, 30))
            + f'<rect x="100" y="636" width="600" height="8" fill="#d8dce6"/>'
            f'<rect x="100" y="814" width="600" height="16" fill="#9aa0b0"/>'
            f'<rect x="92" y="604" width="616" height="24" rx="6" fill="#f0e6da"/>'
            f'<rect x="92" y="624" width="616" height="5" fill="#b8a890"/>')
    # on the counter: the pie in its glass case, the coffee pot, mugs, napkins and sugar
    svg.add(f'<ellipse cx="610" cy="604" rx="52" ry="7" fill="#c9ccd6"/>'
            f'<path d="M566 600 L566 566 Q610 530 654 566 L654 600 Z" fill="#cfe2ff" fill-opacity="0.45" stroke="#ffffff" '
            f'stroke-width="2"/>'
            f'<path d="M578 598 Q610 572 642 598 Z" fill="#d9903a" stroke="#a8601e" stroke-width="2"/>'
            f'<path d="M590 590 L606 578 M614 592 L628 580" stroke="#7a2a3a" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="610" cy="530" r="5" fill="#ffffff"/>')
    svg.add(f'<path d="M200 604 L198 568 L236 568 L240 604 Z" fill="#3a3a44"/>'
            f'<path d="M236 578 C252 578 252 596 238 596" fill="none" stroke="#3a3a44" stroke-width="4"/>'
            f'<path d="M198 568 L204 556 L232 556 L236 568 Z" fill="#5a5a66"/>'
            f'<path d="M206 552 C202 540 214 536 210 524" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3"/>')
    _drink(svg, 300, 604, 0.8, kind="mug", liquid="#6a3a1a", foam="#f4ede2")
    _drink(svg, 460, 604, 0.8, kind="mug", liquid="#6a3a1a", foam="#2f8f9d")
    svg.add(f'<rect x="370" y="578" width="34" height="26" rx="3" fill="#c9ccd6"/>'
            f'<path d="M376 578 L398 578 L396 566 L378 566 Z" fill="#ffffff"/>'
            f'<path d="M512 604 L512 582 Q522 576 532 582 L532 604 Z" fill="#e8eefc" fill-opacity="0.8"/>'
            f'<rect x="514" y="572" width="16" height="8" rx="2" fill="#a4aabb"/>')
    # pendant lamps, each throwing a pool of light on the counter and the floor below it
    for x in (220, 400, 580):
        svg.add(f'<path d="M{x} 150 L{x} 186" stroke="#3a2a20" stroke-width="3"/>'
                f'<path d="M{x - 34} 216 Q{x} 166 {x + 34} 216 Z" fill="#2f6b4a"/>'
                + glow(svg, x, 222, 110, AMBER, 0.45) + f'<ellipse cx="{x}" cy="218" rx="14" ry="5" fill="#fff2c8"/>')
        svg.add(ellipse_glow(svg, x, 612, 110, 16, "#fff2c8", 0.55))
        svg.add(ellipse_glow(svg, x, 900, 150, 36, "#ffd9a0", 0.35))
    # red stools along the counter
    for x in (170, 290, 410, 530, 650):
        _stool(svg, x, 846, 1.0, seat="#c8342e", shadow=0.25)
    # booths in front, left and right, set for breakfast
    _booth_back(svg, -30, 300, 930, H, color="#2a8088")
    _booth_back(svg, 500, 830, 930, H, color="#2a8088")
    _checked_table(svg, 20, 290, 1020, 44, 40, 1)
    _checked_table(svg, 510, 780, 1020, 44, 40, 2)
    svg.add(ellipse_glow(svg, 150, 1040, 180, 40, "#fff2c8", 0.4) + ellipse_glow(svg, 650, 1040, 180, 40, "#fff2c8", 0.4))
    _pancakes(svg, 120, 1046, 1.0)
    _drink(svg, 210, 1040, 1.1, kind="mug", liquid="#6a3a1a", foam="#f4ede2")
    svg.add('<g fill="#fff8ee"><circle cx="205" cy="996" r="4"/><circle cx="214" cy="994" r="4"/></g>')
    _drink(svg, 256, 1054, 1.1, kind="glass", liquid="#f2a84a", foam="#fff4dc")
    _fries(svg, 600, 1042, 1.1)
    _drink(svg, 690, 1048, 1.1, kind="mug", liquid="#6a3a1a", foam="#c8342e")
    svg.add('<g fill="#fff8ee"><circle cx="686" cy="1004" r="4"/><circle cx="695" cy="1002" r="4"/></g>')
    svg.add(f'<path d="M742 1050 L742 1016 Q742 1006 748 1002 L748 992 L756 992 L756 1002 Q762 1006 762 1016 '
            f'L762 1050 Z" fill="#b8282a"/>'
            f'<path d="M530 1040 L530 1016 L560 1016 L560 1040 Z" fill="#c9ccd6"/>'
            f'<path d="M534 1016 L556 1016 L554 1004 L536 1004 Z" fill="#ffffff"/>')
    vignette(svg, W, H, 0.3, color="#3a1a10")


def scene_club(svg):
    """16: the Powder Keg at night: the DJ under the sign, a disco ball over the dance floor, the
    bar with its stools and bottles along the right wall, coat hooks and an old photograph on the
    left, and a corner booth in front with cocktails and fries."""
    vx, vy = 400, 420
    svg.add(f'<rect width="{W}" height="{H}" fill="{svg.linear([(0, "#090620"), (0.45, "#160a34"), (1, "#0a0618")])}"/>')
    # LED wall behind the booth
    r = rng(161)
    cells = []
    for row in range(8):
        for col in range(9):
            x, y = 176 + col * 50, 190 + row * 40
            c = r.choice(["#ff4fa3", "#4fd8ff", "#8a5aff", "#1a1040", "#1a1040"])
            cells.append(f'<rect x="{x}" y="{y}" width="44" height="34" rx="4" fill="{c}" fill-opacity="0.5"/>')
    svg.add("".join(cells))
    svg.add(glow(svg, 400, 340, 340, "#8a5aff", 0.3))
    # lasers fanning from the booth, fewer and fainter than the light of the room
    cols = ["#4fd8ff", "#ff4fa3", "#4fffa8", "#ffcf5a"]
    beams = []
    for k in range(10):
        a = math.radians(205 + k * 14)
        x2, y2 = 400 + math.cos(a) * 900, 380 + math.sin(a) * 900
        beams.append(f'<path d="M400 380 L{x2:.0f} {y2:.0f}" stroke="{cols[k % 4]}" stroke-width="3" stroke-opacity="0.5"/>')
    svg.add(f'<g filter="{svg.blur(2)}">{"".join(beams)}</g>' + "".join(beams))
    # the DJ booth with a glowing front and a DJ silhouette
    svg.add(f'<circle cx="400" cy="318" r="22" fill="#0a0618"/>'
            f'<path d="M350 408 C350 348 450 348 450 408 Z" fill="#0a0618"/>'
            f'<path d="M380 310 C380 288 420 288 420 310" fill="none" stroke="#4fd8ff" stroke-width="5"/>')
    front = svg.linear([(0, "#ff4fa3"), (0.5, "#8a5aff"), (1, "#4fd8ff")], x1=0, y1=0, x2=1, y2=0)
    svg.add(f'<path d="M220 400 L580 400 L600 520 L200 520 Z" fill="#120a28"/>'
            f'<path d="M230 420 L570 420 L586 504 L214 504 Z" fill="{front}" fill-opacity="0.85"/>')
    # the bar's name in neon over the DJ, above where a speaker's head stands
    d, _ = text_outline("POWDER KEG", 36, 400, 284, font="NotoSans-Bold.ttf", tracking=0.3)
    svg.add(f'<g filter="{svg.blur(6)}"><path d="{d}" fill="#ff4fa3"/></g><path d="{d}" fill="#ffffff"/>')
    # coat hooks on the back wall by the door, and the old photograph of the mine crew above them
    svg.add(f'<rect x="28" y="250" width="104" height="74" fill="#3a2a1c" stroke="#8a6a3a" stroke-width="4"/>'
            f'<rect x="38" y="260" width="84" height="54" fill="#b8a07a"/>'
            + "".join(f'<circle cx="{x}" cy="282" r="5" fill="#4a3a26"/><rect x="{x - 5}" y="288" width="10" '
                      f'height="22" fill="#4a3a26"/>' for x in (50, 66, 82, 98, 112))
            + f'<rect x="20" y="372" width="124" height="10" rx="3" fill="#3a2a1c"/>')
    for x, c, ln in ((40, "#2f6b8a", 150), (82, "#8a2f3a", 130), (122, "#4a5a3a", 160)):
        svg.add(f'<path d="M{x} 380 C{x - 24} 392 {x - 30} 430 {x - 28} {380 + ln} L{x + 28} {380 + ln} '
                f'C{x + 30} 430 {x + 24} 392 {x} 380 Z" fill="{c}" fill-opacity="0.8" stroke="#0a0618" stroke-width="2"/>'
                f'<circle cx="{x}" cy="378" r="4" fill="#c8a050"/>')
    # dance floor in perspective, tiles lit in turn
    tcol = ["#ff4fa3", "#4fd8ff", "#ffcf5a", "#8a5aff", "#4fffa8"]
    tiles = []
    for i in range(8):
        for j in range(5):
            def at(u, v):
                y = 540 + 360 * v
                x0, x1 = 170 - 190 * v, 600 + 110 * v
                return x0 + (x1 - x0) * u, y
            pts = [at(i / 8, j / 5), at((i + 1) / 8, j / 5), at((i + 1) / 8, (j + 1) / 5), at(i / 8, (j + 1) / 5)]
            c = tcol[(i * 3 + j * 2) % len(tcol)]
            op = 0.1 + 0.22 * ((i + j) % 3 == 0)
            tiles.append(f'<path d="{poly(pts)} Z" fill="{c}" fill-opacity="{op:.2f}" stroke="#05030f" stroke-width="3"/>')
    svg.add("".join(tiles))
    svg.add(f'<rect x="0" y="540" width="{W}" height="360" fill="{svg.linear([(0, "#8a5aff", 0.2), (0.6, "#8a5aff", 0.08), (1, "#8a5aff", 0)])}"/>')
    # the disco ball the size of a beach ball, its beams and scattered stars
    svg.add(f'<path d="M190 150 L190 196" stroke="#888" stroke-width="2"/>')
    for k, c in enumerate(tcol):
        a = math.radians(55 + k * 16)
        x2, y2 = 190 + math.cos(a) * 800, 236 + math.sin(a) * 800
        svg.add(f'<path d="M190 236 L{x2 - 36:.0f} {y2:.0f} L{x2 + 36:.0f} {y2:.0f} Z" fill="{c}" fill-opacity="0.06"/>')
    ball = svg.radial([(0, "#ffffff"), (0.5, "#aab4d4"), (1, "#3a4060")], cx=0.35, cy=0.35, r=0.7)
    svg.add(glow(svg, 190, 236, 90, "#cfd8ff", 0.35)
            + f'<circle cx="190" cy="236" r="40" fill="{ball}"/>'
            + "".join(f'<path d="M{190 - math.sqrt(1600 - (k * 9) ** 2):.1f} {236 + k * 9} '
                      f'L{190 + math.sqrt(1600 - (k * 9) ** 2):.1f} {236 + k * 9}" stroke="#30364e" stroke-width="1.2"/>'
                      for k in range(-4, 5))
            + "".join(f'<path d="M{190 + k * 10} 198 Q{190 + k * 14} 236 {190 + k * 10} 274" fill="none" '
                      f'stroke="#30364e" stroke-width="1.2"/>' for k in range(-3, 4))
            + '<circle cx="176" cy="222" r="6" fill="#ffffff"/>')
    # a crowd dancing between the booth and the bar: dark figures rimmed by the coloured light,
    # their legs lost in the dark of the floor
    crowd = []
    for k in range(12):
        x = 120 + k * 40 + r.uniform(-10, 10)
        hy = 630 + r.uniform(-14, 14)
        hr = r.uniform(15, 18)
        sw = r.uniform(24, 30)
        ys = hy + hr + 6
        crowd.append(f'<circle cx="{x:.0f}" cy="{hy:.0f}" r="{hr:.1f}"/>'
                     f'<path d="M{x - 6:.0f} {hy + hr - 2:.0f} L{x + 6:.0f} {hy + hr - 2:.0f} L{x + 7:.0f} {ys + 2:.0f} '
                     f'L{x - 7:.0f} {ys + 2:.0f} Z"/>'
                     f'<path d="M{x - sw:.0f} 860 L{x - sw:.0f} {ys + 12:.0f} Q{x - sw:.0f} {ys:.0f} {x - sw + 14:.0f} '
                     f'{ys:.0f} L{x + sw - 14:.0f} {ys:.0f} Q{x + sw:.0f} {ys:.0f} {x + sw:.0f} {ys + 12:.0f} '
                     f'L{x + sw:.0f} 860 Z"/>')
        if k % 3 == 1:
            side = 1 if k % 2 else -1
            crowd.append(f'<path d="M{x + side * (sw - 10):.0f} {ys + 6:.0f} L{x + side * (sw + 6):.0f} {hy - 52:.0f} '
                         f'L{x + side * (sw + 16):.0f} {hy - 48:.0f} L{x + side * (sw + 2):.0f} {ys + 16:.0f} Z"/>')
        if k % 4 == 3:
            crowd.append(f'<path d="M{x - sw + 6:.0f} {ys + 8:.0f} L{x - sw - 12:.0f} {hy - 40:.0f} '
                         f'L{x - sw - 2:.0f} {hy - 44:.0f} L{x - sw + 14:.0f} {ys + 14:.0f} Z"/>')
    figures = "".join(crowd)
    fade = svg.uid("fade")
    svg.define(f'<mask id="{fade}" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
               f'<rect width="{W}" height="{H}" fill="{svg.linear([(0, "#ffffff"), (0.52, "#ffffff"), (0.66, "#000000")])}"/>'
               f'</mask>')
    svg.add(f'<g mask="url(#{fade})"><g fill="#ff4fa3" fill-opacity="0.55" transform="translate(-3 -2)">{figures}</g>'
            f'<g fill="#4fd8ff" fill-opacity="0.55" transform="translate(3 -2)">{figures}</g>'
            f'<g fill="#07041a">{figures}</g></g>')
    svg.add(f'<rect x="0" y="700" width="{W}" height="170" '
            f'fill="{svg.linear([(0, "#07041a", 0), (0.7, "#07041a", 0.85), (1, "#07041a", 0.6)])}"/>')
    # the bar along the right wall: backlit bottles on shelves, the counter, stools before it
    def along(px, py, t):
        return vx + (px - vx) * t, vy + (py - vy) * t
    svg.add(f'<path d="M660 150 L{W} 40 L{W} 900 L660 590 Z" fill="#120a26"/>')
    svg.add(f'<path d="M664 200 L{W} 130 L{W} 640 L664 560 Z" fill="{svg.linear([(0, "#4fd8ff", 0.08), (1, "#4fd8ff", 0.3)])}"/>')
    for k, (far_y) in enumerate((540, 470, 400, 330)):
        near = along(664, far_y, (W - vx) / (664 - vx))
        svg.add(f'<path d="M664 {far_y} L{W} {near[1]:.1f} L{W} {near[1] + 6:.1f} L664 {far_y + 4}" fill="#8a6a9a"/>')
        rr = rng(170 + k)
        t = 1.0
        bottles = []
        while True:
            x, y = along(664, far_y, t)
            if x > W - 4:
                break
            bh, bw = rr.uniform(34, 52) * t, rr.uniform(11, 16) * t
            c = rr.choice(["#4fd8ff", "#ff4fa3", "#ffcf5a", "#8cff8a", "#e0d0ff"])
            bottles.append(f'<path d="M{x:.1f} {y:.1f} L{x:.1f} {y - bh * 0.6:.1f} L{x + bw * 0.35:.1f} {y - bh * 0.8:.1f} '
                           f'L{x + bw * 0.35:.1f} {y - bh:.1f} L{x + bw * 0.65:.1f} {y - bh:.1f} L{x + bw * 0.65:.1f} '
                           f'{y - bh * 0.8:.1f} L{x + bw:.1f} {y - bh * 0.6:.1f} L{x + bw:.1f} {y:.1f} Z" fill="{c}" '
                           f'fill-opacity="0.6"/>')
            t += (bw + rr.uniform(2, 6)) / (664 - vx)
        svg.add("".join(bottles))
    ft0, ft1 = (560, 610), along(560, 610, 2.6)
    fb0, fb1 = (560, 672), along(560, 672, 2.6)
    bt0, bt1 = (630, 598), along(630, 598, 2.6)
    svg.add(f'<path d="M{fb0[0]} {fb0[1]} L{fb1[0]:.1f} {fb1[1]:.1f} L{ft1[0]:.1f} {ft1[1]:.1f} L{ft0[0]} {ft0[1]} Z" '
            f'fill="{svg.linear([(0, "#2a1440"), (1, "#3a1a4a")], x1=0, y1=0, x2=1, y2=0)}" stroke="#05030f" stroke-width="3"/>'
            f'<path d="M{ft0[0]} {ft0[1]} L{ft1[0]:.1f} {ft1[1]:.1f} L{bt1[0]:.1f} {bt1[1]:.1f} L{bt0[0]} {bt0[1]} Z" '
            f'fill="#5a3a6a"/>'
            f'<path d="M{ft0[0]} {ft0[1] + 4} L{ft1[0]:.1f} {ft1[1] + 10:.1f}" stroke="#ff4fa3" stroke-width="4" '
            f'stroke-opacity="0.9"/>')
    # panels down the counter's front and a brass foot rail along its bottom
    panels = []
    for t in (1.2, 1.45, 1.75, 2.1, 2.5):
        xt, yt = along(560, 610, t)
        xb, yb = along(560, 672, t)
        panels.append(f"M{xt:.1f} {yt + 10 * t:.1f} L{xb:.1f} {yb - 6 * t:.1f}")
    rail0, rail1 = along(560, 660, 1.0), along(560, 660, 2.6)
    svg.add(f'<path d="{" ".join(panels)}" stroke="#5a3a7a" stroke-width="3"/>'
            f'<path d="M{rail0[0]:.1f} {rail0[1]:.1f} L{rail1[0]:.1f} {rail1[1]:.1f}" stroke="#c8a050" stroke-width="5" '
            f'stroke-opacity="0.8"/>')
    svg.add(f'<g filter="{svg.blur(6)}"><path d="M{ft0[0]} {ft0[1] + 4} L{ft1[0]:.1f} {ft1[1] + 10:.1f}" '
            f'stroke="#ff4fa3" stroke-width="10" stroke-opacity="0.6"/></g>')
    for t in (1.55, 2.05):
        x, y = along(560, 610, t)
        _drink(svg, x + 14 * t, y - 2, 0.5 * t, kind="cocktail", liquid=["#4fd8ff", "#ffcf5a"][int(t) - 1])
    for t in (1.9, 2.3, 2.7):
        x, y = along(548, 650, t)
        _stool(svg, x - 22 * t, y + 8 * t, 0.5 * t, seat="#6a2a8a", metal="#8a90b0", shadow=0.4)
    # the corner booth in front: a tufted velvet back, a round table, drinks and a paper boat of fries
    svg.add(ellipse_glow(svg, 200, 1000, 240, 70, "#ff4fa3", 0.3))
    svg.add(f'<path d="M-20 1280 L-20 880 C-20 850 10 836 60 836 L360 836 C400 836 420 856 420 884 L420 1000 '
            f'L-20 1000 Z" fill="{svg.linear([(0, "#5a1a6a"), (1, "#2a0a38")])}" stroke="#12041a" stroke-width="3"/>'
            + "".join(f'<path d="M{x} 852 L{x} 996" stroke="#2a0838" stroke-width="4"/>' for x in (40, 110, 180, 250, 320, 390))
            + f'<path d="M-20 846 C20 836 60 832 100 832 L360 832 C396 832 414 846 420 862" fill="none" stroke="#ff9ee0" '
            f'stroke-width="2.5" stroke-opacity="0.6"/>')
    svg.add(f'<rect x="186" y="1010" width="28" height="270" fill="#0a0610"/>'
            f'<ellipse cx="200" cy="1014" rx="200" ry="40" fill="#0c0818" stroke="#05030a" stroke-width="3"/>'
            f'<ellipse cx="200" cy="1006" rx="200" ry="38" fill="{svg.linear([(0, "#2a1a3a"), (1, "#3a2048")], x1=0, y1=0, x2=1, y2=0)}"/>'
            f'<ellipse cx="160" cy="1000" rx="120" ry="16" fill="#ff9ee0" fill-opacity="0.12"/>')
    svg.add(glow(svg, 200, 990, 60, "#ffb454", 0.5)
            + '<path d="M192 1002 L191 978 Q200 972 209 978 L208 1002 Z" fill="#8a5aff" fill-opacity="0.7"/>'
            '<ellipse cx="200" cy="976" rx="3" ry="6" fill="#fff2c0"/>')
    _drink(svg, 90, 1012, 1.1, kind="cocktail", liquid="#ff4fa3")
    _drink(svg, 300, 1016, 1.1, kind="cocktail", liquid="#4fd8ff")
    _drink(svg, 250, 1000, 1.0, kind="glass", liquid="#ffcf5a", foam="#fff4dc", straw="#4fffa8")
    svg.add('<path d="M120 1000 L176 1000 L168 1016 L128 1016 Z" fill="#f4f0e8" stroke="#8a8490" stroke-width="1.5"/>')
    rr = rng(162)
    svg.add('<g fill="#f2b84a" stroke="#b8782a" stroke-width="1">' + "".join(
        f'<rect x="{128 + k * 4.5 + rr.uniform(-1, 1):.1f}" y="{982 + rr.uniform(-4, 4):.1f}" width="4" height="20" rx="1" '
        f'transform="rotate({rr.uniform(-25, 25):.0f} {130 + k * 4.5:.1f} 1000)"/>' for k in range(10)) + "</g>"
        '<path d="M120 1000 L176 1000 L172 1006 L124 1006 Z" fill="#f4f0e8"/>')
    # glitter from the ball over everything
    for _ in range(70):
        x, y = r.uniform(0, W), r.uniform(150, 1240)
        svg.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r.uniform(1.5, 4):.1f}" fill="{r.choice(tcol)}" fill-opacity="0.6"/>')
    svg.add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="{svg.linear([(0, "#05030f", 0.0), (0.8, "#05030f", 0.0), (1, "#05030f", 0.5)])}"/>')
    vignette(svg, W, H, 0.55)


SCENES = {
    0: scene_home, 1: scene_home_bar, 2: scene_road, 3: scene_mountainside, 4: scene_ending,
    8: scene_resort_foot, 9: scene_lodge_outside, 10: scene_cabin_outside, 11: scene_cabin_living,
    12: scene_bedroom, 13: scene_peak, 14: scene_mine, 15: scene_diner, 16: scene_club,
}


def menu_backdrop():
    """The menus' night: a deep sky for the title to stand in, the range below, far down the
    slope the cabin's warm windows (left of the main menu's head portrait), and high on the right
    the moon, clear of the titles and with its glow whole."""
    svg = Svg(W, H)
    _sky(svg, [(0, "#060a22"), (0.55, "#0f1840"), (0.8, "#1c2a66")])
    stars(svg, 141, 220, (0, 0, W, 900))
    _moon(svg, 690, 150, 32, halo=3.4)
    _mountains(svg, 142, 980, [(90, 720), (300, 640), (560, 700), (760, 660)], "#141d4a", snow="#4e62a2", cap=70)
    _mountains(svg, 143, 1060, [(180, 860), (470, 820), (700, 880)], "#0d1436", snow="#3a4c8c", cap=50)
    _ground(svg, 1050, top="#2e3d7c", bottom="#141c48", wave=18, seed=14)
    # the cabin, small and far off to the left of the main menu's head portrait, its windows lit
    cx = 250
    svg.add(f'<path d="M{cx - 68} 1046 L{cx} 1000 L{cx + 68} 1046 Z" fill="#0a0f2a"/>'
            f'<rect x="{cx - 56}" y="1044" width="112" height="40" fill="#0a0f2a"/>'
            f'<path d="M{cx - 74} 1048 L{cx} 996 L{cx + 74} 1048 L{cx + 66} 1050 L{cx} 1006 L{cx - 66} 1050 Z" '
            f'fill="#c9d4f4" fill-opacity="0.8"/>')
    for x in (cx - 40, cx + 20):
        svg.add(glow(svg, x + 10, 1062, 26, AMBER, 0.8) +
                f'<rect x="{x}" y="1054" width="20" height="16" rx="2" fill="#ffcf7a"/>')
    for x, base, h in ((60, 1280, 520), (740, 1280, 560), (110, 1250, 260), (640, 1250, 320)):
        svg.add(f'<path d="{pine(x, base, h, seed=x)}" fill="#070b22"/>'
                f'<path d="{pine_snow(x, base, h)}" fill="#8fa2d8" fill-opacity="0.55"/>')
    snowfall(svg, 144, 200, (0, 0, W, H), 0.8, 4.0, opacity=(0.2, 0.7))
    vignette(svg, W, H, 0.55)
    return svg


# The dialogue panel stands over the top of every backdrop (down to about 215 pixels at the
# Large text size) at part opacity; this shade keeps even a bright wall or lamp behind it dark
# enough for the panel's text, and fades out below it.
SCRIM_HEIGHT = 270


def _panel_scrim(svg):
    fill = svg.linear([(0, "#04061a", 0.62), (0.8, "#04061a", 0.55), (1, "#04061a", 0)], x2=0, y2=1)
    svg.add(f'<rect width="{W}" height="{SCRIM_HEIGHT}" fill="{fill}"/>')


def backdrop(index):
    svg = Svg(W, H)
    SCENES[index](svg)
    _panel_scrim(svg)
    return svg
