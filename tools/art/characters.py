"""Waist-up character portraits in one flat visual-novel style.

Every figure is drawn on a 440 x 860 canvas in a three-quarter view turned towards the
viewer's right, with a warm key light from that side and a cool rim light on the clothes' edge; a
figure shown on the right of the screen is the same drawing mirrored, so it faces left and
its light still comes from the middle of the scene. Figures are assembled from parts (hair
style, outfit, face details) so that every character differs in face, skin, hair and clothes.
"""
import math

from .common import Svg, darker, lighter, mix, rng

W, H = 440, 860

SKINS = {
    # name: (base, shade, blush, lip)
    "porcelain": ("#f7dfcf", "#e4b9a4", "#f08c8c", "#d9877e"),
    "fair": ("#f3d2b6", "#dcaa8a", "#ee8a7a", "#cf7c70"),
    "warm": ("#e7b58f", "#c98f68", "#e47a62", "#b9685a"),
    "golden": ("#dcaa7c", "#bb8559", "#dd7a5c", "#a8604c"),
    "olive": ("#c89466", "#a6734a", "#cf6f52", "#96553f"),
    "brown": ("#9b653f", "#7c4b2b", "#b8543c", "#6d3a28"),
    "deep": ("#6e432a", "#55311c", "#9a4634", "#4f2a1c"),
    "aged": ("#e8c3a6", "#c99d82", "#df8f80", "#b97b70"),
    "weathered": ("#d6a987", "#b2825f", "#cf8068", "#a06a58"),
}

FACE = ("M142 222 C140 292 172 340 228 360 C252 364 282 340 296 300 "
        "C305 276 307 250 303 222 C300 150 145 150 142 222 Z")
FACE_SHADE = "M142 222 C140 292 172 340 228 360 C198 338 170 302 160 222 Z"
EAR = "M148 250 C130 238 116 258 122 280 C126 298 140 306 152 300 Z"
EAR_IN = "M142 262 C132 258 128 270 132 282 C135 290 142 292 146 288"
NECK = "M194 318 L194 446 C210 460 236 460 252 446 L252 318 Z"
BODY = ("M28 860 L38 650 C40 566 56 504 108 476 C144 458 178 450 194 432 L252 432 "
        "C268 450 302 458 338 476 C390 504 406 566 408 650 L418 860 Z")
ARM_L = "M108 590 C100 660 102 770 110 860"
ARM_R = "M338 590 C346 660 344 770 336 860"
# The head is drawn in its own frame and enlarged about the chin, so faces read at phone size.
HEAD_T = "translate(228 384) scale(1.2) translate(-228 -360)"

EYE_L = (190, 272, 46, 30)
EYE_R = (268, 270, 37, 28)
MOUTH_C = (238, 333)


def _wrap(svg, parts, mirror):
    g = "".join(parts)
    if mirror:
        return f'<g transform="translate({W} 0) scale(-1 1)">{g}</g>'
    return f"<g>{g}</g>"


# ---------------------------------------------------------------- hair styles
# Each style gives paths: back (behind the head and body), side (locks in front of the
# shoulders), front (fringe over the forehead) and strands (texture lines on the front).

def _curl_cluster(seed, cx, cy, rx, ry, a0, a1, n, rmin, rmax):
    r = rng(seed)
    d = []
    for i in range(n):
        a = math.radians(a0 + (a1 - a0) * i / max(1, n - 1))
        rad = r.uniform(rmin, rmax)
        x = cx + math.cos(a) * rx
        y = cy + math.sin(a) * ry
        d.append(f"M{x - rad:.1f} {y:.1f} a{rad:.1f} {rad:.1f} 0 1 0 {2 * rad:.1f} 0 "
                 f"a{rad:.1f} {rad:.1f} 0 1 0 {-2 * rad:.1f} 0 Z")
    return " ".join(d)


HAIR = {
    "messy": dict(
        back="M128 250 C112 170 150 100 228 96 C306 96 336 160 318 250 C312 270 300 280 296 270 "
             "L140 270 C134 276 130 266 128 250 Z",
        side="M138 232 C132 262 138 284 148 292 L154 246 Z",
        front="M126 246 C116 160 160 98 230 96 C300 96 334 156 320 246 C314 226 306 214 300 206 "
              "L292 228 C286 210 278 196 270 188 C262 204 252 212 240 214 C242 200 240 190 236 182 "
              "C222 200 200 210 180 212 C186 202 188 194 188 186 C172 200 160 214 150 230 "
              "C144 214 142 204 142 196 C136 214 130 230 126 246 Z",
        strands="M170 130 C190 150 196 170 190 196 M214 116 C232 140 238 160 236 180 "
                "M262 122 C280 146 286 170 284 194 M300 150 C310 180 312 200 306 214",
        ring="M160 146 Q226 118 296 146"),
    "curly": dict(
        back="M112 250 C96 160 150 88 226 86 C306 86 352 160 336 252 C330 270 316 276 306 268 "
             "L142 268 C130 276 116 270 112 250 Z",
        curls=(7, 224, 186, 112, 104, 170, 370, 22, 26, 36),
        side="M132 230 C126 258 132 282 142 292 L150 240 Z",
        front="M128 246 C122 206 130 184 146 174 C168 186 196 176 222 174 C250 176 278 186 304 174 "
              "C318 186 324 208 320 244 C334 204 338 150 304 116 C272 88 178 88 146 116 "
              "C118 144 116 204 128 246 Z",
        strands="",
        ring=""),
    "long": dict(
        back="M224 100 C150 100 118 160 118 250 C118 340 104 430 96 540 C130 556 170 556 196 540 "
             "L196 420 L250 420 L252 540 C280 556 320 556 350 540 C340 430 330 340 330 250 "
             "C330 160 298 100 224 100 Z",
        side="M132 232 C126 320 130 420 112 552 C130 562 152 560 168 548 C172 460 168 350 162 262 Z "
             "M304 240 C312 330 314 420 326 546 C312 556 296 556 284 548 C282 450 290 340 296 262 Z",
        front="M124 262 C112 160 174 98 238 100 C306 102 336 168 322 268 C312 236 300 212 290 194 "
              "C266 222 222 234 168 238 C190 222 204 204 212 184 C184 212 154 232 124 262 Z",
        strands="M140 300 C136 380 136 450 126 530 M152 320 C152 400 152 470 148 540 "
                "M310 300 C314 380 316 450 318 530 M200 130 C190 160 186 190 176 220 "
                "M250 120 C264 150 274 176 288 200",
        ring="M156 150 Q228 116 300 150"),
    "bob": dict(
        back="M120 300 C110 180 150 106 224 104 C300 104 338 180 328 300 C328 330 334 352 340 372 "
             "C300 384 150 384 110 372 C116 352 120 330 120 300 Z",
        side="",
        front="M114 372 C122 320 110 240 134 178 C156 120 290 116 312 178 C334 240 324 320 334 372 "
              "C320 378 306 376 296 368 C302 320 304 262 302 220 C262 210 194 210 150 222 "
              "C148 266 152 320 156 368 C142 378 126 378 114 372 Z",
        strands="M130 250 C128 300 130 340 132 368 M318 250 C320 300 322 340 324 368 "
                "M180 136 C176 170 176 196 178 214 M226 128 C226 160 226 190 226 210 "
                "M272 136 C278 170 280 196 280 214",
        ring="M150 156 Q226 124 302 156"),
    "ponytail": dict(
        back="M130 250 C116 160 160 104 226 102 C296 102 330 160 318 250 Z "
             "M150 168 C100 186 78 256 84 330 C88 392 80 446 66 490 C104 480 124 436 126 384 "
             "C130 320 136 262 168 204 Z",
        tie=(148, 182),
        side="",
        front="M128 248 C118 160 164 104 228 102 C298 102 330 162 318 250 C310 220 296 196 276 182 "
              "C244 170 196 176 170 194 C154 208 146 226 140 250 C136 246 132 246 128 248 Z",
        strands="M178 120 C200 140 240 146 280 140 M168 150 C200 160 250 160 296 160 "
                "M96 320 C94 380 90 430 80 470 M110 300 C110 360 106 420 98 460",
        loose="M162 204 C150 240 152 276 162 304",
        ring="M158 140 Q226 112 298 144"),
    "buzz": dict(
        back="",
        side="",
        front="M134 236 C126 160 166 112 226 110 C290 110 326 160 314 236 C306 214 296 198 284 190 "
              "C250 182 196 182 166 192 C152 202 142 218 134 236 Z",
        strands="",
        ring="M164 150 Q226 126 292 150"),
    "wavy": dict(
        back="M224 100 C150 100 116 160 116 250 C116 330 98 380 104 430 C92 470 108 500 98 540 "
             "C128 560 160 552 180 544 C172 500 196 470 196 420 L250 420 C252 470 276 500 268 544 "
             "C292 556 326 560 350 540 C340 500 356 470 344 430 C350 380 332 330 332 250 "
             "C332 160 298 100 224 100 Z",
        side="M134 236 C124 300 136 340 126 390 C118 430 132 470 118 520 C132 540 156 540 168 528 "
             "C160 480 178 440 168 400 C160 360 170 300 160 260 Z "
             "M304 246 C314 300 304 350 314 396 C322 440 310 480 322 526 C310 540 292 540 282 530 "
             "C290 480 282 440 288 400 C294 350 292 300 296 262 Z",
        front="M128 256 C128 232 136 214 148 204 L300 204 C312 216 318 236 316 258 "
              "C304 240 286 228 268 224 C250 236 230 240 208 236 C186 232 162 238 146 254 "
              "C140 254 134 254 128 256 Z",
        strands="M140 300 C132 340 142 380 132 420 M150 440 C144 470 150 500 140 520 "
                "M306 300 C314 340 304 380 312 420",
        ring=""),
    "textured": dict(
        back="M126 250 C110 170 150 98 228 94 C306 94 338 160 320 250 Z",
        side="M136 232 C130 262 136 284 146 292 L152 244 Z",
        front="M128 244 C114 160 158 96 226 92 C296 92 334 150 320 244 C314 220 306 204 296 196 "
              "C286 208 270 212 256 208 C262 196 262 186 258 178 C244 194 222 200 200 198 "
              "C206 190 208 182 206 174 C190 190 170 198 152 200 C144 212 136 226 128 244 Z",
        strands="M176 112 C186 136 186 160 180 180 M226 100 C236 124 238 150 232 172 "
                "M276 110 C290 134 294 160 290 184",
        ring="M158 140 Q226 108 296 140"),
    "sleek": dict(
        back="M120 300 C110 180 150 106 224 104 C300 104 338 180 328 300 C328 330 334 352 340 372 "
             "C300 384 150 384 110 372 C116 352 120 330 120 300 Z",
        side="",
        front="M114 372 C118 300 112 230 132 180 C152 122 290 116 312 178 C332 240 324 320 334 372 "
              "C320 378 306 376 298 368 C304 320 306 268 300 226 C282 206 256 194 226 190 "
              "C206 210 176 226 150 232 C148 276 152 322 156 368 C142 378 126 378 114 372 Z",
        strands="M226 118 C214 160 190 200 160 224 M254 122 C262 150 276 176 296 196 "
                "M130 250 C128 300 130 340 132 368 M318 250 C320 300 322 340 324 368",
        ring="M152 160 Q226 126 302 160"),
    "buns": dict(
        back="M224 104 C150 104 120 170 120 250 C120 320 116 380 112 430 C150 440 190 430 196 420 "
             "L250 420 C262 430 300 440 336 430 C332 380 328 320 328 250 C328 170 298 104 224 104 Z",
        buns=((148, 122, 44), (300, 116, 42)),
        side="",
        front="M126 256 C116 160 170 104 226 104 C290 104 334 160 322 258 C314 230 304 212 294 204 "
              "C288 222 274 232 262 236 C262 220 256 208 248 202 C238 222 222 232 204 236 "
              "C206 222 204 212 198 206 C184 222 168 232 152 236 C142 240 132 248 126 256 Z",
        strands="M136 300 C132 350 130 390 124 420 M312 300 C318 350 320 390 324 420",
        ring="M160 150 Q226 124 294 150"),
    "curly_short": dict(
        back="M120 250 C106 170 150 100 228 96 C306 96 342 164 326 250 Z",
        curls=(11, 224, 168, 100, 78, 180, 360, 18, 18, 26),
        side="M136 232 C130 262 136 284 146 292 L152 244 Z",
        front="M130 244 C124 206 134 188 148 182 C170 200 196 184 222 186 C248 184 276 198 300 182 "
              "C314 192 322 210 318 244 C330 200 330 150 300 122 C270 96 180 96 150 122 "
              "C124 146 120 204 130 244 Z",
        front_curls=(13, 224, 196, 84, 22, 195, 345, 9, 11, 15),
        strands="",
        ring=""),
    "bun_grey": dict(
        back="M130 250 C116 168 160 110 226 108 C294 108 330 168 318 250 Z",
        buns=((142, 146, 42),),
        side="M138 236 C132 260 136 282 146 292 L152 246 Z",
        front="M134 246 C120 170 160 110 226 108 C292 108 328 168 314 246 C306 212 292 190 272 178 "
              "C254 170 238 168 226 170 C206 166 182 172 166 186 C150 200 140 222 134 246 Z",
        strands="M226 112 C210 130 190 150 170 176 M226 112 C246 130 266 150 288 178 "
                "M200 118 C184 136 166 160 152 196 M254 118 C274 138 294 166 306 200",
        loose="M150 212 C138 240 140 270 134 300 M306 214 C316 240 314 262 320 286",
        ring=""),
    "receding": dict(
        back="M132 250 C120 180 160 120 226 118 C292 118 328 178 316 250 Z",
        side="M134 224 C126 258 134 290 150 300 L156 236 Z "
             "M306 226 C312 250 310 270 302 286 L298 240 Z",
        front="M136 236 C128 188 142 146 176 126 C200 116 232 112 258 118 C296 128 320 166 314 236 "
              "C306 214 298 200 290 194 C286 176 270 160 248 158 C226 156 206 160 192 170 "
              "C170 182 154 200 146 218 C142 224 138 230 136 236 Z",
        strands="M180 140 C200 136 230 136 262 140 M170 156 C196 150 232 150 278 156",
        ring=""),
}


def _hair(svg, style, color, part):
    shape = HAIR[style]
    base = color
    dark = darker(color, 0.35)
    light = lighter(color, 0.28)
    out = []
    grad = svg.linear([(0, light), (0.45, base), (1, darker(base, 0.15))])
    line = f'stroke="{darker(color, 0.5)}" stroke-width="2.6" stroke-linejoin="round"'
    if part == "back":
        if shape.get("back"):
            out.append(f'<path d="{shape["back"]}" fill="{darker(base, 0.12)}" {line}/>')
        if shape.get("curls"):
            seed, cx, cy, rx, ry, a0, a1, n, rmin, rmax = shape["curls"]
            d = _curl_cluster(seed, cx, cy, rx, ry, a0, a1, n, rmin, rmax)
            out.append(f'<path d="{d}" fill="{darker(base, 0.08)}" {line}/>')
        for (bx, by, br) in shape.get("buns", ()):
            out.append(f'<circle cx="{bx}" cy="{by}" r="{br}" fill="{grad}" {line}/>'
                       f'<path d="M{bx - br * 0.6} {by - br * 0.1} C{bx - br * 0.2} {by - br * 0.7} '
                       f'{bx + br * 0.5} {by - br * 0.5} {bx + br * 0.55} {by + br * 0.1} '
                       f'M{bx - br * 0.5} {by + br * 0.35} C{bx} {by + br * 0.1} {bx + br * 0.3} '
                       f'{by + br * 0.4} {bx + br * 0.2} {by + br * 0.7}" fill="none" '
                       f'stroke="{dark}" stroke-width="2.4" stroke-opacity="0.6"/>')
        if shape.get("tie"):
            tx, ty = shape["tie"]
            out.append(f'<ellipse cx="{tx}" cy="{ty}" rx="12" ry="16" fill="#d8475f" '
                       f'stroke="#8a2438" stroke-width="2" transform="rotate(-30 {tx} {ty})"/>')
    elif part == "side":
        if shape.get("side"):
            out.append(f'<path d="{shape["side"]}" fill="{grad}" {line}/>')
    elif part == "front":
        out.append(f'<path d="{shape["front"]}" fill="{grad}" {line}/>')
        if shape.get("front_curls"):
            seed, cx, cy, rx, ry, a0, a1, n, rmin, rmax = shape["front_curls"]
            d = _curl_cluster(seed, cx, cy, rx, ry, a0, a1, n, rmin, rmax)
            out.append(f'<path d="{d}" fill="{base}" {line}/>')
        if shape.get("curls"):
            # springy texture over the mass: small arcs in shade and light
            r = rng(len(style) * 7)
            arcs = []
            for _ in range(34):
                x = r.uniform(140, 310)
                y = r.uniform(100, 200)
                arcs.append(f"M{x:.0f} {y:.0f} a7 7 0 0 1 12 2")
            out.append(f'<path d="{" ".join(arcs)}" fill="none" stroke="{light}" '
                       f'stroke-width="2.4" stroke-opacity="0.55" stroke-linecap="round"/>')
        if shape.get("strands"):
            out.append(f'<path d="{shape["strands"]}" fill="none" stroke="{dark}" stroke-width="2.4" '
                       f'stroke-opacity="0.55" stroke-linecap="round"/>')
        if shape.get("loose"):
            out.append(f'<path d="{shape["loose"]}" fill="none" stroke="{base}" stroke-width="4" '
                       f'stroke-linecap="round"/>')
        if shape.get("ring"):
            out.append(f'<path d="{shape["ring"]}" fill="none" stroke="{lighter(color, 0.55)}" '
                       f'stroke-width="7" stroke-opacity="0.45" stroke-linecap="round"/>')
    return out


# ---------------------------------------------------------------- face

def _eye(svg, ex, ey, w, h, iris, shape, far, lash_wing, brow_col, skin_shade, aged):
    tilt = {"almond": 4, "round": 1, "hooded": 0, "stern": 2}.get(shape, 1)
    top = {"round": 1.05, "almond": 0.82, "hooded": 0.7, "stern": 0.5}.get(shape, 0.9)
    bot = {"round": 0.62, "almond": 0.5, "hooded": 0.5, "stern": 0.45}.get(shape, 0.55)
    x0, x1 = ex - w / 2, ex + w / 2
    y1 = ey - tilt
    upper = (f"M{x0:.1f} {ey:.1f} C{ex - w * 0.3:.1f} {ey - h * top:.1f} {ex + w * 0.3:.1f} "
             f"{ey - h * top:.1f} {x1:.1f} {y1:.1f}")
    white = (upper + f" C{ex + w * 0.3:.1f} {ey + h * bot:.1f} {ex - w * 0.3:.1f} {ey + h * bot:.1f} "
             f"{x0:.1f} {ey:.1f} Z")
    cid = svg.clip(f'<path d="{white}"/>')
    ir = h * 0.46
    ix = ex + (3 if not far else 2)
    iy = ey - h * 0.02
    iris_fill = svg.radial([(0, lighter(iris, 0.45)), (0.55, iris), (1, darker(iris, 0.45))],
                           cx=0.5, cy=0.62, r=0.6)
    lid_shadow = svg.linear([(0, darker(skin_shade, 0.2), 0.55), (0.45, "#ffffff", 0)])
    out = [f'<path d="{white}" fill="#fbf7f3"/>',
           f'<g clip-path="{cid}">'
           f'<circle cx="{ix:.1f}" cy="{iy:.1f}" r="{ir:.1f}" fill="{iris_fill}" '
           f'stroke="{darker(iris, 0.6)}" stroke-width="1.5"/>'
           f'<circle cx="{ix:.1f}" cy="{iy:.1f}" r="{ir * 0.45:.1f}" fill="{darker(iris, 0.78)}"/>'
           f'<circle cx="{ix - ir * 0.38:.1f}" cy="{iy - ir * 0.4:.1f}" r="{ir * 0.3:.1f}" fill="#ffffff"/>'
           f'<circle cx="{ix + ir * 0.38:.1f}" cy="{iy + ir * 0.34:.1f}" r="{ir * 0.13:.1f}" '
           f'fill="#ffffff" fill-opacity="0.85"/>'
           f'<rect x="{x0 - 2:.1f}" y="{ey - h:.1f}" width="{w + 4:.1f}" height="{h * 1.6:.1f}" '
           f'fill="{lid_shadow}"/></g>']
    lash = darker(brow_col, 0.35) if brow_col else "#2a1c18"
    out.append(f'<path d="{upper}" fill="none" stroke="{lash}" stroke-width="4.6" '
               f'stroke-linecap="round"/>')
    if lash_wing:
        wx = x1 if not far else x1
        out.append(f'<path d="M{wx - 6:.1f} {y1 - 1:.1f} Q{wx + 4:.1f} {y1 - 3:.1f} {wx + 9:.1f} '
                   f'{y1 - 9:.1f}" fill="none" stroke="{lash}" stroke-width="3.4" '
                   f'stroke-linecap="round"/>')
        wl = x0
        out.append(f'<path d="M{wl + 5:.1f} {ey - 2:.1f} Q{wl - 3:.1f} {ey - 3:.1f} {wl - 7:.1f} '
                   f'{ey - 8:.1f}" fill="none" stroke="{lash}" stroke-width="2.6" '
                   f'stroke-linecap="round" stroke-opacity="0.8"/>')
    out.append(f'<path d="M{ex - w * 0.32:.1f} {ey + h * bot * 0.72:.1f} Q{ex:.1f} '
               f'{ey + h * bot * 0.9:.1f} {ex + w * 0.34:.1f} {ey + h * bot * 0.62:.1f}" fill="none" '
               f'stroke="{darker(skin_shade, 0.25)}" stroke-width="1.8" stroke-opacity="0.55" '
               f'stroke-linecap="round"/>')
    # crease above the eye
    crease_y = ey - h * top * 0.75 - 5
    out.append(f'<path d="M{ex - w * 0.3:.1f} {crease_y + 3:.1f} Q{ex:.1f} {crease_y - 2:.1f} '
               f'{ex + w * 0.36:.1f} {crease_y + 2:.1f}" fill="none" stroke="{darker(skin_shade, 0.1)}" '
               f'stroke-width="{2.4 if aged else 1.6}" stroke-opacity="0.6" stroke-linecap="round"/>')
    if aged:
        cx = x0 - 4 if not far else x1 + 4
        s = -1 if not far else 1
        out.append(f'<path d="M{cx:.1f} {ey - 3:.1f} l{s * 10:.1f} -5 M{cx:.1f} {ey + 2:.1f} l{s * 11:.1f} 1 '
                   f'M{cx:.1f} {ey + 6:.1f} l{s * 9:.1f} 6" fill="none" stroke="{darker(skin_shade, 0.2)}" '
                   f'stroke-width="1.8" stroke-linecap="round" stroke-opacity="0.7"/>')
        out.append(f'<path d="M{ex - w * 0.34:.1f} {ey + h * 0.75:.1f} Q{ex:.1f} {ey + h * 1.05:.1f} '
                   f'{ex + w * 0.36:.1f} {ey + h * 0.7:.1f}" fill="none" stroke="{darker(skin_shade, 0.15)}" '
                   f'stroke-width="2" stroke-opacity="0.55" stroke-linecap="round"/>')
    return out


def _brow(ex, ey, w, h, kind, far, color, thick):
    inner_is_right = not far  # the near eye's inner end points to the viewer's right
    y = ey - h * 1.02 - 6
    xa, xb = ex - w * 0.55, ex + w * 0.5
    lift = {"soft": (0, -6, 0), "arched": (2, -12, -2), "flat": (0, -2, 0),
            "stern": (None, -3, None), "raised": (None, -8, None), "kind": (-3, -7, 2)}[kind]
    if kind == "stern":
        ya, yb = (y - 6, y + 8) if inner_is_right else (y + 8, y - 6)
    elif kind == "raised":
        ya, yb = (y + 3, y - 7) if inner_is_right else (y - 7, y + 3)
    else:
        ya, yb = y + lift[0], y + lift[2]
    mid = (ya + yb) / 2 + lift[1]
    return (f'<path d="M{xa:.1f} {ya:.1f} Q{ex:.1f} {mid:.1f} {xb:.1f} {yb:.1f}" fill="none" '
            f'stroke="{color}" stroke-width="{thick}" stroke-linecap="round"/>')


MOUTHS = {
    "smile": '<path d="M220 328 Q238 344 258 326" fill="none" stroke="{line}" stroke-width="3.2" '
             'stroke-linecap="round"/>',
    "soft": '<path d="M226 331 Q239 338 252 330" fill="none" stroke="{line}" stroke-width="3" '
            'stroke-linecap="round"/>',
    "grin": '<path d="M218 324 Q238 352 262 322 Q238 330 218 324 Z" fill="#7c2f33" stroke="{line}" '
            'stroke-width="2.6" stroke-linejoin="round"/>'
            '<path d="M222 326 Q238 333 258 325 L256 330 Q238 336 224 331 Z" fill="#ffffff"/>'
            '<path d="M230 340 Q240 336 250 339 Q242 345 230 340 Z" fill="#d96d72"/>',
    "smirk": '<path d="M224 335 Q242 338 258 324" fill="none" stroke="{line}" stroke-width="3" '
             'stroke-linecap="round"/>',
    "stern": '<path d="M224 336 Q238 331 254 335" fill="none" stroke="{line}" stroke-width="3" '
             'stroke-linecap="round"/>',
    "flat": '<path d="M226 333 Q238 334 252 332" fill="none" stroke="{line}" stroke-width="3" '
            'stroke-linecap="round"/>',
    "open": '<path d="M226 326 Q238 322 252 326 Q252 344 238 346 Q226 344 226 326 Z" fill="#7c2f33" '
            'stroke="{line}" stroke-width="2.6"/><path d="M230 338 Q238 334 248 338 Q240 344 230 338 Z" '
            'fill="#d96d72"/>',
}


def _face(svg, c):
    base, shade, blush, lip = SKINS[c["skin"]]
    aged = "aged" in c.get("extras", ())
    out = []
    face_grad = svg.linear([(0, mix(base, shade, 0.35)), (0.35, base), (1, lighter(base, 0.06))],
                           x1=0, y1=0, x2=1, y2=0)
    out.append(f'<path d="{EAR}" fill="{base}" stroke="{darker(shade, 0.3)}" stroke-width="2.4"/>'
               f'<path d="{EAR_IN}" fill="none" stroke="{darker(shade, 0.15)}" stroke-width="2.2"/>')
    out.append(f'<path d="{FACE}" fill="{face_grad}" stroke="{darker(shade, 0.3)}" stroke-width="2.6"/>')
    out.append(f'<path d="{FACE_SHADE}" fill="{shade}" fill-opacity="0.45"/>')
    # shadow the fringe throws on the forehead
    face_clip = svg.clip(f'<path d="{FACE}"/>')
    front = HAIR[c["hair_style"]]["front"]
    out.append(f'<g clip-path="{face_clip}"><path d="{front}" transform="translate(5 12)" '
               f'fill="{shade}" fill-opacity="0.55"/></g>')
    # blush
    b = svg.blur(5)
    op = c.get("blush", 0.32)
    out.append(f'<g filter="{b}" fill="{blush}" fill-opacity="{op}">'
               f'<ellipse cx="180" cy="306" rx="20" ry="10"/><ellipse cx="284" cy="302" rx="14" ry="9"/></g>')
    brow_col = c.get("brow_color") or darker(c["hair"], 0.25)
    lash = c.get("lash_wing", False)
    shape = c.get("eye_shape", "round")
    for (ex, ey, w, h), far in ((EYE_L, False), (EYE_R, True)):
        out += _eye(svg, ex, ey, w, h, c["iris"], shape, far, lash, brow_col, shade, aged)
        out.append(_brow(ex, ey, w, h, c.get("brows", "soft"), far, brow_col, c.get("brow_w", 6)))
    # nose: a three-quarter line and a soft tip highlight
    out.append(f'<path d="M252 284 C258 296 263 304 257 310 C252 313 246 312 242 309" fill="none" '
               f'stroke="{darker(shade, 0.2)}" stroke-width="2.6" stroke-linecap="round"/>'
               f'<ellipse cx="252" cy="303" rx="4" ry="3" fill="#ffffff" fill-opacity="0.35"/>')
    if aged:
        out.append(f'<path d="M244 314 Q226 324 222 344 M266 310 Q278 322 272 340 '
                   f'M190 200 Q226 192 262 200 M196 188 Q226 182 254 188" fill="none" '
                   f'stroke="{darker(shade, 0.15)}" stroke-width="2.2" stroke-linecap="round" '
                   f'stroke-opacity="0.55"/>')
    if "freckles" in c.get("extras", ()):
        r = rng(5)
        dots = "".join(f'<circle cx="{r.uniform(168, 200):.1f}" cy="{r.uniform(292, 314):.1f}" r="1.7"/>'
                       for _ in range(8))
        dots += "".join(f'<circle cx="{r.uniform(268, 292):.1f}" cy="{r.uniform(288, 308):.1f}" r="1.5"/>'
                        for _ in range(6))
        out.append(f'<g fill="{darker(shade, 0.25)}" fill-opacity="0.7">{dots}</g>')
    if "stubble" in c.get("extras", ()):
        out.append(f'<path d="M168 318 C186 348 210 360 232 362 C256 360 278 342 290 312 '
                   f'C276 332 258 346 236 348 C212 348 190 338 168 318 Z" fill="{darker(shade, 0.25)}" '
                   f'fill-opacity="0.35"/>')
    if "beard" in c.get("extras", ()):
        bc = c.get("beard_color", c["hair"])
        out.append(f'<path d="M146 268 C150 322 182 360 230 368 C262 370 290 340 300 290 '
                   f'C294 310 282 320 270 322 C258 342 240 350 230 350 C214 350 198 340 188 326 '
                   f'C168 320 154 300 146 268 Z" fill="{bc}" stroke="{darker(bc, 0.4)}" stroke-width="2.2"/>'
                   f'<path d="M218 322 C230 312 248 312 262 320 C256 328 246 324 240 325 '
                   f'C232 325 226 330 218 322 Z" fill="{bc}" stroke="{darker(bc, 0.4)}" stroke-width="2"/>'
                   f'<path d="M176 330 l4 10 M192 342 l3 10 M210 352 l2 9 M250 352 l-1 9 M270 340 l-3 9" '
                   f'stroke="{darker(bc, 0.3)}" stroke-width="2" stroke-linecap="round" '
                   f'stroke-opacity="0.6"/>')
    line = mix(lip, "#3a1a18", 0.45)
    out.append(MOUTHS[c.get("mouth", "smile")].replace("{line}", line))
    if c.get("lips"):
        out.append(f'<path d="M230 339 Q239 343 250 338" fill="none" stroke="{lip}" stroke-width="3" '
                   f'stroke-opacity="0.6" stroke-linecap="round"/>')
    return out


# ---------------------------------------------------------------- outfits

def _body_fill(svg, color):
    return svg.linear([(0, darker(color, 0.22)), (0.3, color), (0.75, lighter(color, 0.06)),
                       (1, darker(color, 0.1))], x1=0, y1=0, x2=1, y2=0)


def _outline(color):
    return f'stroke="{darker(color, 0.45)}" stroke-width="2.8" stroke-linejoin="round"'


def _arms(color):
    return (f'<path d="{ARM_L} {ARM_R}" fill="none" stroke="{darker(color, 0.35)}" '
            f'stroke-width="2.6" stroke-linecap="round"/>')


def outfit_puffer(svg, o):
    col = o["main"]
    out = [f'<path d="{BODY}" fill="{_body_fill(svg, col)}" {_outline(col)}/>']
    clip = svg.clip(f'<path d="{BODY}"/>')
    bands = []
    for y in (530, 610, 690, 770, 850):
        bands.append(f'<path d="M40 {y} Q220 {y + 20} 404 {y}" fill="none" stroke="{darker(col, 0.3)}" '
                     f'stroke-width="3"/>'
                     f'<path d="M60 {y - 44} Q220 {y - 28} 384 {y - 44}" fill="none" '
                     f'stroke="{lighter(col, 0.35)}" stroke-width="9" stroke-opacity="0.25" '
                     f'stroke-linecap="round"/>')
    out.append(f'<g clip-path="{clip}">{"".join(bands)}</g>')
    out.append(_arms(col))
    out.append(f'<path d="M222 400 L222 860" stroke="{darker(col, 0.4)}" stroke-width="3"/>'
               f'<rect x="216" y="462" width="12" height="24" rx="3" fill="#d9dde8" stroke="#5a6072" '
               f'stroke-width="1.5"/>')
    return out


def collar_puffer(svg, o):
    col = o["main"]
    return [f'<path d="M176 432 C172 404 176 380 188 368 L258 368 C270 380 274 404 270 432 '
            f'C246 452 200 452 176 432 Z" fill="{lighter(col, 0.05)}" {_outline(col)}/>'
            f'<path d="M222 372 L222 446" stroke="{darker(col, 0.4)}" stroke-width="3"/>'
            f'<path d="M186 380 C210 390 236 390 260 380" fill="none" stroke="{lighter(col, 0.4)}" '
            f'stroke-width="4" stroke-opacity="0.5" stroke-linecap="round"/>']


def outfit_sweater(svg, o):
    col, band = o["main"], o.get("accent", "#f2efe6")
    out = [f'<path d="{BODY}" fill="{_body_fill(svg, col)}" {_outline(col)}/>']
    clip = svg.clip(f'<path d="{BODY}"/>')
    # a knitted yoke with a row of snowflake diamonds
    dots = []
    for i in range(12):
        x = 30 + i * 34
        dots.append(f'<path d="M{x} 548 l10 -12 l10 12 l-10 12 Z"/>')
    zig = "M30 520 " + " ".join(f"L{40 + i * 17} {510 if i % 2 else 522}" for i in range(26))
    zig2 = "M30 578 " + " ".join(f"L{40 + i * 17} {588 if i % 2 else 576}" for i in range(26))
    out.append(f'<g clip-path="{clip}">'
               f'<path d="M0 500 Q220 520 440 500 L440 598 Q220 618 0 598 Z" fill="{darker(col, 0.18)}"/>'
               f'<g fill="{band}">{"".join(dots)}</g>'
               f'<path d="{zig}" fill="none" stroke="{band}" stroke-width="4"/>'
               f'<path d="{zig2}" fill="none" stroke="{band}" stroke-width="4"/>'
               + "".join(f'<path d="M{x} 620 C{x - 8} 660 {x + 8} 700 {x} 740 C{x - 8} 780 {x + 8} 820 {x} 860" '
                         f'fill="none" stroke="{darker(col, 0.2)}" stroke-width="5" stroke-opacity="0.5"/>'
                         for x in (170, 200, 244, 274))
               + "</g>")
    out.append(_arms(col))
    return out


def collar_sweater(svg, o):
    col = o["main"]
    return [f'<path d="M184 424 C200 446 246 446 262 424 L270 438 C248 466 198 466 176 438 Z" '
            f'fill="{darker(col, 0.15)}" {_outline(col)}/>'
            + "".join(f'<path d="M{x} {440 + abs(x - 223) * 0.1:.0f} l0 12" stroke="{darker(col, 0.35)}" '
                      f'stroke-width="2"/>' for x in range(186, 264, 8))]


def outfit_cableknit(svg, o):
    """A chunky crew-neck sweater with three cables down the front: warm enough for the cabin,
    plain enough for a bar."""
    col = o["main"]
    dk, lt = darker(col, 0.3), lighter(col, 0.35)
    out = [f'<path d="{BODY}" fill="{_body_fill(svg, col)}" {_outline(col)}/>']
    clip = svg.clip(f'<path d="{BODY}"/>')
    cable, light, purl = [], [], []
    for cx in (146, 223, 300):
        for y in range(452, 880, 46):
            # two strands crossing once per repeat, the one in front drawn whole
            cable.append(f"M{cx - 13} {y} C{cx - 13} {y + 16} {cx + 13} {y + 24} {cx + 13} {y + 46}")
            light.append(f"M{cx + 13} {y} C{cx + 13} {y + 14} {cx + 4} {y + 20} {cx + 1} {y + 22}")
            light.append(f"M{cx - 1} {y + 26} C{cx - 5} {y + 28} {cx - 13} {y + 32} {cx - 13} {y + 46}")
        purl.append(f"M{cx - 26} 440 L{cx - 26} 870 M{cx + 26} 440 L{cx + 26} 870")
    r = rng(17)
    seeds = "".join(f'<circle cx="{x + r.uniform(-3, 3):.1f}" cy="{y + r.uniform(-3, 3):.1f}" r="2"/>'
                    for x in (60, 90, 184, 262, 346, 378) for y in range(470, 860, 22))
    out.append(f'<g clip-path="{clip}">'
               f'<path d="{" ".join(purl)}" fill="none" stroke="{dk}" stroke-width="3" stroke-opacity="0.45"/>'
               f'<g fill="{dk}" fill-opacity="0.35">{seeds}</g>'
               f'<path d="{" ".join(cable)}" fill="none" stroke="{dk}" stroke-width="9" stroke-opacity="0.5" '
               f'stroke-linecap="round"/>'
               f'<path d="{" ".join(cable)}" fill="none" stroke="{lt}" stroke-width="4" stroke-opacity="0.7" '
               f'stroke-linecap="round"/>'
               f'<path d="{" ".join(light)}" fill="none" stroke="{dk}" stroke-width="5" stroke-opacity="0.45" '
               f'stroke-linecap="round"/>'
               # raglan seams from the collar to the underarms
               f'<path d="M188 440 C160 470 128 500 112 560 M258 440 C286 470 318 500 334 560" fill="none" '
               f'stroke="{dk}" stroke-width="3" stroke-opacity="0.6"/></g>')
    out.append(_arms(col))
    return out


def collar_crew(svg, o):
    col = o["main"]
    rib = darker(col, 0.12)
    return [f'<path d="M186 440 C202 458 244 458 260 440 L274 450 C250 478 196 478 172 450 Z" '
            f'fill="{rib}" {_outline(col)}/>'
            + "".join(f'<path d="M{x} {452 + abs(x - 223) * 0.02:.0f} l{(x - 223) * 0.04:.1f} 14" '
                      f'stroke="{darker(col, 0.35)}" stroke-width="2.2" stroke-opacity="0.7"/>'
                      for x in range(184, 264, 7))]


def outfit_parka(svg, o):
    col = o["main"]
    out = [f'<path d="{BODY}" fill="{_body_fill(svg, col)}" {_outline(col)}/>']
    out.append(_arms(col))
    out.append(f'<path d="M214 430 L214 860 M232 430 L232 860" stroke="{darker(col, 0.35)}" stroke-width="3"/>'
               + "".join(f'<rect x="217" y="{y}" width="12" height="20" rx="5" fill="{o.get("accent", "#c9a56a")}" '
                         f'stroke="{darker(col, 0.5)}" stroke-width="1.5"/>' for y in (520, 620, 720, 820))
               + f'<path d="M262 560 L352 552 L354 600 L264 606 Z" fill="{darker(col, 0.08)}" {_outline(col)}/>'
               + f'<path d="M92 560 L180 566 L178 612 L90 606 Z" fill="{darker(col, 0.08)}" {_outline(col)}/>')
    return out


def hood_parka(svg, o):
    fur = o.get("fur", "#ece3d4")
    r = rng(3)
    puffs = []
    for i in range(17):
        a = math.radians(200 + 140 * i / 16)
        x = 223 + math.cos(a) * 122
        y = 470 + math.sin(a) * 92
        rad = r.uniform(22, 28)
        puffs.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rad:.1f}"/>')
    return [f'<g fill="{fur}" stroke="{darker(fur, 0.35)}" stroke-width="2.4">{"".join(puffs)}</g>'
            f'<path d="M120 470 C150 420 190 408 223 408 C256 408 296 420 326 470 C290 452 256 446 223 446 '
            f'C190 446 156 452 120 470 Z" fill="{darker(fur, 0.25)}"/>']


def outfit_hoodie(svg, o):
    col = o["main"]
    out = [f'<path d="{BODY}" fill="{_body_fill(svg, col)}" {_outline(col)}/>', _arms(col)]
    out.append(f'<path d="M120 860 L146 720 L300 720 L326 860" fill="{darker(col, 0.06)}" '
               f'{_outline(col)}/>')
    # a small mountain print on the chest
    out.append(f'<path d="M180 620 L212 572 L230 596 L246 578 L272 620 Z" fill="none" '
               f'stroke="{o.get("accent", "#ffffff")}" stroke-width="5" stroke-linejoin="round"/>'
               f'<circle cx="256" cy="566" r="8" fill="{o.get("accent", "#ffffff")}"/>')
    return out


def hood_hoodie(svg, o):
    col = o["main"]
    return [f'<path d="M126 478 C132 410 180 388 223 388 C266 388 314 410 320 478 C290 456 256 448 223 448 '
            f'C190 448 156 456 126 478 Z" fill="{darker(col, 0.12)}" {_outline(col)}/>']


def collar_hoodie(svg, o):
    col = o["main"]
    s = o.get("accent", "#ffffff")
    return [f'<path d="M190 428 C194 470 210 500 223 510 C236 500 252 470 256 428" fill="{darker(col, 0.25)}" '
            f'{_outline(col)}/>'
            f'<path d="M204 470 C200 510 198 540 200 560 M242 470 C246 510 248 540 246 560" fill="none" '
            f'stroke="{s}" stroke-width="4" stroke-linecap="round"/>'
            f'<rect x="195" y="556" width="10" height="18" rx="3" fill="{darker(s, 0.2)}"/>'
            f'<rect x="241" y="556" width="10" height="18" rx="3" fill="{darker(s, 0.2)}"/>']


def outfit_flannel(svg, o):
    col, tee = o["main"], o.get("tee", "#2d3142")
    pid = svg.uid("pl")
    dk = darker(col, 0.45)
    lt = o.get("check", "#1b1d2a")
    svg.define(f'<pattern id="{pid}" width="56" height="56" patternUnits="userSpaceOnUse" '
               f'patternTransform="rotate(-4)">'
               f'<rect width="56" height="56" fill="{col}"/>'
               f'<rect x="0" y="18" width="56" height="20" fill="{lt}" fill-opacity="0.45"/>'
               f'<rect x="18" y="0" width="20" height="56" fill="{lt}" fill-opacity="0.45"/>'
               f'<rect x="0" y="46" width="56" height="3" fill="#f0e6d0" fill-opacity="0.5"/>'
               f'<rect x="46" y="0" width="3" height="56" fill="#f0e6d0" fill-opacity="0.5"/></pattern>')
    shade = svg.linear([(0, "#000000", 0.28), (0.3, "#000000", 0), (0.8, "#000000", 0), (1, "#000000", 0.15)],
                       x1=0, y1=0, x2=1, y2=0)
    out = [f'<path d="{BODY}" fill="url(#{pid})" stroke="{dk}" stroke-width="2.8"/>',
           f'<path d="{BODY}" fill="{shade}"/>']
    out.append(f'<path d="M190 430 L180 860 L266 860 L256 430 Z" fill="{tee}" stroke="{darker(tee, 0.4)}" '
               f'stroke-width="2.4"/>')
    out.append(f'<path d="M190 430 L166 500 L180 860 M256 430 L280 500 L266 860" fill="none" '
               f'stroke="{dk}" stroke-width="3"/>')
    out.append(_arms(col))
    return out


def collar_flannel(svg, o):
    col = o["main"]
    tee = o.get("tee", "#2d3142")
    return [f'<path d="M194 428 C206 446 240 446 252 428" fill="none" stroke="{darker(tee, 0.35)}" '
            f'stroke-width="5"/>'
            f'<path d="M190 420 L160 480 L196 472 Z M256 420 L286 480 L250 472 Z" fill="{darker(col, 0.1)}" '
            f'{_outline(col)}/>']


def outfit_coat(svg, o):
    """A long wool coat open over a turtleneck or scarf, with wide lapels."""
    col, inner = o["main"], o.get("inner", "#1e1e26")
    out = [f'<path d="{BODY}" fill="{_body_fill(svg, col)}" {_outline(col)}/>']
    out.append(f'<path d="M194 430 L170 860 L276 860 L252 430 Z" fill="{inner}" stroke="{darker(inner, 0.4)}" '
               f'stroke-width="2.4"/>')
    out.append(f'<path d="M196 426 L150 520 L176 540 L160 560 L200 700 L214 860 L170 860 L164 600 Z" '
               f'fill="{lighter(col, 0.06)}" {_outline(col)}/>'
               f'<path d="M250 426 L296 520 L270 540 L286 560 L246 700 L232 860 L276 860 L282 600 Z" '
               f'fill="{darker(col, 0.04)}" {_outline(col)}/>')
    for y in (720, 800):
        out.append(f'<circle cx="200" cy="{y}" r="8" fill="{darker(col, 0.4)}"/>')
    out.append(_arms(col))
    return out


def collar_turtleneck(svg, o):
    inner = o.get("inner", "#1e1e26")
    return [f'<path d="M188 372 C200 382 246 382 258 372 L262 440 C244 456 202 456 184 440 Z" '
            f'fill="{inner}" stroke="{darker(inner, 0.5)}" stroke-width="2.4"/>'
            f'<path d="M190 396 C206 404 240 404 258 396 M188 418 C206 428 240 428 260 418" fill="none" '
            f'stroke="{lighter(inner, 0.2)}" stroke-width="2.4" stroke-opacity="0.7"/>']


def outfit_workcoat(svg, o):
    col = o["main"]
    knit = o.get("inner", "#d9cbb0")
    out = [f'<path d="{BODY}" fill="{_body_fill(svg, col)}" {_outline(col)}/>']
    out.append(f'<path d="M198 430 L204 560 L242 560 L248 430 Z" fill="{knit}" stroke="{darker(knit, 0.4)}" '
               f'stroke-width="2.2"/>'
               + "".join(f'<path d="M{x} 440 l0 110" stroke="{darker(knit, 0.2)}" stroke-width="2"/>'
                         for x in (210, 220, 230, 240)))
    # placket, buttons, chest pockets with flaps, worn patches
    out.append(f'<path d="M223 560 L223 860" stroke="{darker(col, 0.4)}" stroke-width="3"/>'
               + "".join(f'<circle cx="236" cy="{y}" r="7" fill="#3b2a1e" stroke="#1c130c" stroke-width="1.5"/>'
                         for y in (600, 680, 760, 840))
               + f'<path d="M100 600 L180 604 L178 676 L102 672 Z M266 604 L346 600 L344 672 L268 676 Z" '
               f'fill="{darker(col, 0.06)}" {_outline(col)}/>'
               f'<path d="M98 596 L182 600 L180 624 L100 620 Z M264 600 L348 596 L346 620 L266 624 Z" '
               f'fill="{darker(col, 0.15)}" {_outline(col)}/>'
               f'<path d="M300 760 C320 770 340 760 352 744" fill="none" stroke="{lighter(col, 0.2)}" '
               f'stroke-width="3" stroke-dasharray="6 5"/>')
    out.append(_arms(col))
    return out


def collar_workcoat(svg, o):
    cord = o.get("collar", "#4a2f1f")
    return [f'<path d="M196 418 L160 470 L204 540 L214 460 Z M250 418 L286 470 L242 540 L232 460 Z" '
            f'fill="{cord}" stroke="{darker(cord, 0.45)}" stroke-width="2.6" stroke-linejoin="round"/>'
            f'<path d="M178 464 L206 520 M268 464 L240 520" stroke="{lighter(cord, 0.15)}" stroke-width="2" '
            f'stroke-opacity="0.6"/>']


def outfit_overcoat(svg, o):
    col = o["main"]
    out = [f'<path d="{BODY}" fill="{_body_fill(svg, col)}" {_outline(col)}/>']
    out.append(f'<path d="M196 430 L206 620 L240 620 L250 430 Z" fill="#e7e2d8" stroke="#7a746a" stroke-width="2"/>'
               f'<path d="M212 444 L223 452 L234 444 L232 470 L228 620 L218 620 L214 470 Z" '
               f'fill="{o.get("tie", "#3a3446")}" stroke="#15131a" stroke-width="2"/>')
    out.append(f'<path d="M192 420 L132 500 L160 518 L140 540 L196 700 L206 860 L160 860 L156 600 Z" '
               f'fill="{lighter(col, 0.05)}" {_outline(col)}/>'
               f'<path d="M254 420 L314 500 L286 518 L306 540 L250 700 L240 860 L286 860 L290 600 Z" '
               f'fill="{darker(col, 0.05)}" {_outline(col)}/>')
    for y in (730, 820):
        out.append(f'<circle cx="196" cy="{y}" r="8" fill="{darker(col, 0.45)}"/>'
                   f'<circle cx="250" cy="{y}" r="8" fill="{darker(col, 0.45)}"/>')
    out.append(_arms(col))
    return out


def scarf(svg, color, stripe=None, hang=True):
    dk = darker(color, 0.4)
    out = [f'<path d="M172 414 C196 446 250 446 274 414 L282 444 C254 486 192 486 166 444 Z" fill="{color}" '
           f'stroke="{dk}" stroke-width="2.6" stroke-linejoin="round"/>']
    if hang:
        out.append(f'<path d="M236 456 C246 520 250 580 244 640 L282 644 C286 580 280 520 266 452 Z" '
                   f'fill="{darker(color, 0.08)}" stroke="{dk}" stroke-width="2.6" stroke-linejoin="round"/>'
                   + "".join(f'<path d="M{x} 642 l-1 16" stroke="{color}" stroke-width="4" stroke-linecap="round"/>'
                             for x in (250, 258, 266, 274)))
        if stripe:
            out.append(f'<path d="M240 560 L278 562 L279 578 L241 576 Z M242 600 L280 602 L281 616 L243 614 Z" '
                       f'fill="{stripe}"/>')
    if stripe:
        out.append(f'<path d="M196 448 C214 458 236 458 256 450" fill="none" stroke="{stripe}" '
                   f'stroke-width="6"/>')
    return out


OUTFITS = {
    "puffer": (None, outfit_puffer, collar_puffer),
    "sweater": (None, outfit_sweater, collar_sweater),
    "cableknit": (None, outfit_cableknit, collar_crew),
    "parka": (hood_parka, outfit_parka, collar_sweater),
    "hoodie": (hood_hoodie, outfit_hoodie, collar_hoodie),
    "flannel": (None, outfit_flannel, collar_flannel),
    "coat": (None, outfit_coat, collar_turtleneck),
    "workcoat": (None, outfit_workcoat, collar_workcoat),
    "overcoat": (None, outfit_overcoat, None),
}


# ---------------------------------------------------------------- headwear, glasses, props

def beanie(svg, col, stripe, pom=True, pushed_back=False):
    dk = darker(col, 0.4)
    if pushed_back:
        body = ("M132 196 C134 120 200 70 262 84 C308 96 326 140 318 186 C280 150 196 150 132 196 Z")
        band = ("M128 196 C190 150 280 150 322 186 L320 214 C276 180 196 180 130 226 Z")
        out = [f'<path d="{body}" fill="{col}" stroke="{dk}" stroke-width="2.6"/>',
               f'<path d="{band}" fill="{darker(col, 0.15)}" stroke="{dk}" stroke-width="2.6"/>']
        ribs = "".join(f'<path d="M{x} {200 - (x - 130) * 0.22:.0f} l2 24" stroke="{dk}" stroke-width="2" '
                       f'stroke-opacity="0.5"/>' for x in range(140, 316, 12))
        out.append(ribs)
        return out
    out = [f'<path d="M124 212 C118 130 168 88 224 88 C282 88 330 130 322 212 Z" fill="{col}" '
           f'stroke="{dk}" stroke-width="2.6"/>']
    knit = "".join(f'<path d="M{x} {120 + abs(x - 224) * 0.35:.0f} C{x - 4} 150 {x - 4} 180 {x} 200" '
                   f'fill="none" stroke="{darker(col, 0.15)}" stroke-width="3" stroke-opacity="0.6"/>'
                   for x in range(150, 310, 18))
    out.append(knit)
    if stripe:
        out.append(f'<path d="M130 166 C180 152 270 152 318 166 L320 184 C270 170 180 170 128 184 Z" '
                   f'fill="{stripe}"/>')
    out.append(f'<path d="M118 200 C170 186 276 186 328 200 L330 236 C276 222 170 222 116 238 Z" '
               f'fill="{darker(col, 0.1)}" stroke="{dk}" stroke-width="2.6"/>'
               + "".join(f'<path d="M{x} {196 - 0 if True else 0} l0 30" stroke="{dk}" stroke-width="2" '
                         f'stroke-opacity="0.45"/>' for x in range(128, 326, 11)))
    if pom:
        r = rng(9)
        fluff = "".join(f'<circle cx="{226 + r.uniform(-22, 22):.1f}" cy="{80 + r.uniform(-20, 18):.1f}" '
                        f'r="{r.uniform(12, 18):.1f}"/>' for _ in range(14))
        out.append(f'<g fill="{lighter(col, 0.1)}" stroke="{dk}" stroke-width="1.8">{fluff}</g>'
                   f'<circle cx="216" cy="70" r="10" fill="#ffffff" fill-opacity="0.5"/>')
    return out


def goggles(svg):
    lens = svg.linear([(0, "#ffcf6b"), (0.45, "#ff7a59"), (1, "#6a3fa0")], x1=0, y1=0, x2=1, y2=1)
    return [f'<path d="M124 196 C170 170 280 170 324 190 L324 214 C280 194 170 194 124 222 Z" fill="#23252e"/>',
            f'<rect x="150" y="140" width="150" height="60" rx="26" fill="#2b2e3a" stroke="#0f1016" '
            f'stroke-width="3" transform="rotate(-4 225 170)"/>'
            f'<rect x="158" y="147" width="134" height="46" rx="21" fill="{lens}" transform="rotate(-4 225 170)"/>'
            f'<path d="M172 162 Q200 150 230 152" fill="none" stroke="#ffffff" stroke-width="5" '
            f'stroke-opacity="0.7" stroke-linecap="round"/>']


def glasses():
    f = "#1c1b22"
    return [f'<g fill="#ffffff" fill-opacity="0.1" stroke="{f}" stroke-width="4.5">'
            f'<rect x="160" y="250" width="62" height="46" rx="12"/>'
            f'<rect x="246" y="248" width="48" height="44" rx="11"/></g>'
            f'<path d="M222 268 Q234 262 246 266 M160 264 L146 258" fill="none" stroke="{f}" stroke-width="4"/>'
            f'<path d="M168 290 L186 256 M176 292 L192 262 M254 286 L266 256" stroke="#ffffff" stroke-width="3" '
            f'stroke-opacity="0.35"/>']


def lantern(svg):
    """The lamp alone, in its own frame: the bail's top at (322, 600)."""
    flame = svg.radial([(0, "#fff6c8"), (0.4, "#ffc45a"), (1, "#ff8a2a")], cx=0.5, cy=0.6, r=0.6)
    glass = svg.linear([(0, "#ffd27a", 0.85), (1, "#f08a30", 0.85)])
    return [
        # the pool of light stays inside the canvas, or its edge would show as a hard line
        glow(svg, 322, 716, 82, "#ffb454", 0.5),
        f'<path d="M322 600 C300 600 296 640 300 652 M322 600 C344 600 348 640 344 652" fill="none" '
        f'stroke="#2a2018" stroke-width="4"/>',
        f'<path d="M296 652 L348 652 L340 668 L304 668 Z" fill="#3a2e22" stroke="#15100b" stroke-width="2"/>',
        f'<rect x="300" y="668" width="44" height="76" rx="8" fill="{glass}" stroke="#2a2018" stroke-width="3"/>',
        f'<ellipse cx="322" cy="712" rx="9" ry="18" fill="{flame}"/>',
        f'<path d="M300 690 L344 690 M300 722 L344 722 M322 668 L322 744" stroke="#2a2018" stroke-width="2.5" '
        f'stroke-opacity="0.8"/>',
        f'<path d="M294 744 L350 744 L346 760 L298 760 Z" fill="#3a2e22" stroke="#15100b" stroke-width="2"/>',
    ]


def lantern_arm(svg, skin, sleeve, cuff):
    """The near arm bent at the elbow, which stands out past the coat's edge, the forearm
    raised across the body to a fist round the lamp's bail at (322, 600). In the figure's
    own frame; returns what lies behind the lamp and what lies over it."""
    base, shade = SKINS[skin][0], SKINS[skin][1]
    edge = f'stroke="{darker(sleeve, 0.5)}" stroke-width="2.8" stroke-linejoin="round"'
    upper = svg.linear([(0, darker(sleeve, 0.2)), (0.6, sleeve), (1, lighter(sleeve, 0.1))],
                       x1=340, y1=0, x2=430, y2=0, units="userSpaceOnUse")
    # the lamp below lights the underside of the forearm
    fore = svg.linear([(0, lighter(sleeve, 0.06)), (0.55, sleeve), (1, mix(sleeve, "#ffb454", 0.4))],
                      x1=396, y1=655, x2=356, y2=686, units="userSpaceOnUse")
    behind = [
        # the upper arm hanging from the shoulder to the elbow, a soft shadow along its inside
        f'<path d="M332 540 C344 610 356 670 370 724" fill="none" stroke="#000000" stroke-width="10" '
        f'stroke-opacity="0.2" filter="{svg.blur(4)}"/>',
        f'<path d="M318 472 C362 480 398 520 410 580 C418 622 426 660 426 692 L384 724 '
        f'C370 676 356 620 346 566 C338 530 330 500 318 472 Z" fill="{upper}" {edge}/>',
        # the forearm in its sleeve, from the elbow up to the wrist
        f'<path d="M333 646 C350 674 366 702 383 723 C393 735 411 737 421 727 C431 717 430 700 425 689 '
        f'C408 660 386 636 363 622 Z" fill="{fore}" {edge}/>',
        f'<path d="M392 716 C402 720 412 716 418 706 M384 700 C392 702 400 698 404 690" fill="none" '
        f'stroke="{darker(sleeve, 0.45)}" stroke-width="2.4" stroke-linecap="round"/>',
        # the bare wrist between the fist and a corduroy cuff like the collar
        f'<path d="M331 644 L362 619 L370 630 L339 655 Z" fill="{shade}" stroke="{darker(shade, 0.3)}" '
        f'stroke-width="2.2" stroke-linejoin="round"/>',
        f'<path d="M337 653 L368 628 L379 641 L347 666 Z" fill="{cuff}" stroke="{darker(cuff, 0.45)}" '
        f'stroke-width="2.4" stroke-linejoin="round"/>'
        f'<path d="M345 651 L354 662 M353 644 L362 656 M361 638 L370 650" stroke="{lighter(cuff, 0.2)}" '
        f'stroke-width="2" stroke-opacity="0.7"/>',
    ]
    line = darker(shade, 0.3)
    over = [
        # the fist closed round the bail: back of the hand, finger rolls, the thumb on top
        f'<path d="M306 606 C304 592 316 584 330 586 C344 588 354 596 356 610 C358 626 352 640 338 644 '
        f'C322 648 308 640 305 626 Z" fill="{base}" stroke="{line}" stroke-width="2.4"/>',
        f'<path d="M306 606 C302 612 302 618 305 622 M305 622 C301 628 302 634 308 638" fill="none" '
        f'stroke="{line}" stroke-width="2.2"/>',
        f'<path d="M308 604 C316 602 322 604 326 608 M306 616 C314 614 322 616 326 620 '
        f'M307 628 C315 626 322 628 326 632" fill="none" stroke="{darker(shade, 0.15)}" stroke-width="2" '
        f'stroke-linecap="round"/>',
        f'<path d="M324 590 C334 584 348 588 350 598 C346 604 338 606 330 604 C326 600 324 596 324 590 Z" '
        f'fill="{lighter(base, 0.08)}" stroke="{line}" stroke-width="2.2"/>',
        f'<path d="M312 640 C324 644 338 642 348 634" fill="none" stroke="#ffb454" stroke-width="3" '
        f'stroke-opacity="0.45" stroke-linecap="round"/>',
    ]
    return behind, over


def keys():
    """The grounds keeper's ring of keys at her belt, high enough to stay clear of the game's
    corner controls when she stands on the right."""
    return ['<g fill="none" stroke="#b8a46a" stroke-width="3.5">'
            '<circle cx="110" cy="690" r="16"/>'
            '<path d="M104 706 L98 746 M116 706 L124 742 M110 706 L112 750"/></g>'
            '<g fill="#b8a46a"><rect x="92" y="740" width="12" height="8"/><rect x="118" y="736" width="12" height="8"/>'
            '<rect x="106" y="746" width="12" height="8"/></g>']


def glow(svg, cx, cy, r, color, opacity):
    fill = svg.radial([(0, color, opacity), (0.4, color, opacity * 0.35), (1, color, 0)])
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'


# ---------------------------------------------------------------- assembly

def _silhouette_paths(c):
    shape = HAIR[c["hair_style"]]
    parts = [BODY, FACE, shape["front"]]
    if shape.get("back"):
        parts.append(shape["back"])
    return parts


def draw(c, mirror=False, view=None, size=None, badge=False):
    """Render one character description to an Svg. view crops (x, y, w, h) of the figure;
    badge puts the crop in a round frame for menus."""
    vw, vh = (view[2], view[3]) if view else (W, H)
    svg = Svg(size[0] if size else vw, size[1] if size else vh)
    parts = []
    hood, outfit, collar = OUTFITS[c["outfit"]]
    o = c["clothes"]
    def head(items):
        return [f'<g transform="{HEAD_T}">' + "".join(items) + "</g>"]

    parts += head(_hair(svg, c["hair_style"], c["hair"], "back"))
    # builds differ: the torso is widened or narrowed about the figure's centre line
    build = f"translate(223 0) scale({c.get('build', 1.0)} 1) translate(-223 0)"
    torso = outfit(svg, o)
    if hood:
        torso += hood(svg, o)
    parts.append(f'<g transform="{build}">' + "".join(torso) + "</g>")
    base, shade = SKINS[c["skin"]][0], SKINS[c["skin"]][1]
    neck_fill = svg.linear([(0, darker(shade, 0.1)), (0.5, shade), (1, base)], x1=0, y1=0, x2=1, y2=0)
    parts.append(f'<path d="{NECK}" fill="{neck_fill}" stroke="{darker(shade, 0.3)}" stroke-width="2.4"/>'
                 f'<path d="M194 356 C214 398 240 398 252 372 L252 408 C236 420 210 420 194 404 Z" '
                 f'fill="{darker(shade, 0.15)}" fill-opacity="0.7"/>')
    front_layer = []
    if collar:
        front_layer += collar(svg, o)
    if c.get("scarf"):
        front_layer += scarf(svg, *c["scarf"])
    parts.append(f'<g transform="{build}">' + "".join(front_layer) + "</g>")
    extras = c.get("extras", ())
    hp = _hair(svg, c["hair_style"], c["hair"], "side")
    hp += _face(svg, c)
    hp += _hair(svg, c["hair_style"], c["hair"], "front")
    if "beanie" in c:
        hp += beanie(svg, *c["beanie"])
    if "goggles" in extras:
        hp += goggles(svg)
    if "glasses" in extras:
        hp += glasses()
    parts += head(hp)
    if "keys" in extras:
        parts += keys()
    # cool rim light along the lit edge of the clothes only: on skin and hair a band of pale
    # blue inside the outline reads as a grey smear, so the head and hair are cut out of it
    sil_id = svg.uid("sil")
    sp = _silhouette_paths(c)
    svg.define(f'<g id="{sil_id}"><path d="{sp[0]}" transform="{build}"/><g transform="{HEAD_T}">'
               + "".join(f'<path d="{d}"/>' for d in sp[1:]) + "</g></g>")
    shape = HAIR[c["hair_style"]]
    # what of the head lies in front of the clothes (the back hair lies behind them)
    head_cut = [FACE, EAR, shape["front"]] + ([shape["side"]] if shape.get("side") else [])
    mid = svg.uid("rim")
    svg.define(f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
               f'<path d="{BODY}" transform="{build}" fill="#ffffff"/>'
               f'<use href="#{sil_id}" fill="#000000" transform="translate(-8 0)"/>'
               f'<path d="{NECK}" fill="#000000"/><g transform="{HEAD_T}" fill="#000000">'
               + "".join(f'<path d="{d}"/>' for d in head_cut) + "</g></mask>")
    rim_col = c.get("rim", "#cfe0ff")
    parts.append(f'<g filter="{svg.blur(1.4)}"><rect width="{W}" height="{H}" fill="{rim_col}" '
                 f'fill-opacity="0.42" mask="url(#{mid})"/></g>')
    if "lantern" in extras:
        behind, over = lantern_arm(svg, c["skin"], o["main"], o.get("collar", "#4a2f1f"))
        parts.append("".join(behind))
        parts.append('<g transform="translate(322 600) scale(1.4) translate(-322 -600)">'
                     + "".join(lantern(svg)) + "</g>")
        parts.append("".join(over))
        # warm light thrown up onto the face from below
        fc = svg.clip(f'<path d="{FACE}"/>')
        up = svg.linear([(0, "#ffb454", 0), (0.6, "#ffb454", 0.0), (1, "#ffb454", 0.35)])
        parts.append(f'<g transform="{HEAD_T}"><g clip-path="{fc}"><rect x="100" y="150" width="240" '
                     f'height="220" fill="{up}"/></g></g>')
    # fade the bottom edge a little so figures sit into the dialogue panel softly
    body = _wrap(svg, parts, mirror)
    if view:
        x, y, w, h = view
        sx = svg.width / w
        inner = f'<g transform="scale({sx:.5f}) translate({-x} {-y})">{body}</g>'
        if badge:
            r = svg.width / 2
            cp = svg.clip(f'<circle cx="{r}" cy="{r}" r="{r - 3}"/>')
            bg = svg.radial([(0, "#3d4f8f"), (1, "#141a3e")], cx=0.5, cy=0.35, r=0.7)
            svg.add(f'<circle cx="{r}" cy="{r}" r="{r - 3}" fill="{bg}"/>',
                    f'<g clip-path="{cp}">{inner}</g>',
                    f'<circle cx="{r}" cy="{r}" r="{r - 2.5}" fill="none" stroke="#ffc978" stroke-width="3"/>')
        else:
            svg.add(inner)
    else:
        svg.add(body)
    return svg


# ---------------------------------------------------------------- the cast

PLAYER_LOOKS = [
    dict(skin="fair", hair="#5a3a26", hair_style="messy", iris="#5b7f3a", eye_shape="round",
         brows="soft", mouth="smile", outfit="puffer", clothes=dict(main="#2f8f9d"),
         scarf=("#f2c14e", "#c8502a")),
    dict(skin="deep", hair="#1d1512", hair_style="curly", iris="#5a3920", eye_shape="almond",
         brows="soft", mouth="soft", outfit="sweater", clothes=dict(main="#c8902e", accent="#f6efe0")),
    dict(skin="porcelain", hair="#a4452a", hair_style="long", iris="#3f6fa8", eye_shape="round",
         brows="arched", mouth="smile", outfit="parka", clothes=dict(main="#2b3f73", accent="#d8b46a"),
         extras=("freckles",), lash_wing=True, lips=True),
    dict(skin="golden", hair="#17161c", hair_style="bob", iris="#4a3124", eye_shape="almond",
         brows="flat", mouth="soft", outfit="hoodie", clothes=dict(main="#8e2f4a", accent="#ffd9a0")),
    dict(skin="warm", hair="#d9b46a", hair_style="ponytail", iris="#3f7d7a", eye_shape="round",
         brows="soft", mouth="grin", outfit="sweater", clothes=dict(main="#3b6b4a", accent="#f4ead6"),
         lash_wing=True),
    dict(skin="brown", hair="#1a1412", hair_style="buzz", iris="#4b2e1c", eye_shape="almond",
         brows="flat", mouth="smile", outfit="flannel", clothes=dict(main="#6b7ea8", tee="#e9e4da",
                                                                  check="#20263d"), extras=("stubble",)),
]

CAST = {
    "sophia": dict(skin="fair", hair="#d89a5a", hair_style="wavy", iris="#4f8a5c", eye_shape="round",
                   brows="arched", mouth="grin", outfit="sweater",
                   clothes=dict(main="#e0646a", accent="#fff4e8"), lash_wing=True, lips=True,
                   beanie=("#f4ede2", "#e0646a", True), blush=0.42, extras=("freckles",), build=0.94),
    # one picture for the slopes, the bar and the cabin: a sweater, with the orange of his ski
    # jacket kept in the beanie
    "chris": dict(skin="brown", hair="#231916", hair_style="textured", iris="#4a2c1a", eye_shape="almond",
                  brows="soft", mouth="smile", outfit="cableknit", clothes=dict(main="#ddd0b6"),
                  beanie=("#ef8a2e", None, False), build=1.04),
    "anna": dict(skin="porcelain", hair="#141219", hair_style="sleek", iris="#5b4a8a", eye_shape="almond",
                 brows="flat", mouth="smirk", outfit="coat", clothes=dict(main="#3c4152", inner="#17161d"),
                 extras=("glasses",), lash_wing=True, lips=True, blush=0.2, build=0.92),
    "lily": dict(skin="golden", hair="#2a1c1c", hair_style="buns", iris="#5a3a2a", eye_shape="round",
                 brows="raised", mouth="open", outfit="puffer", clothes=dict(main="#b59be0"),
                 scarf=("#f39bb8", "#ffffff"), lash_wing=True, blush=0.45, lips=True, build=0.9),
    "adam": dict(skin="olive", hair="#4a2e1d", hair_style="curly_short", iris="#3e5a32", eye_shape="round",
                 brows="raised", mouth="grin", outfit="flannel",
                 clothes=dict(main="#3f7a4a", tee="#c6c9d2", check="#14201a"),
                 beanie=("#c23b3b", None, False, True), extras=("stubble",)),
    "groundskeeper": dict(skin="weathered", hair="#c8c6c2", hair_style="bun_grey", iris="#4c6a78",
                          eye_shape="hooded", brows="kind", brow_color="#9c978f", mouth="flat",
                          outfit="workcoat", clothes=dict(main="#6b5a36", inner="#d9cbb0", collar="#3d2a1c"),
                          extras=("aged", "lantern", "keys"), blush=0.18, rim="#b9c9ff", build=0.93),
    "withers": dict(skin="aged", hair="#a9a7a3", hair_style="receding", iris="#5a6470", eye_shape="stern",
                    brows="stern", brow_color="#6d6a66", brow_w=7.5, mouth="stern", outfit="overcoat",
                    clothes=dict(main="#2e3038", tie="#4a2430"), extras=("aged", "beard"),
                    beard_color="#bdbab4", blush=0.12, rim="#aebfe8", build=1.07,
                    scarf=("#5a2430", None, False)),
}

HEAD_VIEW = (40, 44, 368, 368)
