"""Backgrounds: the fight background and the carousel picture of each map, the login
background, the shop tiers' backdrops, and the effect frame sequences.

Sections: landscape pieces - map features - scenes - effects.
"""
import math
import random

from .common import MAPS, P, Job, glyph, lin, mix, poly, rad, shadowed_glyph, svg, text


# ---- landscape pieces -------------------------------------------------------------
def ridge(rng, w, base, amp, n, bottom, rough=1.0):
    """A hill line: a sum of seeded waves over the width, closed to the bottom."""
    waves = [(rng.uniform(0.6, 1.6) * (k + 1) ** 1.2 * rough, rng.uniform(0, 6.28), amp / (k + 1) ** 1.25)
             for k in range(n)]
    pts = []
    for i in range(0, 193):
        x = w * i / 192
        y = base + sum(a * math.sin(f * x / w * 6.28 + p) for f, p, a in waves)
        pts.append((x, y))
    return poly([(0, bottom)] + pts + [(w, bottom)])


def road(w, h, horizon, col, line, edge=None):
    """The road that runs from the foot of the picture to the horizon: lighter in the
    distance, with pale shoulders and dashes that shrink toward the horizon."""
    cx = w / 2
    edge = edge or line
    far = mix(col, line, 0.35)
    defs = lin("roadg", far, col, stops=[(0, far), (0.35, col), (1, mix(col, "#000000", 0.35))])
    body = (f'<linearGradient id="roadg" x1="0" y1="{horizon}" x2="0" y2="{h}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{far}"/><stop offset="0.4" stop-color="{col}"/>'
            f'<stop offset="1" stop-color="{mix(col, "#000000", 0.35)}"/></linearGradient>')
    body += (f'<polygon points="{poly([(cx - w * 0.5, h), (cx - w * 0.014, horizon), (cx + w * 0.014, horizon), (cx + w * 0.5, h)])}" '
             f'fill="url(#roadg)"/>')
    for side in (-1, 1):  # shoulders
        body += (f'<polygon points="{poly([(cx + side * w * 0.5, h), (cx + side * w * 0.014, horizon), (cx + side * w * 0.017, horizon), (cx + side * w * 0.56, h)])}" '
                 f'fill="{edge}" opacity="0.45"/>')
    y = h
    while y > horizon + 6:
        t = (y - horizon) / (h - horizon)
        d = 90 * t
        body += f'<rect x="{cx - 7 * t - 1}" y="{y - d}" width="{14 * t + 2}" height="{d * 0.55}" fill="{line}" opacity="{0.35 + 0.45 * t:.2f}"/>'
        y -= d * 1.15 + 2
    return body


def blur_defs():
    return "".join(f'<filter id="b{r}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{r}"/></filter>'
                   for r in (2, 6, 16, 40))


def haze(w, y, hgt, col, op):
    """A soft band of mist across the picture."""
    return f'<rect x="-100" y="{y - hgt / 2}" width="{w + 200}" height="{hgt}" fill="{col}" opacity="{op}" filter="url(#b40)"/>'


def ground_marks(rng, w, h, hz, col, n, kind="rock"):
    """Stones or tufts on both sides of the road, larger toward the viewer."""
    b = ""
    for _ in range(n):
        t = rng.uniform(0.05, 1) ** 1.6
        y = hz + (h - hz) * t
        half_road = w * (0.014 + 0.486 * t) + w * 0.06 * t
        side = rng.choice((-1, 1))
        x = w / 2 + side * rng.uniform(half_road, w * 0.75)
        s = 4 + 60 * t
        if kind == "rock":
            pts = [(x - s, y), (x - s * 0.6, y - s * 0.55), (x + s * 0.1, y - s * 0.7), (x + s * 0.8, y - s * 0.3), (x + s, y)]
            b += f'<polygon points="{poly(pts)}" fill="{col}" opacity="{0.5 + 0.5 * t:.2f}"/>'
        else:
            for k in range(4):
                a = -0.6 + k * 0.4
                b += (f'<path d="M{x:.1f} {y:.1f} q{s * 0.2 * math.sin(a):.1f} {-s * 0.6:.1f} {s * 0.5 * math.sin(a):.1f} {-s * 1.2:.1f}" '
                      f'stroke="{col}" stroke-width="{1 + 3 * t:.1f}" fill="none" opacity="{0.5 + 0.5 * t:.2f}"/>')
    return b


def specks(rng, w, y0, y1, n, col, rmin, rmax, op=0.8):
    return "".join(f'<circle cx="{rng.uniform(0, w):.1f}" cy="{rng.uniform(y0, y1):.1f}" r="{rng.uniform(rmin, rmax):.1f}" '
                   f'fill="{col}" opacity="{rng.uniform(op * 0.4, op):.2f}"/>' for _ in range(n))


# ---- map features -----------------------------------------------------------------
def features(m, rng, w, h, hz, th):
    """The theme's own shapes, drawn between the far hills and the road."""
    b = ""
    near = th["near"]
    if m == 1:  # burnt posts and drifting embers
        for i in range(7):
            x = rng.uniform(0, w)
            if abs(x - w / 2) < w * 0.2:
                continue
            hh = rng.uniform(h * 0.06, h * 0.12)
            b += f'<rect x="{x}" y="{hz + h * 0.1 - hh}" width="{w * 0.012}" height="{hh}" fill="{near}"/>'
        b += specks(rng, w, h * 0.1, h * 0.8, 70, th["glow"], 1.5, 4.5)
    elif m == 2:  # reeds and still water
        b += f'<rect x="0" y="{hz + h * 0.02}" width="{w}" height="{h * 0.1}" fill="#0d1c1a" opacity="0.7"/>'
        for i in range(120):
            x = rng.uniform(0, w)
            if abs(x - w / 2) < w * 0.22:
                continue
            y = hz + rng.uniform(h * 0.05, h * 0.2)
            hh = rng.uniform(h * 0.04, h * 0.12)
            b += f'<path d="M{x} {y} Q{x + rng.uniform(-20, 20)} {y - hh / 2} {x + rng.uniform(-30, 30)} {y - hh}" stroke="{near}" stroke-width="{rng.uniform(3, 7):.1f}" fill="none"/>'
        b += specks(rng, w, h * 0.2, h * 0.6, 30, th["glow"], 2, 4)
    elif m == 3:  # salt crystals catching the light
        for i in range(26):
            x = rng.uniform(0, w)
            y = hz + rng.uniform(h * 0.02, h * 0.35)
            s = rng.uniform(10, 46) * (0.5 + (y - hz) / (h * 0.35))
            b += f'<polygon points="{poly([(x, y - s * 1.6), (x + s * 0.5, y), (x, y + s * 0.3), (x - s * 0.5, y)])}" fill="#ffffff" opacity="0.75" stroke="#9fc0d0" stroke-width="2"/>'
    elif m == 4:  # terraced pit walls with glowing seams
        for k in range(6):
            y = hz + k * h * 0.035
            b += f'<rect x="0" y="{y}" width="{w}" height="{h * 0.03}" fill="{mix(th["far"], th["near"], k / 6)}"/>'
            b += f'<rect x="0" y="{y + h * 0.028}" width="{w}" height="4" fill="{th["glow"]}" opacity="{0.25 + k * 0.08:.2f}"/>'
        b += specks(rng, w, h * 0.05, h * 0.7, 90, th["glow"], 1.5, 5)
    elif m == 5:  # pines
        for i in range(30):
            x = rng.uniform(0, w)
            if abs(x - w / 2) < w * 0.16:
                continue
            base = hz + rng.uniform(h * 0.02, h * 0.22)
            s = rng.uniform(h * 0.08, h * 0.2) * (0.6 + (base - hz) / (h * 0.22))
            col = mix(th["mid"], near, (base - hz) / (h * 0.22))
            b += f'<polygon points="{poly([(x, base - s), (x + s * 0.22, base), (x - s * 0.22, base)])}" fill="{col}"/>'
        b += specks(rng, w, h * 0.1, h * 0.7, 40, th["glow"], 1.5, 3.5)
    elif m == 6:  # a half-drowned fortress and waves
        bx = w * 0.16
        for i, (x, tw, th_) in enumerate(((bx, 90, 260), (bx + 150, 70, 180), (w - 260, 110, 320), (w - 120, 70, 200))):
            y = hz + h * 0.06
            b += f'<rect x="{x}" y="{y - th_}" width="{tw}" height="{th_}" fill="{th["mid"]}"/>'
            for k in range(3):
                b += f'<rect x="{x + k * tw / 3}" y="{y - th_ - 22}" width="{tw / 5}" height="24" fill="{th["mid"]}"/>'
            b += f'<rect x="{x + tw * 0.4}" y="{y - th_ * 0.7}" width="{tw * 0.2}" height="{th_ * 0.12}" fill="{th["glow"]}" opacity="0.55"/>'
        for k in range(10):
            y = hz + h * 0.06 + k * h * 0.02
            b += f'<path d="{ "M0 %.0f " % y + " ".join("Q%.0f %.0f %.0f %.0f" % (x + 45, y - 10, x + 90, y) for x in range(0, w, 90))}" stroke="{th["glow"]}" stroke-width="3" fill="none" opacity="{0.12 + k * 0.03:.2f}"/>'
    elif m == 7:  # chimneys, smoke and metal petals
        for i, x in enumerate((w * 0.1, w * 0.22, w * 0.74, w * 0.88)):
            hh = h * (0.22 + 0.05 * (i % 2))
            b += f'<rect x="{x}" y="{hz + h * 0.04 - hh}" width="{w * 0.05}" height="{hh}" fill="{th["mid"]}"/>'
            b += f'<rect x="{x}" y="{hz + h * 0.04 - hh + 20}" width="{w * 0.05}" height="10" fill="{th["glow"]}" opacity="0.5"/>'
            for k in range(5):
                b += f'<circle cx="{x + w * 0.025 + k * 18}" cy="{hz + h * 0.04 - hh - 30 - k * 40}" r="{26 + k * 12}" fill="{th["far"]}" opacity="{0.45 - k * 0.07:.2f}" filter="url(#b6)"/>'
        b += specks(rng, w, h * 0.3, h * 0.7, 40, th["glow"], 1.5, 3.5)
    elif m == 8:  # five veins glowing on the peaks, no stars
        cols = ["#d5dbe4", "#6cc64f", "#c58a45", "#43a3f0", "#f46a2e"]
        for i, c in enumerate(cols):
            x = w * (0.1 + i * 0.2)
            d = f"M{x} {hz + h * 0.04} L{x + rng.uniform(-40, 40)} {hz - h * 0.03} L{x + rng.uniform(-60, 60)} {hz - h * 0.08}"
            b += f'<path d="{d}" stroke="{c}" stroke-width="18" fill="none" opacity="0.45" filter="url(#b6)"/>'
            b += f'<path d="{d}" stroke="{c}" stroke-width="4" fill="none" opacity="0.9"/>'
            b += f'<circle cx="{x}" cy="{hz + h * 0.04}" r="40" fill="{c}" opacity="0.35" filter="url(#b16)"/>'
    return b


# ---- scenes ---------------------------------------------------------------------------
def landscape(m, w, h, seed, with_road=True):
    if m > 8:  # the long road has compositions of its own
        from . import roads
        return roads.landscape(m, w, h, seed, blur_defs())
    th = MAPS[m]
    rng = random.Random(seed)
    hz = h * 0.52
    sky0, sky1 = th["sky"]
    glow = th["glow"]
    defs = (lin("sky", sky0, sky1, stops=[(0, mix(sky0, "#000000", 0.25)), (0.55, sky0 if m != 3 else mix(sky0, sky1, 0.3)),
                                          (0.9, sky1), (1, mix(sky1, glow, 0.35))]) +
            lin("ground", th["mid"], th["near"], stops=[(0, mix(th["mid"], sky1, 0.25)), (0.25, th["mid"]), (1, th["near"])]) +
            lin("topveil", P["ink"], P["ink"], stops=[(0, P["ink"])]) +
            blur_defs())
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            f'<ellipse cx="{w * 0.5}" cy="{hz - h * 0.02}" rx="{w * 0.55}" ry="{h * 0.12}" fill="{glow}" opacity="0.35" filter="url(#b40)"/>')
    # sky: stars where there is night, clouds or smoke elsewhere; the Starless Pass has none
    if m in (1, 2, 4, 6):
        body += specks(rng, w, 0, hz * 0.7, 60, "#ffffff", 0.8, 2.2, 0.5)
    if m == 3:
        body += (f'<circle cx="{w * 0.72}" cy="{h * 0.2}" r="{w * 0.12}" fill="#ffffff" opacity="0.5" filter="url(#b40)"/>'
                 f'<circle cx="{w * 0.72}" cy="{h * 0.2}" r="{w * 0.06}" fill="#ffffff"/>')
    if m == 6:
        body += (f'<circle cx="{w * 0.26}" cy="{h * 0.17}" r="{w * 0.1}" fill="#bff4ff" opacity="0.35" filter="url(#b40)"/>'
                 f'<circle cx="{w * 0.26}" cy="{h * 0.17}" r="{w * 0.045}" fill="#e8fbff"/>')
    for k in range(6 if m not in (8,) else 3):  # long soft clouds
        cy = rng.uniform(h * 0.08, hz - h * 0.12)
        body += (f'<ellipse cx="{rng.uniform(0, w)}" cy="{cy}" rx="{rng.uniform(w * 0.2, w * 0.45)}" ry="{rng.uniform(12, 40)}" '
                 f'fill="{mix(sky1, "#ffffff", 0.3) if m == 3 else mix(sky0, glow, 0.25)}" opacity="{rng.uniform(0.15, 0.35):.2f}" filter="url(#b16)"/>')
    far0 = mix(th["far"], sky1, 0.45)
    body += f'<polygon points="{ridge(rng, w, hz - h * 0.1, h * 0.06, 5, h)}" fill="{far0}"/>'
    body += haze(w, hz - h * 0.05, h * 0.06, sky1, 0.35)
    body += f'<polygon points="{ridge(rng, w, hz - h * 0.05, h * 0.045, 4, h)}" fill="{th["far"]}"/>'
    body += haze(w, hz - h * 0.01, h * 0.04, mix(sky1, glow, 0.3), 0.3)
    body += f'<polygon points="{ridge(rng, w, hz - h * 0.015, h * 0.025, 5, h)}" fill="{mix(th["far"], th["mid"], 0.6)}"/>'
    body += features(m, rng, w, h, hz, th)
    body += f'<polygon points="{ridge(rng, w, hz + h * 0.04, h * 0.008, 3, h, 0.6)}" fill="url(#ground)"/>'
    body += haze(w, hz + h * 0.045, h * 0.03, mix(sky1, glow, 0.2), 0.25)
    body += ground_marks(rng, w, h, hz + h * 0.04, mix(th["near"], "#000000", 0.3), 38,
                         "tuft" if m in (2, 5) else "rock")
    body += fore(m, rng, w, h, hz, th)
    if with_road:
        road_col = {3: "#9aa7b0", 2: "#1e2a22"}.get(m, mix(th["near"], "#000000", 0.2))
        body += road(w, h, hz + h * 0.04, road_col, mix(glow, "#ffffff", 0.3), mix(th["mid"], glow, 0.25))
    # the top and the foot darken toward the interface that sits over them
    body += (f'<linearGradient id="veil" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{P["ink"]}" stop-opacity="0.55"/>'
             f'<stop offset="0.1" stop-color="{P["ink"]}" stop-opacity="0"/><stop offset="0.72" stop-color="{P["ink"]}" stop-opacity="0"/>'
             f'<stop offset="1" stop-color="{P["ink"]}" stop-opacity="0.6"/></linearGradient>'
             f'<rect width="{w}" height="{h}" fill="url(#veil)"/>')
    return svg(w, h, body, defs)


def fore(m, rng, w, h, hz, th):
    """Large near shapes at the edges that frame the road."""
    b = ""
    col = mix(th["near"], "#000000", 0.35)
    if m == 5:  # two near pines, tier on tier
        for cx, size in ((w * 0.04, 1.0), (w * 0.95, 1.15)):
            top = hz - h * 0.3 * size
            b += f'<rect x="{cx - 22 * size}" y="{top + 80}" width="{44 * size}" height="{h}" fill="{col}"/>'
            for k in range(6):
                y0 = top + k * h * 0.055 * size
                half = (60 + k * 38) * size
                pts = [(cx, y0), (cx + half, y0 + h * 0.09 * size), (cx + half * 0.35, y0 + h * 0.08 * size),
                       (cx - half * 0.35, y0 + h * 0.08 * size), (cx - half, y0 + h * 0.09 * size)]
                b += f'<polygon points="{poly(pts)}" fill="{col}"/>'
    elif m == 4:  # cliff walls of the pit
        b += f'<polygon points="{poly([(0, hz - h * 0.15), (w * 0.16, hz - h * 0.1), (w * 0.22, hz + h * 0.1), (w * 0.12, h), (0, h)])}" fill="{col}"/>'
        b += f'<polygon points="{poly([(w, hz - h * 0.18), (w * 0.82, hz - h * 0.08), (w * 0.78, hz + h * 0.12), (w * 0.88, h), (w, h)])}" fill="{col}"/>'
        for k in range(5):
            y = hz + h * (0.05 + 0.08 * k)
            b += f'<path d="M{w * 0.02} {y} L{w * 0.12} {y + 30} L{w * 0.18} {y + 10}" stroke="{th["glow"]}" stroke-width="4" fill="none" opacity="0.6" filter="url(#b2)"/>'
    elif m == 2:  # water on both sides of the causeway, with reflections of the sky
        b += f'<rect x="0" y="{hz + h * 0.08}" width="{w}" height="{h * 0.3}" fill="{mix(th["sky"][1], th["near"], 0.55)}" opacity="0.35"/>'
        for k in range(24):
            y = hz + h * 0.08 + rng.uniform(0, h * 0.35)
            x = rng.uniform(0, w)
            b += f'<rect x="{x}" y="{y}" width="{rng.uniform(40, 180)}" height="3" fill="{th["glow"]}" opacity="0.25"/>'
    elif m == 3:  # salt crust cracks
        for k in range(40):
            t = rng.uniform(0.1, 1)
            y = hz + h * 0.05 + (h * 0.45) * t
            x = rng.uniform(0, w)
            b += f'<path d="M{x} {y} l{40 * t} {-8 * t} l{30 * t} {12 * t} l{50 * t} {-4 * t}" stroke="#9fb8c8" stroke-width="{1 + 2 * t:.1f}" fill="none" opacity="0.6"/>'
    elif m == 8:  # faint glowing seams of the five veins in the ground
        cols = ["#d5dbe4", "#6cc64f", "#c58a45", "#43a3f0", "#f46a2e"]
        for i, c in enumerate(cols):
            x0 = w * (0.05 + 0.22 * i)
            y0 = hz + h * 0.06
            pts = [(x0, y0)]
            for k in range(6):
                x0 += rng.uniform(-60, 60)
                y0 += h * 0.06
                pts.append((x0, y0))
            line = " ".join(f"{x:.0f},{y:.0f}" for x, y in pts)
            b += f'<polyline points="{line}" stroke="{c}" stroke-width="14" fill="none" opacity="0.35" filter="url(#b6)"/>'
            b += f'<polyline points="{line}" stroke="{c}" stroke-width="3" fill="none" opacity="0.8"/>'
    return b


def map_jobs():
    jobs = [Job("Map/0.png", svg(16, 16, ""), 0, empty=True)]  # entry 0 of the map list is empty
    for m in MAPS:
        jobs.append(Job(f"MapBg/{m}.png", landscape(m, 1080, 1920, 100 + m), 96))
        # the carousel picture: the same land from further away, in a framed card
        w, h = 720, 420
        inner = landscape(m, w, int(h * 1.5), 200 + m)
        inner = inner.replace(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{int(h * 1.5)}" viewBox="0 0 {w} {int(h * 1.5)}">',
                              f'<svg x="0" y="{-h * 0.4}" width="{w}" height="{int(h * 1.5)}" viewBox="0 0 {w} {int(h * 1.5)}">')
        body = (f'<clipPath id="c"><rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="30"/></clipPath>'
                f'<g clip-path="url(#c)">{inner}</g>'
                f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="30" fill="none" stroke="{P["ink"]}" stroke-width="10"/>'
                f'<rect x="13" y="13" width="{w - 26}" height="{h - 26}" rx="24" fill="none" stroke="{MAPS[m]["glow"]}" stroke-opacity="0.7" stroke-width="4"/>')
        # the map's number as pips on a plate, so the order reads without text
        for k in range(m):
            body += f'<circle cx="{w / 2 + (k - (m - 1) / 2) * 26}" cy="{h - 34}" r="8" fill="{P["amber"]}" stroke="{P["ink"]}" stroke-width="3"/>'
        jobs.append(Job(f"Map/{m}.png", svg(w, h, body), 128))
    return jobs


def login_job():
    w, h = 1080, 1920
    s = landscape(8, w, h, 7)
    # the login sky: dusk over the first road, warm at the horizon
    th = dict(MAPS[1])
    rng = random.Random(11)
    hz = h * 0.58
    defs = (lin("sky", "#0f1326", "#c0603a", stops=[(0, "#0b0f1f"), (0.45, "#2a2246"), (0.8, "#8a4a4a"), (1, "#f0a050")]) +
            rad("sun", [(0, "#ffd08a", 0.9), (0.3, "#ffb060", 0.35), (1, "#ff8040", 0)]))
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky)"/>' + specks(rng, w, 0, h * 0.35, 120, "#ffffff", 1, 2.6, 0.9) +
            f'<ellipse cx="{w / 2}" cy="{hz}" rx="{w * 0.6}" ry="{h * 0.22}" fill="url(#sun)"/>'
            f'<polygon points="{ridge(rng, w, hz - 120, 70, 4, h)}" fill="#3a2a44"/>'
            f'<polygon points="{ridge(rng, w, hz - 40, 40, 5, h)}" fill="#2a1f34"/>'
            f'<polygon points="{ridge(rng, w, hz + 30, 14, 3, h, 0.6)}" fill="#160f1c"/>'
            + road(w, h, hz + 30, "#0c0812", "#ffc880")
            + f'<rect y="{h * 0.8}" width="{w}" height="{h * 0.2}" fill="{P["ink"]}" opacity="0.4"/>')
    return Job("UI/login_bg.png", svg(w, h, body, defs), 96)


SHOPS = {"Low": ("#b8742a", "#3a220e", "coins"), "Mid": ("#3a6ab0", "#101c36", "gems"),
         "High": ("#8a4ad0", "#1c0c36", "crown")}


def shop_jobs():
    jobs = []
    for name, (a, b, fig) in SHOPS.items():
        w, h = 1080, 640
        defs = lin("g", a, b) + rad("r", [(0, "#ffffff", 0.22), (1, "#ffffff", 0)], cy=0.35)
        body = f'<rect width="{w}" height="{h}" fill="url(#g)"/><ellipse cx="{w / 2}" cy="{h * 0.35}" rx="{w * 0.6}" ry="{h * 0.5}" fill="url(#r)"/>'
        rng = random.Random(len(name))
        # an awning of stripes and a pattern of the tier's emblem
        for i in range(0, w, 90):
            body += f'<path d="M{i} 0 H{i + 90} V70 Q{i + 45} 110 {i} 70Z" fill="{mix(a, "#ffffff", 0.25) if (i // 90) % 2 else mix(b, a, 0.5)}"/>'
        for k in range(14):
            x, y = rng.uniform(40, w - 140), rng.uniform(150, h - 120)
            body += glyph(fig, x, y, rng.uniform(60, 110), "#ffffff", extra='opacity="0.07"')
        body += shadowed_glyph(fig, w / 2 - 110, h * 0.3, 220, mix(a, "#ffffff", 0.45))
        jobs.append(Job(f"ShopBg/{name}.png", svg(w, h, body, defs), 96))
    return jobs


# ---- effects ------------------------------------------------------------------------
def burst(s, t, col, core, rays, seed):
    rng = random.Random(seed)
    c = s / 2
    r = s * (0.12 + 0.36 * t)
    op = 1 - 0.85 * t ** 1.6
    defs = rad("g", [(0, core, 1), (0.4, col, 0.9), (1, col, 0)])
    body = f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#g)" opacity="{op:.2f}"/>'
    for k in range(rays):
        a = k * 2 * math.pi / rays + rng.uniform(-0.2, 0.2)
        l0, l1 = r * 0.4, r * (1.3 + rng.uniform(0, 0.4))
        wdt = s * 0.05 * (1 - t)
        pts = [(c + math.cos(a) * l1, c + math.sin(a) * l1), (c + math.cos(a + 0.2) * l0 - math.sin(a) * wdt, c + math.sin(a + 0.2) * l0),
               (c + math.cos(a - 0.2) * l0, c + math.sin(a - 0.2) * l0 + math.cos(a) * wdt)]
        body += f'<polygon points="{poly(pts)}" fill="{core}" opacity="{op:.2f}"/>'
    return svg(s, s, body, defs)


def effect_jobs():
    jobs = []
    for f in range(6):  # a hit on a fighter: a white-hot star that spreads and fades
        t = f / 5
        jobs.append(Job(f"Effect/hit/{f}.png", burst(192, t, "#ff9a3c", "#fff6d0", 9, 31 + f), 64))
    for f in range(4):  # the muzzle flash: a cone to the right
        t = f / 3
        w, h = 192, 112
        l = w * (0.55 + 0.4 * math.sin(math.pi * min(1, t + 0.3)))
        op = 1 - t * 0.85
        defs = rad("g", [(0, "#ffffff", 1), (0.35, "#ffe07a", 0.95), (1, "#ff7a1a", 0)], cx=0.1, r=0.9)
        body = (f'<polygon points="{poly([(6, h / 2 - 10), (l, h / 2 - 34 * (1 - t * 0.5)), (l * 0.8, h / 2), (l, h / 2 + 34 * (1 - t * 0.5)), (6, h / 2 + 10)])}" fill="url(#g)" opacity="{op:.2f}"/>'
                f'<circle cx="16" cy="{h / 2}" r="{18 * (1 - t * 0.6)}" fill="#fff8e0" opacity="{op:.2f}"/>')
        jobs.append(Job(f"Effect/muzzle/{f}.png", svg(w, h, body, defs), 64))
    for f in range(6):  # the enemy strike: three claw slashes drawn across and fading
        t = f / 5
        s = 192
        draw = min(1, t * 2.2)
        op = 1 if t < 0.5 else 1 - (t - 0.5) * 1.7
        body = ""
        for k in range(3):
            x0, y0 = 30 + k * 34, 30
            x1, y1 = x0 + 90 * draw, y0 + 130 * draw
            body += (f'<path d="M{x0} {y0} Q{x0 + 60 * draw} {y0 + 40 * draw} {x1} {y1}" stroke="#3a0008" stroke-width="20" stroke-linecap="round" fill="none" opacity="{op:.2f}"/>'
                     f'<path d="M{x0} {y0} Q{x0 + 60 * draw} {y0 + 40 * draw} {x1} {y1}" stroke="#ff4a5a" stroke-width="11" stroke-linecap="round" fill="none" opacity="{op:.2f}"/>'
                     f'<path d="M{x0} {y0} Q{x0 + 60 * draw} {y0 + 40 * draw} {x1} {y1}" stroke="#fff0f0" stroke-width="4" stroke-linecap="round" fill="none" opacity="{op:.2f}"/>')
        jobs.append(Job(f"Effect/strike/{f}.png", svg(s, s, body), 64))
    return jobs


def all_jobs():
    return map_jobs() + [login_job()] + shop_jobs() + effect_jobs()
