#!/usr/bin/env python3
"""A rough balance simulator for the content tables.

It follows the fight rules closely enough to set numbers (action clocks at
60 frames a second, the 1 s buffer tick, skills every third action, armour
tiers, damage channels, dodge, crits, magazines and reloads, the special
weapon at bosses, buffers with their special effects) and plays a simple
player through many walks: merge every drop into the equipped item of its
kind, sell one drop in three, buy ammunition, follow the career tree, spend
skill points. It is a design aid, not the game: the real simulator
(tolvane-sim) runs the real services.

    python3 tools/content/sim.py [--walks N] [--seed S] [--verbose]
"""

import argparse
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import model as M  # noqa: E402

FPS = 60
BASIC = M.BASIC_FIELDS
NONE_W, COLD, GUN, SPECIAL, RELOAD = 0, 6, 8, 9, 10
ARMOR_TIERS = [0, 100, 300, 600, 1200, 3000]


def load_tables(folder):
    def rd(name):
        with open(os.path.join(folder, name + ".json"), encoding="utf-8") as f:
            return json.load(f)
    t = {}
    t["level"] = rd("PlayerLvUpTableData")
    t["item"] = {r["itemId"]: r for r in rd("ItemTableData")}
    t["attr"] = {r["itemAttributeId"]: r for r in rd("ItemAttributeTableData")}
    t["career"] = {r["careerId"]: r for r in rd("CareerTableData")}
    t["career_order"] = [r["careerId"] for r in rd("CareerTableData")]
    skills = rd("SkillTableData")
    t["skill"] = {r["skillId"]: r for r in skills}
    t["skill_by_type_lv"] = {}
    t["skill_first"] = {}
    for r in skills:
        t["skill_by_type_lv"].setdefault((r["skillType"], r.get("skillLv", 0)), r)
        t["skill_first"].setdefault(r["skillType"], r)
    t["buffer"] = {r["bufferId"]: r for r in rd("BufferTableData")}
    t["enemy"] = {r["enemyId"]: r for r in rd("EnemyTableData")}
    t["map"] = {r["mapId"]: r for r in rd("MapTableData")}
    return t


def vec(row=None):
    v = dict.fromkeys(BASIC, 0.0)
    if row:
        for k in BASIC:
            if k in row:
                v[k] = row[k]
    return v


def add(a, b):
    for k in BASIC:
        a[k] += b.get(k, 0.0)


def career_level(levels, exp, is_open=True):
    if not is_open:
        return 0
    for r in levels:
        if r["expTotal"] > exp:
            return max(r["playerLv"] - 1, 1)
    return levels[-1]["playerLv"]


# ---------------------------------------------------------------------------
# Items as the player holds them

class Item:
    def __init__(self, tables, item_id, magazine=None):
        row = tables["item"][item_id]
        self.id = item_id
        self.kind = item_id // 100000
        self.lv = 1
        self.attrs = {}
        for a, val in zip(row.get("itemAttributeIds", []), row.get("itemAttributeIValues", [])):
            self.attrs[a] = self.attrs.get(a, 0.0) + val if a in self.attrs else val
        mag = self.attrs.get(2, 0)
        self.magazine = int(mag) if magazine is None else magazine

    def merge(self, other):
        self.lv += other.lv
        for a, val in other.attrs.items():
            self.attrs[a] = self.attrs.get(a, 0.0) + val

    def values(self, tables):
        v = vec()
        fixed = {1: "physicsAtk", 2: "magazine", 3: "roundsPerMinute", 4: "reload",
                 5: "critRate", 6: "hitRate", 7: "missRate", 8: "physicsDef", 9: "atkSpeed"}
        for a, val in self.attrs.items():
            if a in fixed:
                f = fixed[a]
                v[f] = int(val) if f in ("physicsAtk", "magazine", "physicsDef") else val
            else:
                arow = tables["attr"][a]
                srow = tables["skill_by_type_lv"].get((arow["skillType"], int(val)))
                if srow:
                    add(v, srow)
        return v


def row_values(tables, item_id):
    return Item(tables, item_id).values(tables)


# ---------------------------------------------------------------------------

class Fighter:
    def __init__(self, sim, is_player):
        self.sim = sim
        self.is_player = is_player
        self.values = vec()
        self.original = vec()
        self.hp = self.hp_max = 0
        self.armor = self.armor_max = 0
        self.armor_inx = 0
        self.armor_pow = 0
        self.remaining = 0  # frames until the next action
        self.atk_count = 3
        self.skill_ids = []
        self.buffers = []  # [skillType, bufferId, life, trig]
        self.weapon = NONE_W
        self.opponent = None
        self.row = None

    # buffers -------------------------------------------------------------
    def has(self, types):
        return any(b[0] in types for b in self.buffers)

    def add_buffer(self, bid):
        if bid <= 0:
            return
        row = self.sim.t["buffer"][bid]
        st = row.get("skillType", 0)
        for b in self.buffers:
            if b[0] == st:
                b[1], b[2], b[3] = bid, row.get("lifeSec", 0.0), row.get("triggerCount", 0)
                return
        self.buffers.append([st, bid, row.get("lifeSec", 0.0), row.get("triggerCount", 0)])

    def tick(self):
        keep = []
        for b in self.buffers:
            if b[2] < 0:
                continue
            b[2] -= 1
            if b[2] < 0:
                continue
            keep.append(b)
        self.buffers = keep
        if not self.has(M.SPECIAL_TURN_INTO):
            self.rebuild()

    def rebuild(self):
        v = dict(self.original)
        if self.is_player:
            add(v, self.sim.equip_values(self.weapon))
            self.sim.use_weapon(self.weapon)
        for b in self.buffers:
            add(v, self.sim.t["buffer"][b[1]])
        self.values = v

    # damage ---------------------------------------------------------------
    def hurt(self, dmg):
        a = self.armor
        self.armor = max(0, self.armor - dmg)
        if self.armor_inx > 0 and self.armor <= 0:
            self.armor_inx = 0
        if dmg - a <= 0:
            return
        self.hp = max(0, self.hp - (dmg - a))

    def add_armor_pow(self, power):
        if not self.is_player or self.armor_inx == 5:
            self.armor_pow = 0
            return
        self.armor_pow += power
        nxt = ARMOR_TIERS[self.armor_inx + 1]
        if self.armor_pow < nxt:
            return
        self.armor_pow -= nxt
        self.armor = self.armor_max = nxt
        self.armor_inx += 1

    # acting ---------------------------------------------------------------
    def act(self):
        rnd = self.sim.rnd
        sid = 0
        if self.skill_ids:
            self.atk_count -= 1
            if self.atk_count <= 0:
                self.atk_count = 3
                pos = [s for s in self.skill_ids if s > 0]
                sid = rnd.choice(pos) if pos else 0
        v = dict(self.values)
        skill = None
        tc = 1
        if sid > 0:
            skill = self.sim.t["skill"][sid]
            self.add_buffer(skill.get("selfBufferId", 0))
            add(v, skill)
            tc = skill.get("triggerCount", 1)
        if self.has(M.SPECIAL_TURN_INTO):
            self.values = dict(self.opponent.values)
        attacks = skill is None or any(skill.get(f, 0) > 0 for f in M.ATK_FIELDS)
        n = 0
        if attacks:
            crit = rnd.randrange(100) / 100.0 < v["critRate"]
            atk = {f: int(v[f]) for f in M.ATK_FIELDS}
            if crit:
                atk["physicsAtk"] = int((1 + v["critHarmRate"]) * v["physicsAtk"])
            self_hit = self.has(M.SPECIAL_HURT_SELF)
            for _ in range(tc):
                target = self if self_hit else self.opponent
                target.on_hurt(self, atk, v["hitRate"], skill)
            n = tc
        delay = self.next_delay(n)
        self.remaining = max(1, math.ceil(delay * FPS - 1e-6)) if delay > 0 else 1

    def on_hurt(self, attacker, atk, hit_rate, skill):
        if skill is not None:
            self.add_buffer(skill.get("opponentBufferId", 0))
        if self.has(M.SPECIAL_FULL_MISS):
            return
        if self.values["missRate"] - hit_rate > self.sim.rnd.randrange(100):
            self.sim.stat_miss += 1
            return
        dealt = []
        sub = self.has(M.SPECIAL_SUBSTITUTE)
        defs = {"physicsAtk": "physicsDef", "fireAtk": "fireDef", "metalAtk": "metalDef",
                "woodAtk": "woodDef", "soilAtk": "soilDef", "waterAtk": "waterDef"}
        for f in M.ATK_FIELDS:
            a = atk[f]
            if a == 0:
                continue
            d = max(a - int(self.values[defs[f]]), 1)
            self.hurt(d)
            if self.is_player:
                self.sim.taken[f] = self.sim.taken.get(f, 0) + d
            if not sub:
                dealt.append(d)
        if skill is not None:
            add(self.values, skill)
        if self.hp <= 0:
            for b in self.buffers:
                if b[0] in M.SPECIAL_DEATH_BLOCK:
                    if b[3] <= 0:
                        self.buffers.remove(b)
                        break
                    b[3] -= 1
                    if b[3] == 0:
                        self.buffers.remove(b)
                    self.hp = 1
                    break
        for d in dealt:
            attacker.add_armor_pow(d)
        if attacker.is_player and attacker is not self:
            self.sim.stat_dealt += sum(dealt)

    def next_delay(self, n):
        if not self.is_player or self.weapon == NONE_W:
            return count_next(self.values["atkSpeed"])
        sim = self.sim
        if self.weapon == RELOAD:
            rt = sim.load_ammunition()
            self.weapon = sim.use_weapon(GUN)
            return rt
        prev = self.weapon
        prev_item = sim.equip.get(prev) or sim.equip.get(sim.use)
        self.weapon = sim.sub_arms(n)
        w = prev_item.values(sim.t) if prev_item else vec()
        a = self.values["atkSpeed"]
        if self.weapon in (GUN, SPECIAL):
            s = a + w["roundsPerMinute"]
            s += s * self.values["roundsPerMinuteRate"]
        elif self.weapon == RELOAD:
            s = a + w["reload"]
            s += s * self.values["magazineSpeedRate"]
        else:
            s = a + w["atkSpeed"]
        return count_next(s)


def count_next(speed):
    d = 10.0 / speed if speed != 0 else 2.0
    if speed <= 0:
        return 2.0
    return min(2.0, max(0.01, d))


# ---------------------------------------------------------------------------

class Player:
    def __init__(self, tables):
        t = tables
        self.t = t
        self.careers = {100000: {"exp": 0, "open": True, "last": 1}}
        self.order = [100000]
        self.current = 100000
        self.skills = {}  # (careerId, skillId) -> level
        self.sp_bonus = 0
        self.unlock_skills(100000)
        self.equip = {COLD: Item(t, M.STARTER_WEAPON)}
        self.ammo = 0
        self.money = 0
        self.maps = [1]
        self.sold = 0

    def unlock_skills(self, cid):
        for st in self.t["career"][cid].get("skillTypes", []):
            sid = self.t["skill_first"][st]["skillId"]
            self.skills.setdefault((cid, sid), 0)

    def level(self, cid):
        c = self.careers[cid]
        return career_level(self.t["level"], c["exp"], c["open"])

    def skill_points(self):
        sp = 0
        for cid, c in self.careers.items():
            sp += self.level(cid) if c["open"] else 0
            if c["open"] and cid != 100000:
                sp -= 10
        for (cid, sid), lv in self.skills.items():
            sp -= self.t["skill"][sid].get("skillPoint", 0) * lv
        return sp

    def add_exp(self, exp):
        c = self.careers[self.current]
        before = self.level(self.current)
        c["exp"] += exp
        after = self.level(self.current)
        if after != before and after >= self.t["career"][self.current]["lastCareerLv"]:
            for cid in self.t["career_order"]:
                if self.t["career"][cid]["lastCareerId"] == self.current and cid not in self.careers:
                    self.careers[cid] = {"exp": 0, "open": False, "last": 1}
                    self.order.append(cid)

    def record(self):
        v = vec({"hpMax": 100, "physicsAtk": 1, "physicsDef": 1, "critHarmRate": 0.05,
                 "hitRate": 1.0, "roundsPerMinute": 1.0, "reload": 1.0, "atkSpeed": 1.0})
        for cid in self.order:
            lv = self.level(cid)
            row = self.t["career"][cid]
            for k in BASIC:
                v[k] += row.get(k, 0) * lv
        for (cid, sid), lv in self.skills.items():
            row = self.t["skill"][sid]
            v["hpMax"] += row.get("baseHp", 0) * lv
            v["physicsAtk"] += row.get("basePhysicsAtk", 0) * lv
            v["physicsDef"] += row.get("basePhysicsDef", 0) * lv
            v["roundsPerMinuteRate"] += row.get("baseRoundsPerMinuteRate", 0) * lv
            v["critRate"] += row.get("baseCritRate", 0) * lv
            v["hitRate"] += row.get("baseHitRate", 0) * lv
            v["missRate"] += row.get("baseMissRate", 0) * lv
        return v

    def fighting_skill_ids(self):
        out = []
        for (cid, sid) in self.skills:
            if sid not in out and self.t["skill"][sid].get("triggerCount", 1) != -1:
                out.append(sid)
        return out

    # between walks -----------------------------------------------------------
    def take_drops(self, drops):
        for i, item_id in enumerate(drops):
            row = self.t["item"][item_id]
            if i % 3 == 2:
                self.money += row.get("moneyBuy", 0) // 2
                self.sold += 1
                continue
            it = Item(self.t, item_id)
            # weapons go into the gun (or the cold weapon before a gun drops),
            # armour pieces into one armour item, specials into the special
            if it.kind in (COLD, GUN):
                slot = GUN if GUN in self.equip else (GUN if it.kind == GUN else COLD)
                if it.kind == GUN and GUN not in self.equip:
                    self.equip[GUN] = it
                    if COLD in self.equip:
                        pass
                    continue
            elif it.kind == SPECIAL:
                slot = SPECIAL
            else:
                slot = 3 if 3 in self.equip else it.kind
                if 3 not in self.equip and it.kind == 3:
                    # move earlier armour pieces into the new clothing
                    for k in (1, 2, 4, 5):
                        if k in self.equip:
                            it.merge(self.equip.pop(k))
            cur = self.equip.get(slot)
            if cur is None:
                self.equip[slot] = it
            else:
                cur.merge(it)

    def shop(self):
        if GUN in self.equip:
            while self.ammo < 3000 and self.money >= 30:
                self.money -= 30
                self.ammo += 120

    def progress_careers(self):
        cur = self.current
        row = self.t["career"][cur]
        lv = self.level(cur)
        candidates = [cid for cid in self.order if not self.careers[cid]["open"]]
        want_switch = candidates and (lv >= row["lastCareerLv"] or
                                      not any(self.t["career"][c]["lastCareerId"] == cur
                                              for c in self.t["career_order"]))
        if want_switch and self.skill_points() >= 10:
            nxt = candidates[0]
            self.careers[nxt]["open"] = True
            self.current = nxt
            self.unlock_skills(nxt)
        # spend skill points, keeping 10 for an upcoming switch
        reserve = 10 if (candidates or lv >= row["lastCareerLv"] - 3) else 0
        while True:
            sp = self.skill_points() - reserve
            options = [(self.t["skill"][sid]["skillPoint"], key) for key, l in self.skills.items()
                       if l < 10 for sid in [key[1]]]
            options = [o for o in options if o[0] <= sp]
            if not options:
                break
            options.sort()
            self.skills[options[0][1]] += 1


class Walk:
    def __init__(self, player, map_id, rnd, km_end=100):
        self.p = player
        self.t = player.t
        self.rnd = rnd
        self.map_id = map_id
        self.km_end = km_end
        self.equip = player.equip
        self.use = NONE_W
        self.stat_miss = 0
        self.stat_dealt = 0
        self.taken = {}

    # equipment service ---------------------------------------------------
    def weapon_for(self, wtype):
        order = {SPECIAL: [SPECIAL, GUN, COLD], GUN: [GUN, COLD], COLD: [COLD]}.get(wtype, [])
        for k in order:
            if k in self.equip:
                return self.equip[k]
        return None

    def equip_values(self, wtype):
        v = vec()
        w = self.weapon_for(wtype)
        if w is not None:
            add(v, w.values(self.t))
            self.use = w.kind
        for k in (1, 2, 3, 4, 5):
            if k in self.equip:
                add(v, self.equip[k].values(self.t))
        return v

    def use_weapon(self, wtype):
        if wtype == RELOAD:
            self.use = RELOAD
            return RELOAD
        chain = {SPECIAL: [SPECIAL, GUN, COLD], GUN: [GUN, COLD], COLD: [COLD]}.get(wtype, [])
        for k in chain:
            it = self.equip.get(k)
            if it is None:
                continue
            if k == COLD or it.magazine != 0:
                self.use = k
                return k
        self.use = NONE_W
        return NONE_W

    def load_ammunition(self):
        gun = self.equip.get(GUN)
        if gun is None:
            return 0.0
        if self.p.ammo <= 0:
            self.use_weapon(GUN)
            return 0.0
        full = int(row_values(self.t, gun.id)["magazine"])
        need = full - gun.magazine
        take = min(self.p.ammo, need)
        self.p.ammo = self.p.ammo - need if self.p.ammo >= need else 0
        gun.magazine += take
        return row_values(self.t, gun.id)["reload"]

    def sub_arms(self, count):
        if count == 0:
            return self.use
        if self.use == RELOAD:
            self.use_weapon(GUN)
        w = self.equip.get(self.use)
        if w is None:
            return self.use
        if self.use == SPECIAL and w.magazine == 0:
            return self.use_weapon(SPECIAL)
        if w.magazine >= 0 and self.use in (GUN, SPECIAL):
            if w.magazine == 0:
                return self.use_weapon(RELOAD)
            w.magazine = max(0, w.magazine - count)
            if w.magazine == 0:
                self.use = RELOAD
        return self.use

    # the walk --------------------------------------------------------------
    def run(self):
        t = self.t
        mrow = t["map"][self.map_id]
        ids = []
        for s in range(1, 11):
            lst = json.loads(mrow["enemyIds%02d" % (10 * (s - 1) + 1)])
            seg = []
            while len(seg) < 9:
                sh = list(lst)
                self.rnd.shuffle(sh)
                seg.extend(sh[: 9 - len(seg)])
            ids.extend(seg)
            ids.append(mrow["boosId%d" % (10 * s)])
        ids = ids[: self.km_end]
        pl = Fighter(self, True)
        en = Fighter(self, False)
        pl.opponent, en.opponent = en, pl
        rec = self.p.record()
        pl.original = rec
        pl.values = dict(rec)
        pl.hp = pl.hp_max = int(rec["hpMax"])
        pl.armor_inx, pl.armor, pl.armor_max = 1, 100, 100
        self.load_ammunition()
        pl.weapon = self.use_weapon(GUN)
        add(pl.values, self.equip_values(pl.weapon))
        pl.skill_ids = self.p.fighting_skill_ids()
        self.player, self.enemy = pl, en
        frame = 0
        next_tick = FPS
        drops = []
        km = 0
        exp = 0
        result = {"km": 0, "kills": 0, "dead": False, "boss_fail": None}
        for km in range(1, len(ids) + 1):
            erow = t["enemy"][ids[km - 1]]
            en.row = erow
            en.original = vec(erow)
            en.values = vec(erow)
            en.hp = en.hp_max = erow["hpMax"]
            en.skill_ids = list(erow.get("skillIds", []))
            if km % 10 == 0:
                pl.weapon = SPECIAL
                sp = self.equip.get(SPECIAL)
                if sp is not None:
                    sp.magazine = int(row_values(t, sp.id)["magazine"])
                pl.rebuild()
            dead_frame = None
            start = frame
            while True:
                cands = [next_tick]
                for f in (pl, en):
                    if not f.has(M.SPECIAL_UNABLE):
                        cands.append(frame + max(f.remaining, 0))
                if dead_frame is not None:
                    cands.append(dead_frame + 6)
                nf = min(cands)
                step = nf - frame
                for f in (pl, en):
                    if not f.has(M.SPECIAL_UNABLE):
                        f.remaining -= step
                frame = nf
                if frame >= next_tick:
                    pl.tick()
                    en.tick()
                    next_tick += FPS
                for f in (pl, en):
                    if not f.has(M.SPECIAL_UNABLE) and f.remaining <= 0:
                        f.act()
                if pl.hp <= 0:
                    result.update(km=km - 1, dead=True, kills=km - 1, exp=exp, drops=drops,
                                  time=frame / FPS)
                    if km % 10 == 0:
                        result["boss_fail"] = km
                    return result
                if en.hp <= 0:
                    if dead_frame is None:
                        dead_frame = frame
                    elif frame >= dead_frame + 6:
                        break
                if frame - start > FPS * 900:
                    result.update(km=km - 1, dead=True, kills=km - 1, exp=exp, drops=drops,
                                  time=frame / FPS, timeout=True)
                    return result
            exp += erow["exp"]
            self.p.add_exp(erow["exp"])
            if erow.get("itemDrops"):
                drops.append(self.rnd.choice(erow["itemDrops"]))
        result.update(km=len(ids), kills=len(ids), exp=exp, drops=drops, time=frame / FPS)
        return result


def last_map_id(tables):
    """The last road of the map table: the walker stops once it is covered."""
    return max(tables["map"])


def play(tables, walks, seed, verbose):
    rnd = random.Random(seed)
    last_map = last_map_id(tables)
    p = Player(tables)
    history = []
    fails = {}
    recent = []
    for w in range(1, walks + 1):
        m = p.maps[-1]
        # a player who keeps dying early goes back to farm the map before
        tries = [km for mm, km in recent[-3:] if mm == m]
        if len(p.maps) > 1 and len(tries) == 3 and sum(tries) / 3 < 40:
            m = p.maps[-2]
        walk = Walk(p, m, rnd)
        r = walk.run()
        r["taken"] = walk.taken
        if verbose:
            last = walk.enemy.row["enemyId"] if walk.enemy.row else 0
            print("   taken", {k: v for k, v in walk.taken.items()}, "last enemy", last,
                  "stunned" if walk.player.has(M.SPECIAL_UNABLE) else "")
        p.take_drops(r["drops"])
        p.money += 300  # a daily quest or two
        p.shop()
        p.progress_careers()
        if not r["dead"] and r["km"] >= 99 and m + 1 <= last_map and m + 1 not in p.maps:
            p.maps.append(m + 1)
        rec = p.record()
        history.append((w, m, r["km"], r.get("time", 0)))
        recent.append((m, r["km"]))
        if verbose:
            cl = ", ".join("%d:%d" % (cid, p.level(cid)) for cid in p.order if p.careers[cid]["open"])
            eq = " ".join("%d:%s" % (k, int(p.equip[k].values(tables)["physicsAtk"] or
                                             p.equip[k].values(tables)["physicsDef"]))
                          for k in sorted(p.equip))
            print("walk %3d map %d km %3d %s t=%5.0fs hp=%5d atk=%5d def=%5d miss=%5.1f "
                  "spd=%4.1f sp=%d money=%d ammo=%d | %s | %s" % (
                      w, m, r["km"], "dead" if r["dead"] else "done", r.get("time", 0),
                      rec["hpMax"], rec["physicsAtk"], rec["physicsDef"], rec["missRate"],
                      rec["atkSpeed"], p.skill_points(), p.money, p.ammo, cl, eq))
        if r["km"] >= 100 and m == last_map:
            break
    return history, p


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", default=os.path.join(HERE, "..", "..", "data", "Json"))
    ap.add_argument("--walks", type=int, default=150)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--verbose", action="store_true")
    args = ap.parse_args()
    tables = load_tables(args.data)
    history, p = play(tables, args.walks, args.seed, args.verbose)
    per_map = {}
    times = {}
    for w, m, km, tm in history:
        per_map.setdefault(m, []).append(km)
        if km >= 100:
            times.setdefault(m, []).append(tm)
    for m in sorted(per_map):
        kms = per_map[m]
        full = times.get(m, [])
        print("map %d: %3d walks, full walk %4.0f s, km reached %s" % (
            m, len(kms), sum(full) / len(full) if full else 0, kms[:40]))
    print("total walks:", len(history))


if __name__ == "__main__":
    main()
