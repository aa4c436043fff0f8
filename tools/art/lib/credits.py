"""Writes data/CREDITS.md: every source with its licence, and for every picture the
icon-set glyphs it draws (a picture without glyphs is our own drawing)."""
import os

from .common import ICON_PACKAGE, ROOT

OUT = os.path.join(ROOT, "data", "CREDITS.md")

# Each paragraph and list entry is one line, so that the game's credits panel wraps it.
HEAD = """# Credits and sources of the data

Tolvane's pictures and sounds are made by this project's own generator, tools/art/build.py, which also writes this file.

## Sources and licences

- Game tables and texts (the Json folder): original to this project, written by tools/content/gen_content.py from the readable tables in tools/content/ (model.py for the numbers, text_ui.py and text_names.py for the texts in seven languages).
- Pictures (the Sprites folder): composed by this project's generator tools/art/build.py; the shapes, gradients, frames, backgrounds, digits and labels are our own drawing.
- Icons: many pictures draw glyphs of the game-icons.net set by Game-icons.net contributors (Lorc, Delapouite and others), licensed under CC BY 3.0 (https://creativecommons.org/licenses/by/3.0/), from https://game-icons.net through the npm package {pkg}. The glyphs are recoloured, outlined, shaded and placed on our own shapes; the list below names the glyphs of every picture.
- Type in pictures: the digits, the percentages, the "120" on the ammunition box and the logo are set in DejaVu Sans (Bitstream Vera licence with public-domain changes), from Debian's fonts-dejavu-core.
- Sound and music (the Audio folder): synthesised by this project's generator (tools/art/lib/audio.py) and encoded with oggenc; no recorded or third-party sound. Original to this project.
- Fonts at run time come from Debian's fonts-dejavu-core and fonts-noto-cjk packages and are not bundled.

## Glyphs by picture

Each entry names a folder of Sprites, then each game-icons.net glyph (CC BY 3.0, Game-icons.net contributors) with the pictures that draw it; a picture not named is our own drawing throughout.

"""


def build(jobs):
    folders = {}
    for j in sorted(jobs, key=lambda j: j.rel):
        folder, name = os.path.split(j.rel)
        for g in j.glyphs:
            folders.setdefault(folder, {}).setdefault(g, []).append(os.path.splitext(name)[0])

    def order(stem):
        return (0, int(stem), "") if stem.isdigit() else (1, 0, stem)

    lines = []
    for folder in sorted(folders):
        parts = [f"{g} ({', '.join(sorted(users, key=order))})" for g, users in sorted(folders[folder].items())]
        lines.append(f"- {folder}: " + "; ".join(parts) + ".")
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(HEAD.format(pkg=ICON_PACKAGE) + "\n".join(lines) + "\n")
