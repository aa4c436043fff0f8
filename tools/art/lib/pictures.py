"""Item icons, career portraits and cards, enemy figures, element badges, digits,
gains, bonus badges and diamond packs.

Sections: data ids - items - careers - enemies - elements - digits - small sets.
"""
import json
import math
import os

from .common import (ARMOUR, ELEMENTS, MAPS, P, RARITY, ROOT, Job, glyph, lin, mix, poly, rad, shadowed_glyph,
                     svg, text)

JSON = os.path.join(ROOT, "data", "Json")


def table(name):
    with open(os.path.join(JSON, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


# ---- items -----------------------------------------------------------------
# One figure per kind and family (map 1..8, the Wayguild line, then maps 9..16), so
# kinds read at a glance and families differ in detail.
KIND_GLYPHS = {
    1: ["light-helm", "visored-helm", "crested-helmet", "heavy-helm", "elf-helmet", "samurai-helmet",
        "spartan-helmet", "black-knight-helm", "overlord-helm",
        "viking-helmet", "horned-helm", "centurion-helmet", "mining-helmet", "gauls-helm", "warlord-helmet", "custodian-helmet", "dwarf-helmet"],
    2: ["gas-mask", "domino-mask", "cracked-mask", "iron-mask", "bird-mask", "ninja-mask", "mecha-mask",
        "skull-mask", "carnival-mask",
        "tribal-mask", "ceremonial-mask", "totem-mask", "android-mask", "king-ju-mask", "lightning-mask", "duality-mask", "curly-mask"],
    3: ["leather-armor", "chest-armor", "layered-armor", "breastplate", "cape-armor", "pirate-coat",
        "trench-body-armor", "ninja-armor", "spiked-armor",
        "armor-vest", "robe", "kevlar-vest", "abdominal-armor", "heart-armor", "leather-vest", "belt-armor", "shoulder-armor"],
    4: ["trousers", "leg-armor", "armored-pants", "armor-cuisses", "trousers", "leg-armor", "armored-pants",
        "armor-cuisses", "armored-pants",
        "greaves", "leg-armor", "armored-pants", "armor-cuisses", "trousers", "greaves", "armor-cuisses", "leg-armor"],
    5: ["walking-boot", "rubber-boot", "leather-boot", "steeltoe-boots", "fur-boot", "tabi-boot", "metal-boot",
        "boots", "cowboy-boot",
        "ski-boot", "chelsea-boot", "fur-boot", "running-shoe", "leather-boot", "sonic-shoes", "converse-shoe", "boots"],
    6: ["rusty-sword", "machete", "shard-sword", "katana", "ancient-sword", "pointy-sword", "broadsword",
        "energy-sword", "rune-sword",
        "crescent-blade", "relic-blade", "thunder-blade", "dripping-blade", "striped-sword", "bloody-sword", "shining-sword", "fragmented-sword"],
    8: ["winchester-rifle", "sawed-off-shotgun", "rifle", "ak47", "thompson-m1928", "mp5", "bolter-gun",
        "laser-gun", "machine-gun",
        "winchester-rifle", "m3-grease-gun", "pistol-gun", "blaster", "zat-gun", "crossbow", "rifle", "sentry-gun"],
    9: ["missile-launcher", "flamethrower", "field-gun", "minigun", "chaingun", "autogun", "missile-launcher",
        "ray-gun", "minigun",
        "cannon", "lucifer-cannon", "anti-aircraft-gun", "pirate-cannon", "field-gun", "machine-gun", "ray-gun", "missile-launcher"],
}
FAMILY_TINT = {
    1: ("#d08a55", "#6e3a22"), 2: ("#a7c46a", "#4b6a2e"), 3: ("#eef8fb", "#86b0c2"), 4: ("#ffa04e", "#9c3a1a"),
    5: ("#d6b075", "#6b4f2a"), 6: ("#5fd0d4", "#1d6f7a"), 7: ("#dde3ec", "#6c7686"), 8: ("#a592f0", "#3a2e6a"),
    9: ("#ffe28a", "#c4862a"),
    10: ("#dff4ff", "#5f8fb0"), 11: ("#f0cf8a", "#9a6a2a"), 12: ("#8fdc6a", "#2f6a24"), 13: ("#b48cff", "#3f2a8a"),
    14: ("#ffc86a", "#b0502a"), 15: ("#9fd8ff", "#2a5aa0"), 16: ("#b8c0a8", "#4a4a3a"), 17: ("#fff0c0", "#d08a2a"),
}


def item_family(item_id):
    """The figure row: 1..8 for maps 1..8, 9 for the Wayguild line (series 21), 10..17 for
    maps 9..16 (series 19, 20, 22..27), 0 for the starter pieces."""
    series = item_id % 100000 // 1000
    if 11 <= series <= 18:
        return series - 10
    if series == 21:
        return 9
    if series in (19, 20):
        return series - 9
    if 22 <= series <= 27:
        return series - 10
    return 0


def item_map(item_id):
    """The map of an item's family, 0 for the Wayguild line and the starter pieces."""
    f = item_family(item_id)
    return f if 1 <= f <= 8 else (f - 1 if f >= 10 else 0)


def item_rarity(item_id):
    """0..4: maps 1-2 common, 3-4 uncommon, 5-6 rare, 7-10 epic, the Wayguild line and
    maps 11-16 legendary."""
    if item_family(item_id) == 9:
        return 4
    m = item_map(item_id)
    if m == 0:
        return 0
    return min((m - 1) // 2, 3) if m <= 10 else 4


def rarity_frame(size, tier, uid):
    """The rarity card behind an icon: colour, pip count and corner treatment."""
    name, col, pips = RARITY[tier]
    s = size
    r = s * 0.14
    defs = (lin(f"bg{uid}", mix(col, P["bg1"], 0.55), mix(col, P["ink"], 0.82)) +
            rad(f"gl{uid}", [(0, col, 0.45), (1, col, 0)], cy=0.42, r=0.55))
    b = (f'<rect x="3" y="3" width="{s - 6}" height="{s - 6}" rx="{r}" fill="url(#bg{uid})"/>'
         f'<rect x="3" y="3" width="{s - 6}" height="{s - 6}" rx="{r}" fill="url(#gl{uid})"/>'
         f'<rect x="{s * 0.045}" y="{s * 0.045}" width="{s * 0.91}" height="{s * 0.91}" rx="{r * 0.8}" fill="none" '
         f'stroke="{col}" stroke-width="{s * 0.035}"/>'
         f'<rect x="{s * 0.085}" y="{s * 0.085}" width="{s * 0.83}" height="{s * 0.83}" rx="{r * 0.6}" fill="none" '
         f'stroke="#ffffff" stroke-opacity="0.12" stroke-width="{s * 0.012}"/>')
    if tier >= 1:  # notches in the corners
        k = s * 0.12
        for cx, cy, dx, dy in ((0, 0, 1, 1), (s, 0, -1, 1), (0, s, 1, -1), (s, s, -1, -1)):
            b += f'<polygon points="{poly([(cx, cy), (cx + dx * k, cy), (cx, cy + dy * k)])}" fill="{col}"/>'
    if tier >= 2:  # studs
        for cx, cy in ((0.16, 0.16), (0.84, 0.16)):
            b += f'<circle cx="{s * cx}" cy="{s * cy}" r="{s * 0.028}" fill="{mix(col, "#ffffff", 0.4)}"/>'
    if tier >= 3:  # wings on the sides
        for side in (-1, 1):
            x0 = s / 2 + side * s * 0.5
            b += (f'<polygon points="{poly([(x0, s * 0.36), (x0 - side * s * 0.06, s * 0.5), (x0, s * 0.64)])}" '
                  f'fill="{col}" stroke="{P["ink"]}" stroke-width="{s * 0.01}"/>')
    if tier >= 4:  # crown mark on top
        cx = s / 2
        pts = [(cx - s * 0.12, s * 0.075), (cx - s * 0.12, s * 0.0), (cx - s * 0.06, s * 0.04), (cx, s * -0.01),
               (cx + s * 0.06, s * 0.04), (cx + s * 0.12, s * 0.0), (cx + s * 0.12, s * 0.075)]
        b += f'<polygon points="{poly([(x, y + s * 0.02) for x, y in pts])}" fill="{col}" stroke="{P["ink"]}" stroke-width="{s*0.012}"/>'
    # pips: one diamond per tier step, on the lower edge
    w = s * 0.075
    x0 = s / 2 - (pips - 1) * w * 0.65
    for i in range(pips):
        x = x0 + i * w * 1.3
        y = s * 0.9
        b += (f'<polygon points="{poly([(x, y - w * 0.6), (x + w * 0.5, y), (x, y + w * 0.6), (x - w * 0.5, y)])}" '
              f'fill="{mix(col, "#ffffff", 0.25)}" stroke="{P["ink"]}" stroke-width="{s * 0.01}"/>')
    return defs, b


def item_job(item_id, size=192):
    kind = item_id // 100000
    fam = item_family(item_id)
    tier = item_rarity(item_id)
    uid = str(item_id)
    if item_id == 608001:
        name, tint = "machete", ("#e3e8ef", "#7a8596")
    elif kind == 7:
        name, tint = "ammo-box", ("#e8c066", "#8a5a1e")
    else:
        name, tint = KIND_GLYPHS[kind][fam - 1], FAMILY_TINT[fam]
    defs, frame = rarity_frame(size, tier, uid)
    defs += lin(f"m{uid}", tint[0], tint[1], stops=[(0, mix(tint[0], "#ffffff", 0.25)), (0.5, tint[0]), (1, tint[1])])
    g = size * 0.68
    body = frame + shadowed_glyph(name, (size - g) / 2, size * 0.11, g, f"url(#m{uid})")
    if kind == 7:  # the rounds count as a label, so the box reads as ammunition
        body += text(size * 0.5, size * 0.79, "120", size * 0.14, P["text"], stroke=P["ink"], sw=size * 0.03)
    return Job(f"Item/{item_id}.png", svg(size, size, body, defs), 128)


def item_jobs():
    return [item_job(r["itemId"]) for r in table("ItemTableData")]


# ---- careers -----------------------------------------------------------------
CAREERS = {
    # id: (figure, line)
    100000: ("hiking", "road"),
    200000: ("swordman", "blade"), 210000: ("swordwoman", "blade"), 211000: ("ninja-heroic-stance", "blade"),
    211100: ("hooded-assassin", "blade"), 220000: ("spartan", "guard"), 221000: ("dwarf-face", "guard"),
    221100: ("black-knight-helm", "guard"),
    300000: ("cowboy-holster", "gun"), 310000: ("cyborg-face", "gun"), 311000: ("eagle-head", "gun"),
    320000: ("strong-man", "gun"), 321000: ("flamethrower-soldier", "gun"),
    400000: ("wizard-face", "rune"), 410000: ("pyromaniac", "rune"), 411000: ("sun-priest", "rune"),
    420000: ("monk-face", "tide"), 421000: ("witch-face", "tide"), 421100: ("cowled", "tide"),
}
# line: (light, dark, emblem)
LINES = {
    "road": ("#f2c46a", "#7a5420", "horizon-road"),
    "blade": ("#f07a6a", "#7a1f24", "crossed-swords"),
    "guard": ("#9fc0e8", "#2c4a78", "bolt-shield"),
    "gun": ("#f2b340", "#7a4a10", "crosshair"),
    "rune": ("#f08a4a", "#7a2a14", "rune-stone"),
    "tide": ("#5fd0e0", "#184a7a", "water-drop"),
}


def career_depth(cid):
    s = str(cid)
    return s.index("0") if "0" in s else len(s)


def career_portrait(cid, size=320):
    fig, line = CAREERS[cid]
    light, dark, emblem = LINES[line]
    u = f"c{cid}"
    defs = (rad(f"h{u}", [(0, light, 0.55), (0.6, dark, 0.25), (1, dark, 0)], cy=0.45) +
            lin(f"f{u}", mix(light, "#ffffff", 0.35), mix(light, dark, 0.35)))
    g = size * 0.8
    body = (f'<ellipse cx="{size / 2}" cy="{size * 0.9}" rx="{size * 0.36}" ry="{size * 0.06}" fill="{P["shadow"]}" opacity="0.5"/>'
            f'<circle cx="{size / 2}" cy="{size * 0.47}" r="{size * 0.46}" fill="url(#h{u})"/>' +
            shadowed_glyph(fig, (size - g) / 2, size * 0.06, g, f"url(#f{u})"))
    return Job(f"Career/{cid}.png", svg(size, size, body, defs), 128)


def career_card(cid, on, w=240, h=320):
    fig, line = CAREERS[cid]
    light, dark, emblem = LINES[line]
    depth = career_depth(cid)
    u = f"k{cid}{int(on)}"
    defs = (lin(f"b{u}", mix(light, dark, 0.45), mix(dark, P["ink"], 0.6)) +
            rad(f"h{u}", [(0, light, 0.6), (1, light, 0)], cy=0.4, r=0.5) +
            lin(f"f{u}", mix(light, "#ffffff", 0.4), mix(light, dark, 0.3)))
    if not on:
        defs += ('<filter id="grey"><feColorMatrix type="saturate" values="0.05"/>'
                 '<feComponentTransfer><feFuncR type="linear" slope="0.55"/><feFuncG type="linear" slope="0.55"/>'
                 '<feFuncB type="linear" slope="0.6"/></feComponentTransfer></filter>')
    g = w * 0.78
    inner = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="22" fill="url(#b{u})"/>'
             f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="22" fill="url(#h{u})"/>'
             f'<rect x="12" y="12" width="{w - 24}" height="{h - 24}" rx="16" fill="none" stroke="{light}" stroke-width="4"/>'
             + shadowed_glyph(fig, (w - g) / 2, h * 0.1, g, f"url(#f{u})")
             + f'<rect x="12" y="{h - 76}" width="{w - 24}" height="64" rx="0" fill="{P["ink"]}" opacity="0.55"/>'
             + shadowed_glyph(emblem, 22, h - 70, 52, light))
    # depth of the career in the tree as stars (1..5), not only as colour
    for i in range(depth + 1):
        cx = 96 + i * 28
        cy = h - 44
        pts = [(cx + 11 * math.cos(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45),
                cy - 11 * math.sin(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45)) for k in range(10)]
        inner += f'<polygon points="{poly(pts)}" fill="{P["amber"]}" stroke="{P["ink"]}" stroke-width="2"/>'
    if on:
        body = inner
    else:
        body = (f'<g filter="url(#grey)">{inner}</g>'
                f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="22" fill="{P["ink"]}" opacity="0.35"/>'
                + shadowed_glyph("padlock", w / 2 - 40, h * 0.3, 80, P["muted"]))
    return Job(f"JobCard/{'On' if on else 'Off'}/{cid}.png", svg(w, h, body, defs), 128)


def career_jobs():
    ids = [r["careerId"] for r in table("CareerTableData")]
    missing = [c for c in ids if c not in CAREERS]
    if missing:
        raise SystemExit(f"tools/art: no figure for careers {missing}")
    jobs = []
    for c in ids:
        jobs += [career_portrait(c), career_card(c, True), career_card(c, False)]
    return jobs


# ---- enemies -----------------------------------------------------------------
SPECIES = {  # map: three species, the guardian, the lord
    1: ["wolf-head", "hooded-figure", "brute", "black-knight-helm", "crowned-skull"],
    2: ["leeching-worm", "praying-mantis", "frog", "witch-face", "swamp"],
    3: ["scorpion", "ghost", "shrimp", "mounted-knight", "dwarf-king"],
    4: ["imp", "rock-golem", "beetle-shell", "flamethrower-soldier", "golem-head"],
    5: ["lynx-head", "bear-head", "mushrooms", "deer-head", "evil-tree"],
    6: ["crab", "skeleton", "sea-serpent", "pirate-captain", "kraken-tentacle"],
    7: ["delivery-drone", "robot-golem", "spider-bot", "robot-helmet", "fire-flower"],
    8: ["fox-head", "pilgrim-hat", "butterfly-flower", "hooded-assassin", "obelisk"],
    9: ["penguin", "barn-owl", "mammoth", "ice-golem", "polar-bear"],
    10: ["rattlesnake", "vulture", "camel", "anubis", "egyptian-sphinx"],
    11: ["monkey", "parrot-head", "gorilla", "carnivorous-plant", "tree-beehive"],
    12: ["bat", "hanging-spider", "mole", "cyclops", "worm-mouth"],
    13: ["scarab-beetle", "mummy-head", "gargoyle", "colombian-statue", "medusa-head"],
    14: ["goat", "harpy", "minotaur", "centaur", "wyvern"],
    15: ["raven", "cultist", "shambling-zombie", "grim-reaper", "vampire-dracula"],
    16: ["unicorn", "wizard-face", "ogre", "djinn", "spiked-dragon-head"],
}
GRADE_ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"]


def enemy_role(enemy_id):
    """(map, role, grade): role 0..2 species, 3 guardian, 4 lord; grade from 1."""
    m = (enemy_id - 1) // 25 + 1
    k = (enemy_id - 1) % 25
    if k < 15:
        return m, k // 5, k % 5 + 1
    if k < 24:
        return m, 3, k - 15 + 1
    return m, 4, 1


def enemy_job(enemy_id, size=256):
    m, role, grade = enemy_role(enemy_id)
    th = MAPS[m]
    fig = SPECIES[m][role]
    light, dark = th["tint"]
    u = f"e{enemy_id}"
    # grades darken and warm the figure and add a coloured rim; bosses carry their own marks
    heat = (grade - 1) / 4 if role < 3 else (grade - 1) / 8
    rim = [P["muted"], "#57c46b", "#4b91ea", "#a866f2", "#f3a83a"][grade - 1] if role < 3 else (
        "#e2504a" if role == 3 else "#f3c43a")
    fill0 = mix(light, "#ffffff", 0.2 * (1 - heat))
    fill1 = mix(dark, "#3a0a10", 0.4 * heat)
    defs = lin(f"f{u}", fill0, fill1, stops=[(0, fill0), (0.55, mix(fill0, fill1, 0.5)), (1, fill1)])
    body = f'<ellipse cx="{size / 2}" cy="{size * 0.9}" rx="{size * 0.34}" ry="{size * 0.055}" fill="{P["shadow"]}" opacity="0.55"/>'
    if role < 3 and grade > 1:  # a glow in the grade's colour that grows with the grade
        defs += rad(f"a{u}", [(0, rim, 0.12 + 0.08 * grade), (0.75, rim, 0.04 * grade), (1, rim, 0)])
        body += f'<circle cx="{size / 2}" cy="{size * 0.5}" r="{size * (0.3 + 0.035 * grade)}" fill="url(#a{u})"/>'
    if role >= 3:
        aura = "#ff5a3c" if role == 3 else "#ffd25a"
        defs += rad(f"a{u}", [(0, aura, 0.55), (0.7, aura, 0.18), (1, aura, 0)])
        body += f'<circle cx="{size / 2}" cy="{size * 0.47}" r="{size * 0.49}" fill="url(#a{u})"/>'
        if role == 4:  # a ring of rays behind a lord
            for i in range(16):
                a = i * math.pi / 8
                x1, y1 = size / 2 + math.cos(a) * size * 0.3, size * 0.47 + math.sin(a) * size * 0.3
                x2, y2 = size / 2 + math.cos(a + 0.1) * size * 0.49, size * 0.47 + math.sin(a + 0.1) * size * 0.49
                x3, y3 = size / 2 + math.cos(a - 0.1) * size * 0.49, size * 0.47 + math.sin(a - 0.1) * size * 0.49
                body += f'<polygon points="{poly([(x1, y1), (x2, y2), (x3, y3)])}" fill="#ffd25a" opacity="0.35"/>'
    scale = {0: 0.7, 1: 0.72, 2: 0.74, 3: 0.8, 4: 0.86}[role] + (grade - 1) * 0.015 * (role < 3)
    g = size * scale
    x, y = (size - g) / 2, size * 0.86 - g
    body += (glyph(fig, x, y, g, rim, rim, size * 0.05, 'opacity="0.9"') +
             shadowed_glyph(fig, x, y, g, f"url(#f{u})"))
    # grade marks: chevrons for the species, a shield with the grade for guardians, a crown for lords
    if role < 3:
        for i in range(grade):
            cx = size / 2 + (i - (grade - 1) / 2) * size * 0.085
            cy = size * 0.93
            pts = [(cx - 12, cy - 7), (cx, cy + 3), (cx + 12, cy - 7), (cx + 12, cy - 1), (cx, cy + 9), (cx - 12, cy - 1)]
            body += f'<polygon points="{poly(pts)}" fill="{rim}" stroke="{P["ink"]}" stroke-width="2"/>'
    elif role == 3:
        sx, sy = size * 0.8, size * 0.13
        pts = [(sx - 26, sy - 24), (sx + 26, sy - 24), (sx + 26, sy + 4), (sx, sy + 30), (sx - 26, sy + 4)]
        body += (f'<polygon points="{poly(pts)}" fill="{P["red"]}" stroke="{P["ink"]}" stroke-width="4"/>' +
                 text(sx, sy + 9, GRADE_ROMAN[grade - 1], 22 if grade < 7 else 17, P["text"], stroke=P["ink"], sw=3))
    else:
        body += shadowed_glyph("crown", size / 2 - 40, -2, 80, "#f3c43a")
    return Job(f"Enemy/{enemy_id}.png", svg(size, size, body, defs), 128)


def enemy_jobs():
    return [enemy_job(r["enemyId"]) for r in table("EnemyTableData")]


# ---- elements ----------------------------------------------------------------
def badge_shape(shape, s, fill, stroke, sw):
    c = s / 2
    if shape == "circle":
        return f'<circle cx="{c}" cy="{c}" r="{s * 0.44}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'
    if shape == "square":
        return f'<rect x="{s * 0.08}" y="{s * 0.08}" width="{s * 0.84}" height="{s * 0.84}" rx="{s * 0.12}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'
    if shape == "hexagon":
        pts = [(c + s * 0.45 * math.cos(math.pi / 6 + k * math.pi / 3), c + s * 0.45 * math.sin(math.pi / 6 + k * math.pi / 3)) for k in range(6)]
    elif shape == "triangle":
        pts = [(c, s * 0.04), (s * 0.96, s * 0.9), (s * 0.04, s * 0.9)]
    elif shape == "drop":
        return (f'<path d="M{c} {s * 0.04} C{s * 0.62} {s * 0.25} {s * 0.92} {s * 0.45} {s * 0.92} {s * 0.62} '
                f'A{s * 0.42} {s * 0.34} 0 0 1 {s * 0.08} {s * 0.62} C{s * 0.08} {s * 0.45} {s * 0.38} {s * 0.25} {c} {s * 0.04}Z" '
                f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')
    elif shape == "diamond":
        pts = [(c, s * 0.03), (s * 0.97, c), (c, s * 0.97), (s * 0.03, c)]
    elif shape == "star":
        pts = [(c + s * 0.47 * (1 if k % 2 == 0 else 0.55) * math.cos(-math.pi / 2 + k * math.pi / 6),
                c + s * 0.47 * (1 if k % 2 == 0 else 0.55) * math.sin(-math.pi / 2 + k * math.pi / 6)) for k in range(12)]
    return f'<polygon points="{poly(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"/>'


def element_badge(rel, shape, light, dark, fig, s=96):
    u = rel.replace("/", "_").replace(".", "_")
    defs = lin(f"g{u}", mix(light, "#ffffff", 0.2), dark)
    body = badge_shape(shape, s, f"url(#g{u})", P["ink"], s * 0.05)
    g = s * (0.5 if shape == "triangle" else 0.56)
    body += shadowed_glyph(fig, (s - g) / 2, s * (0.36 if shape == "triangle" else 0.24 if shape == "drop" else 0.22), g, "#ffffff")
    return Job(rel, svg(s, s, body, defs), 128)


def element_jobs():
    jobs = [Job("Element/0.png", svg(96, 96, ""), 0, empty=True)]  # the empty entry: nothing to show
    for i, (name, light, dark, fig, shape) in enumerate(ELEMENTS, start=1):
        jobs.append(element_badge(f"Element/{i}.png", shape, light, dark, fig))
    jobs.append(element_badge("Element/6.png", "star", "#ffd84a", "#b5520e", "lightning-helix"))
    jobs.append(element_badge("Element/7.png", "diamond", "#7ee08a", "#1f7a38", "heart-plus"))
    return jobs


# ---- digits ----------------------------------------------------------------------
def digit_jobs():
    jobs = []
    for folder, w, h, light, dark, edge in (("Number", 56, 80, "#ffffff", "#c9d3e2", P["ink"]),
                                            ("Number/Crit", 72, 100, "#fff27a", "#ff8a1e", "#4a1004"),
                                            ("Number/Heal", 56, 80, "#b8ffb0", "#3fc25a", "#06320f")):
        for d in range(10):
            u = f"{folder.replace('/', '')}{d}"
            defs = lin(f"g{u}", light, dark)
            body = text(w / 2, h * 0.86, str(d), h * 0.95, f"url(#g{u})", stroke=edge, sw=h * 0.09,
                        family="DejaVu Sans Condensed")
            jobs.append(Job(f"{folder}/{d}.png", svg(w, h, body, defs), 64))
    return jobs


# ---- small sets ------------------------------------------------------------------
def round_icon(rel, fig, light, dark, s=128, shape="circle", colors=128):
    """A round (or other) badge with a glyph: coins, diamonds, life and the like."""
    u = rel.replace("/", "_").replace(".", "_")
    defs = lin(f"g{u}", mix(light, "#ffffff", 0.35), dark)
    g = s * 0.86
    body = shadowed_glyph(fig, (s - g) / 2, (s - g) / 2, g, f"url(#g{u})")
    return Job(rel, svg(s, s, body, defs), colors)


def gain_jobs():
    # GainList: 0 money, 1 diamonds, 2 experience, 3 skill points, 4 an item
    specs = [("two-coins", "#ffd35a", "#b57416"), ("cut-diamond", "#8ae8ff", "#2a7ad0"),
             ("star-formation", "#b8f08a", "#3a8a2a"), ("skills", "#c9a2ff", "#5a2ab0"),
             ("swap-bag", "#f0c08a", "#8a5a2a")]
    return [round_icon(f"Gain/{i}.png", f, a, b) for i, (f, a, b) in enumerate(specs)]


def percentage_jobs():
    jobs = []
    for pct, col in ((10, "#57c46b"), (20, "#4b91ea"), (30, "#a866f2"), (50, "#f3a83a")):
        w, h = 160, 80
        u = f"p{pct}"
        defs = lin(f"g{u}", mix(col, "#ffffff", 0.25), mix(col, P["ink"], 0.4))
        pts = [(6, 10), (w - 6, 10), (w - 22, h / 2), (w - 6, h - 10), (6, h - 10), (22, h / 2)]
        body = (f'<polygon points="{poly(pts)}" fill="url(#g{u})" stroke="{P["ink"]}" stroke-width="5" stroke-linejoin="round"/>' +
                text(w / 2, h * 0.64, f"+{pct}%", 34, P["text"], stroke=P["ink"], sw=5))
        jobs.append(Job(f"Percentage/{pct}.png", svg(w, h, body, defs), 64))
    return jobs


def store_jobs():
    jobs = []
    for row in table("StoreItemTableData"):
        pid = row["shopItemId"]
        n = min(pid, 5)
        s = 256
        u = f"s{pid}"
        defs = (lin(f"d{u}", "#c8f6ff", "#2a7ad0") + rad(f"r{u}", [(0, "#8ae8ff", 0.5), (1, "#8ae8ff", 0)]))
        body = f'<circle cx="128" cy="128" r="{60 + n * 13}" fill="url(#r{u})"/>'
        # a pile that grows with the pack: 1, 3, 5, 7, 9 stones
        count = 2 * n - 1
        places = [(0, 0), (-1, 0.35), (1, 0.35), (-0.5, -0.5), (0.5, -0.5), (-2, 0.6), (2, 0.6), (0, -1.1), (0, 0.8)]
        g = 150 - n * 14
        for k in sorted(range(count), key=lambda k: places[k][1]):
            dx, dy = places[k]
            body += shadowed_glyph("cut-diamond", 128 - g / 2 + dx * g * 0.42, 118 - g / 2 + dy * g * 0.4, g, f"url(#d{u})")
        jobs.append(Job(f"Store/{pid}.png", svg(s, s, body, defs), 128))
    return jobs
