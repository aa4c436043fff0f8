#!/usr/bin/env python3
"""Writes Tolvane's content assets, data/Json/*.json, from the design tables
in model.py and the texts in text_*.py, then checks them.

    python3 tools/content/gen_content.py            # write and check
    python3 tools/content/gen_content.py --check    # check the files on disk only

The output is deterministic: the same sources give byte-identical files.
"""

import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import model as M  # noqa: E402
import tables as T  # noqa: E402
import texts  # noqa: E402
import check  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "Json"))


def dump(rows):
    """One row per line: readable diffs, still a plain JSON array."""
    lines = [json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def build():
    T.BUFFER_NAMES_EN.update(texts.buffer_names_en())
    area = texts.area_names()
    skills, buffers = T.build_skills_and_buffers()
    enemies, maps, enemy_keys = T.build_enemies_and_maps(area)
    assets = {
        "PlayerLvUpTableData": T.build_level_rows(),
        "ItemTableData": T.build_items(),
        "ItemAttributeTableData": T.build_item_attributes(),
        "StoreItemTableData": T.build_store(),
        "CareerTableData": T.build_careers(),
        "SkillTableData": skills,
        "BufferTableData": buffers,
        "EnemyTableData": enemies,
        "MapTableData": maps,
        "QuestTableData": T.build_quests(),
    }
    assets.update(texts.language_assets(assets, enemy_keys))
    return assets


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="only check the files on disk")
    ap.add_argument("--out", default=OUT)
    args = ap.parse_args()
    if not args.check:
        assets = build()
        os.makedirs(args.out, exist_ok=True)
        for name, rows in assets.items():
            with open(os.path.join(args.out, name + ".json"), "w", encoding="utf-8",
                      newline="\n") as f:
                f.write(dump(rows))
        print("wrote %d assets to %s" % (len(assets), args.out))
    problems = check.check_folder(args.out)
    for p in problems:
        print("ERROR:", p)
    if problems:
        sys.exit(1)
    print("all checks passed")


if __name__ == "__main__":
    main()
