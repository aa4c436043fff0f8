"""Checks a folder of content assets against what the game's code assumes:
field names and types of every record, keys, cross references between the
tables, the shape of the career tree, skill rows, map segments, shop pools,
quest coverage and the language texts with their placeholders.

check_folder(path) returns a list of problems (empty when all is well).
"""

import json
import os
import re

import model as M
import texts

BASIC = {f: ("int" if f in M.INT_FIELDS else "float") for f in M.BASIC_FIELDS}
BUFFER = dict(BASIC)
BUFFER.update({"hpRate": "int"})
BUFFER.update({f: "float" for f in M.BUFFER_RATE_FIELDS if f != "hpRate"})

MAP_FIELDS = {"mapId": "int", "unlockMapIds": "str"}
for _s in range(1, 11):
    MAP_FIELDS["enemyIds%02d" % (10 * (_s - 1) + 1)] = "str"
    MAP_FIELDS["boosId%d" % (10 * _s)] = "int"
    MAP_FIELDS["itemDrop%dkm" % (10 * _s)] = "str"

LANG_COLUMNS = ["en_us", "zh_tw", "zh_cn", "ja_jp", "ko_kr", "pt_br", "id_id"]

RECORDS = {
    "PlayerLvUpTableData": ("playerLv", {"playerLv": "int", "expUp": "int", "expTotal": "int"}),
    "ItemTableData": ("itemId", {"itemId": "int", "type": "int", "moneyBuy": "int",
                                 "diamondBuy": "int", "lowItemLv": "int", "midItemLv": "int",
                                 "hiItemLv": "int", "itemAttributeIds": "int[]",
                                 "itemAttributeIValues": "float[]"}),
    "ItemAttributeTableData": ("itemAttributeId", {"itemAttributeId": "int", "value": "float",
                                                   "skillType": "int", "rare": "str"}),
    "StoreItemTableData": ("shopItemId", {"shopItemId": "int", "shopId": "int", "shopName": "str",
                                          "index": "int", "pointCount": "int", "overRate": "float",
                                          "needCoin": "int", "needUS": "int", "needNT": "int"}),
    "CareerTableData": ("careerId", dict(BASIC, careerId="int", lastCareerId="int",
                                         lastCareerLv="int", skillTypes="int[]")),
    "SkillTableData": ("skillId", dict(BUFFER, skillId="int", skillType="int", skillLv="int",
                                       skillPoint="int", selfBufferId="int",
                                       opponentBufferId="int", triggerCount="int", baseHp="int",
                                       basePhysicsAtk="int", basePhysicsDef="int",
                                       baseRoundsPerMinuteRate="float", baseCritRate="float",
                                       baseHitRate="float", baseMissRate="float")),
    "BufferTableData": ("bufferId", dict(BUFFER, bufferId="int", name="str", skillLv="int",
                                         skillType="int", attackCount="int", triggerType="int",
                                         lifeSec="float", triggerCount="int")),
    "EnemyTableData": ("enemyId", dict(BASIC, enemyId="int", skillIds="int[]", exp="int",
                                       areaName="str", itemDrops="int[]")),
    "MapTableData": ("mapId", MAP_FIELDS),
    "QuestTableData": ("questId", {"questId": "int", "runType": "int", "questType": "int",
                                   "basicValueType": "int", "mapId": "int", "needNumber": "int",
                                   "money": "int", "itemIds": "int[]"}),
}
LANG_ASSETS = ["LanguageTable", "LanguageEnum", "LanguageAttribute", "LanguageItem",
               "LanguageCareer", "LanguageSkill", "LanguageMap", "LanguageQuest",
               "LanguageEnemy"]
INT32 = (-2 ** 31, 2 ** 31 - 1)
ENEMY_FIGURE_MAX = 2 ** 30
COUNTED_QUEST_TYPES = {M.Q_DEAD, M.Q_CRIT, M.Q_MISS, M.Q_KILL, M.Q_CAREER_UP,
                       M.Q_CAREER_CHANGE, M.Q_OVER_VALUE, M.Q_MAP_MOVE, M.Q_MAP_COMPLETE}
MAP_QUEST_TYPES = {M.Q_MAP_MOVE, M.Q_MAP_COMPLETE}
ANY_ROAD = 0  # a map quest with map 0 counts on every road


def _type_ok(kind, v):
    if kind == "int":
        return isinstance(v, int) and not isinstance(v, bool)
    if kind == "float":
        return isinstance(v, (int, float)) and not isinstance(v, bool)
    if kind == "str":
        return isinstance(v, str)
    if kind == "int[]":
        return isinstance(v, list) and all(_type_ok("int", x) for x in v)
    if kind == "float[]":
        return isinstance(v, list) and all(_type_ok("float", x) for x in v)
    return False


def placeholders(text):
    """The numbered placeholders of a composite format, or None when the
    text is not a valid format (a lone brace)."""
    found = set()
    i = 0
    while i < len(text):
        c = text[i]
        if c == "{":
            if text.startswith("{{", i):
                i += 2
                continue
            m = re.match(r"\{(\d+)(,-?\d+)?(:[^{}]*)?\}", text[i:])
            if not m:
                return None
            found.add(int(m.group(1)))
            i += m.end()
            continue
        if c == "}":
            if text.startswith("}}", i):
                i += 2
                continue
            return None
        i += 1
    return found


def check_folder(folder):
    problems = []
    P = problems.append
    data = {}
    for name in list(RECORDS) + LANG_ASSETS:
        path = os.path.join(folder, name + ".json")
        try:
            with open(path, encoding="utf-8") as f:
                rows = json.load(f)
        except (OSError, ValueError) as e:
            P("%s: cannot read: %s" % (name, e))
            continue
        if not isinstance(rows, list) or not rows or not all(isinstance(r, dict) for r in rows):
            P("%s: not a non-empty array of objects" % name)
            continue
        data[name] = rows
    if problems:
        return problems

    # field names, types and keys -------------------------------------------
    for name, (key, fields) in RECORDS.items():
        seen = set()
        for i, r in enumerate(data[name]):
            for k, v in r.items():
                if k not in fields:
                    P("%s[%d]: unknown field %s" % (name, i, k))
                elif not _type_ok(fields[k], v):
                    P("%s[%d]: field %s should be %s, is %r" % (name, i, k, fields[k], v))
                elif fields[k] == "int" and not (INT32[0] <= v <= INT32[1]) and k not in (
                        key, "lastCareerId", "selfBufferId", "opponentBufferId", "mapId",
                        "shopId", "index") and not k.startswith("boosId"):
                    P("%s[%d]: %s out of int32 range" % (name, i, k))
            if key not in r:
                P("%s[%d]: no key %s" % (name, i, key))
            elif r[key] in seen:
                P("%s: key %s = %s twice" % (name, key, r[key]))
            seen.add(r.get(key))
    for name in LANG_ASSETS:
        for i, r in enumerate(data[name]):
            for k in r:
                if k != "textKey" and k not in LANG_COLUMNS:
                    P("%s[%d]: unknown field %s" % (name, i, k))

    get = lambda name, key: {r[key]: r for r in data[name]}  # noqa: E731
    levels = data["PlayerLvUpTableData"]
    items = get("ItemTableData", "itemId")
    attrs = get("ItemAttributeTableData", "itemAttributeId")
    careers = get("CareerTableData", "careerId")
    skills = get("SkillTableData", "skillId")
    buffers = get("BufferTableData", "bufferId")
    enemies = get("EnemyTableData", "enemyId")
    maps = get("MapTableData", "mapId")
    quests = get("QuestTableData", "questId")
    skill_rows = data["SkillTableData"]
    first_of_type = {}
    by_type_lv = {}
    for r in skill_rows:
        first_of_type.setdefault(r["skillType"], r)
        by_type_lv.setdefault((r["skillType"], r.get("skillLv", 0)), r)

    # level table -------------------------------------------------------------
    for i, r in enumerate(levels):
        if r["playerLv"] != i + 1:
            P("level table: row %d has playerLv %s, expected %d" % (i, r["playerLv"], i + 1))
        if i and r["expTotal"] != levels[i - 1]["expTotal"] + levels[i - 1]["expUp"]:
            P("level table: expTotal of level %d is not the sum of the steps" % r["playerLv"])
        if i and r["expTotal"] <= levels[i - 1]["expTotal"]:
            P("level table: expTotal not ascending at level %d" % r["playerLv"])
    if levels[-1]["playerLv"] <= M.LEVEL_MAX:
        P("level table: must reach beyond level %d" % M.LEVEL_MAX)
    if levels[0].get("expTotal", 0) != 0:
        P("level table: level 1 must start at 0 experience")
    reach = max(e.get("exp", 0) for e in enemies.values())
    if levels[-1]["expTotal"] < reach * 100 * 1000:
        P("level table: the last row is within reach of play")
    # the fight adds buffers' hit points and multiplies crits on 32-bit figures: keep headroom
    for eid, e in enemies.items():
        for f in ("hpMax", "physicsAtk"):
            if e.get(f, 0) > ENEMY_FIGURE_MAX:
                P("enemy %s: %s %s leaves the fight's 32-bit figures no headroom (at most %d)"
                  % (eid, f, e[f], ENEMY_FIGURE_MAX))

    # careers -------------------------------------------------------------------
    if 100000 not in careers or careers[100000].get("lastCareerId", 0) != 0:
        P("careers: the root 100000 with lastCareerId 0 is missing")
    depth = {}

    def depth_of(cid, seen=()):
        if cid in depth:
            return depth[cid]
        if cid in seen:
            P("careers: cycle through %d" % cid)
            return 0
        last = careers[cid].get("lastCareerId", 0)
        if last == 0:
            d = 0
        elif last not in careers:
            P("careers: %d names a missing predecessor %d" % (cid, last))
            d = 0
        else:
            d = depth_of(last, seen + (cid,)) + 1
        depth[cid] = d
        return d

    for cid, r in careers.items():
        d = depth_of(cid)
        if M.career_index(cid) != d:
            P("careers: %d has Index %d but depth %d" % (cid, M.career_index(cid), d))
        types = r.get("skillTypes", [])
        if not 2 <= len(types) <= 4:
            P("careers: %d teaches %d skill types" % (cid, len(types)))
        for t in types:
            if t not in first_of_type:
                P("careers: %d teaches skill type %d without rows" % (cid, t))
        if cid != 100000 and r.get("lastCareerId", 0) == 0:
            P("careers: %d has no predecessor" % cid)
    if len(careers) < 12:
        P("careers: only %d careers" % len(careers))
    if depth and max(depth.values()) < 3:
        P("careers: the tree has fewer than 4 levels")

    # skills ---------------------------------------------------------------------
    career_types = {t for r in careers.values() for t in r.get("skillTypes", [])}
    enemy_skill_ids = {s for e in enemies.values() for s in e.get("skillIds", [])}
    for t in career_types:
        first = first_of_type.get(t)
        if not first:
            continue
        if first.get("skillLv", 0) != 0:
            P("skills: the first row of type %d is not level 0" % t)
        for lv in range(0, 11):
            r = skills.get(first["skillId"] + lv)
            if not r or r["skillType"] != t or r.get("skillLv", 0) != lv:
                P("skills: type %d has no row %d at id %d" % (t, lv, first["skillId"] + lv))
        if first.get("skillPoint", 0) <= 0:
            P("skills: type %d costs no skill points" % t)
    for sid, r in skills.items():
        passive = r.get("triggerCount", 1) == -1
        attacks = any(r.get(f, 0) > 0 for f in M.ATK_FIELDS)
        if not passive and r.get("triggerCount", 1) < 1:
            P("skills: %d has triggerCount %s" % (sid, r.get("triggerCount", 1)))
        for f in ("selfBufferId", "opponentBufferId"):
            b = r.get(f, 0)
            if b and b not in buffers:
                P("skills: %d names missing buffer %d" % (sid, b))
            if b and passive:
                P("skills: passive %d names a buffer" % sid)
        if r.get("opponentBufferId", 0) and not attacks:
            P("skills: %d gives an opponent buffer but does not attack" % sid)
        sb = buffers.get(r.get("selfBufferId", 0))
        if sb and sb.get("skillType") in (M.SPECIAL_UNABLE | M.SPECIAL_HURT_SELF):
            P("skills: %d would stun or turn its own user" % sid)
        ob = buffers.get(r.get("opponentBufferId", 0))
        if ob and ob.get("skillType") in (M.SPECIAL_FULL_MISS | M.SPECIAL_DEATH_BLOCK |
                                          M.SPECIAL_SUBSTITUTE | M.SPECIAL_TURN_INTO):
            P("skills: %d would give its opponent a protective effect" % sid)
        for f in ("physicsDef",) + tuple(M.ELEM_DEF) + ("missRate",):
            if r.get(f, 0) > 0 and not passive:
                P("skills: active %d carries %s, which the defender would receive" % (sid, f))
    for sid in enemy_skill_ids:
        if sid not in skills:
            P("enemies: skill %d has no row" % sid)
        elif skills[sid].get("triggerCount", 1) == -1:
            P("enemies: skill %d is passive" % sid)

    # buffers ----------------------------------------------------------------------
    effects = {"full miss": M.SPECIAL_FULL_MISS, "death block": M.SPECIAL_DEATH_BLOCK,
               "substitute": M.SPECIAL_SUBSTITUTE, "transformation": M.SPECIAL_TURN_INTO,
               "unable to act": M.SPECIAL_UNABLE, "hurt self": M.SPECIAL_HURT_SELF}
    used_buffers = {r.get(f) for r in skills.values() for f in ("selfBufferId", "opponentBufferId")}
    for label, types in effects.items():
        if not any(b.get("skillType") in types and bid in used_buffers
                   for bid, b in buffers.items()):
            P("buffers: no buffer with the %s effect is used by a skill" % label)
    if not any(b.get("skillType") not in M.SPECIAL_TYPES and
               any(b.get(f, 0) for f in M.BASIC_FIELDS) for b in buffers.values()):
        P("buffers: no plain attribute buffer")
    for bid, b in buffers.items():
        if b.get("skillType") in M.SPECIAL_DEATH_BLOCK and b.get("triggerCount", 0) < 1:
            P("buffers: death block %d blocks nothing" % bid)
        if not b.get("name"):
            P("buffers: %d has no name" % bid)

    # items ------------------------------------------------------------------------
    kinds = {}
    pools = {1: 0, 2: 0, 3: 0}
    for iid, r in items.items():
        kind = iid // 100000
        kinds.setdefault(kind, []).append(iid)
        if r.get("type", 0) != kind:
            P("items: %d has type %s, its id says %d" % (iid, r.get("type"), kind))
        ids = r.get("itemAttributeIds", [])
        vals = r.get("itemAttributeIValues", [])
        if len(ids) != len(vals):
            P("items: %d has %d attribute ids and %d values" % (iid, len(ids), len(vals)))
        if len(set(ids)) != len(ids):
            P("items: %d repeats an attribute id (merging needs distinct ids)" % iid)
        if not ids:
            P("items: %d has no attributes" % iid)
        tiers = [1, r.get("lowItemLv", 0), r.get("midItemLv", 0), r.get("hiItemLv", 0)]
        for a, v in zip(ids, vals):
            if a not in attrs:
                P("items: %d names missing attribute %d" % (iid, a))
                continue
            if v < 0:
                P("items: %d has a negative value for attribute %d" % (iid, a))
            if a >= 10:
                if v != int(v) or v < 1:
                    P("items: %d skill attribute %d needs a whole level, has %s" % (iid, a, v))
                st = attrs[a].get("skillType", 0)
                for lv in tiers:
                    if lv and (st, int(v) * lv) not in by_type_lv:
                        P("items: %d attribute %d at x%d names no skill row" % (iid, a, lv))
        has = dict(zip(ids, vals))
        if kind in (M.ITEM_GUN, M.ITEM_SPECIAL) and not (has.get(2, 0) >= 1 and 4 in has):
            P("items: weapon %d needs a magazine and a reload attribute" % iid)
        if kind == M.ITEM_ARMS and has.get(2, 0) < 1:
            P("items: ammunition %d holds no rounds" % iid)
        if kind == M.ITEM_COLD and has.get(9, 0) <= 0 and iid == M.STARTER_WEAPON:
            P("items: the starting weapon has no attack speed")
        for n, lv in enumerate(tiers[1:], start=1):
            if lv > 0:
                pools[n] += 1
                if n == 1 and r.get("moneyBuy", 0) <= 0:
                    P("items: %d is sold for money at no price" % iid)
                if n > 1 and r.get("diamondBuy", 0) <= 0:
                    P("items: %d is sold for diamonds at no price" % iid)
    for kind in (1, 2, 3, 4, 5, 6, 7, 8, 9):
        if kind not in kinds:
            P("items: no item of kind %d" % kind)
    if M.STARTER_WEAPON not in items:
        P("items: the starting weapon %d is missing" % M.STARTER_WEAPON)
    if M.AMMO_ITEM not in items:
        P("items: the ammunition %d is missing" % M.AMMO_ITEM)
    elif items[M.AMMO_ITEM].get("lowItemLv", 0) < 1:
        P("items: the ammunition must have a low-tier level, or it is free")
    for n, count in pools.items():
        if count < 10:
            P("shop: tier %d pool holds %d items" % (n, count))
    for a, r in attrs.items():
        if a < 1:
            P("attributes: id %d" % a)
        if a >= 10 and (r.get("skillType", 0), int(r.get("value", 0))) not in by_type_lv:
            P("attributes: %d names no skill row" % a)
    for a in range(1, 10):
        if a not in attrs:
            P("attributes: fixed attribute %d missing" % a)

    # enemies and maps ---------------------------------------------------------------
    if 0 in enemies:
        P("enemies: id 0 is reserved for the player")
    if sorted(enemies) != list(range(1, len(enemies) + 1)):
        P("enemies: ids are not 1..N (pictures are indexed by id)")
    for eid, r in enemies.items():
        if r.get("hpMax", 0) <= 0:
            P("enemies: %d has no hit points" % eid)
        if not r.get("itemDrops"):
            P("enemies: %d drops nothing" % eid)
        for d in r.get("itemDrops", []):
            if d not in items:
                P("enemies: %d drops missing item %d" % (eid, d))
            elif d == M.AMMO_ITEM:
                P("enemies: %d drops ammunition, which would not stack" % eid)
        if r.get("exp", 0) <= 0:
            P("enemies: %d gives no experience" % eid)
    if len(maps) < 8:
        P("maps: only %d maps" % len(maps))
    if sorted(maps) != list(range(1, len(maps) + 1)):
        P("maps: ids are not 1..N (pictures are indexed by id)")
    reached = {1}
    frontier = [1]
    while frontier:
        m = frontier.pop()
        if m not in maps:
            continue
        try:
            nxt = json.loads(maps[m].get("unlockMapIds", ""))
        except ValueError:
            P("maps: %d unlockMapIds is not a JSON array" % m)
            nxt = []
        for n in nxt:
            if n not in maps:
                P("maps: %d unlocks missing map %d" % (m, n))
            elif n not in reached:
                reached.add(n)
                frontier.append(n)
    for m in maps:
        if m not in reached:
            P("maps: %d cannot be unlocked from map 1" % m)
    used_enemies = set()
    for m, r in maps.items():
        for s in range(1, 11):
            f = "enemyIds%02d" % (10 * (s - 1) + 1)
            try:
                ids = json.loads(r.get(f, ""))
                assert isinstance(ids, list) and ids and all(isinstance(x, int) for x in ids)
            except (ValueError, AssertionError):
                P("maps: %d %s is not a non-empty JSON array of ids" % (m, f))
                continue
            for e in ids:
                if e not in enemies:
                    P("maps: %d %s names missing enemy %d" % (m, f, e))
                used_enemies.add(e)
            boss = r.get("boosId%d" % (10 * s), 0)
            if boss not in enemies:
                P("maps: %d boss of segment %d is missing" % (m, s))
            used_enemies.add(boss)
            try:
                json.loads(r.get("itemDrop%dkm" % (10 * s), "[]"))
            except ValueError:
                P("maps: %d itemDrop%dkm is not JSON" % (m, 10 * s))
    for e in enemies:
        if e not in used_enemies:
            P("enemies: %d appears on no map" % e)

    # quests and store ------------------------------------------------------------------
    days = [q for q in quests.values() if q.get("runType") == M.RUN_DAY]
    weeks = [q for q in quests.values() if q.get("runType") == M.RUN_WEEK]
    if len(days) < 8 or len(weeks) < 4:
        P("quests: %d daily and %d weekly" % (len(days), len(weeks)))
    covered = {q.get("questType") for q in quests.values()}
    for t in COUNTED_QUEST_TYPES - covered:
        P("quests: no quest counts type %d" % t)
    for qid, q in quests.items():
        t = q.get("questType", 0)
        if t not in COUNTED_QUEST_TYPES:
            P("quests: %d counts type %d, which nothing reports" % (qid, t))
        if t in MAP_QUEST_TYPES and q.get("mapId", 0) not in maps and q.get("mapId", 0) != ANY_ROAD:
            P("quests: %d names missing map %s" % (qid, q.get("mapId")))
        if t not in MAP_QUEST_TYPES and q.get("mapId", 0) != 0:
            P("quests: %d has a map but its type is counted with map 0" % qid)
        if t == M.Q_OVER_VALUE and not 1 <= q.get("basicValueType", 0) <= 25:
            P("quests: %d needs an attribute" % qid)
        if q.get("needNumber", 0) <= 0:
            P("quests: %d needs nothing" % qid)
        for it in q.get("itemIds", []):
            if it not in items:
                P("quests: %d rewards missing item %d" % (qid, it))
            elif it == M.AMMO_ITEM:
                P("quests: %d rewards ammunition, which would not stack" % qid)
    roads = {q.get("mapId", 0) for q in quests.values() if q.get("questType") in MAP_QUEST_TYPES}
    if ANY_ROAD not in roads:
        for m in sorted(set(maps) - roads):
            P("quests: no distance or completion quest counts on map %d" % m)
    for r in data["StoreItemTableData"]:
        if r.get("pointCount", 0) <= 0 or r.get("overRate", 0) < 0:
            P("store: package %s" % r.get("shopItemId"))

    # language texts ----------------------------------------------------------------------
    first = data["LanguageTable"][0]
    if not all(first.get(c) for c in LANG_COLUMNS):
        P("LanguageTable: the first row must fill all seven columns")
    lang = {}
    for name in LANG_ASSETS:
        for i, r in enumerate(data[name]):
            k = r.get("textKey")
            if not k:
                P("%s[%d]: no textKey" % (name, i))
                continue
            if k in lang:
                P("%s: key %s is also in %s" % (name, k, lang[k][0]))
            lang[k] = (name, r)
            for c in LANG_COLUMNS:
                if not r.get(c):
                    P("%s: %s has no %s text" % (name, k, c))
    expected = dict(texts.UI_KEY_ARGS)
    for iid in items:
        expected["item_%d" % iid] = 0
    for a in attrs:
        expected["attribute_%d" % a] = 0
    for cid in careers:
        expected["career_%d" % cid] = 0
        expected["career_content_%d" % cid] = 0
    for sid in skills:
        expected["skill_%d" % sid] = 0
    for eid in enemies:
        expected["enemy_%d" % eid] = 0
    for m in maps:
        expected["map_content_%d" % m] = 0
    for q in quests:
        expected["quest_%d" % q] = 0
        expected["quest_content%d" % q] = 0
    for k, n in expected.items():
        if k not in lang:
            P("language: key %s is missing" % k)
            continue
        row = lang[k][1]
        for c in LANG_COLUMNS:
            text = row.get(c, "")
            ph = placeholders(text)
            if ph is None:
                P("language: %s %s is not a valid format: %r" % (k, c, text))
            elif ph != set(range(n)):
                P("language: %s %s has placeholders %s, expected %d" % (k, c, sorted(ph), n))
    for k, (name, row) in lang.items():
        if k not in expected:
            for c in LANG_COLUMNS:
                if placeholders(row.get(c, "")) is None:
                    P("language: %s %s is not a valid format" % (k, c))
    return problems
