"""The desktop icon: a road running to an amber sun under a gun-sight ring, on the
interface's slate. Drawn with plain shapes only (no glyphs, no text), so the scalable
file reads the same in any SVG reader and the small sizes keep the road and the sun.

Writes packaging/icons/tolvane.svg and packaging/icons/<N>x<N>/tolvane.png for the
sizes a desktop's hicolor theme asks for.
"""
import os
import subprocess

from .common import P, ROOT, lin, mix, poly, rad, svg

OUT = os.path.join(ROOT, "packaging", "icons")
SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]


def icon_svg():
    s = 512
    defs = (lin("sky", "#2b3a66", P["bg0"], stops=[(0, "#1b2644"), (0.55, "#3a3f6a"), (0.62, "#6b4a5a")]) +
            lin("ground", P["bg1"], P["ink"]) +
            lin("road", mix(P["amber"], P["ink"], 0.35), P["amber_dk"]) +
            rad("sun", [(0, "#fff4c8", 1), (0.55, P["amber"], 1), (1, P["amber"], 0)]))
    horizon = 300
    body = (f'<rect x="8" y="8" width="{s - 16}" height="{s - 16}" rx="96" fill="url(#sky)"/>'
            f'<circle cx="256" cy="{horizon}" r="150" fill="url(#sun)"/>'
            f'<path d="M8 {horizon} H{s - 8} V{s - 104} a96 96 0 0 1 -96 96 H104 a96 96 0 0 1 -96 -96 Z" fill="url(#ground)"/>'
            f'<polygon points="{poly([(236, horizon), (276, horizon), (430, s - 8), (82, s - 8)])}" fill="url(#road)"/>')
    for k in range(4):  # the centre line's dashes, larger as they near the viewer
        y0 = horizon + 18 + k * 44 + k * k * 6
        h = 14 + k * 10
        w = 6 + k * 5
        body += f'<rect x="{256 - w / 2:.1f}" y="{y0}" width="{w}" height="{h}" rx="2" fill="#fff4c8" opacity="0.9"/>'
    # the sight: a ring with four ticks, centred on the sun
    body += (f'<circle cx="256" cy="{horizon - 40}" r="118" fill="none" stroke="{P["teal"]}" stroke-width="22"/>'
             + "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="{P["teal"]}"/>'
                       for x, y, w, h in [(245, horizon - 196, 22, 70), (245, horizon + 46, 22, 30),
                                          (100, horizon - 51, 70, 22), (342, horizon - 51, 70, 22)])
             + f'<rect x="8" y="8" width="{s - 16}" height="{s - 16}" rx="96" fill="none" stroke="{P["ink"]}" stroke-width="12"/>')
    return svg(s, s, body, defs)


def build():
    os.makedirs(OUT, exist_ok=True)
    scalable = os.path.join(OUT, "tolvane.svg")
    with open(scalable, "w", encoding="utf-8") as f:
        f.write(icon_svg() + "\n")
    for n in SIZES:
        folder = os.path.join(OUT, f"{n}x{n}")
        os.makedirs(folder, exist_ok=True)
        png = os.path.join(folder, "tolvane.png")
        subprocess.run(["rsvg-convert", "-w", str(n), "-h", str(n), "-o", png, scalable], check=True)
        subprocess.run(["pngquant", "--force", "--skip-if-larger", "--strip", "--output", png, "256", png], check=False)
    print(f"desktop icon: {scalable} and {len(SIZES)} sizes")
