"""Buttons, titles and the studio logo: opaque night-blue controls, amber edges, snow-white type."""
import math

from .common import AMBER, Svg, darker, lighter, rng, snowfall, text_outline

SERIF = "NotoSerifDisplay-SemiBold.ttf"
SERIF_ITALIC = "NotoSerifDisplay-Italic.ttf"
SANS = "NotoSans-SemiBold.ttf"
SANS_BOLD = "NotoSans-Bold.ttf"


# Every control of the game is one family: an opaque night-blue body with a soft drop shadow,
# a gloss on its upper half and an amber edge; the one primary control (New Game) is amber.
# Opaque, so that what the game writes over a control reads the same over any backdrop.
CONTROL_BODY = "#1a2552"
CONTROL_RADIUS = 28


def _control_body(svg, x, y, w, h, r=CONTROL_RADIUS, primary=False):
    svg.add(f'<g filter="{svg.blur(4)}"><rect x="{x + 2}" y="{y + 6}" width="{w - 4}" height="{h - 2}" '
            f'rx="{r}" fill="#000000" fill-opacity="0.35"/></g>')
    if primary:
        # a burnt amber, deep enough for the white label it carries
        body = svg.linear([(0, "#bd5c1f"), (1, "#87380d")])
        gloss = svg.linear([(0, "#ffffff", 0.14), (0.5, "#ffffff", 0.03), (0.51, "#ffffff", 0), (1, "#ffffff", 0)])
        edge, edge_op = "#ffcf84", 0.95
    else:
        body = svg.linear([(0, lighter(CONTROL_BODY, 0.06)), (1, darker(CONTROL_BODY, 0.3))])
        gloss = svg.linear([(0, "#ffffff", 0.12), (0.5, "#ffffff", 0.02), (0.51, "#ffffff", 0), (1, "#ffffff", 0)])
        edge, edge_op = AMBER, 0.85
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{body}"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{gloss}"/>'
            f'<rect x="{x + 1.25}" y="{y + 1.25}" width="{w - 2.5}" height="{h - 2.5}" rx="{r - 1.25}" '
            f'fill="none" stroke="{edge}" stroke-opacity="{edge_op}" stroke-width="2.5"/>')


def _snowflake(cx, cy, r, stroke="#ffffff", width=2.5, opacity=1.0):
    d = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        ex, ey = cx + math.cos(a) * r, cy + math.sin(a) * r
        d.append(f"M{cx:.1f} {cy:.1f} L{ex:.1f} {ey:.1f}")
        for f in (0.55,):
            bx, by = cx + math.cos(a) * r * f, cy + math.sin(a) * r * f
            for s in (-1, 1):
                b = a + s * math.radians(40)
                d.append(f"M{bx:.1f} {by:.1f} L{bx + math.cos(b) * r * 0.32:.1f} {by + math.sin(b) * r * 0.32:.1f}")
    return (f'<path d="{" ".join(d)}" fill="none" stroke="{stroke}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-opacity="{opacity}"/>')


def _option_control(height, chevron, chevron_width, width=760):
    """An option control `height` tall, with a chevron (path data) on the right that marks it as
    something to tap; the game writes the caption over its left part."""
    svg = Svg(width, height)
    svg.add(_control_body(svg, 6, 6, width - 12, height - 14))
    svg.add(f'<path d="{chevron}" fill="none" stroke="{AMBER}" stroke-opacity="0.9" '
            f'stroke-width="{chevron_width}" stroke-linecap="round" stroke-linejoin="round"/>')
    return svg


def button_choice():
    return _option_control(100, "M716 36 L730 49 L716 62", 4)


def button_confirm():
    return _option_control(100, "M296 34 L314 49 L296 64", 5, width=340)


def menu_button(word, primary=False):
    w, h = 480, 110
    svg = Svg(w, h)
    if primary:
        text_fill, shadow = "#ffffff", "#7a3310"
    else:
        text_fill, shadow = "#f4f7ff", "#060a20"
    svg.add(_control_body(svg, 10, 10, 460, 86, primary=primary))
    d, _ = text_outline(word, 40, w / 2, 68, font=SANS, tracking=0.04)
    svg.add(f'<path d="{d}" fill="{shadow}" fill-opacity="0.45" transform="translate(0 3)"/>'
            f'<path d="{d}" fill="{text_fill}"/>')
    svg.add(_snowflake(52, 53, 13, stroke=text_fill, width=2.6, opacity=0.8),
            _snowflake(428, 53, 13, stroke=text_fill, width=2.6, opacity=0.8))
    return svg


def social_button(kind):
    w, h = 300, 90
    svg = Svg(w, h)
    svg.add(_control_body(svg, 8, 8, 284, 70))
    cx, cy = 50, 43
    if kind == "twitter":
        badge = svg.linear([(0, "#7cc7ff"), (1, "#3a8ee6")])
        svg.add(f'<circle cx="{cx}" cy="{cy}" r="25" fill="{badge}"/>')
        # our own little songbird: round body, lifted wing, short beak
        svg.add(f'<path d="M{cx - 13} {cy + 4} C{cx - 13} {cy - 8} {cx - 2} {cy - 14} {cx + 6} {cy - 10} '
                f'L{cx + 14} {cy - 12} L{cx + 9} {cy - 6} C{cx + 12} {cy + 6} {cx + 2} {cy + 14} {cx - 8} {cy + 12} '
                f'L{cx - 16} {cy + 14} Z" fill="#ffffff"/>'
                f'<path d="M{cx - 8} {cy - 1} C{cx - 4} {cy - 12} {cx + 4} {cy - 4} {cx + 1} {cy + 4} Z" '
                f'fill="#3a8ee6" fill-opacity="0.55"/>'
                f'<circle cx="{cx + 3}" cy="{cy - 6}" r="1.8" fill="#1f4f8a"/>')
        word = "Twitter"
    else:
        badge = svg.linear([(0, "#6f8fe8"), (1, "#3b57b8")])
        svg.add(f'<rect x="{cx - 25}" y="{cy - 25}" width="50" height="50" rx="12" fill="{badge}"/>')
        d, _ = text_outline("f", 44, cx + 3, cy + 19, font=SANS_BOLD)
        svg.add(f'<path d="{d}" fill="#ffffff"/>')
        word = "Facebook"
    d, _ = text_outline(word, 30, 92, 54, font=SANS, anchor="start", tracking=0.02)
    svg.add(f'<path d="{d}" fill="#060a20" fill-opacity="0.4" transform="translate(0 2)"/>'
            f'<path d="{d}" fill="#f4f7ff"/>')
    return svg


def _title_text(svg, lines, sizes, centre_x, baselines, glow_r=14, tracking=0.01):
    fill = svg.linear([(0, "#ffffff"), (0.55, "#e6eeff"), (1, "#a9c2f0")])
    shapes = []
    for text, size, base in zip(lines, sizes, baselines):
        d, _ = text_outline(text, size, centre_x, base, font=SERIF, tracking=tracking)
        shapes.append(d)
    d = " ".join(shapes)
    svg.add(f'<g filter="{svg.blur(glow_r)}"><path d="{d}" fill="{AMBER}" fill-opacity="0.55"/></g>',
            f'<path d="{d}" fill="#0b1030" fill-opacity="0.6" transform="translate(0 6)"/>',
            f'<path d="{d}" fill="{fill}" stroke="#fff4dc" stroke-width="1.5" stroke-opacity="0.6"/>')


def _whistle(cx, cy, s, color="#ffd38a"):
    """The brass whistle motif: a rounded barrel with a mouthpiece and a ring."""
    return (f'<g transform="translate({cx} {cy}) scale({s})">'
            f'<path d="M-40 -14 L18 -14 C36 -14 44 -2 44 10 C44 26 30 36 14 36 C-2 36 -14 26 -14 12 L-40 12 Z" '
            f'fill="{color}" stroke="#7a4a16" stroke-width="3"/>'
            f'<path d="M-4 -14 L8 -14 L4 -2 Z" fill="#7a4a16"/>'
            f'<circle cx="14" cy="10" r="12" fill="none" stroke="#b8782a" stroke-width="3"/>'
            f'<circle cx="-52" cy="-2" r="11" fill="none" stroke="{color}" stroke-width="4"/>'
            f'<path d="M-34 -8 L10 -8" stroke="#ffffff" stroke-width="3" stroke-opacity="0.6" stroke-linecap="round"/>'
            f'</g>')


def title(w=1400, h=560, small=False):
    svg = Svg(w, h)
    cx = w / 2
    scale = w / 1400
    # snow around the words; the moon belongs to the menus' sky, so it stays still while the
    # title pulses
    snowfall(svg, 11 if not small else 12, int(70 * scale + 20), (20, 20, w - 20, h - 20), 1.5 * scale + 0.5,
             5 * scale + 1, opacity=(0.4, 0.9))
    _title_text(svg, ["Midnight", "Whistle"], [200 * scale, 200 * scale], cx - 20 * scale,
                [250 * scale, 455 * scale], glow_r=16 * scale)
    # a thin rule with a whistle hanging from it, under the words
    y = 505 * scale
    svg.add(f'<path d="M{cx - 420 * scale} {y} L{cx - 90 * scale} {y} M{cx + 90 * scale} {y} '
            f'L{cx + 420 * scale} {y}" stroke="#ffd38a" stroke-width="{3 * scale}" stroke-linecap="round" '
            f'stroke-opacity="0.85"/>')
    svg.add(_whistle(cx, y, 0.95 * scale))
    return svg


def subtitle(text="Tap anywhere to begin", w=640, h=90):
    svg = Svg(w, h)
    d, tw = text_outline(text, 34, w / 2, 58, font=SANS, tracking=0.08)
    svg.add(f'<g filter="{svg.blur(6)}"><path d="{d}" fill="#0a0f2a" fill-opacity="0.8"/></g>',
            f'<path d="{d}" fill="#f4f7ff"/>')
    gap = tw / 2 + 22
    line = max(0.0, min(44.0, w / 2 - gap - 26))
    svg.add(f'<path d="M{w / 2 - gap - line} 46 L{w / 2 - gap} 46 M{w / 2 + gap} 46 L{w / 2 + gap + line} 46" '
            f'stroke="{AMBER}" stroke-width="3" stroke-linecap="round"/>')
    svg.add(_snowflake(w / 2 - gap - line - 12, 46, 8, stroke=AMBER, width=2.2),
            _snowflake(w / 2 + gap + line + 12, 46, 8, stroke=AMBER, width=2.2))
    return svg


def heading(text, w=720, h=240, italic_line=None):
    svg = Svg(w, h)
    _title_text(svg, [text], [120], w / 2, [150], glow_r=12)
    y = 192
    svg.add(f'<path d="M{w / 2 - 250} {y} L{w / 2 - 40} {y} M{w / 2 + 40} {y} L{w / 2 + 250} {y}" '
            f'stroke="#ffd38a" stroke-width="3" stroke-linecap="round"/>')
    svg.add(_snowflake(w / 2, y, 16, stroke="#ffd38a", width=3))
    return svg


LOGO_FRAMES = 12


def talvora_logo(frame, frames=LOGO_FRAMES):
    """Twelve frames: a star-lantern mark whose light pulses once while a shine sweeps the
    name; the first and last frames match so the loop has no jump."""
    w, h = 400, 220
    svg = Svg(w, h)
    t = frame / frames
    pulse = 0.5 - 0.5 * math.cos(2 * math.pi * t)
    mx, my = 200, 78
    svg.add(f'<g filter="{svg.blur(16)}"><circle cx="{mx}" cy="{my}" r="{44 + 10 * pulse:.1f}" fill="{AMBER}" '
            f'fill-opacity="{0.35 + 0.35 * pulse:.2f}"/></g>')
    # the mark: a lantern-shaped diamond holding a six-point star
    body = svg.linear([(0, "#ffd793"), (1, "#e0832e")])
    svg.add(f'<path d="M{mx} {my - 56} L{mx + 40} {my} L{mx} {my + 56} L{mx - 40} {my} Z" fill="#141a3e" '
            f'stroke="{body}" stroke-width="5" stroke-linejoin="round"/>')
    rot = 60 * t
    svg.add(f'<g transform="rotate({rot:.1f} {mx} {my})">'
            + _snowflake(mx, my, 24 + 3 * pulse, stroke="#fff4dc", width=4) + "</g>")
    svg.add(f'<circle cx="{mx}" cy="{my}" r="{5 + 2 * pulse:.1f}" fill="#ffffff"/>')
    d, tw = text_outline("TALVORA", 54, w / 2, 190, font=SERIF, tracking=0.22)
    fill = svg.linear([(0, "#ffffff"), (1, "#c9d8f5")])
    svg.add(f'<path d="{d}" fill="#060a20" fill-opacity="0.5" transform="translate(0 3)"/>'
            f'<path d="{d}" fill="{fill}"/>')
    # the shine crosses the word during the first two thirds of the loop
    st = t / 0.66
    if st < 1:
        sx = -80 + (w + 160) * st
        clip = svg.clip(f'<path d="{d}"/>')
        shine = svg.linear([(0, "#fff1c8", 0), (0.5, "#fff1c8", 0.95), (1, "#fff1c8", 0)],
                           x1=sx - 50, y1=0, x2=sx + 50, y2=0, units="userSpaceOnUse")
        svg.add(f'<g clip-path="{clip}"><rect x="0" y="130" width="{w}" height="80" fill="{shine}" '
                f'transform="skewX(-20)"/></g>')
    return svg


def button_choice_large():
    """The option control of the Large text size: the standard one grown to hold two lines of
    the larger captions, its tab and chevron grown with it."""
    return _option_control(116, "M714 43 L730 58 L714 73", 5)


def _round_control(svg, cx, cy, r):
    """The round body every small control shares, in the colours of the other controls."""
    svg.add(f'<g filter="{svg.blur(3)}"><circle cx="{cx}" cy="{cy + 3}" r="{r}" fill="#000000" '
            f'fill-opacity="0.35"/></g>')
    body = svg.linear([(0, lighter(CONTROL_BODY, 0.12)), (1, darker(CONTROL_BODY, 0.3))])
    gloss = svg.linear([(0, "#ffffff", 0.16), (0.5, "#ffffff", 0.03), (0.51, "#ffffff", 0), (1, "#ffffff", 0)])
    svg.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{body}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{gloss}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 1.5}" fill="none" stroke="{AMBER}" stroke-opacity="0.85" '
            f'stroke-width="2.5"/>')


def _gear(cx, cy, r, teeth=8, fill="#f4f7ff"):
    """A gear of `teeth` square teeth around a ring, with a hole through its middle."""
    pts = []
    for k in range(teeth * 4):
        a = math.radians(k * 360 / (teeth * 4) - 90 + 360 / (teeth * 8))
        outer = k % 4 in (1, 2)
        rr = r if outer else r * 0.74
        pts.append(f"{cx + math.cos(a) * rr:.2f} {cy + math.sin(a) * rr:.2f}")
    d = "M" + " L".join(pts) + " Z"
    hole = r * 0.32
    d += (f" M{cx + hole:.2f} {cy:.2f} A{hole:.2f} {hole:.2f} 0 1 0 {cx - hole:.2f} {cy:.2f}"
          f" A{hole:.2f} {hole:.2f} 0 1 0 {cx + hole:.2f} {cy:.2f} Z")
    return f'<path d="{d}" fill="{fill}" fill-rule="evenodd"/>'


def control_settings(size=64):
    """The settings control: a snow-white gear on the round body."""
    svg = Svg(size + 8, size + 8)
    c = (size + 8) / 2
    _round_control(svg, c, c - 1, size / 2)
    svg.add(_gear(c, c - 1, size * 0.3))
    return svg


def control_history(size=64):
    """The history control: a page of lines with a curled corner, for the lines already read."""
    svg = Svg(size + 8, size + 8)
    c = (size + 8) / 2
    _round_control(svg, c, c - 1, size / 2)
    s = size / 64
    x0, y0 = c - 13 * s, c - 17 * s
    w, h = 26 * s, 32 * s
    fold = 8 * s
    svg.add(f'<path d="M{x0} {y0} L{x0 + w - fold} {y0} L{x0 + w} {y0 + fold} L{x0 + w} {y0 + h} L{x0} {y0 + h} Z" '
            f'fill="#f4f7ff"/>'
            f'<path d="M{x0 + w - fold} {y0} L{x0 + w - fold} {y0 + fold} L{x0 + w} {y0 + fold} Z" fill="{AMBER}"/>')
    for i, length in enumerate((0.72, 0.6, 0.72, 0.45)):
        y = y0 + (11 + i * 5.5) * s
        svg.add(f'<path d="M{x0 + 4 * s:.1f} {y:.1f} L{x0 + 4 * s + (w - 8 * s) * length:.1f} {y:.1f}" '
                f'stroke="#1a2552" stroke-width="{2.4 * s:.1f}" stroke-linecap="round"/>')
    return svg


def control_close(size=64):
    """The close control of the panels: a white cross on the round body."""
    svg = Svg(size + 8, size + 8)
    c = (size + 8) / 2
    _round_control(svg, c, c - 1, size / 2)
    k = size * 0.17
    svg.add(f'<path d="M{c - k} {c - 1 - k} L{c + k} {c - 1 + k} M{c + k} {c - 1 - k} L{c - k} {c - 1 + k}" '
            f'stroke="#f4f7ff" stroke-width="{size * 0.085:.1f}" stroke-linecap="round"/>')
    return svg


def control_step(sign, size=64):
    """The volume steps: a white minus or plus on the round body."""
    svg = Svg(size + 8, size + 8)
    c = (size + 8) / 2
    _round_control(svg, c, c - 1, size / 2)
    k = size * 0.2
    d = f"M{c - k} {c - 1} L{c + k} {c - 1}"
    if sign > 0:
        d += f" M{c} {c - 1 - k} L{c} {c - 1 + k}"
    svg.add(f'<path d="{d}" stroke="#f4f7ff" stroke-width="{size * 0.09:.1f}" stroke-linecap="round"/>')
    return svg
