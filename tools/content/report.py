#!/usr/bin/env python3
"""Prints the figure tables of docs/content.md from the generated assets, so
the design notes can be refreshed after a change of numbers:

    python3 tools/content/report.py > /tmp/tables.md
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import model as M  # noqa: E402
import text_names as N  # noqa: E402
import texts  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data", "Json"))


def rd(name):
    with open(os.path.join(DATA, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def careers():
    rows = rd("CareerTableData")
    skills = rd("SkillTableData")
    first = {}
    for s in skills:
        first.setdefault(s["skillType"], s)
    key = {cid: k for k, cid, *_ in M.CAREERS}
    skill_key = texts.skill_type_keys()
    print("| id | depth | career | opens after | per level | skills (type: cost, kind) |")
    print("|---|---|---|---|---|---|")
    for r in rows:
        cid = r["careerId"]
        attrs = ", ".join("%s %s" % (f, r[f]) for f in M.BASIC_FIELDS if f in r)
        last = r["lastCareerId"]
        opens = "%s Lv%d" % (N.CAREERS[key[last]][0]["en_us"], rows_by(rows)[last]["lastCareerLv"]) \
            if last else "start"
        sk = []
        for t in r["skillTypes"]:
            s = first[t]
            kind = "passive" if s["triggerCount"] == -1 else "active x%d" % s["triggerCount"]
            sk.append("%s (%d: %d SP, %s)" % (N.SKILLS[skill_key[t]]["en_us"], t, s["skillPoint"], kind))
        print("| %d | %d | %s | %s | %s | %s |" % (cid, M.career_index(cid),
                                                 N.CAREERS[key[cid]][0]["en_us"], opens, attrs,
                                                 "; ".join(sk)))


def rows_by(rows):
    return {r["careerId"]: r for r in rows}


def maps():
    enemies = {e["enemyId"]: e for e in rd("EnemyTableData")}
    print("| map | segment | enemies hp | enemies atk/def | boss | boss hp | boss atk/def | exp |")
    print("|---|---|---|---|---|---|---|---|")
    for m in rd("MapTableData"):
        for s in (1, 5, 10):
            ids = json.loads(m["enemyIds%02d" % (10 * (s - 1) + 1)])
            boss = enemies[m["boosId%d" % (10 * s)]]
            es = [enemies[i] for i in ids]
            hp = "%d-%d" % (min(e["hpMax"] for e in es), max(e["hpMax"] for e in es))
            ad = "%d-%d / %d-%d" % (min(e["physicsAtk"] for e in es), max(e["physicsAtk"] for e in es),
                                    min(e.get("physicsDef", 0) for e in es),
                                    max(e.get("physicsDef", 0) for e in es))
            name = N.ENEMIES[_enemy_key(boss["enemyId"])]["en_us"]
            print("| %d | %d | %s | %s | %s | %d | %d / %d | %d-%d, boss %d |" % (
                m["mapId"], s, hp, ad, name, boss["hpMax"], boss["physicsAtk"],
                boss.get("physicsDef", 0), min(e["exp"] for e in es), max(e["exp"] for e in es),
                boss["exp"]))


_KEYS = None


def _enemy_key(eid):
    global _KEYS
    if _KEYS is None:
        import tables
        _e, _m, _KEYS = tables.build_enemies_and_maps()
    return _KEYS[eid]


def items():
    names = {r["textKey"]: r["en_us"] for r in rd("LanguageItem")}
    attr = {r["textKey"]: r["en_us"] for r in rd("LanguageAttribute")}
    print("| item | kind | attributes | money | diamonds/lv | low/mid/high lv |")
    print("|---|---|---|---|---|---|")
    for r in rd("ItemTableData"):
        a = ", ".join("%s %s" % (attr["attribute_%d" % i], ("%g" % v))
                      for i, v in zip(r["itemAttributeIds"], r["itemAttributeIValues"]))
        print("| %d %s | %d | %s | %d | %d | %d/%d/%d |" % (
            r["itemId"], names["item_%d" % r["itemId"]], r["type"], a, r["moneyBuy"],
            r["diamondBuy"], r["lowItemLv"], r["midItemLv"], r["hiItemLv"]))


def levels():
    rows = rd("PlayerLvUpTableData")
    print("| level | exp to next | total exp to reach |")
    print("|---|---|---|")
    for r in rows:
        if r["playerLv"] in (1, 2, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 99, 100, 101):
            print("| %d | %d | %d |" % (r["playerLv"], r["expUp"], r["expTotal"]))


def keys():
    print("| key | args | where |")
    print("|---|---|---|")
    for k, n, w in texts.key_uses():
        print("| %s | %d | %s |" % (k, n, w))


if __name__ == "__main__":
    what = sys.argv[1] if len(sys.argv) > 1 else "all"
    for name, fn in [("careers", careers), ("maps", maps), ("items", items), ("levels", levels),
                     ("keys", keys)]:
        if what in ("all", name):
            print("\n### %s\n" % name)
            fn()
