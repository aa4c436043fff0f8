#!/usr/bin/env python3
"""Plays whole games with `tolvane-sim --play` and prints the progression table
of docs/content.md section 14: for each named policy and seed, the simulated
hours at which each map was unlocked, the end of the content, the widest wall
(the longest stay on one map, also as a share of the run), the first boss, the
share of the money earned that was spent and the careers opened; then one line
a policy against the targets.

    python3 tools/content/play_report.py [--sim build/tolvane-sim] [--seeds 1-10] [--hours 200]
                                         [--jobs 5] [--data DIR] [--policies merge-all,casual]
"""

import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import model as M  # noqa: E402

POLICIES = ["merge-all", "casual", "seller"]

# The targets of docs/content.md section 14: hours to the end of the content,
# the widest wall as a share of the run, minutes to the first boss, the share
# of the money earned that is spent, careers opened.
TARGETS = {
    "merge-all": {"end": (40, 60), "wall": 0.20, "boss": 10, "spent": 0.30, "careers": 17},
    "casual": {"end": (100, 140), "wall": 0.20, "boss": 10, "spent": 0.30},
}


def play(sim, policy, seed, hours, data):
    cmd = [sim, "--play", "--json", "--policy", policy, "--seed", str(seed), "--hours", str(hours)]
    if data:
        cmd += ["--data", data]
    out = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def unlock_hours(result):
    """Map id -> hours at which it was unlocked (map 1 at 0)."""
    hours = {1: 0.0}
    for row in result["timeline"]:
        event = row["event"]
        if event.startswith("map ") and event.endswith(" unlocked"):
            hours.setdefault(int(event.split()[1]), row["hours"])
    return hours


def figures(r):
    """The figures of one play."""
    hours = unlock_hours(r)
    marks = sorted(hours.items())
    end = r["hours"] if r["finished"] else None
    stops = [h for _, h in marks] + [end if end is not None else r["hours"]]
    stays = [b - a for a, b in zip(stops, stops[1:])]
    wall = max(stays)
    last = r["timeline"][-1]
    earned = last["moneyEarned"]
    return {
        "hours": hours, "end": end, "wall": wall, "wall_map": marks[stays.index(wall)][0],
        "wall_share": wall / r["hours"] if r["hours"] else 0,
        "boss": r.get("firstBossHours", -1) * 60 if r.get("firstBossHours", -1) >= 0 else None,
        "spent": last["moneySpent"] / earned if earned else 0,
        "careers": last["careersOpen"], "walks": r["walks"], "deaths": r["deaths"],
        "reached": max(hours),
    }


def span(values, fmt="%.1f"):
    values = [v for v in values if v is not None]
    if not values:
        return "—"
    lo, hi = min(values), max(values)
    return (fmt % lo) if lo == hi else (fmt + "–" + fmt) % (lo, hi)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sim", default=os.path.join(ROOT, "build", "tolvane-sim"))
    ap.add_argument("--seeds", default="1-10")
    ap.add_argument("--hours", type=float, default=200)
    ap.add_argument("--jobs", type=int, default=5, help="plays at once (at most 5 on a shared machine)")
    ap.add_argument("--data", default=None, help="the data folder (default: the game's)")
    ap.add_argument("--policies", default=",".join(POLICIES))
    ap.add_argument("--summary", action="store_true", help="only the lines against the targets")
    args = ap.parse_args()
    lo, _, hi = args.seeds.partition("-")
    seeds = list(range(int(lo), int(hi or lo) + 1))
    policies = args.policies.split(",")
    runs = [(p, s) for p in policies for s in seeds]
    with ThreadPoolExecutor(max(1, min(args.jobs, 5))) as pool:
        results = list(pool.map(lambda ps: play(args.sim, ps[0], ps[1], args.hours, args.data), runs))
    figs = {run: figures(r) for run, r in zip(runs, results)}

    maps = range(2, M.MAP_COUNT + 1)
    if not args.summary:
        print("| policy | seed | " + " | ".join("map %d" % m for m in maps) +
              " | end | widest wall | first boss | spent | careers | walks | deaths |")
        print("|---" * (len(maps) + 9) + "|")
        for (policy, seed), f in figs.items():
            cells = ["%.1f" % f["hours"][m] if m in f["hours"] else "—" for m in maps]
            print("| %s | %d | %s | %s | %.1f h (map %d, %.0f%%) | %s | %.0f%% | %d | %d | %d |" % (
                policy, seed, " | ".join(cells),
                "%.1f" % f["end"] if f["end"] is not None else "not in %g h (map %d)" % (args.hours, f["reached"]),
                f["wall"], f["wall_map"], 100 * f["wall_share"],
                "%.1f min" % f["boss"] if f["boss"] is not None else "—", 100 * f["spent"], f["careers"],
                f["walks"], f["deaths"]))
        print()
    print("| policy | end (h) | widest wall | first boss (min) | money spent | careers opened | target |")
    print("|---|---|---|---|---|---|---|")
    for policy in policies:
        fs = [f for (p, _s), f in figs.items() if p == policy]
        t = TARGETS.get(policy)
        target = ("end %d–%d h, wall ≤ %d%%, boss ≤ %d min, spent ≥ %d%%%s" % (
            t["end"][0], t["end"][1], 100 * t["wall"], t["boss"], 100 * t["spent"],
            ", careers ≥ %d" % t["careers"] if "careers" in t else "")) if t else "does not finish; reaches map 5 within 100 h"
        finished = sum(f["end"] is not None for f in fs)
        print("| %s | %s (%d of %d finished) | %s | %s | %s | %s | %s |" % (
            policy, span([f["end"] for f in fs]), finished, len(fs), span([100 * f["wall_share"] for f in fs], "%.0f%%"),
            span([f["boss"] for f in fs]), span([100 * f["spent"] for f in fs], "%.0f%%"),
            span([f["careers"] for f in fs], "%d"), target))


if __name__ == "__main__":
    main()
