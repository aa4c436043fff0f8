"""Interface pictures: nine-slice widgets (with their .border files), icons, bars,
slots, the logo and the quest titles.

Sections: nine-slice widgets - icons - bars and tiers - slots - titles and logo.
"""
import math

from .common import ARMOUR, P, Job, glyph, lin, mix, poly, rad, shadowed_glyph, svg, text


# ---- nine-slice widgets --------------------------------------------------------
def frame(w, h, r, top, bottom, edge, sw, uid, inner=True, hi=0.16):
    defs = lin(f"g{uid}", top, bottom)
    body = (f'<rect x="{sw / 2 + 1}" y="{sw / 2 + 2}" width="{w - sw - 2}" height="{h - sw - 2}" rx="{r}" fill="{P["shadow"]}" opacity="0.5"/>'
            f'<rect x="{sw / 2 + 1}" y="{sw / 2}" width="{w - sw - 2}" height="{h - sw - 3}" rx="{r}" fill="url(#g{uid})" '
            f'stroke="{edge}" stroke-width="{sw}"/>')
    if inner:
        body += (f'<rect x="{sw + 3}" y="{sw + 2}" width="{w - 2 * sw - 6}" height="{h - 2 * sw - 7}" rx="{max(1, r - sw - 2)}" fill="none" '
                 f'stroke="#ffffff" stroke-opacity="{hi}" stroke-width="2"/>')
    return defs, body


def widget(rel, w, h, r, top, bottom, edge, sw, border, inner=True, extra="", hi=0.16):
    d, b = frame(w, h, r, top, bottom, edge, sw, rel.replace("/", "").replace(".", ""), inner, hi)
    return Job(rel, svg(w, h, b + extra, d), 0, border)


def widget_jobs():
    j = []
    # panel: the main window of a page or a dialog
    j.append(widget("UI/panel.png", 96, 96, 26, P["panel_hi"], P["panel"], P["edge"], 4, (32, 32, 32, 32)))
    # inset: a darker well inside a panel (lists, text areas)
    j.append(widget("UI/inset.png", 64, 64, 14, P["ink"], P["bg1"], "#34415e", 3, (20, 20, 20, 20), inner=False))
    # buttons: amber when it can be pressed, darker and lower when pressed, slate when disabled
    j.append(widget("UI/button.png", 96, 96, 24, "#ffd27a", P["amber_dk"], "#5a3a08", 4, (30, 30, 30, 30), hi=0.45))
    j.append(widget("UI/button_pressed.png", 96, 96, 24, "#c98a24", "#9a5e10", "#4a2e06", 4, (30, 30, 30, 30), hi=0.1))
    j.append(widget("UI/button_disabled.png", 96, 96, 24, "#4a5468", "#343c4c", "#262c38", 4, (30, 30, 30, 30), hi=0.08))
    # the secondary (slate blue) button for back, cancel and list actions
    j.append(widget("UI/button_secondary.png", 96, 96, 24, "#4f6894", "#2c3c5c", "#141c2c", 4, (30, 30, 30, 30), hi=0.3))
    # tabs: the active tab is light with an amber bar; the others slate
    bar = f'<rect x="16" y="62" width="64" height="6" rx="3" fill="{P["amber"]}"/>'
    j.append(widget("UI/tab.png", 96, 80, 20, "#33415f", "#263149", "#4a5a7e", 3, (28, 28, 28, 28)))
    j.append(widget("UI/tab_on.png", 96, 80, 20, "#5a74a6", "#3a4e78", P["edge_hi"], 3, (28, 28, 28, 28), extra=bar, hi=0.3))
    # list rows
    j.append(widget("UI/list_row.png", 96, 96, 18, "#283551", "#1f2a42", "#3a4a6c", 3, (28, 28, 28, 28)))
    j.append(widget("UI/list_row_on.png", 96, 96, 18, "#3a5078", "#2a3b5c", P["amber"], 4, (28, 28, 28, 28)))
    # tooltip (balloon) frame
    j.append(widget("UI/tooltip.png", 72, 72, 16, "#f4f0e4", "#dcd4c0", "#3a3020", 3, (24, 24, 24, 24), hi=0.5))
    # slider: track, its filled part and the handle (not sliced)
    j.append(widget("UI/slider_track.png", 64, 28, 13, P["ink"], "#1a2233", "#3a4866", 3, (13, 13, 13, 13), inner=False))
    j.append(widget("UI/slider_fill.png", 64, 28, 13, P["teal"], "#1f7f8e", "#0d3b44", 3, (13, 13, 13, 13), hi=0.35))
    defs = rad("sh", [(0, "#ffffff", 1), (0.6, "#e0e6f0", 1), (1, "#9aa8c0", 1)], cx=0.4, cy=0.35)
    j.append(Job("UI/slider_handle.png", svg(64, 64, f'<circle cx="32" cy="34" r="26" fill="{P["shadow"]}" opacity="0.5"/>'
                                                   f'<circle cx="32" cy="31" r="25" fill="url(#sh)" stroke="{P["ink"]}" stroke-width="4"/>'
                                                   f'<circle cx="32" cy="31" r="9" fill="{P["teal"]}"/>', defs), 0))
    # check box off / on: the tick, not only the colour, tells them apart
    for on in (False, True):
        d, b = frame(72, 72, 14, "#e9eef6" if not on else "#ffd27a", "#b9c4d6" if not on else P["amber_dk"],
                     P["ink"], 4, f"cb{int(on)}")
        if on:
            b += f'<polyline points="18,37 31,50 55,22" fill="none" stroke="{P["ink"]}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
        j.append(Job(f"UI/checkbox{'_on' if on else ''}.png", svg(72, 72, b, d), 0))
    # a divider line and the dimming veil behind dialogs
    j.append(Job("UI/divider.png", svg(64, 8, f'<rect x="0" y="3" width="64" height="2" fill="{P["edge"]}" opacity="0.7"/>'), 0, (8, 0, 8, 0)))
    j.append(Job("UI/veil.png", svg(16, 16, f'<rect width="16" height="16" fill="{P["ink"]}" opacity="0.72"/>'), 0, (0, 0, 0, 0)))
    return j


# ---- icons ------------------------------------------------------------------------
def chevron(d, s):
    c = s / 2
    k = s * 0.22
    pts = {"left": [(c + k * 0.6, c - k * 1.4), (c - k * 0.9, c), (c + k * 0.6, c + k * 1.4)],
           "right": [(c - k * 0.6, c - k * 1.4), (c + k * 0.9, c), (c - k * 0.6, c + k * 1.4)],
           "up": [(c - k * 1.4, c + k * 0.6), (c, c - k * 0.9), (c + k * 1.4, c + k * 0.6)],
           "down": [(c - k * 1.4, c - k * 0.6), (c, c + k * 0.9), (c + k * 1.4, c - k * 0.6)]}[d]
    line = poly(pts)
    return (f'<polyline points="{line}" fill="none" stroke="{P["shadow"]}" stroke-width="{s * 0.2}" stroke-linecap="round" stroke-linejoin="round" transform="translate(0 3)" opacity="0.6"/>'
            f'<polyline points="{line}" fill="none" stroke="{P["ink"]}" stroke-width="{s * 0.19}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<polyline points="{line}" fill="none" stroke="{P["text"]}" stroke-width="{s * 0.11}" stroke-linecap="round" stroke-linejoin="round"/>')


ICONS = {
    # name: (glyph, light, dark)
    "back": ("return-arrow", P["text"], "#9aa8c0"),
    "close": ("cross-mark", "#ffb0a8", P["red"]),
    "settings": ("cog", P["text"], "#8a97ad"),
    "language": ("globe", "#9fe8f0", "#1f7f8e"),
    "music": ("musical-notes", P["text"], "#8a97ad"),
    "sound": ("speaker", P["text"], "#8a97ad"),
    "sound_off": ("speaker-off", "#8a97ad", "#4a5468"),
    "lobby_map": ("treasure-map", "#ffe0a0", "#b57416"),
    "lobby_career": ("swordman", "#ffc0b0", "#b03a2e"),
    "lobby_skill": ("skills", "#d8c0ff", "#6a3ac0"),
    "lobby_shop": ("shop", "#ffe08a", "#b57416"),
    "lobby_quest": ("scroll-unfurled", "#f4e4c0", "#9a7a3a"),
    "lobby_equip": ("backpack", "#c0e0a0", "#4a7a2a"),
    "lobby_store": ("gems", "#a8f0ff", "#2a7ad0"),
    "sell": ("sell-card", "#ffe08a", "#b57416"),
    "merge": ("anvil", "#d8e0ec", "#6c7686"),
    "inspect": ("magnifying-glass", "#a8f0ff", "#1f7f8e"),
    "unequip": ("swap-bag", "#f0c08a", "#8a5a2a"),
    "coin": ("two-coins", "#ffe07a", "#b57416"),
    "diamond": ("cut-diamond", "#c8f6ff", "#2a7ad0"),
    "life_on": ("hearts", "#ff8a8a", "#b8222a"),
    "life_off": ("hearts", "#5a6070", "#30343e"),
    "skill_point": ("upgrade", "#d8c0ff", "#6a3ac0"),
    "exp": ("star-formation", "#c8f08a", "#3a8a2a"),
    "lock": ("padlock", "#c0c8d6", "#5a6478"),
    "unlock": ("padlock-open", "#ffe08a", "#b57416"),
    "ads": ("video-camera", "#ffd0a0", "#c05a1a"),
    "info": ("info", "#a8f0ff", "#1f7f8e"),
    "credits": ("laurel-crown", "#ffe08a", "#b57416"),
    "fight": ("crossed-swords", "#ffc0b0", "#b03a2e"),
    "time": ("hourglass", "#f4e4c0", "#9a7a3a"),
    "day": ("sun", "#ffe08a", "#e07a1a"),
    "week": ("moon", "#d0d8ff", "#5a6ad0"),
    "speed": ("fast-arrow", "#a8f0ff", "#1f7f8e"),
}


def icon_jobs():
    j = []
    for name, (fig, a, b) in ICONS.items():
        u = f"i{name}"
        s = 128
        g = s * 0.84
        defs = lin(f"g{u}", mix(a, "#ffffff", 0.3), b)
        body = shadowed_glyph(fig, (s - g) / 2, (s - g) / 2 - 2, g, f"url(#g{u})")
        if name == "life_off":
            body += f'<line x1="28" y1="100" x2="100" y2="28" stroke="{P["ink"]}" stroke-width="14" stroke-linecap="round"/>' \
                    f'<line x1="28" y1="100" x2="100" y2="28" stroke="{P["muted"]}" stroke-width="7" stroke-linecap="round"/>'
        j.append(Job(f"UI/icon_{name}.png", svg(s, s, body, defs), 128))
    for d in ("left", "right", "up", "down"):
        j.append(Job(f"UI/icon_arrow_{d}.png", svg(128, 128, chevron(d, 128)), 64))
    # plus and check marks, drawn
    plus = "M64 24 V104 M24 64 H104"
    j.append(Job("UI/icon_plus.png", svg(128, 128,
                 f'<path d="{plus}" stroke="{P["ink"]}" stroke-width="30" stroke-linecap="round"/>'
                 f'<path d="{plus}" stroke="{P["green"]}" stroke-width="18" stroke-linecap="round"/>'), 64))
    tick = "28,66 54,92 102,36"
    j.append(Job("UI/icon_check.png", svg(128, 128,
                 f'<polyline points="{tick}" fill="none" stroke="{P["ink"]}" stroke-width="30" stroke-linecap="round" stroke-linejoin="round"/>'
                 f'<polyline points="{tick}" fill="none" stroke="{P["green"]}" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>'), 64))
    return j


# ---- bars and tiers -------------------------------------------------------------
def bar(rel, top, bottom, edge, w=64, h=32):
    r = h / 2 - 1
    defs = lin("g", top, bottom, stops=[(0, mix(top, "#ffffff", 0.35)), (0.45, top), (1, bottom)])
    body = (f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="{r - 1}" fill="url(#g)" stroke="{edge}" stroke-width="3"/>'
            f'<rect x="6" y="5" width="{w - 12}" height="{h * 0.22}" rx="{h * 0.11}" fill="#ffffff" opacity="0.28"/>')
    return Job(rel, svg(w, h, body, defs), 0, (15, 15, 15, 15))


def tier_badge(i, name, col, s=96):
    """The armour tier: a shield in the tier's colour, with as many bars as its number."""
    defs = lin("g", mix(col, "#ffffff", 0.3), mix(col, P["ink"], 0.45))
    pts = [(s * 0.14, s * 0.12), (s * 0.86, s * 0.12), (s * 0.86, s * 0.5), (s * 0.5, s * 0.94), (s * 0.14, s * 0.5)]
    body = f'<polygon points="{poly(pts)}" fill="url(#g)" stroke="{P["ink"]}" stroke-width="6" stroke-linejoin="round"/>'
    for k in range(i):
        y = s * 0.24 + k * s * 0.1
        half = s * (0.26 - 0.03 * max(0, k - 2))
        body += f'<rect x="{s / 2 - half}" y="{y}" width="{2 * half}" height="{s * 0.06}" rx="2" fill="{P["ink"]}" opacity="0.8"/>'
    return Job(f"UI/armor_tier_{i}.png", svg(s, s, body, defs), 64)


def bar_jobs():
    j = [bar("UI/bar_bg.png", "#0b0f19", "#1c2436", "#3a4866"),
         bar("UI/bar_hp.png", "#ff6a5a", "#a81e22", "#4a0a0c"),
         bar("UI/bar_exp.png", "#b8f06a", "#3a9a2a", "#143a0c"),
         bar("UI/bar_hp_back.png", "#ffe0a0", "#e08a3a", "#4a2a0c")]  # the trailing part of a falling bar
    for i, (name, col) in enumerate(ARMOUR, start=1):
        j.append(bar(f"UI/bar_armor_{i}.png", col, mix(col, P["ink"], 0.45), mix(col, P["ink"], 0.75)))
        j.append(tier_badge(i, name, col))
    return j


# ---- slots --------------------------------------------------------------------------
SLOTS = ["visored-helm", "gas-mask", "leather-armor", "armored-pants", "boots", "machete", "ammo-box", "rifle",
         "missile-launcher", "reload-gun-barrel"]


def slot_jobs():
    j = []
    d, b = frame(160, 160, 26, "#1a2336", "#111726", "#3a4a6c", 4, "slot", hi=0.08)
    j.append(Job("UI/slot.png", svg(160, 160, b, d), 0, (40, 40, 40, 40)))
    for i, fig in enumerate(SLOTS, start=1):
        g = 112
        body = glyph(fig, 24, 24, g, "#5a6a8a", "#0b0f19", 4) + glyph(fig, 24, 24, g, "#3c4866")
        j.append(Job(f"UI/slot_{i}.png", svg(160, 160, body), 32))
    return j


# ---- titles and logo ----------------------------------------------------------------
def banner(rel, col, fig, w=640, h=128):
    defs = lin("g", mix(col, "#ffffff", 0.15), mix(col, P["ink"], 0.5))
    pts = [(0, 14), (w, 14), (w - 40, h / 2), (w, h - 14), (0, h - 14), (40, h / 2)]
    body = (f'<polygon points="{poly(pts)}" fill="url(#g)" stroke="{P["ink"]}" stroke-width="6" stroke-linejoin="round"/>'
            f'<polygon points="{poly([(60, 26), (w - 60, 26), (w - 60, h - 26), (60, h - 26)])}" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="3"/>'
            + shadowed_glyph(fig, 70, 18, 92, "#ffffff") + shadowed_glyph(fig, w - 162, 18, 92, "#ffffff"))
    return Job(rel, svg(w, h, body, defs), 64, (64, 20, 64, 20))


def logo_job():
    w, h = 880, 320
    defs = (lin("lg", "#ffe9a8", "#c47a12", stops=[(0, "#fff4c8"), (0.5, "#f2b340"), (1, "#a85e0e")]) +
            rad("glow", [(0, P["amber"], 0.4), (1, P["amber"], 0)]) +
            '<linearGradient id="rd" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f2b340" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#f2b340" stop-opacity="0.55"/></linearGradient>')
    base = h * 0.62  # the letters' baseline; the road runs from under them to the foot
    road = poly([(w / 2 - 46, base + 6), (w / 2 + 46, base + 6), (w / 2 + 230, h - 6), (w / 2 - 230, h - 6)])
    dashes = "".join(f'<rect x="{w / 2 - 2 - k * 1.5}" y="{base + 20 + k * 26 + k * k * 3}" width="{4 + k * 3}" '
                     f'height="{10 + k * 5}" fill="#fff4c8" opacity="{0.5 + 0.1 * k:.2f}"/>' for k in range(4))
    body = (f'<ellipse cx="{w / 2}" cy="{h * 0.5}" rx="{w * 0.48}" ry="{h * 0.45}" fill="url(#glow)"/>'
            f'<polygon points="{road}" fill="url(#rd)"/>' + dashes
            + text(w / 2 + 5, base + 8, "TOLVANE", 170, P["shadow"], extra='letter-spacing="10" opacity="0.6"')
            + text(w / 2, base, "TOLVANE", 170, "url(#lg)", stroke=P["ink"], sw=14, extra='letter-spacing="10"'))
    return Job("UI/logo.png", svg(w, h, body, defs), 128)


def title_jobs():
    return [banner("UI/quest_title_day.png", "#e0902a", "sun"), banner("UI/quest_title_week.png", "#5a6ad0", "moon"),
            banner("UI/title_banner.png", "#3a4e78", "laurel-crown"), logo_job()]


def all_jobs():
    return widget_jobs() + icon_jobs() + bar_jobs() + slot_jobs() + title_jobs()
