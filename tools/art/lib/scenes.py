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
    waves = [(rng.uniform(0.5, 3.5) * (k + 1) * rough, rng.uniform(0, 6.28), amp / (k + 1.3)) for k in range(n)]
    pts = []
    for i in range(0, 97):
        x = w * i / 96
        y = base + sum(a * math.sin(f * x / w * 6.28 + p) for f, p, a in waves)
        pts.append((x, y))
    return poly([(0, bottom)] + pts + [(w, bottom)])


def road(w, h, horizon, col, line):
    """The road that runs from the foot of the picture to the horizon."""
    cx = w / 2
    body = (f'<polygon points="{poly([(cx - w * 0.46, h), (cx - w * 0.012, horizon), (cx + w * 0.012, horizon), (cx + w * 0.46, h)])}" '
            f'fill="{col}"/>')
    # dashes that shrink toward the horizon
    y = h
    k = 0
    while y > horizon + 6:
        t = (y - horizon) / (h - horizon)
        d = 70 * t
        body += f'<rect x="{cx - 6 * t - 1}" y="{y - d}" width="{12 * t + 2}" height="{d * 0.55}" fill="{line}" opacity="0.7"/>'
        y -= d * 1.1 + 2
        k += 1
    return body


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
                b += f'<circle cx="{x + w * 0.025 + k * 18}" cy="{hz + h * 0.04 - hh - 30 - k * 40}" r="{26 + k * 12}" fill="{th["far"]}" opacity="{0.45 - k * 0.07:.2f}"/>'
        b += specks(rng, w, h * 0.3, h * 0.7, 40, th["glow"], 1.5, 3.5)
    elif m == 8:  # five veins glowing on the peaks, no stars
        cols = ["#d5dbe4", "#6cc64f", "#c58a45", "#43a3f0", "#f46a2e"]
        for i, c in enumerate(cols):
            x = w * (0.1 + i * 0.2)
            b += f'<path d="M{x} {hz + h * 0.05} L{x + rng.uniform(-40, 40)} {hz - h * 0.05} L{x + rng.uniform(-60, 60)} {hz - h * 0.12}" stroke="{c}" stroke-width="6" fill="none" opacity="0.7"/>'
            b += f'<circle cx="{x}" cy="{hz + h * 0.05}" r="26" fill="{c}" opacity="0.35"/>'
    return b


# ---- scenes ---------------------------------------------------------------------------
def landscape(m, w, h, seed, with_road=True):
    th = MAPS[m]
    rng = random.Random(seed)
    hz = h * 0.52
    defs = (lin("sky", th["sky"][0], th["sky"][1], stops=[(0, th["sky"][0]), (0.7, th["sky"][1]), (1, mix(th["sky"][1], th["glow"], 0.3))]) +
            rad("sun", [(0, th["glow"], 0.6), (0.4, th["glow"], 0.15), (1, th["glow"], 0)]) +
            lin("ground", th["mid"], th["near"]) +
            lin("fade", P["ink"], P["ink"], stops=[(0, P["ink"]), (1, P["ink"])]))
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            f'<ellipse cx="{w * 0.5}" cy="{hz}" rx="{w * 0.7}" ry="{h * 0.3}" fill="url(#sun)"/>')
    if m == 3:
        body += f'<circle cx="{w * 0.72}" cy="{h * 0.2}" r="{w * 0.07}" fill="#ffffff" opacity="0.85"/>'
    if m in (2, 6):
        body += specks(rng, w, 0, hz * 0.8, 0, "#fff", 1, 2)
    body += f'<polygon points="{ridge(rng, w, hz - h * 0.08, h * 0.05, 4, h)}" fill="{th["far"]}"/>'
    body += f'<polygon points="{ridge(rng, w, hz - h * 0.02, h * 0.03, 5, h)}" fill="{mix(th["far"], th["mid"], 0.5)}"/>'
    body += features(m, rng, w, h, hz, th)
    body += f'<polygon points="{ridge(rng, w, hz + h * 0.04, h * 0.012, 3, h, 0.6)}" fill="url(#ground)"/>'
    if with_road:
        body += road(w, h, hz + h * 0.04, mix(th["near"], "#000000", 0.25), mix(th["glow"], "#ffffff", 0.3))
    # the lower third darkens toward the interface that sits over it
    defs += lin("veil", P["ink"], P["ink"], stops=[(0, P["ink"])])
    body += (f'<rect y="{h * 0.78}" width="{w}" height="{h * 0.22}" fill="{P["ink"]}" opacity="0.35"/>'
             f'<rect width="{w}" height="{h * 0.06}" fill="{P["ink"]}" opacity="0.25"/>')
    return svg(w, h, body, defs)


def map_jobs():
    jobs = [Job("Map/0.png", svg(16, 16, ""), 0)]  # entry 0 of the map list is empty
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
    op = 1 - t ** 1.6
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
        op = 1 if t < 0.5 else 1 - (t - 0.5) * 2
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
