#!/usr/bin/env python3
"""Rebuilds every picture and clip of the game from its sources and parameters.

    python3 tools/art/build.py            # pictures, clips and the contact sheet
    python3 tools/art/build.py --only pictures|audio|sheet|appicon

Pictures are SVG documents composed here (the game-icons set's glyphs on our own
shapes and gradients), rasterised by rsvg-convert and reduced by pngquant; clips are
synthesised by tools/art/lib/audio.py. The same sources give byte-identical files.
The icon set is fetched once with `npm pack` into tools/art/.cache (not committed).
"""
import argparse
import os
import shutil
import sys
import time

try:
    import numpy  # noqa: F401
    import PIL  # noqa: F401
except ImportError:  # a Python outside Debian's: use Debian's python3-numpy / python3-pil
    sys.path.append("/usr/lib/python3/dist-packages")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import common, credits, pictures, scenes, ui  # noqa: E402


def picture_jobs():
    return (pictures.item_jobs() + pictures.career_jobs() + pictures.enemy_jobs() + pictures.element_jobs() +
            pictures.digit_jobs() + pictures.gain_jobs() + pictures.percentage_jobs() + pictures.store_jobs() +
            ui.all_jobs() + scenes.all_jobs())


def build_pictures():
    jobs = picture_jobs()
    rels = [j.rel for j in jobs]
    dupes = {r for r in rels if rels.count(r) > 1}
    if dupes:
        sys.exit(f"tools/art: two pictures for {sorted(dupes)}")
    # start from an empty folder so that a picture no longer made does not linger
    if os.path.isdir(common.SPRITES):
        shutil.rmtree(common.SPRITES)
    common.render_all(jobs)
    credits.build(jobs)
    print(f"{len(jobs)} pictures in data/Sprites")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--only", choices=["pictures", "audio", "sheet", "appicon"])
    args = ap.parse_args()
    common.need_tools()
    t = time.time()
    if args.only in (None, "pictures"):
        build_pictures()
    if args.only in (None, "audio"):
        from lib import audio
        audio.build()
    if args.only in (None, "appicon"):
        from lib import appicon
        appicon.build()
    if args.only in (None, "sheet"):
        from lib import filelist, sheet
        sheet.build()
        filelist.build()
    print(f"done in {time.time() - t:.1f} s")


if __name__ == "__main__":
    main()
