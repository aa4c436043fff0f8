"""Shared pieces of the asset generator: the palette, the icon set, SVG helpers and
the rasteriser.

Sections: paths and tools - palette - icon set - SVG helpers - rendering jobs.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tarfile
from concurrent.futures import ThreadPoolExecutor

# ---- paths and tools -------------------------------------------------------
ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(os.path.dirname(ART))
CACHE = os.path.join(ART, ".cache")
SPRITES = os.path.join(ROOT, "data", "Sprites")
AUDIO = os.path.join(ROOT, "data", "Audio")
ICON_PACKAGE = "@iconify-json/game-icons@1.2.4"
ICON_TARBALL = "iconify-json-game-icons-1.2.4.tgz"
# sha256 of the package's icons.json, so a changed download cannot slip in unnoticed
ICON_JSON_SHA256 = None

TOOLS = {"rsvg-convert": "librsvg2-bin", "pngquant": "pngquant", "oggenc": "vorbis-tools"}


def need_tools():
    missing = [f"{t} (Debian package {p})" for t, p in TOOLS.items() if shutil.which(t) is None]
    if missing:
        sys.exit("tools/art needs: " + ", ".join(missing))


# ---- palette ---------------------------------------------------------------
# The interface: a deep slate night with amber for what can be pressed or earned and
# teal for information. Every colour the generator uses is named here.
P = {
    "ink": "#0b0f19",
    "bg0": "#111726",
    "bg1": "#1a2336",
    "panel": "#212c44",
    "panel_hi": "#2f3e5f",
    "edge": "#5a74a6",
    "edge_hi": "#8fa8d6",
    "amber": "#f2b340",
    "amber_dk": "#b57416",
    "teal": "#3cc7d6",
    "text": "#eef2f8",
    "muted": "#8793a8",
    "red": "#e2504a",
    "green": "#56c46c",
    "shadow": "#05070c",
}

# Rarity tiers: colour plus the number of diamond pips on the frame's lower edge plus
# the frame's corner treatment (plain, notched, studded, winged, crowned).
RARITY = [
    ("Common", "#a3abb8", 1),
    ("Uncommon", "#57c46b", 2),
    ("Rare", "#4b91ea", 3),
    ("Epic", "#a866f2", 4),
    ("Legendary", "#f3a83a", 5),
]

# The five elements in ElementType order (1..5), each with its own badge shape.
ELEMENTS = [
    # name, colour, dark, glyph, badge shape
    ("Metal", "#d5dbe4", "#6f7b8e", "gold-bar", "square"),
    ("Wood", "#6cc64f", "#2f6b22", "oak", "circle"),
    ("Soil", "#c58a45", "#6b4420", "stone-block", "hexagon"),
    ("Water", "#43a3f0", "#1c4f8c", "water-drop", "drop"),
    ("Fire", "#f46a2e", "#8e2410", "fire", "triangle"),
]

# Armour tiers in ArmorType order (1..5): colour and the tier's numeral; the tier badge
# carries as many bars as its number, so the tiers differ without colour.
ARMOUR = [("White", "#e9edf3"), ("Blue", "#4b91ea"), ("Purple", "#a866f2"), ("Red", "#e2504a"), ("Gold", "#f3c43a")]

# Map themes: sky top, sky bottom, far hills, near hills, ground, accent, enemy tint.
MAPS = {
    1: dict(name="Cinder Road", sky=("#2a1c24", "#8a4a32"), far="#4a2e2c", mid="#33201f", near="#1c1213",
            glow="#ff8a3c", tint=("#d9955e", "#7a3e22")),
    2: dict(name="Reedwater Fen", sky=("#14232a", "#4f6f5a"), far="#2f4a3c", mid="#1f3529", near="#10201a",
            glow="#b6d36a", tint=("#9cc267", "#3f6a2c")),
    3: dict(name="Saltglass Flats", sky=("#5d7aa0", "#e8eef0"), far="#b9c9d6", mid="#d8e3ea", near="#f3f7f8",
            glow="#ffffff", tint=("#e4f3f8", "#7fa9bd")),
    4: dict(name="Emberfall Quarry", sky=("#1f0f10", "#a8391c"), far="#5a2418", mid="#3a1610", near="#200b08",
            glow="#ffb03c", tint=("#ff9a4a", "#8e2e14")),
    5: dict(name="Hollowpine Ridge", sky=("#1c2a2a", "#7f9a6a"), far="#3d5a44", mid="#29402f", near="#15241a",
            glow="#d8e08a", tint=("#b9cf73", "#4d6a2a")),
    6: dict(name="Drowned Bastion", sky=("#0c1e30", "#3f7f99"), far="#1f4a5f", mid="#153747", near="#0a1f2b",
            glow="#7fe3f0", tint=("#66d2da", "#1b6674")),
    7: dict(name="Ironbloom Foundry", sky=("#1a1a22", "#6a5a66"), far="#4a4854", mid="#33323c", near="#1b1a20",
            glow="#ff7a5a", tint=("#d3d9e2", "#66707f")),
    8: dict(name="Starless Pass", sky=("#05040c", "#2a1f4a"), far="#221a3c", mid="#16112a", near="#0a0816",
            glow="#b58aff", tint=("#a48af0", "#3b2a78")),
    9: dict(name="Frostmere Steppe", sky=("#0a1630", "#3a6a8a"), far="#5a7a9a", mid="#8aa8c0", near="#c8dae8",
            glow="#7affd0", tint=("#d8f0ff", "#4a78a8")),
    10: dict(name="Duneveil Sea", sky=("#3a1a40", "#f0a050"), far="#c07a3a", mid="#a0602a", near="#6a3a1a",
             glow="#ffd870", tint=("#f0c070", "#8a5020")),
    11: dict(name="Skyroot Canopy", sky=("#0a3a30", "#6ad0a0"), far="#1a6040", mid="#124a30", near="#08281a",
             glow="#f0ff80", tint=("#a0e070", "#2a6a20")),
    12: dict(name="Glimmerdeep Caverns", sky=("#0a0806", "#2a2018"), far="#3a2e22", mid="#281e16", near="#140e0a",
             glow="#40f0d0", tint=("#70e0d0", "#1a6a60")),
    13: dict(name="Sunspire Ruins", sky=("#e8a040", "#fff0c0"), far="#d0a060", mid="#b08040", near="#806030",
             glow="#fff8d0", tint=("#ffd080", "#a06020")),
    14: dict(name="Stormcrown Heights", sky=("#0e1a2a", "#5a7090"), far="#44546a", mid="#2e3a4a", near="#1a222c",
             glow="#ffe45a", tint=("#d8e0f0", "#50607a")),
    15: dict(name="Gloamwood Barrows", sky=("#2a2a26", "#8a8a70"), far="#4a4a3a", mid="#34342a", near="#1c1c16",
             glow="#c0ff90", tint=("#c8c8b0", "#4a4a3a")),
    16: dict(name="Dawnspire Gate", sky=("#d07890", "#fff4e0"), far="#e0a0b0", mid="#c08090", near="#6a4050",
             glow="#ffffff", tint=("#fff0d0", "#c07090")),
}

# ---- icon set --------------------------------------------------------------
_icons = None


def icons():
    """The game-icons bodies by name, from the cached npm package (fetched once)."""
    global _icons
    if _icons is None:
        path = os.path.join(CACHE, "package", "icons.json")
        if not os.path.exists(path):
            os.makedirs(CACHE, exist_ok=True)
            subprocess.run(["npm", "pack", ICON_PACKAGE], cwd=CACHE, check=True, stdout=subprocess.DEVNULL)
            with tarfile.open(os.path.join(CACHE, ICON_TARBALL)) as tar:
                tar.extractall(CACHE, filter="data")
        with open(path, "rb") as f:
            raw = f.read()
        data = json.loads(raw)
        _icons = {k: v["body"] for k, v in data["icons"].items()}
    return _icons


def icon(name):
    try:
        return icons()[name]
    except KeyError:
        sys.exit(f"tools/art: the icon set has no '{name}'")


# glyph names used since the last Job was made; each Job takes them for the credits
USED = []


def glyph(name, x, y, size, fill, stroke=None, stroke_w=0, extra=""):
    """An icon placed in the square (x, y, size) with its fill (colour or url(#id))."""
    USED.append(name)
    body = icon(name).replace('fill="currentColor"', "")
    s = size / 512.0
    st = f' stroke="{stroke}" stroke-width="{stroke_w / s:.2f}" stroke-linejoin="round"' if stroke else ""
    return (f'<g transform="translate({x:.2f} {y:.2f}) scale({s:.5f})" fill="{fill}"{st} {extra}>'
            f"{body}</g>")


def shadowed_glyph(name, x, y, size, fill, shadow=P["shadow"], offset=None, outline=None):
    """An icon with a soft drop shadow and a dark outline, the icon treatment of the game."""
    off = offset if offset is not None else max(2.0, size / 40)
    out = outline if outline is not None else max(2.0, size / 28)
    return (glyph(name, x + off * 0.4, y + off, size, shadow, shadow, out * 1.6, 'opacity="0.55"') +
            glyph(name, x, y, size, P["ink"], P["ink"], out) + glyph(name, x, y, size, fill))


# ---- SVG helpers -------------------------------------------------------------
def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"<defs>{defs}</defs>{body}</svg>")


def lin(id_, c0, c1, x1=0, y1=0, x2=0, y2=1, stops=None):
    s = stops or [(0, c0), (1, c1)]
    st = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in s)
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{st}</linearGradient>'


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5):
    st = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{st}</radialGradient>'


def text(x, y, s, size, fill, anchor="middle", weight="bold", stroke=None, sw=0, family="DejaVu Sans", extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}" paint-order="stroke" stroke-linejoin="round"' if stroke else ""
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}"{st} {extra}>{s}</text>')


def mix(c0, c1, t):
    a = [int(c0[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def poly(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


# ---- rendering jobs ------------------------------------------------------------
class Job:
    """One output picture: an SVG text, its file, and how many colours it keeps."""

    def __init__(self, rel, svg_text, colors=256, border=None, empty=False):
        self.rel, self.svg, self.colors, self.border, self.empty = rel, svg_text, colors, border, empty
        self.glyphs = list(dict.fromkeys(USED))  # the icon-set glyphs this picture draws
        USED.clear()


def render(job):
    out = os.path.join(SPRITES, job.rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    png = subprocess.run(["rsvg-convert", "-f", "png"], input=job.svg.encode(), capture_output=True, check=True).stdout
    if job.colors:
        # pngquant is deterministic for one input; --nofs keeps flat areas flat.
        png = subprocess.run(["pngquant", "--speed", "1", "--strip", str(job.colors), "-"], input=png,
                             capture_output=True, check=True).stdout
    with open(out, "wb") as f:
        f.write(png)
    border_file = os.path.splitext(out)[0] + ".border"
    if job.border is not None:
        with open(border_file, "w") as f:
            f.write(" ".join(str(v) for v in job.border) + "\n")
    return job.rel


def verify(job):
    """The file as the game will read it: the SVG's own size, and something drawn on it
    (unless the picture is meant to be empty). Returns a fault or None."""
    from PIL import Image
    import re
    w, h = (int(float(v)) for v in re.match(r'<svg[^>]* width="([0-9.]+)" height="([0-9.]+)"', job.svg).groups())
    with Image.open(os.path.join(SPRITES, job.rel)) as im:
        if im.size != (w, h):
            return f"{job.rel}: {im.size[0]}x{im.size[1]} pixels, the document is {w}x{h}"
        alpha = im.convert("RGBA").getchannel("A").getextrema()[1]
    if job.empty != (alpha == 0):
        return f"{job.rel}: " + ("drawn on, but meant to be empty" if job.empty else "nothing drawn (a glyph lost?)")
    return None


def render_all(jobs, workers=6):
    with ThreadPoolExecutor(workers) as pool:
        done = list(pool.map(render, jobs))
        faults = [f for f in pool.map(verify, jobs) if f]
    if faults:
        sys.exit("tools/art: pictures that did not come out right:\n  " + "\n  ".join(faults))
    return done


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()
