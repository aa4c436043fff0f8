#!/usr/bin/env python3
"""Reruns the tolvane-sim figures of docs/content.md ("Simulator figures") and
prints their tables, so they can be regenerated after tuning:

    cmake -S . -B build-balance && cmake --build build-balance -j4 --target tolvane-sim tolvane-save
    python3 tools/content/sim_report.py                 # all three kinds, markdown tables
    python3 tools/content/sim_report.py --commands      # the exact commands, nothing run
    python3 tools/content/sim_report.py --kinds fresh,reference --json /tmp/figures.json
    python3 tools/content/sim_report.py --kinds walker --maps 7-8 --scale 7-8:all:physicsAtk=0.7

Three kinds of character walk every map (100 km, the same seed, every walk
started from the same character):

- fresh: a new save, no options.
- reference: one career of the depth and level the map is meant for, its
  skills at 10, one unmerged item of every kind of the map's own family and
  3000 rounds, all through tolvane-sim's character options.
- walker: the character of sim.py's "merge everything" walker (seed 1) at the
  start of the walk on which it first covered the map: all its careers, its
  skill levels and its merged items, written into a save with tolvane-save
  import and walked with tolvane-sim --save.

Only tolvane-sim plays; sim.py is used to produce the walker's character.

--scale plays against a scaled copy of the enemy table in a temporary folder
(tolvane-sim --data), for "what if" questions; data/Json is never touched and
the walker's characters still come from the real tables.
"""

import argparse
import concurrent.futures
import copy
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DATA = os.path.join(ROOT, "data", "Json")
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # importing sim.py leaves no cache beside the sources

import model as M  # noqa: E402

KM = 100
WALKER_WALKS = 600  # sim.py's walk budget: the sixteen roads take it some 400-500 walks
AMMO = 3000
AMMUNITION = 709001
GEAR_KINDS = (1, 2, 3, 4, 5, 6, 8, 9)  # helm, mask, coat, leggings, boots, blade, rifle, launcher

# (map, career id, career level): the depth follows the career tree's gates
# (successors open at 10, 20, 30, 40) and the levels sim.py's walker has when
# it walks the map; one guard line (blade, then Bulwark) and one rune line.
REFERENCE = [
    (1, 100000, 10),
    (2, 200000, 10), (2, 400000, 10),
    (3, 200000, 20), (3, 400000, 20),
    (4, 220000, 20), (4, 420000, 20),
    (5, 220000, 30), (5, 420000, 30),
    (6, 221000, 30), (6, 421000, 30),
    (7, 221000, 40), (7, 421000, 40),
    (8, 221100, 50), (8, 421100, 50),
]
# Past the eighth road the same two lines, deepest careers, seven levels a road up to the top.
REFERENCE_LATE = [(221100, 50, 7), (421100, 50, 7)]  # career, level at the eighth road, levels a road


def read_json(name):
    with open(os.path.join(DATA, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def map_count():
    """The roads the map table holds (ids 1..N)."""
    return max(r["mapId"] for r in read_json("MapTableData"))


MAP_COUNT = map_count()


def reference_characters():
    """(map, career, level) for every road of the table: REFERENCE, then the late lines."""
    rows = [r for r in REFERENCE if r[0] <= MAP_COUNT]
    last = max(m for m, _c, _l in REFERENCE)
    for m in range(last + 1, MAP_COUNT + 1):
        for career, level, step in REFERENCE_LATE:
            rows.append((m, career, min(M.LEVEL_MAX, level + step * (m - last))))
    return rows


def english(name):
    return {r["textKey"]: r["en_us"] for r in read_json(name)}


CAREER_NAMES = {int(k[len("career_"):]): v for k, v in english("LanguageCareer").items()
                if k.startswith("career_") and k[len("career_"):].isdigit()}
MAP_NAMES = {int(k[len("map_content_"):]): v.split("\n")[0]
             for k, v in english("LanguageMap").items() if k.startswith("map_content_")}


ENEMY_GROUPS = {  # place of an enemy on its map (1-25) by group
    "ordinary": range(1, 16), "guardian": range(16, 25), "lord": range(25, 26),
    "boss": range(16, 26), "all": range(1, 26)}


def parse_maps(text):
    """ "3", "2-3" or "1,4-5" as a sorted list of map ids."""
    out = set()
    for part in text.split(","):
        lo, _, hi = part.partition("-")
        out.update(range(int(lo), int(hi or lo) + 1))
    bad = [m for m in out if not 1 <= m <= MAP_COUNT]
    if bad:
        raise ValueError("no map %s" % bad[0])
    return sorted(out)


def parse_scale(text):
    """ "MAPS:GROUP:FIELD=K" (FIELD may be several, joined by "+")."""
    try:
        maps, group, change = text.split(":")
        fields, k = change.split("=")
        if group not in ENEMY_GROUPS:
            raise ValueError("group is one of " + ", ".join(ENEMY_GROUPS))
        return parse_maps(maps), group, fields.split("+"), float(k)
    except ValueError as e:
        raise argparse.ArgumentTypeError("%r: %s (form MAPS:GROUP:FIELD=K, e.g. 2-3:lord:physicsAtk=0.8)"
                                         % (text, e))


def scaled_data(folder, scales):
    """A copy of the data folder whose enemy rows are scaled; returns its path."""
    target = os.path.join(folder, "data")
    shutil.copytree(DATA, os.path.join(target, "Json"))
    path = os.path.join(target, "Json", "EnemyTableData.json")
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)
    for maps, group, fields, k in scales:
        for r in rows:
            m, place = (r["enemyId"] - 1) // 25 + 1, (r["enemyId"] - 1) % 25 + 1
            if m not in maps or place not in ENEMY_GROUPS[group]:
                continue
            for field in fields:
                if field not in r:
                    continue
                v = r[field] * k
                r[field] = int(round(v)) if isinstance(r[field], int) else v
    with open(path, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join(json.dumps(r, separators=(",", ":")) for r in rows) + "\n]\n")
    return target


def gear(map_id):
    """The map's own item family, one of each kind, then the ammunition."""
    return [M.map_item_id(kind, map_id) for kind in GEAR_KINDS] + [AMMUNITION]


# ---------------------------------------------------------------------------
# Runs


class Run:
    def __init__(self, kind, map_id, label, options, save=None, note=""):
        self.kind = kind
        self.map_id = map_id
        self.label = label
        self.options = options  # the character options, after the common ones
        self.save = save        # the walker's save dump (key -> value text)
        self.note = note
        self.result = None

    def command(self, sim, walks, seed, save_path=None, data=None):
        cmd = [sim, "--map", str(self.map_id), "--km", str(KM), "--walks", str(walks),
               "--fresh-walks", "--seed", str(seed), "--json"]
        if save_path:
            cmd += ["--save", save_path]
        if data:
            cmd += ["--data", data]
        return cmd + self.options


def fresh_runs():
    return [Run("fresh", m, "new save", []) for m in range(1, MAP_COUNT + 1)]


def reference_runs():
    runs = []
    for m, career, level in reference_characters():
        options = ["--career", str(career), "--career-level", str(level), "--skills", "all:10",
                   "--equip", ",".join(str(i) for i in gear(m)), "--ammo", str(AMMO)]
        label = "%s Lv%d, skills 10, map-%d gear" % (CAREER_NAMES[career], level, m)
        runs.append(Run("reference", m, label, options))
    return runs


# ---------------------------------------------------------------------------
# The sim.py walker's characters


def walker_snapshots(seed, walks):
    """Plays sim.py's walker and returns, per map, (walk number, player copy)
    taken at the start of the first walk that covered the map."""
    import sim as S  # noqa: E402  (sim.py beside this file)

    taken = []
    original = S.Walk.run

    def run(walk):
        p = walk.p
        taken.append((walk.map_id, {
            "careers": copy.deepcopy(p.careers), "order": list(p.order), "current": p.current,
            "skills": dict(p.skills), "equip": copy.deepcopy(p.equip), "ammo": p.ammo}))
        return original(walk)

    S.Walk.run = run
    try:
        tables = S.load_tables(DATA)
        with open(os.devnull, "w") as quiet:
            out, sys.stdout = sys.stdout, quiet
            try:
                history, _ = S.play(tables, walks, seed, False)
            finally:
                sys.stdout = out
    finally:
        S.Walk.run = original
    chosen = {}
    for (w, m, km, _), (m2, state) in zip(history, taken):
        assert m == m2
        if km >= KM and m not in chosen:
            chosen[m] = (w, state)
    return chosen, tables, S


def record_set(name, key, records):
    """The keys of one record set as the save holds them."""
    out = {name: json.dumps({"dataAr": [str(r[key]) for r in records]}, separators=(",", ":"))}
    numbered = key != "careerId"
    top = max((r[key] for r in records), default=1) if numbered else 1
    out[name + ":pk"] = json.dumps({"name": key, "numberNext": top}, separators=(",", ":"))
    for r in records:
        out["%s:%d" % (name, r[key])] = json.dumps(r, separators=(",", ":"))
    return out


def walker_save(state, tables, S):
    """A save dump of the walker's character: careers, skills, equipped items."""
    careers = []
    for cid in state["order"]:
        c = state["careers"][cid]
        if not c["open"]:
            continue
        level = S.career_level(tables["level"], c["exp"], True)
        careers.append({"careerId": cid, "lastLv": level, "exp": c["exp"],
                        "isUse": cid == state["current"], "isOpen": True})
    skills = []
    for (cid, sid), lv in state["skills"].items():
        skills.append({"skillUid": len(skills) + 2, "careerId": cid, "skillId": sid, "skillLv": lv})
    glyph_type = {a: r.get("skillType", 0) for a, r in tables["attr"].items()}
    items = []
    for kind in sorted(state["equip"]):
        it = state["equip"][kind]
        full = tables["item"][it.id]
        magazine = 0
        for a, v in zip(full.get("itemAttributeIds", []), full.get("itemAttributeIValues", [])):
            if a == 2:
                magazine = int(v)  # a full magazine of the item's row
        items.append({"itemId": it.id, "itemCount": 0, "itemUid": len(items) + 2, "itemLv": it.lv,
                      "isFighting": False, "isEquip": True, "magazine": magazine,
                      "attributeList": [{"itemAttributeId": a, "value": v, "skillType": glyph_type.get(a, 0)}
                                        for a, v in it.attrs.items()]})
    items.append({"itemId": AMMUNITION, "itemCount": 0, "itemUid": len(items) + 2, "itemLv": 1,
                  "isFighting": False, "isEquip": True, "magazine": int(state["ammo"]),
                  "attributeList": [{"itemAttributeId": 2, "value": 120, "skillType": 0}]})
    dump = {}
    dump.update(record_set("CareerSchema", "careerId", careers))
    dump.update(record_set("SkillSchema", "skillUid", skills))
    dump.update(record_set("ItemSchema", "itemUid", items))
    return dump, careers


def walker_runs(seed, walks):
    chosen, tables, S = walker_snapshots(seed, walks)
    runs = []
    for m in range(1, MAP_COUNT + 1):
        if m not in chosen:
            print("sim_report.py: sim.py's walker (seed %d) did not cover map %d in %d walks: no walker row"
                  % (seed, m, walks), file=sys.stderr)
            continue
        w, state = chosen[m]
        dump, careers = walker_save(state, tables, S)
        use = next(c for c in careers if c["isUse"])
        eq = state["equip"]

        def line(kind, attr):
            return int(eq[kind].attrs.get(attr, 0)) if kind in eq else 0

        label = "sim.py walk %d: %d career%s (%s Lv%d)" % (
            w, len(careers), "" if len(careers) == 1 else "s", CAREER_NAMES[use["careerId"]], use["lastLv"])
        note = "rifle atk %d, armour def %d, launcher atk %d, %d rounds" % (
            line(8, 1), line(3, 8) or line(1, 8), line(9, 1), state["ammo"])
        runs.append(Run("walker", m, label, [], save=dump, note=note))
    return runs


# ---------------------------------------------------------------------------
# Playing and summing up


def build_save(tool, dump, folder, map_id):
    dump_path = os.path.join(folder, "walker-map%d.json" % map_id)
    save_path = os.path.join(folder, "walker-map%d.db" % map_id)
    for old in (save_path, save_path + "-wal", save_path + "-shm"):
        if os.path.exists(old):
            os.remove(old)  # a save kept by an earlier --keep run: import needs an empty one
    with open(dump_path, "w", encoding="utf-8") as f:
        json.dump(dump, f, indent=0, sort_keys=True)
    for cmd in ([tool, "--save", save_path, "import", dump_path], [tool, "--save", save_path, "check"]):
        done = subprocess.run(cmd, capture_output=True, text=True)
        if done.returncode != 0:
            raise SystemExit("%s failed:\n%s%s" % (" ".join(cmd), done.stdout, done.stderr))
    return save_path


def play(run, sim, walks, seed, save_path, data):
    cmd = run.command(sim, walks, seed, save_path, data)
    done = subprocess.run(cmd, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit("%s failed (%d):\n%s" % (" ".join(cmd), done.returncode, done.stderr))
    out = json.loads(done.stdout)
    ws, s = out["walks"], out["summary"]
    ends, deaths = {}, {}
    for w in ws:
        if w["endType"] == "Dead":
            deaths[w["kmReached"]] = deaths.get(w["kmReached"], 0) + 1
        key = "left (timed out)" if w["timedOut"] else w["endType"]
        ends[key] = ends.get(key, 0) + 1
    run.result = {
        "walks": s["walks"], "seed": s["seed"], "ends": ends, "deathsAtKm": deaths,
        "kmMedian": s["kmReached"]["median"], "kmMin": s["kmReached"]["min"],
        "kmMax": s["kmReached"]["max"], "kmP25": s["kmReached"]["p25"], "kmP75": s["kmReached"]["p75"],
        "deathRate": s["deathRate"], "completionRate": s["completionRate"],
        "killsMedian": statistics.median(w["kills"] for w in ws),
        "expPerHour": s["expPerHour"],
        "secondsPerWalk": s["simulatedSeconds"] / max(s["walks"], 1),
    }


def fmt_km(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def ends_text(ends):
    short = {"EndMapLavel": "covered", "Dead": "dead", "BackFighting": "left"}
    order = ["EndMapLavel", "Dead", "BackFighting", "left (timed out)"]
    return ", ".join("%d %s" % (ends[k], short.get(k, k)) for k in order if k in ends)


def deaths_text(deaths):
    """The kilometres most walks fell at, most first: "100×24, 90×3 …"."""
    top = sorted(deaths.items(), key=lambda kv: (-kv[1], -kv[0]))
    text = ", ".join("%d×%d" % kv for kv in top[:3])
    return text + (" …" if len(top) > 3 else "") if top else "–"


def print_tables(runs):
    titles = {"fresh": "Fresh player", "reference": "Reference characters (tolvane-sim options)",
              "walker": "sim.py walker's characters (merged gear, every career; a save)"}
    for kind in ("fresh", "reference", "walker"):
        rows = [r for r in runs if r.kind == kind]
        if not rows:
            continue
        print("**%s**\n" % titles[kind])
        print("| map | character | walks | ends | median km | spread (min–max, quartiles) | death rate "
              "| deaths at km | kills (median) | exp/hour | s per walk |")
        print("|---|---|---|---|---|---|---|---|---|---|---|")
        for r in rows:
            x = r.result
            print("| %d %s | %s | %d | %s | %s | %s–%s (%s–%s) | %.0f%% | %s | %s | %.0f | %.0f |" % (
                r.map_id, MAP_NAMES[r.map_id], r.label, x["walks"], ends_text(x["ends"]),
                fmt_km(x["kmMedian"]), fmt_km(x["kmMin"]), fmt_km(x["kmMax"]), fmt_km(x["kmP25"]),
                fmt_km(x["kmP75"]), 100 * x["deathRate"], deaths_text(x["deathsAtKm"]),
                fmt_km(x["killsMedian"]), x["expPerHour"], x["secondsPerWalk"]))
        notes = [r for r in rows if r.note]
        if notes:
            print()
            for r in notes:
                print("- map %d, %s: %s" % (r.map_id, r.label, r.note))
        print()


def print_commands(runs, sim, tool, args, folder):
    """The commands of a report, nothing run; the walker's files sit in `folder`."""
    def shown(path):
        return os.path.relpath(path, ROOT) if path.startswith(ROOT + os.sep) else path

    data = folder + "/data" if args.scale else None
    for r in runs:
        save = None
        if r.save is not None:
            save = "%s/walker-map%d.db" % (folder, r.map_id)
            print("# %s: its save, from the dump %s/walker-map%d.json" % (r.label, folder, r.map_id))
            print("%s --save %s import %s/walker-map%d.json" % (shown(tool), save, folder, r.map_id))
            print("%s --save %s check" % (shown(tool), save))
        cmd = r.command(shown(sim), args.walks, args.seed, save, data)
        print(" ".join(cmd))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build-balance"),
                    help="folder holding tolvane-sim and tolvane-save (default build-balance)")
    ap.add_argument("--walks", type=int, default=30, help="walks per run (default 30)")
    ap.add_argument("--seed", type=int, default=1, help="seed of every run and of sim.py (default 1)")
    ap.add_argument("--kinds", default="fresh,reference,walker", help="which kinds to run")
    ap.add_argument("--maps", default="1-%d" % MAP_COUNT, help="which maps, e.g. 2-3 or 1,8 (default all)")
    ap.add_argument("--scale", action="append", type=parse_scale, default=[], metavar="MAPS:GROUP:FIELD=K",
                    help="walk against enemy rows scaled by K (GROUP: " + ", ".join(ENEMY_GROUPS) +
                    "; FIELD e.g. physicsAtk, hpMax, physicsAtk+hpMax); may repeat")
    ap.add_argument("--walker-walks", type=int, default=WALKER_WALKS,
                    help="walks sim.py's walker may take to cover the maps (default %d)" % WALKER_WALKS)
    ap.add_argument("--jobs", type=int, default=2, help="runs played at once (default 2)")
    ap.add_argument("--json", metavar="FILE", help="also write every run's figures to FILE")
    ap.add_argument("--keep", metavar="DIR", help="build the walker's dumps and saves in DIR and keep them")
    ap.add_argument("--commands", action="store_true", help="print the commands instead of running them")
    args = ap.parse_args()

    sim = os.path.join(args.build, "tolvane-sim")
    tool = os.path.join(args.build, "tolvane-save")
    kinds = set(args.kinds.split(","))
    unknown = kinds - {"fresh", "reference", "walker"}
    if unknown:
        ap.error("unknown kinds: " + ", ".join(sorted(unknown)))
    try:
        maps = set(parse_maps(args.maps))
    except ValueError as e:
        ap.error("--maps: %s" % e)
    runs = []
    if "fresh" in kinds:
        runs += fresh_runs()
    if "reference" in kinds:
        runs += reference_runs()
    if "walker" in kinds:
        runs += walker_runs(args.seed, args.walker_walks)
    runs = [r for r in runs if r.map_id in maps]

    if args.commands:
        print_commands(runs, sim, tool, args, "$TMP")
        return
    for exe in ([sim, tool] if any(r.save is not None for r in runs) else [sim]):
        if not os.access(exe, os.X_OK):
            raise SystemExit("%s is missing: build it first (see the top of this script)" % exe)
    with tempfile.TemporaryDirectory(prefix="tolvane-sim-report-") as temporary:
        folder = temporary
        if args.keep:
            folder = os.path.abspath(args.keep)
            os.makedirs(folder, exist_ok=True)
        data = scaled_data(temporary, args.scale) if args.scale else None
        saves = {id(r): build_save(tool, r.save, folder, r.map_id) for r in runs if r.save is not None}
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(args.jobs, 1)) as pool:
            list(pool.map(lambda r: play(r, sim, args.walks, args.seed, saves.get(id(r)), data), runs))

    for maps_, group, fields, k in args.scale:
        print("Enemy rows scaled (a copy of the data): maps %s, %s, %s x %g\n"
              % (",".join(map(str, maps_)), group, "+".join(fields), k))
    print_tables(runs)
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump([{"kind": r.kind, "map": r.map_id, "character": r.label, "note": r.note,
                        "options": r.options, **r.result} for r in runs], f, indent=1)


if __name__ == "__main__":
    main()
