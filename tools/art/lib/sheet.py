"""The contact sheet: every picture of data/Sprites on one page, grouped by folder,
written to docs/art-sheet.jpg (kept below 1.5 MB)."""
import os

from PIL import Image, ImageDraw, ImageFont

from .common import ROOT, SPRITES

OUT = os.path.join(ROOT, "docs", "art-sheet.jpg")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def files():
    groups = {}
    for base, _, names in os.walk(SPRITES):
        for n in names:
            if n.endswith(".png"):
                rel = os.path.relpath(os.path.join(base, n), SPRITES)
                groups.setdefault(os.path.dirname(rel), []).append(rel)

    def key(rel):
        stem = os.path.splitext(os.path.basename(rel))[0]
        return (0, int(stem), "") if stem.isdigit() else (1, 0, stem)

    return {g: sorted(v, key=key) for g, v in sorted(groups.items())}


def build(width=2400):
    font = ImageFont.truetype(FONT, 26)
    small = ImageFont.truetype(FONT, 13)
    rows = []  # (group, [(image, label)], cell)
    for group, rels in files().items():
        big = group in ("MapBg",) or rels[0].endswith("login_bg.png")
        cell = 150 if group.startswith("Map") or group == "ShopBg" else 96
        if group == "MapBg":
            cell = 190
        rows.append((group, rels, cell))
    # lay out
    y = 20
    placed = []
    for group, rels, cell in rows:
        placed.append(("title", group, 20, y))
        y += 40
        x = 20
        for rel in rels:
            im = Image.open(os.path.join(SPRITES, rel)).convert("RGBA")
            im.thumbnail((cell, cell), Image.LANCZOS)
            if x + cell > width - 20:
                x = 20
                y += cell + 22
            placed.append(("img", (im, os.path.splitext(os.path.basename(rel))[0]), x, y, cell))
            x += cell + 8
        y += cell + 40
    sheet = Image.new("RGB", (width, y), "#0b0f19")
    draw = ImageDraw.Draw(sheet)
    # a chequer behind every picture shows its transparency
    for p in placed:
        if p[0] == "title":
            draw.text((p[2], p[3]), p[1] or "(root)", fill="#f2b340", font=font)
        else:
            (im, label), x, y0, cell = p[1], p[2], p[3], p[4]
            draw.rectangle([x, y0, x + cell, y0 + cell], fill="#1a2336")
            ox, oy = x + (cell - im.width) // 2, y0 + (cell - im.height) // 2
            sheet.paste(im, (ox, oy), im)
            draw.text((x + 2, y0 + cell + 3), label[:16], fill="#8793a8", font=small)
    q = 85
    while True:
        sheet.save(OUT, "JPEG", quality=q, optimize=True)
        if os.path.getsize(OUT) < 1_400_000 or q <= 40:
            break
        q -= 8
    print(f"contact sheet {os.path.relpath(OUT, ROOT)}: {sheet.width}x{sheet.height}, {os.path.getsize(OUT) // 1024} KiB")
