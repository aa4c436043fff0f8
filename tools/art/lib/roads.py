"""The fight backgrounds of the long road (maps 9..16). Each has its own composition,
not a recolour of the first eight: its horizon, the way the road runs (a curve, a
bridge, stairs, a tunnel, a path above the clouds) and its large shapes.

Sections: road shapes - one composition a map - the entry point.
"""
import math
import random

from .common import MAPS, P, lin, mix, poly, rad, svg


# ---- road shapes ------------------------------------------------------------------
def curved_road(w, h, hz, col, line, bend, width=0.5):
    """A road that bends on its way to the horizon: `bend` moves its far end sideways
    (a fraction of the width), the near end stays centred at the foot."""
    cx, fx = w / 2, w / 2 + bend * w
    ctrl = w / 2 - bend * w * 0.9
    y_mid = hz + (h - hz) * 0.45
    d = (f"M{cx - w * width:.0f} {h} Q{ctrl - w * width * 0.35:.0f} {y_mid:.0f} {fx - 6:.0f} {hz:.0f} "
         f"L{fx + 6:.0f} {hz:.0f} Q{ctrl + w * width * 0.35:.0f} {y_mid:.0f} {cx + w * width:.0f} {h}Z")
    body = (f'<linearGradient id="croad" x1="0" y1="{hz}" x2="0" y2="{h}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{mix(col, line, 0.4)}"/><stop offset="1" stop-color="{mix(col, "#000000", 0.3)}"/>'
            f'</linearGradient><path d="{d}" fill="url(#croad)"/>')
    # a dashed middle line along the same curve
    d_mid = f"M{cx:.0f} {h} Q{ctrl:.0f} {y_mid:.0f} {fx:.0f} {hz:.0f}"
    body += f'<path d="{d_mid}" stroke="{line}" stroke-width="10" stroke-dasharray="60 50" fill="none" opacity="0.55"/>'
    return body


def stairs(w, h, hz, col, edge, steps=18):
    """A flight of stairs from the foot of the picture to a temple door on the horizon."""
    b = ""
    for k in range(steps):
        t0, t1 = k / steps, (k + 1) / steps
        y0 = h - (h - hz) * (1 - (1 - t0) ** 1.6)
        y1 = h - (h - hz) * (1 - (1 - t1) ** 1.6)
        half0, half1 = w * (0.42 - 0.34 * t0), w * (0.42 - 0.34 * t1)
        b += (f'<polygon points="{poly([(w / 2 - half0, y0), (w / 2 + half0, y0), (w / 2 + half1, y1), (w / 2 - half1, y1)])}" '
              f'fill="{mix(col, edge, 0.15 + 0.5 * t0)}"/>')
        b += f'<rect x="{w / 2 - half0:.0f}" y="{y0 - 5:.0f}" width="{2 * half0:.0f}" height="5" fill="{edge}" opacity="0.6"/>'
    return b


# ---- compositions ----------------------------------------------------------------------
def sky(w, h, th, bottom=None):
    sky0, sky1 = th["sky"]
    return (lin("sky", sky0, sky1, stops=[(0, mix(sky0, "#000000", 0.2)), (0.6, mix(sky0, sky1, 0.5)), (1, sky1)]),
            f'<rect width="{w}" height="{bottom or h}" fill="url(#sky)"/>')


def frost(rng, w, h, th):
    """A frozen lake under an aurora: a low horizon, the road straight across the ice."""
    hz = h * 0.6
    defs, b = sky(w, h, th)
    for k in range(4):  # aurora curtains
        y = h * (0.12 + 0.07 * k)
        d = f"M-50 {y:.0f} " + " ".join(f"Q{x + 90:.0f} {y + rng.uniform(-90, 90):.0f} {x + 180:.0f} {y:.0f}" for x in range(-50, w + 180, 180))
        b += f'<path d="{d}" stroke="{th["glow"]}" stroke-width="{60 - 10 * k}" fill="none" opacity="{0.28 - 0.05 * k:.2f}" filter="url(#b16)"/>'
    b += "".join(f'<circle cx="{rng.uniform(0, w):.0f}" cy="{rng.uniform(0, hz * 0.8):.0f}" r="{rng.uniform(0.8, 2.4):.1f}" fill="#ffffff" opacity="0.7"/>' for _ in range(80))
    # far glacier cliffs: flat-topped blocks
    x = 0
    while x < w:
        bw = rng.uniform(80, 200)
        bh = rng.uniform(h * 0.04, h * 0.11)
        b += f'<rect x="{x:.0f}" y="{hz - bh:.0f}" width="{bw:.0f}" height="{bh + 4:.0f}" fill="{mix(th["far"], th["sky"][1], 0.3)}"/>'
        b += f'<rect x="{x:.0f}" y="{hz - bh:.0f}" width="{bw:.0f}" height="8" fill="{th["near"]}" opacity="0.8"/>'
        x += bw + rng.uniform(-10, 30)
    # the lake: pale ice with long cracks and reflections of the aurora
    b += f'<rect x="0" y="{hz}" width="{w}" height="{h - hz}" fill="{th["mid"]}"/>'
    b += f'<rect x="0" y="{hz}" width="{w}" height="{(h - hz) * 0.3}" fill="{th["glow"]}" opacity="0.12" filter="url(#b16)"/>'
    for _ in range(30):
        t = rng.uniform(0.05, 1)
        y = hz + (h - hz) * t
        x = rng.uniform(0, w)
        b += f'<path d="M{x:.0f} {y:.0f} l{rng.uniform(40, 160) * t:.0f} {rng.uniform(-12, 12) * t:.0f} l{rng.uniform(30, 90) * t:.0f} {rng.uniform(-8, 8) * t:.0f}" stroke="{th["near"]}" stroke-width="{1 + 3 * t:.1f}" fill="none"/>'
    for side in (-1, 1):  # snow drifts at the edges
        cx = w / 2 + side * w * 0.55
        b += f'<ellipse cx="{cx:.0f}" cy="{h * 0.95:.0f}" rx="{w * 0.35:.0f}" ry="{h * 0.18:.0f}" fill="{th["near"]}"/>'
    b += curved_road(w, h, hz, mix(th["far"], "#000000", 0.2), th["near"], 0.0, 0.36)
    return defs, b


def dunes(rng, w, h, th):
    """Dunes under a huge setting sun; the road bends away to the right."""
    hz = h * 0.46
    defs, b = sky(w, h, th)
    defs += rad("sun", [(0, "#fff6d0", 1), (0.35, th["glow"], 0.8), (1, th["glow"], 0)])
    b += f'<circle cx="{w * 0.3:.0f}" cy="{hz - h * 0.06:.0f}" r="{w * 0.42:.0f}" fill="url(#sun)"/>'
    b += f'<circle cx="{w * 0.3:.0f}" cy="{hz - h * 0.06:.0f}" r="{w * 0.16:.0f}" fill="#fff2c0"/>'
    for k in range(7):  # layered dune crests, each a smooth wave
        y0 = hz + k * h * 0.07
        amp = 30 + k * 18
        ph = rng.uniform(0, 6.28)
        pts = [(x, y0 + amp * math.sin(x / w * 6.28 * (0.6 + 0.15 * k) + ph)) for x in range(0, w + 1, 20)]
        col = mix(th["far"], th["near"], k / 6)
        b += f'<polygon points="{poly([(0, h)] + pts + [(w, h)])}" fill="{col}"/>'
        b += f'<polyline points="{poly(pts)}" stroke="{th["glow"]}" stroke-width="3" fill="none" opacity="{0.5 - 0.05 * k:.2f}"/>'
    b += curved_road(w, h, hz + h * 0.02, mix(th["near"], "#000000", 0.25), th["glow"], 0.22, 0.4)
    return defs, b


def canopy(rng, w, h, th):
    """High in the trees: two huge trunks, branches, hanging vines and a plank bridge."""
    hz = h * 0.5
    defs, b = sky(w, h, th)
    for _ in range(14):  # distant crowns as soft green clouds
        b += f'<circle cx="{rng.uniform(0, w):.0f}" cy="{rng.uniform(h * 0.25, hz):.0f}" r="{rng.uniform(80, 180):.0f}" fill="{th["far"]}" opacity="0.7" filter="url(#b6)"/>'
    for side, x in ((-1, w * 0.1), (1, w * 0.9)):  # the trunks
        b += f'<path d="M{x - 130:.0f} {h} C{x - 90:.0f} {h * 0.6:.0f} {x - 60:.0f} {h * 0.3:.0f} {x - 80:.0f} 0 L{x + 80:.0f} 0 C{x + 60:.0f} {h * 0.3:.0f} {x + 90:.0f} {h * 0.6:.0f} {x + 130:.0f} {h}Z" fill="{th["near"]}"/>'
        for k in range(6):
            y = h * (0.08 + 0.14 * k)
            b += f'<path d="M{x:.0f} {y:.0f} q{-side * 160:.0f} {-40:.0f} {-side * 330:.0f} {rng.uniform(-30, 30):.0f}" stroke="{th["mid"]}" stroke-width="{26 - 3 * k}" fill="none" stroke-linecap="round"/>'
    for _ in range(22):  # vines
        x = rng.uniform(0, w)
        ln = rng.uniform(h * 0.1, h * 0.4)
        b += f'<path d="M{x:.0f} 0 q{rng.uniform(-30, 30):.0f} {ln / 2:.0f} {rng.uniform(-20, 20):.0f} {ln:.0f}" stroke="{th["mid"]}" stroke-width="6" fill="none"/>'
        b += f'<circle cx="{x:.0f}" cy="{ln:.0f}" r="9" fill="{th["glow"]}" opacity="0.8"/>'
    # the bridge: planks hung on two ropes, narrowing toward the far crown
    steps = 26
    for k in range(steps):
        t0 = k / steps
        y = h - (h - hz) * (1 - (1 - t0) ** 1.8)
        half = w * (0.34 - 0.3 * t0)
        sag = 30 * math.sin(t0 * math.pi)
        b += f'<rect x="{w / 2 - half:.0f}" y="{y + sag - 26 * (1 - t0):.0f}" width="{2 * half:.0f}" height="{max(4, 26 * (1 - t0)):.0f}" fill="{mix("#8a5a2a", th["near"], t0 * 0.6)}" stroke="{P["ink"]}" stroke-width="2"/>'
    for side in (-1, 1):
        b += f'<path d="M{w / 2 + side * w * 0.36:.0f} {h - 80} Q{w / 2 + side * w * 0.2:.0f} {hz + (h - hz) * 0.45:.0f} {w / 2 + side * w * 0.04:.0f} {hz - 20:.0f}" stroke="#c8a060" stroke-width="8" fill="none"/>'
    return defs, b


def cavern(rng, w, h, th):
    """Under the mountain: a ceiling of stalactites, glowing crystals and a tunnel mouth."""
    hz = h * 0.55
    defs = rad("mouth", [(0, th["glow"], 0.35), (0.5, th["far"], 0.6), (1, th["near"], 1)])
    b = f'<rect width="{w}" height="{h}" fill="{th["near"]}"/>'
    b += f'<ellipse cx="{w / 2:.0f}" cy="{hz:.0f}" rx="{w * 0.45:.0f}" ry="{h * 0.3:.0f}" fill="url(#mouth)"/>'
    b += f'<ellipse cx="{w / 2:.0f}" cy="{hz:.0f}" rx="{w * 0.16:.0f}" ry="{h * 0.1:.0f}" fill="#000000" opacity="0.8"/>'
    x = -20
    while x < w:  # stalactites from the ceiling
        sw = rng.uniform(30, 90)
        ln = rng.uniform(h * 0.05, h * 0.28)
        b += f'<polygon points="{poly([(x, 0), (x + sw, 0), (x + sw * 0.5, ln)])}" fill="{th["mid"]}"/>'
        x += sw * 0.8
    x = -20
    while x < w:  # stalagmites at the sides of the floor
        sw = rng.uniform(40, 110)
        ln = rng.uniform(h * 0.05, h * 0.2)
        if abs(x - w / 2) > w * 0.28:
            b += f'<polygon points="{poly([(x, h * 0.8), (x + sw, h * 0.8), (x + sw * 0.5, h * 0.8 - ln)])}" fill="{th["far"]}"/>'
        x += sw * 0.9
    b += f'<rect x="0" y="{h * 0.8:.0f}" width="{w}" height="{h * 0.2:.0f}" fill="{th["far"]}"/>'
    for _ in range(18):  # crystal clusters that light the walls
        cx, cy = rng.uniform(0, w), rng.uniform(h * 0.2, h * 0.85)
        if abs(cx - w / 2) < w * 0.2:
            continue
        s = rng.uniform(20, 60)
        b += f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{s * 2:.0f}" fill="{th["glow"]}" opacity="0.2" filter="url(#b16)"/>'
        for k in range(3):
            a = -0.5 + k * 0.5
            tip = (cx + math.sin(a) * s * 1.6, cy - math.cos(a) * s * 1.6)
            b += f'<polygon points="{poly([(cx - s * 0.2, cy), tip, (cx + s * 0.2, cy)])}" fill="{th["glow"]}" opacity="0.85" stroke="{P["ink"]}" stroke-width="2"/>'
    b += curved_road(w, h, hz + h * 0.08, mix(th["mid"], "#000000", 0.1), th["glow"], -0.04, 0.38)
    return defs, b


def ruins(rng, w, h, th):
    """Stepped pyramids and broken towers in a golden haze; stairs climb to a temple door."""
    hz = h * 0.42
    defs, b = sky(w, h, th)
    b += f'<circle cx="{w * 0.72:.0f}" cy="{h * 0.16:.0f}" r="{w * 0.09:.0f}" fill="#fffbe8"/>'
    for cx, base, tiers, tw in ((w * 0.18, hz + h * 0.05, 6, w * 0.32), (w * 0.84, hz + h * 0.06, 5, w * 0.28)):
        for k in range(tiers):
            half = tw / 2 * (1 - k / tiers)
            b += f'<rect x="{cx - half:.0f}" y="{base - (k + 1) * h * 0.03:.0f}" width="{2 * half:.0f}" height="{h * 0.03 + 2:.0f}" fill="{mix(th["far"], th["mid"], k / tiers)}"/>'
    for x in (w * 0.38, w * 0.62):  # broken columns beside the stairs
        hh = rng.uniform(h * 0.12, h * 0.2)
        b += f'<rect x="{x - 24:.0f}" y="{hz + h * 0.04 - hh:.0f}" width="48" height="{hh:.0f}" fill="{th["mid"]}"/>'
        b += f'<polygon points="{poly([(x - 30, hz + h * 0.04 - hh), (x + 30, hz + h * 0.04 - hh + 20), (x + 30, hz + h * 0.04 - hh - 10)])}" fill="{th["mid"]}"/>'
    # the temple on the horizon with its door
    b += f'<rect x="{w * 0.4:.0f}" y="{hz - h * 0.09:.0f}" width="{w * 0.2:.0f}" height="{h * 0.1:.0f}" fill="{th["near"]}"/>'
    b += f'<polygon points="{poly([(w * 0.38, hz - h * 0.09), (w * 0.5, hz - h * 0.15), (w * 0.62, hz - h * 0.09)])}" fill="{th["near"]}"/>'
    b += f'<rect x="{w * 0.47:.0f}" y="{hz - h * 0.05:.0f}" width="{w * 0.06:.0f}" height="{h * 0.06:.0f}" fill="{th["glow"]}" opacity="0.9"/>'
    b += f'<rect x="0" y="{hz + h * 0.01:.0f}" width="{w}" height="{h}" fill="{th["mid"]}"/>'
    b += stairs(w, h, hz + h * 0.01, th["near"], th["glow"])
    return defs, b


def peaks(rng, w, h, th):
    """Jagged peaks in a storm, lightning striking; the road zig-zags up the slope."""
    hz = h * 0.58
    defs, b = sky(w, h, th)
    for _ in range(8):  # thunderheads
        b += f'<ellipse cx="{rng.uniform(0, w):.0f}" cy="{rng.uniform(h * 0.05, h * 0.25):.0f}" rx="{rng.uniform(160, 320):.0f}" ry="{rng.uniform(50, 110):.0f}" fill="{th["far"]}" opacity="0.8" filter="url(#b6)"/>'
    x = -60
    while x < w:  # tall sharp peaks
        pw = rng.uniform(160, 300)
        ph = rng.uniform(h * 0.25, h * 0.45)
        b += f'<polygon points="{poly([(x, hz), (x + pw / 2, hz - ph), (x + pw, hz)])}" fill="{th["mid"]}"/>'
        b += f'<polygon points="{poly([(x + pw / 2, hz - ph), (x + pw * 0.62, hz - ph * 0.7), (x + pw / 2, hz - ph * 0.78), (x + pw * 0.4, hz - ph * 0.7)])}" fill="{mix(th["near"], "#ffffff", 0.6)}"/>'
        x += pw * 0.7
    for _ in range(3):  # lightning
        x0 = rng.uniform(w * 0.1, w * 0.9)
        pts = [(x0, h * 0.12)]
        for k in range(6):
            pts.append((pts[-1][0] + rng.uniform(-60, 60), pts[-1][1] + h * 0.05))
        line = poly(pts)
        b += f'<polyline points="{line}" stroke="{th["glow"]}" stroke-width="18" fill="none" opacity="0.4" filter="url(#b6)"/>'
        b += f'<polyline points="{line}" stroke="#fffbe0" stroke-width="4" fill="none"/>'
    b += f'<rect x="0" y="{hz:.0f}" width="{w}" height="{h - hz:.0f}" fill="{th["near"]}"/>'
    # a zig-zag mountain road, wide near, thin far
    pts, y, k = [], h, 0
    while y > hz + 10:
        t = (y - hz) / (h - hz)
        pts.append((w / 2 + (1 if k % 2 else -1) * w * 0.28 * t, y))
        y -= (h - hz) * 0.18 * t + 12
        k += 1
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        t = (y0 - hz) / (h - hz)
        b += f'<line x1="{x0:.0f}" y1="{y0:.0f}" x2="{x1:.0f}" y2="{y1:.0f}" stroke="{mix(th["mid"], th["glow"], 0.15)}" stroke-width="{20 + 150 * t:.0f}" stroke-linecap="round"/>'
    return defs, b


def barrows(rng, w, h, th):
    """A grey forest of dead trees over grave mounds, ghost lights in the fog."""
    hz = h * 0.5
    defs, b = sky(w, h, th)
    b += f'<circle cx="{w * 0.5:.0f}" cy="{h * 0.2:.0f}" r="{w * 0.13:.0f}" fill="#e8ecd8" opacity="0.75"/>'
    b += f'<rect x="0" y="{hz:.0f}" width="{w}" height="{h - hz:.0f}" fill="{th["mid"]}"/>'

    def tree(x, y, ln, a, wd, depth):
        nonlocal b
        x1, y1 = x + math.sin(a) * ln, y - math.cos(a) * ln
        b += f'<line x1="{x:.0f}" y1="{y:.0f}" x2="{x1:.0f}" y2="{y1:.0f}" stroke="{th["near"]}" stroke-width="{wd:.1f}" stroke-linecap="round"/>'
        if depth:
            for da in (-0.45, 0.4):
                tree(x1, y1, ln * 0.7, a + da + rng.uniform(-0.15, 0.15), wd * 0.65, depth - 1)

    for x in (w * 0.06, w * 0.22, w * 0.8, w * 0.95):
        tree(x, h * 0.72, h * 0.14, rng.uniform(-0.1, 0.1), 28, 5)
    for _ in range(16):  # grave mounds and stones
        t = rng.uniform(0.1, 1)
        y = hz + (h - hz) * t
        x = rng.choice((rng.uniform(0, w * 0.3), rng.uniform(w * 0.7, w)))
        s = 16 + 50 * t
        b += f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{s * 1.6:.0f}" ry="{s * 0.5:.0f}" fill="{th["far"]}"/>'
        b += f'<path d="M{x - s * 0.4:.0f} {y:.0f} v{-s:.0f} a{s * 0.4:.0f} {s * 0.4:.0f} 0 0 1 {s * 0.8:.0f} 0 v{s:.0f}Z" fill="{mix(th["far"], "#ffffff", 0.25)}"/>'
    for k in range(3):  # fog banks
        y = hz + h * (0.02 + 0.12 * k)
        b += f'<rect x="-100" y="{y:.0f}" width="{w + 200}" height="{h * 0.05:.0f}" fill="{th["sky"][1]}" opacity="0.35" filter="url(#b40)"/>'
    b += "".join(f'<circle cx="{rng.uniform(0, w):.0f}" cy="{rng.uniform(hz - h * 0.1, h * 0.85):.0f}" r="{rng.uniform(4, 9):.0f}" fill="{th["glow"]}" opacity="0.7" filter="url(#b2)"/>' for _ in range(24))
    b += curved_road(w, h, hz, mix(th["near"], th["mid"], 0.4), th["far"], -0.18, 0.34)
    return defs, b


def gate(rng, w, h, th):
    """Above the clouds at dawn: a gate of light where five beams rise into the sky."""
    hz = h * 0.5
    defs, b = sky(w, h, th)
    defs += rad("halo", [(0, "#ffffff", 1), (0.3, "#fff4e0", 0.7), (1, th["sky"][1], 0)])
    b += f'<circle cx="{w / 2:.0f}" cy="{hz - h * 0.12:.0f}" r="{w * 0.55:.0f}" fill="url(#halo)"/>'
    cols = ["#d5dbe4", "#6cc64f", "#c58a45", "#43a3f0", "#f46a2e"]
    for i, c in enumerate(cols):  # the five veins as beams fanning up from the gate
        a = -0.5 + i * 0.25
        x1, y1 = w / 2 + math.sin(a) * h * 0.6, hz - h * 0.1 - math.cos(a) * h * 0.6
        b += f'<line x1="{w / 2:.0f}" y1="{hz - h * 0.1:.0f}" x2="{x1:.0f}" y2="{y1:.0f}" stroke="{c}" stroke-width="60" opacity="0.35" filter="url(#b16)"/>'
        b += f'<line x1="{w / 2:.0f}" y1="{hz - h * 0.1:.0f}" x2="{x1:.0f}" y2="{y1:.0f}" stroke="{c}" stroke-width="8" opacity="0.8"/>'
    # the gate: two pillars and an arch
    gw, gh = w * 0.34, h * 0.2
    x0, y0 = w / 2 - gw / 2, hz - gh
    b += (f'<path d="M{x0:.0f} {hz:.0f} V{y0 + gw * 0.3:.0f} A{gw / 2:.0f} {gw * 0.5:.0f} 0 0 1 {x0 + gw:.0f} {y0 + gw * 0.3:.0f} V{hz:.0f} '
          f'H{x0 + gw - 50:.0f} V{y0 + gw * 0.32:.0f} A{gw / 2 - 50:.0f} {gw * 0.45:.0f} 0 0 0 {x0 + 50:.0f} {y0 + gw * 0.32:.0f} V{hz:.0f}Z" '
          f'fill="{th["near"]}" stroke="{th["glow"]}" stroke-width="4"/>')
    for k in range(5):  # the sea of clouds below
        y = hz + k * h * 0.07
        for _ in range(7):
            b += f'<ellipse cx="{rng.uniform(0, w):.0f}" cy="{y + rng.uniform(-20, 20):.0f}" rx="{rng.uniform(120, 260):.0f}" ry="{40 + 10 * k:.0f}" fill="{mix(th["far"], "#ffffff", 0.5 - 0.08 * k)}"/>'
    # the road floats over the clouds as a pale causeway
    b += curved_road(w, h, hz, mix(th["mid"], "#ffffff", 0.3), "#ffffff", 0.0, 0.3)
    return defs, b


COMPOSITIONS = {9: frost, 10: dunes, 11: canopy, 12: cavern, 13: ruins, 14: peaks, 15: barrows, 16: gate}


# ---- the entry point -------------------------------------------------------------------
def landscape(m, w, h, seed, blur_defs):
    """The picture of map m (9..16) at w x h: its composition, then the veil the
    interface sits on, like the first eight maps."""
    rng = random.Random(seed)
    defs, body = COMPOSITIONS[m](rng, w, h, MAPS[m])
    body += (f'<linearGradient id="veil" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{P["ink"]}" stop-opacity="0.55"/>'
             f'<stop offset="0.1" stop-color="{P["ink"]}" stop-opacity="0"/><stop offset="0.72" stop-color="{P["ink"]}" stop-opacity="0"/>'
             f'<stop offset="1" stop-color="{P["ink"]}" stop-opacity="0.6"/></linearGradient>'
             f'<rect width="{w}" height="{h}" fill="url(#veil)"/>')
    return svg(w, h, body, defs + blur_defs)
