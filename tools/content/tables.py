"""Lays the design of model.py out as the rows of the ten game tables.

Each build_* function returns a list of row dicts whose members are the
record fields of the table; fields at their default value are left out.
"""

import json

import model as M


def _clean(row, keep=()):
    """Drop members that hold the record's default (0, 0.0, empty string)."""
    out = {}
    for k, v in row.items():
        if k in keep:
            out[k] = v
        elif isinstance(v, bool):
            out[k] = v
        elif isinstance(v, (int, float)) and v == 0:
            continue
        elif v == "":
            continue
        else:
            out[k] = v
    return out


def _num(field, v):
    if field in M.INT_FIELDS:
        return int(v)
    return float(round(v, 6))


def _values(values):
    return {k: _num(k, v) for k, v in values.items()}


# ---------------------------------------------------------------------------

def build_level_rows():
    return M.level_rows()


def build_careers():
    rows = []
    for key, cid, last, last_lv, attrs, types in M.CAREERS:
        row = {"careerId": cid, "lastCareerId": last, "lastCareerLv": last_lv}
        row.update(_values(attrs))
        row["skillTypes"] = list(types)
        rows.append(_clean(row, keep=("careerId", "lastCareerId", "lastCareerLv", "skillTypes")))
    return rows


def career_keys():
    return {cid: key for key, cid, *_ in M.CAREERS}


# Skills and buffers -----------------------------------------------------------

def _all_graded_skills():
    for entry in M.CAREER_SKILLS:
        yield entry, "career"
    for entry in M.ENEMY_SKILLS:
        yield entry, "enemy"


def build_skills_and_buffers():
    skills, buffers = [], []
    for (key, stype, active, cost, tc, cast, self_buf, opp_buf, base), _origin in _all_graded_skills():
        for lv in range(0, M.SKILL_LEVELS + 1):
            row = {"skillId": M.skill_id(stype, lv), "skillType": stype, "skillLv": lv,
                   "skillPoint": cost, "triggerCount": tc}
            row.update(_values(M.scale_values(cast, lv)))
            if self_buf is not None:
                bid = M.self_buffer_id(stype, lv)
                row["selfBufferId"] = bid
                buffers.append(_buffer_row(bid, key, stype, lv, self_buf, tc, M.TRIGGER_SELF_ATTACK))
            if opp_buf is not None:
                bid = M.opp_buffer_id(stype, lv)
                row["opponentBufferId"] = bid
                buffers.append(_buffer_row(bid, key, stype, lv, opp_buf, tc, M.TRIGGER_SELF_HURT))
            row.update(_values(base))
            skills.append(_clean(row, keep=("skillId", "skillType", "skillLv", "skillPoint",
                                             "triggerCount")))
    for key, stype, per_level, _attr_id in M.ITEM_SKILLS:
        for lv in range(0, M.ITEM_SKILL_LEVELS + 1):
            row = {"skillId": M.skill_id(stype, lv), "skillType": stype, "skillLv": lv,
                   "skillPoint": 0, "triggerCount": -1}
            row.update(_values({k: v * lv for k, v in per_level.items()}))
            skills.append(_clean(row, keep=("skillId", "skillType", "skillLv", "triggerCount")))
    return skills, buffers


BUFFER_NAMES_EN = {}  # filled by the text module: skill key -> English buffer name


def _buffer_row(bid, key, stype, lv, buf, tc, trigger):
    row = {"bufferId": bid, "name": BUFFER_NAMES_EN.get(key, key), "skillLv": lv,
           "skillType": stype, "attackCount": max(tc, 0), "triggerType": trigger,
           "lifeSec": float(buf["life"]), "triggerCount": buf["trig"]}
    row.update(_values(M.scale_values(buf["attrs"], lv)))
    return _clean(row, keep=("bufferId", "name", "skillLv", "skillType", "lifeSec",
                             "triggerCount"))


# Items -------------------------------------------------------------------

def _item_row(item_id, kind, money, diamond, low, mid, high, attrs):
    return {
        "itemId": item_id, "type": kind, "moneyBuy": money, "diamondBuy": diamond,
        "lowItemLv": low, "midItemLv": mid, "hiItemLv": high,
        "itemAttributeIds": [a for a, _ in attrs],
        "itemAttributeIValues": [float(v) for _, v in attrs],
    }


def build_items():
    rows = []
    for item_id, kind, money, diamond, low, mid, high, attrs in M.STARTER_ITEMS:
        rows.append(_item_row(item_id, kind, money, diamond, low, mid, high, attrs))
    for m in range(1, M.MAP_COUNT + 1):
        low, mid, high = M.tier_levels(m)
        for kind in M.MAP_KINDS:
            diamond = M.DIAMOND_PRICE.get(m, 0)
            if kind == M.ITEM_SPECIAL and diamond:
                diamond *= 2
            kind_low = low
            if kind == M.ITEM_SPECIAL:  # its glyph line (level m) times the tier must find a skill row
                kind_low = min(low, M.ITEM_SKILL_LEVELS // m)
            rows.append(_item_row(M.map_item_id(kind, m), kind, M.money_price(kind, m), diamond,
                                  kind_low, mid, high, M.map_item_attrs(kind, m)))
    for item_id, kind, diamond, mid, high, attrs in M.GUILD_ITEMS:
        rows.append(_item_row(item_id, kind, M.GUILD_MONEY, diamond, 0, mid, high, attrs))
    return rows


RARITY = {10: "rare", 11: "rare", 12: "rare", 13: "rare", 14: "rare", 15: "rare"}


def build_item_attributes():
    rows = []
    for i in range(1, 10):
        rows.append({"itemAttributeId": i, "rare": "common"})
    for key, stype, _per, attr_id in M.ITEM_SKILLS:
        rows.append({"itemAttributeId": attr_id, "value": 1.0, "skillType": stype,
                     "rare": RARITY.get(attr_id, "rare")})
    return rows


def build_store():
    rows = []
    for idx, (sid, points, over, us, nt) in enumerate(M.STORE_PACKAGES):
        rows.append(_clean({"shopItemId": sid, "shopId": 1, "shopName": "diamond_pack_%d" % sid,
                            "index": idx, "pointCount": points, "overRate": over,
                            "needCoin": 0, "needUS": us, "needNT": nt},
                           keep=("shopItemId", "pointCount")))
    return rows


# Enemies and maps ------------------------------------------------------------

def _enemy_stats(m, g, kind, species_skills):
    k = dict(M.SPECIES_KINDS[kind])
    if m == 1 and kind == "guardian" and g < 1:  # the first boss: met on the first walk
        k.update({f: k[f] * v for f, v in M.FIRST_GUARDIAN.items()})
    if m > M.FIRST_HALF and kind not in ("guardian", "lord"):  # longer fights on the long road
        k["hp"] *= M.LATE_SPECIES_HP
    x = g - 10 * (m - 1)
    S = M.enemy_scale(m, x)
    E = M.element_scale(m, x)
    theme = M.MAP_THEMES[m]
    atk = M.ENEMY_BASE["atk"] * k["atk"] * S * M.ATK_LATE_TRIM.get(m, 1.0)
    row = {
        "hpMax": int(round(M.ENEMY_BASE["hp"] * k["hp"] * M.hp_scale(m, x) * M.LATE_HP_LIFT.get(m, 1.0))),
        "physicsAtk": int(round(atk)),
        "physicsDef": int(round(M.ENEMY_BASE["def"] * k["def"] * S * M.LATE_DEF_LIFT.get(m, 1.0))),
        "critRate": round(0.03 + 0.01 * (m - 1), 3),
        "critHarmRate": 0.2,
        "hitRate": float(round(k["hit"] + 1.0 * g, 1)),
        "missRate": float(round(k["miss"] + 0.15 * g, 1)),
        "atkSpeed": float(round(k["speed"] + 0.3 * (m - 1), 2)),
    }
    for f, w in theme["atk"].items():
        row[f] = int(round(M.ENEMY_BASE["elemAtk"] * w * E * k["atk"]))
    for f, w in theme["def"].items():
        row[f] = int(round(M.ENEMY_BASE["elemDef"] * w * S * k["def"]))
    row["skillIds"] = [M.skill_id(t, min(M.SKILL_LEVELS, m + off)) for t, off in species_skills]
    return row


def enemy_exp(g, kind):
    """6 x 1.075^g over the first eight roads; past them a kill pays as on the
    Starless Pass, so that no walk comes near the level table's closing row."""
    mult = {"guardian": 4, "lord": 10}.get(kind, 1)
    return int(round(6 * 1.075 ** min(g, EXP_EARLY_SEGMENTS))) * mult


EXP_EARLY_SEGMENTS = 10 * M.FIRST_HALF - 1


def build_enemies_and_maps(area_names=None):
    """Returns (enemy rows, map rows, enemy keys by id)."""
    enemies, maps, keys = [], [], {}
    for m in range(1, M.MAP_COUNT + 1):
        species = M.MAP_SPECIES[m]
        area = (area_names or {}).get(m, "map_%d" % m)

        def add(j, key, kind, skills, drops, g):
            eid = M.enemy_id(m, j)
            row = {"enemyId": eid}
            stats = _enemy_stats(m, g, kind, skills)
            row.update({k: v for k, v in stats.items() if k != "skillIds"})
            row["skillIds"] = stats["skillIds"]
            row["exp"] = enemy_exp(g, kind)
            row["areaName"] = area
            row["itemDrops"] = [M.map_item_id(kd, m) for kd in drops]
            enemies.append(_clean(row, keep=("enemyId", "skillIds", "exp", "itemDrops")))
            keys[eid] = key
            return eid

        grades = {}
        for i, (key, kind, skills, drops) in enumerate(species[:3]):
            for gr in range(1, 6):
                g = 10 * (m - 1) + 2 * (gr - 1) + 0.5
                grades[(i, gr)] = add(i * 5 + gr, key, kind, skills, drops, g)
        gkey, gkind, gskills, gdrops = species[3]
        guardians = {}
        for s in range(1, 10):
            guardians[s] = add(15 + s, gkey, gkind, gskills, gdrops, 10 * (m - 1) + s - 1)
        lkey, lkind, lskills, ldrops = species[4]
        lord = add(25, lkey, lkind, lskills, ldrops, 10 * (m - 1) + 9)

        row = {"mapId": m}
        for s in range(1, 11):
            gr = (s + 1) // 2
            ids = [grades[(i, gr)] for i in range(3)]
            boss = guardians[s] if s < 10 else lord
            first_km = 10 * (s - 1) + 1
            last_km = 10 * s
            row["enemyIds%02d" % first_km] = json.dumps(ids, separators=(",", ":"))
            row["boosId%d" % last_km] = boss
            drop_ids = sorted({d for e in enemies if e["enemyId"] in ids + [boss]
                               for d in e["itemDrops"]})
            row["itemDrop%dkm" % last_km] = json.dumps(drop_ids, separators=(",", ":"))
        row["unlockMapIds"] = json.dumps([m + 1] if m < M.MAP_COUNT else [],
                                         separators=(",", ":"))
        maps.append(row)
    return enemies, maps, keys


def build_quests():
    rows = []
    for qid, run, qtype, bvt, map_id, need, money, items in M.QUESTS:
        rows.append(_clean({"questId": qid, "runType": run, "questType": qtype,
                            "basicValueType": bvt, "mapId": map_id, "needNumber": need,
                            "money": money, "itemIds": list(items)},
                           keep=("questId", "itemIds")))
    return rows
