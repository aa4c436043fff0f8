#!/usr/bin/env python3
"""Plays whole games with `tolvane-sim --play` and prints the progression table
of docs/content.md section 14: for each named policy, the simulated hours at
which each map was unlocked, the end of the content, and the widest wall (the
longest stay on one map).

    python3 tools/content/play_report.py [--sim build/tolvane-sim] [--seeds 1-5] [--hours 150]
"""

import argparse
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
POLICIES = ["merge-all", "casual", "seller"]


def play(sim, policy, seed, hours):
    out = subprocess.run([sim, "--play", "--json", "--policy", policy, "--seed", str(seed), "--hours", str(hours)],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def unlock_hours(result):
    """Map id -> hours at which it was unlocked (map 1 at 0)."""
    hours = {1: 0.0}
    for row in result["timeline"]:
        event = row["event"]
        if event.startswith("map ") and event.endswith(" unlocked"):
            hours.setdefault(int(event.split()[1]), row["hours"])
    return hours


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sim", default=os.path.join(ROOT, "build", "tolvane-sim"))
    ap.add_argument("--seeds", default="1-5")
    ap.add_argument("--hours", type=float, default=150)
    args = ap.parse_args()
    lo, _, hi = args.seeds.partition("-")
    seeds = list(range(int(lo), int(hi or lo) + 1))

    print("| policy | seed | " + " | ".join("map %d" % m for m in range(2, 9)) + " | end | widest wall | walks | deaths |")
    print("|---" * 13 + "|")
    for policy in POLICIES:
        for seed in seeds:
            r = play(args.sim, policy, seed, args.hours)
            hours = unlock_hours(r)
            marks = sorted(hours.items())
            end = r["hours"] if r["finished"] else None
            stops = [h for _, h in marks] + ([end] if end is not None else [r["hours"]])
            wall = max(b - a for a, b in zip(stops, stops[1:])) if len(stops) > 1 else r["hours"]
            wall_map = marks[[b - a for a, b in zip(stops, stops[1:])].index(wall)][0] if len(stops) > 1 else 1
            cells = ["%.1f" % hours[m] if m in hours else "—" for m in range(2, 9)]
            print("| %s | %d | %s | %s | %.1f h (map %d) | %d | %d |" % (
                policy, seed, " | ".join(cells), "%.1f" % end if end is not None else "not in %g h" % args.hours,
                wall, wall_map, r["walks"], r["deaths"]))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
