"""Writes data/CREDITS.md: every source with its licence, and for every picture the
icon-set glyphs it draws (a picture without glyphs is our own drawing)."""
import os

from .common import ICON_PACKAGE, ROOT

OUT = os.path.join(ROOT, "data", "CREDITS.md")

HEAD = """# Credits and sources of the data

Written by `tools/art/build.py`; do not edit by hand.

## Sources and licences

- `Json/*.json` — the game's tables and texts, original to this project, written by
  `tools/content/gen_content.py` from the readable tables in `tools/content/`
  (`model.py` for the numbers, `text_ui.py` and `text_names.py` for the texts in seven
  languages). Regenerate with `python3 tools/content/gen_content.py`; check without
  writing with `--check`.
- `Sprites/**` — pictures composed by this project's generator `tools/art/build.py`
  (shapes, gradients, frames, backgrounds, digits and labels are our own drawing).
  Many pictures also draw glyphs of the **game-icons.net** set, by **Game-icons.net
  contributors (Lorc, Delapouite and others)**, licensed under **CC BY 3.0**
  (https://creativecommons.org/licenses/by/3.0/; https://game-icons.net), taken from the
  npm package `{pkg}` (the set's SVG paths, recoloured, outlined, shaded and placed on
  our own shapes). The glyphs each picture uses are listed below.
- Digits, percentages, the "120" on the ammunition box and the logo are set in
  **DejaVu Sans** (Bitstream Vera licence / public-domain changes, from Debian's
  `fonts-dejavu-core`), rendered into the pictures.
- `Audio/**` — sound effects and music synthesised by this project's generator
  (`tools/art/lib/audio.py`, numpy) and encoded with `oggenc` (vorbis-tools); no
  recorded or third-party sound. Original to this project.
- Fonts used at run time come from Debian's `fonts-dejavu-core` and `fonts-noto-cjk`
  packages and are not bundled.

## Glyphs by picture

| picture | game-icons.net glyphs (CC BY 3.0) |
|---|---|
"""


def build(jobs):
    rows = [f"| `Sprites/{j.rel}` | {', '.join(j.glyphs) if j.glyphs else '— (own drawing)'} |" for j in
            sorted(jobs, key=lambda j: j.rel)]
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(HEAD.format(pkg=ICON_PACKAGE) + "\n".join(rows) + "\n")
