"""Builds the nine language assets from text_ui.py and text_names.py.

Key schemes (as the game's code reads them):
  Json/LanguageTable      UI keys of the screens, the attribute names "bv_...",
                          and the scene labels "ui_..."; its first row fills
                          all seven columns, which sets the offered languages
  Json/LanguageEnum       "enum_<Enumeration>_<value>"
  Json/LanguageAttribute  "attribute_" + itemAttributeId
  Json/LanguageItem       "item_" + itemId
  Json/LanguageCareer     "career_" + careerId, "career_content_" + careerId
  Json/LanguageSkill      "skill_" + skillId
  Json/LanguageMap        "map_content_" + mapId (name, a line break, description)
  Json/LanguageQuest      "quest_" + questId, "quest_content" + questId (no underscore)
  Json/LanguageEnemy      "enemy_" + enemyId
"""

import model as M
import text_names as N
import text_ui as U

COLUMNS = U.COLUMNS

UI_KEY_ARGS = {k: n for k, (n, _t, _w) in U.UI.items()}
UI_KEY_ARGS.update({k: 0 for k, _t in U.BV})
UI_KEY_ARGS.update({k: 0 for k in U.SCENE})
for _enum, _values in U.ENUMS.items():
    UI_KEY_ARGS.update({"enum_%s_%d" % (_enum, v): 0 for v in _values})
UI_KEY_ARGS.update({"enum_BasicValueType_%d" % (i + 1): 0 for i in range(25)})


def buffer_names_en():
    return dict(N.BUFFER_NAMES)


def area_names():
    return {m: name["en_us"] for m, (name, _d) in N.MAPS.items()}


def _row(key, texts):
    row = {"textKey": key}
    for c in COLUMNS:
        row[c] = texts[c]
    return row


def _joined(a, b, sep="\n"):
    return {c: a[c] + sep + b[c] for c in COLUMNS}


def skill_type_keys():
    keys = {}
    for entry in M.CAREER_SKILLS + M.ENEMY_SKILLS:
        keys[entry[1]] = entry[0]
    for key, stype, _per, _attr in M.ITEM_SKILLS:
        keys[stype] = key
    return keys


def language_assets(assets, enemy_keys):
    out = {}
    table = [_row("language_name", U.UI["language_name"][1])]
    for k, (_n, t, _w) in U.UI.items():
        if k != "language_name":
            table.append(_row(k, t))
    for k, t in U.BV:
        table.append(_row(k, t))
    for k, t in U.SCENE.items():
        table.append(_row(k, t))
    out["LanguageTable"] = table

    bv = dict(U.BV)
    enum_rows = []
    for enum, values in U.ENUMS.items():
        for v, t in values.items():
            enum_rows.append(_row("enum_%s_%d" % (enum, v), t))
    for i, key in enumerate(U.BV_TYPE_ORDER):
        enum_rows.append(_row("enum_BasicValueType_%d" % (i + 1), bv[key]))
    out["LanguageEnum"] = enum_rows

    glyph_attr = {attr: key for key, _t, _p, attr in M.ITEM_SKILLS}
    attr_rows = []
    for r in assets["ItemAttributeTableData"]:
        a = r["itemAttributeId"]
        t = U.ATTRIBUTES[a] if a in U.ATTRIBUTES else N.SKILLS[glyph_attr[a]]
        attr_rows.append(_row("attribute_%d" % a, t))
    out["LanguageAttribute"] = attr_rows

    item_rows = []
    for r in assets["ItemTableData"]:
        iid = r["itemId"]
        kind = iid // 100000
        series = (iid // 1000) % 100
        if iid in N.ITEMS_NAMED:
            t = N.ITEMS_NAMED[iid]
        elif series == M.GUILD_FAMILY:
            t = N.item_name("guild", kind)
        else:
            t = N.item_name(M.family_map(series), kind)
        item_rows.append(_row("item_%d" % iid, t))
    out["LanguageItem"] = item_rows

    career_key = {cid: key for key, cid, *_ in M.CAREERS}
    career_rows = []
    for r in assets["CareerTableData"]:
        name, text = N.CAREERS[career_key[r["careerId"]]]
        career_rows.append(_row("career_%d" % r["careerId"], name))
        career_rows.append(_row("career_content_%d" % r["careerId"], text))
    out["LanguageCareer"] = career_rows

    type_key = skill_type_keys()
    out["LanguageSkill"] = [_row("skill_%d" % r["skillId"], N.SKILLS[type_key[r["skillType"]]])
                            for r in assets["SkillTableData"]]

    out["LanguageMap"] = [_row("map_content_%d" % r["mapId"], _joined(*N.MAPS[r["mapId"]]))
                          for r in assets["MapTableData"]]

    quest_rows = []
    for r in assets["QuestTableData"]:
        name, text = N.QUESTS[r["questId"]]
        quest_rows.append(_row("quest_%d" % r["questId"], name))
        quest_rows.append(_row("quest_content%d" % r["questId"], text))
    out["LanguageQuest"] = quest_rows

    out["LanguageEnemy"] = [_row("enemy_%d" % r["enemyId"], N.ENEMIES[enemy_keys[r["enemyId"]]])
                            for r in assets["EnemyTableData"]]
    return out


def key_uses():
    """(key, arguments, where) for the UI keys, for the design notes."""
    return [(k, n, w) for k, (n, _t, w) in U.UI.items()]
