"""The numbers of Tolvane's content: careers, skills, buffers, items, enemies,
maps, quests, store packages and the level curve.

Everything here is plain data plus a few growth formulas, so that the tables
read as a design and the generator (gen_content.py) only has to lay them out
as rows. Texts live in the text_*.py modules, keyed by the same keys.
"""

import math

LEVEL_MAX = 100  # GameConfig.LevelMax
OPEN_CAREER_COST = 10  # skill points to open a career (fixed in the service)

# ---------------------------------------------------------------------------
# Enumerations (integer values as stored)

ITEM_HEAD, ITEM_FACE, ITEM_CLOTHING, ITEM_PANTS, ITEM_SHOE = 1, 2, 3, 4, 5
ITEM_COLD, ITEM_ARMS, ITEM_GUN, ITEM_SPECIAL = 6, 7, 8, 9

RUN_DAY, RUN_WEEK = 1, 2

Q_DEAD, Q_CRIT, Q_MISS, Q_KILL, Q_CAREER_UP, Q_CAREER_CHANGE = 101, 102, 103, 104, 105, 106
Q_OVER_VALUE, Q_EQUIP_UP, Q_MAP_MOVE, Q_MAP_COMPLETE = 200, 300, 401, 402

TRIGGER_ROUND_START, TRIGGER_SELF_ATTACK, TRIGGER_SELF_HURT = 1, 2, 3

# BasicValueType numbers: the attribute fields in declaration order, from 1
BASIC_FIELDS = [
    "hpMax", "armor", "physicsAtk", "physicsDef", "defRate", "critRate",
    "critHarmRate", "hitRate", "missRate", "roundsPerMinuteRate",
    "magazineSpeedRate", "magazine", "roundsPerMinute", "reload", "atkSpeed",
    "fireAtk", "metalAtk", "woodAtk", "soilAtk", "waterAtk",
    "fireDef", "metalDef", "woodDef", "soilDef", "waterDef",
]
BASIC_TYPE = {name: i + 1 for i, name in enumerate(BASIC_FIELDS)}
INT_FIELDS = {
    "hpMax", "armor", "physicsAtk", "physicsDef", "magazine",
    "fireAtk", "metalAtk", "woodAtk", "soilAtk", "waterAtk",
    "fireDef", "metalDef", "woodDef", "soilDef", "waterDef", "hpRate",
    "baseHp", "basePhysicsAtk", "basePhysicsDef",
}
BUFFER_RATE_FIELDS = ["hpRate", "physicsAtkRate", "fireDefRate", "metalDefRate",
                      "woodDefRate", "soilDefRate", "waterDefRate"]
ATK_FIELDS = ["physicsAtk", "fireAtk", "metalAtk", "woodAtk", "soilAtk", "waterAtk"]
ELEM_DEF = ["fireDef", "metalDef", "woodDef", "soilDef", "waterDef"]
SKILL_BASE_FIELDS = ["baseHp", "basePhysicsAtk", "basePhysicsDef",
                     "baseRoundsPerMinuteRate", "baseCritRate", "baseHitRate",
                     "baseMissRate"]

# Skill types whose buffers carry a special effect in the fight.
SPECIAL_FULL_MISS = {23, 82}
SPECIAL_DEATH_BLOCK = {101}
SPECIAL_SUBSTITUTE = {24, 87, 88}
SPECIAL_TURN_INTO = {26}
SPECIAL_UNABLE = {27, 28, 29, 30, 31, 32}
SPECIAL_HURT_SELF = {79}
SPECIAL_TYPES = (SPECIAL_FULL_MISS | SPECIAL_DEATH_BLOCK | SPECIAL_SUBSTITUTE
                 | SPECIAL_TURN_INTO | SPECIAL_UNABLE | SPECIAL_HURT_SELF)

# ---------------------------------------------------------------------------
# Level table

def level_exp_up(lv):
    """Experience needed from level lv to lv + 1."""
    return int(round(8 + 5 * lv * lv))


LEVEL_CAP_TOTAL = 2_000_000_000  # expTotal of the closing row: out of reach


def level_rows():
    """Rows 1..LEVEL_MAX + 1. Row L holds the total experience at which level L
    is reached (expTotal) and the experience from L to L + 1 (expUp); the
    closing row LEVEL_MAX + 1 is unreachable, so careers stop at LEVEL_MAX."""
    rows = []
    total = 0
    for lv in range(1, LEVEL_MAX + 1):
        up = level_exp_up(lv)
        if lv == LEVEL_MAX:
            up = LEVEL_CAP_TOTAL - total
        rows.append({"playerLv": lv, "expUp": up, "expTotal": total})
        total += up
    rows.append({"playerLv": LEVEL_MAX + 1, "expUp": 0, "expTotal": LEVEL_CAP_TOTAL})
    return rows


# ---------------------------------------------------------------------------
# Careers: id, predecessor, threshold for successors, per-level attributes,
# taught skill types. Ids give their depth: the position of the first digit 0.

CAREERS = [
    # key, id, last id, last lv, per-level attributes, skill types
    ("roadwalker", 100000, 0, 10,
     {"hpMax": 12, "physicsAtk": 1, "hitRate": 0.1}, [1, 9, 7]),

    ("swordhand", 200000, 100000, 20,
     {"hpMax": 16, "physicsAtk": 5, "physicsDef": 2, "critRate": 0.001, "atkSpeed": 0.05},
     [6, 8, 64]),
    ("gunhand", 300000, 100000, 20,
     {"hpMax": 14, "physicsAtk": 3, "hitRate": 0.2, "roundsPerMinuteRate": 0.005,
      "magazineSpeedRate": 0.01}, [3, 11, 16]),
    ("runecarver", 400000, 100000, 20,
     {"hpMax": 16, "physicsAtk": 1, "physicsDef": 1, "fireAtk": 1, "metalAtk": 1,
      "woodAtk": 1, "soilAtk": 1, "waterAtk": 1, "fireDef": 1, "metalDef": 1,
      "woodDef": 1, "soilDef": 1, "waterDef": 1}, [60, 36, 41]),

    ("duelist", 210000, 200000, 30,
     {"hpMax": 28, "physicsAtk": 8, "critRate": 0.002, "critHarmRate": 0.01,
      "missRate": 0.2}, [5, 23, 20]),
    ("bulwark", 220000, 200000, 30,
     {"hpMax": 55, "physicsAtk": 3, "physicsDef": 4, "fireDef": 2, "metalDef": 2,
      "woodDef": 2, "soilDef": 2, "waterDef": 2}, [28, 24, 39]),
    ("marksman", 310000, 300000, 30,
     {"hpMax": 28, "physicsAtk": 7, "hitRate": 0.4, "critRate": 0.002,
      "critHarmRate": 0.01}, [14, 17, 15]),
    ("suppressor", 320000, 300000, 30,
     {"hpMax": 32, "physicsAtk": 5, "metalAtk": 2, "roundsPerMinuteRate": 0.008,
      "magazineSpeedRate": 0.015}, [22, 29, 2]),
    ("emberwright", 410000, 400000, 30,
     {"hpMax": 32, "physicsAtk": 3, "fireAtk": 5, "metalAtk": 4, "fireDef": 3,
      "metalDef": 3}, [33, 65, 38]),
    ("tidewarden", 420000, 400000, 30,
     {"hpMax": 36, "physicsAtk": 3, "waterAtk": 5, "woodAtk": 4, "soilAtk": 2,
      "waterDef": 3, "woodDef": 3, "soilDef": 3}, [58, 82, 27]),

    ("shadowblade", 211000, 210000, 40,
     {"hpMax": 55, "physicsAtk": 14, "critRate": 0.002, "missRate": 0.3,
      "atkSpeed": 0.08}, [72, 26, 21]),
    ("stonewarden", 221000, 220000, 40,
     {"hpMax": 120, "physicsAtk": 6, "physicsDef": 10, "soilDef": 6, "metalDef": 4},
     [88, 31, 101]),
    ("hawkeye", 311000, 310000, 40,
     {"hpMax": 55, "physicsAtk": 16, "hitRate": 0.5, "critHarmRate": 0.02},
     [19, 13]),
    ("siegegunner", 321000, 320000, 40,
     {"hpMax": 65, "physicsAtk": 12, "physicsDef": 3, "roundsPerMinuteRate": 0.01,
      "magazineSpeedRate": 0.02}, [66, 30, 18]),
    ("pyrarch", 411000, 410000, 40,
     {"hpMax": 65, "physicsAtk": 6, "fireAtk": 14, "metalAtk": 8, "fireDef": 8},
     [43, 34, 48]),
    ("mirrorsage", 421000, 420000, 40,
     {"hpMax": 75, "physicsAtk": 6, "waterAtk": 12, "woodAtk": 6, "waterDef": 8,
      "missRate": 0.2}, [87, 32, 86]),

    ("threadmaster", 211100, 211000, LEVEL_MAX,
     {"hpMax": 110, "physicsAtk": 28, "critRate": 0.002, "missRate": 0.3},
     [79, 95, 89]),
    ("undying", 221100, 221000, LEVEL_MAX,
     {"hpMax": 260, "physicsAtk": 10, "physicsDef": 20, "fireDef": 10, "metalDef": 10,
      "woodDef": 10, "soilDef": 10, "waterDef": 10}, [51, 85]),
    ("abysscaller", 421100, 421000, LEVEL_MAX,
     {"hpMax": 140, "physicsAtk": 10, "waterAtk": 25, "woodAtk": 15, "soilAtk": 10,
      "waterDef": 15}, [77, 84, 92]),
]


def career_index(cid):
    if cid == 100000:
        return 0
    return str(cid).find("0")


# ---------------------------------------------------------------------------
# Skills. Row 0 of a type is what the player learns and casts (the skill
# record keeps the first row of its type for good), and its base values are
# what each bought level adds. Row 1 repeats row 0, so the upgrade preview
# (row against row + 1) shows the effect and the per-level gain. Rows 2..10
# are stronger grades that enemies cast: attack and flat buffer values grow
# by GRADE_GROWTH per level, rates and durations stay.

GRADE_GROWTH = 2.3          # physical attack and flat physical buffers, per row level
ELEM_GRADE_GROWTH = 1.5     # elemental values grow like the enemies' elements

# key, type, active?, cost, triggerCount, cast values, self buffer, opponent buffer, base values
# A buffer is (attributes, lifeSec, triggerCount).
def B(attrs=None, life=3.0, trig=0):
    return {"attrs": attrs or {}, "life": life, "trig": trig}


CAREER_SKILLS = [
    # Roadwalker
    ("twin_strike", 1, True, 1, 2, {"physicsAtk": 2}, None, None, {"basePhysicsAtk": 1}),
    ("road_hardened", 9, False, 1, -1, {}, None, None, {"baseHp": 12, "basePhysicsDef": 1}),
    ("keen_eye", 7, False, 1, -1, {}, None, None, {"baseHitRate": 1.0, "baseCritRate": 0.005}),
    # Swordhand
    ("crescent_cut", 6, True, 2, 1, {"physicsAtk": 4, "critRate": 0.35, "critHarmRate": 0.6},
     None, None, {"baseCritRate": 0.004, "basePhysicsAtk": 2}),
    ("blade_dance", 8, True, 2, 1, {"physicsAtk": 1}, B({"missRate": 25.0}, 3.0), None,
     {"baseMissRate": 0.5, "baseHp": 10}),
    ("iron_wrist", 64, False, 2, -1, {}, None, None, {"basePhysicsAtk": 3, "baseHp": 20}),
    # Gunhand
    ("double_tap", 3, True, 2, 2, {"physicsAtk": 2}, None, None,
     {"baseRoundsPerMinuteRate": 0.01, "basePhysicsAtk": 1}),
    ("steady_shot", 11, True, 2, 1, {"physicsAtk": 6, "hitRate": 20.0},
     B({"roundsPerMinuteRate": 0.3}, 3.0), None, {"baseHitRate": 1.0, "baseHp": 10}),
    ("trigger_discipline", 16, False, 2, -1, {}, None, None,
     {"baseRoundsPerMinuteRate": 0.015, "baseCritRate": 0.003}),
    # Runecarver
    ("spark_rune", 60, True, 2, 1, {"fireAtk": 8}, None, None, {"baseHp": 15}),
    ("stone_rune", 36, True, 2, 1, {"soilAtk": 8}, None, B({"physicsDef": -3}, 3.0),
     {"basePhysicsDef": 1}),
    ("rune_skin", 41, False, 2, -1, {}, None, None, {"baseHp": 25, "basePhysicsDef": 1}),
    # Duelist
    ("riposte", 5, True, 3, 1, {"physicsAtk": 3, "critRate": 0.6},
     B({"critRate": 0.2}, 3.0), None, {"baseCritRate": 0.006}),
    ("vanish", 23, True, 3, 1, {"physicsAtk": 1}, B({}, 1.5), None, {"baseMissRate": 0.6}),
    ("duelists_poise", 20, False, 3, -1, {}, None, None,
     {"baseMissRate": 0.8, "baseCritRate": 0.004, "basePhysicsAtk": 3}),
    # Bulwark
    ("shield_bash", 28, True, 3, 1, {"physicsAtk": 3}, None, B({}, 1.0),
     {"basePhysicsDef": 2}),
    ("decoy_post", 24, True, 3, 1, {"physicsAtk": 1}, B({"physicsDef": 8}, 3.0), None,
     {"baseHp": 30}),
    ("bulwark_stance", 39, False, 3, -1, {}, None, None, {"baseHp": 50, "basePhysicsDef": 3}),
    # Marksman
    ("aimed_shot", 14, True, 3, 1, {"physicsAtk": 10, "hitRate": 40.0, "critRate": 0.2},
     None, None, {"baseHitRate": 1.5}),
    ("piercing_round", 17, True, 3, 1, {"physicsAtk": 4}, None, B({"physicsDef": -8}, 4.0),
     {"basePhysicsAtk": 4}),
    ("eagle_eye", 15, False, 3, -1, {}, None, None, {"baseCritRate": 0.006, "baseHitRate": 2.0}),
    # Suppressor
    ("burst_fire", 22, True, 3, 4, {"physicsAtk": 1}, None, None,
     {"baseRoundsPerMinuteRate": 0.015}),
    ("pinning_fire", 29, True, 3, 2, {"physicsAtk": 2}, None, B({}, 1.0),
     {"basePhysicsAtk": 3}),
    ("drum_feed", 2, False, 3, -1, {}, None, None,
     {"baseRoundsPerMinuteRate": 0.02, "baseHp": 30}),
    # Emberwright
    ("flame_lash", 33, True, 3, 2, {"fireAtk": 20}, None, None, {"baseHp": 30}),
    ("molten_edge", 65, True, 3, 1, {"metalAtk": 20, "fireAtk": 10},
     B({"physicsAtk": 10}, 3.0), None, {"basePhysicsAtk": 3}),
    ("forge_heart", 38, False, 3, -1, {}, None, None, {"baseHp": 60, "basePhysicsAtk": 2}),
    # Tidewarden
    ("tide_surge", 58, True, 3, 1, {"waterAtk": 24}, None, B({"hitRate": -15.0}, 3.0),
     {"baseHp": 30}),
    ("mist_veil", 82, True, 3, 1, {"waterAtk": 6}, B({}, 1.5), None, {"baseMissRate": 0.6}),
    ("rootbind", 27, True, 3, 1, {"woodAtk": 12}, None, B({}, 1.0), {"basePhysicsDef": 2}),
    # Shadowblade
    ("thousand_cuts", 72, True, 4, 5, {"physicsAtk": 2}, None, None, {"basePhysicsAtk": 6}),
    ("mirror_form", 26, True, 4, 1, {"physicsAtk": 1}, B({}, 1.0), None, {"baseCritRate": 0.006}),
    ("night_step", 21, False, 4, -1, {}, None, None,
     {"baseMissRate": 1.0, "baseCritRate": 0.006, "baseHp": 60}),
    # Stonewarden
    ("rock_stand_in", 88, True, 4, 1, {"soilAtk": 10},
     B({"physicsDef": 25, "soilDef": 25}, 3.0), None, {"baseHp": 80}),
    ("pillar_lock", 31, True, 4, 1, {"soilAtk": 15}, None, B({}, 1.5), {"basePhysicsDef": 4}),
    ("last_stand", 101, True, 4, 1, {"physicsAtk": 1}, B({}, 6.0, 1), None, {"baseHp": 100}),
    # Hawkeye
    ("heartseeker", 19, True, 4, 1, {"physicsAtk": 30, "critRate": 0.5, "critHarmRate": 0.8},
     None, None, {"baseCritRate": 0.008}),
    ("prone_vigil", 13, False, 4, -1, {}, None, None, {"baseHitRate": 3.0, "basePhysicsAtk": 8}),
    # Siege Gunner
    ("barrage", 66, True, 4, 6, {"physicsAtk": 3}, None, None,
     {"baseRoundsPerMinuteRate": 0.02}),
    ("four_post_cage", 30, True, 4, 1, {"metalAtk": 20}, None, B({}, 1.5),
     {"basePhysicsDef": 4}),
    ("heavy_frame", 18, False, 4, -1, {}, None, None, {"baseHp": 120, "basePhysicsDef": 5}),
    # Pyrarch
    ("great_flame", 43, True, 4, 2, {"fireAtk": 60}, None, None, {"baseHp": 80}),
    ("blastwave", 34, True, 4, 1, {"fireAtk": 30, "metalAtk": 30}, None,
     B({"physicsDef": -15, "fireDef": -15}, 3.0), {"basePhysicsAtk": 6}),
    ("cinder_skin", 48, False, 4, -1, {}, None, None, {"baseHp": 150, "basePhysicsDef": 3}),
    # Mirror Sage
    ("water_mirror", 87, True, 4, 1, {"waterAtk": 15},
     B({"missRate": 20.0, "waterDef": 30}, 3.0), None, {"baseMissRate": 0.8}),
    ("water_prison", 32, True, 4, 1, {"waterAtk": 20}, None, B({}, 1.5), {"baseHp": 80}),
    ("still_depths", 86, False, 4, -1, {}, None, None, {"baseHp": 120, "baseHitRate": 2.0}),
    # Threadmaster
    ("hollow_puppet", 79, True, 5, 1, {"physicsAtk": 5}, None, B({}, 2.0),
     {"basePhysicsAtk": 10}),
    ("phantom_hands", 95, True, 5, 8, {"physicsAtk": 3}, None, None, {"baseCritRate": 0.008}),
    ("silk_reflexes", 89, False, 5, -1, {}, None, None, {"baseMissRate": 1.2, "baseHp": 150}),
    # Undying Sentinel
    ("earthen_bastion", 51, True, 5, 1, {"soilAtk": 30},
     B({"physicsDef": 60, "fireDef": 40, "metalDef": 40, "woodDef": 40, "soilDef": 40,
        "waterDef": 40}, 4.0), None, {"basePhysicsDef": 8}),
    ("undying_oath", 85, False, 5, -1, {}, None, None, {"baseHp": 300}),
    # Abyss Caller
    ("abyssal_dragon", 77, True, 5, 2, {"waterAtk": 80, "woodAtk": 40}, None, None,
     {"baseHp": 150}),
    ("black_rain", 84, True, 5, 1, {"waterAtk": 20}, None,
     B({"physicsAtk": -30, "hitRate": -20.0}, 4.0), {"baseHitRate": 3.0}),
    ("undertow_sense", 92, False, 5, -1, {}, None, None,
     {"baseMissRate": 1.5, "baseCritRate": 0.008}),
]

# Skills only enemies cast (rows 0..10 too; enemies use the graded rows).
ENEMY_SKILLS = [
    ("rend", 53, True, 1, 2, {"physicsAtk": 3}, None, None, {}),
    ("crushing_blow", 59, True, 1, 1, {"physicsAtk": 5}, None, B({"physicsDef": -3}, 3.0), {}),
    ("caustic_spit", 35, True, 1, 1, {"woodAtk": 5}, None, B({"hitRate": -10.0}, 3.0), {}),
    ("ember_breath", 67, True, 1, 2, {"fireAtk": 4}, None, None, {}),
    ("shard_volley", 61, True, 1, 3, {"metalAtk": 3}, None, None, {}),
    ("tidal_slam", 71, True, 1, 1, {"waterAtk": 6}, None,
     B({"roundsPerMinuteRate": -0.3, "missRate": -10.0}, 3.0), {}),
    ("grave_howl", 76, True, 1, 1, {"physicsAtk": 1}, B({"physicsAtk": 4}, 4.0), None, {}),
    ("iron_shell", 49, True, 1, 1, {"physicsAtk": 1}, B({"physicsDef": 4}, 4.0), None, {}),
]

SKILL_LEVELS = 10  # rows 0..10 for career and enemy skills

# Skills that only item attributes name: one row per level 0..ITEM_SKILL_LEVELS,
# values linear in the level so that merging items adds their levels.
ITEM_SKILL_LEVELS = 200
ITEM_SKILLS = [
    # key, type, per-level values, attribute id
    ("vigor", 10, {"hpMax": 20}, 10),
    ("ember", 73, {"fireAtk": 4}, 11),
    ("edge", 74, {"metalAtk": 4}, 12),
    ("thorn", 75, {"woodAtk": 4}, 13),
    ("quake", 70, {"soilAtk": 4}, 14),
    ("tide", 81, {"waterAtk": 4}, 15),
]


def skill_id(stype, lv):
    return stype * 1000 + lv


def self_buffer_id(stype, lv):
    return 1_000_000 + stype * 1000 + lv


def opp_buffer_id(stype, lv):
    return 2_000_000 + stype * 1000 + lv


def grade(lv, elemental=False):
    """Strength factor of skill row lv (rows 0 and 1 are the base)."""
    return (ELEM_GRADE_GROWTH if elemental else GRADE_GROWTH) ** max(lv - 1, 0)


PHYSICAL_SCALED = {"physicsAtk", "physicsDef", "hpMax"}
ELEMENTAL_SCALED = set(ATK_FIELDS[1:]) | set(ELEM_DEF)


def scale_values(values, lv):
    out = {}
    for k, v in values.items():
        if k in PHYSICAL_SCALED or k in ELEMENTAL_SCALED:
            g = grade(lv, k in ELEMENTAL_SCALED)
            out[k] = int(round(v * g)) if v >= 0 else -int(round(-v * g))
        else:
            out[k] = v
    return out


# ---------------------------------------------------------------------------
# Maps, items and enemies. g = 10 * (map - 1) + (segment - 1) is the place on
# the road, 0..79 (experience follows it); strength follows the map and the
# segment inside it, see enemy_scale.

MAP_COUNT = 16
FIRST_HALF = 8  # the first eight roads follow the steep curve; the long road after them a gentler one
# Enemy strength at map m, x segments into it (x = 0..9): a map factor times
# a segment factor. A map starts about where the previous one stood at its
# seventh segment and climbs about x3 to its last boss, so each new map is
# entered with confidence and walled in its second half.
ATK_MAP_GROWTH, ATK_SEG_GROWTH = 2.35, 1.13    # attack and defence
HP_MAP_GROWTH, HP_SEG_GROWTH = 2.8, 1.14       # hit points
ELEM_MAP_GROWTH, ELEM_SEG_GROWTH = 1.5, 1.04   # elemental attack: careers keep up
ITEM_GROWTH = 1.9                              # items of map m + 1 against map m
# Past the eighth road the map factors grow less: hit points, attack and
# experience are 32-bit figures in the fight, and the lord of the last road
# must stay well inside them.
LATE_ATK_MAP_GROWTH = 1.10
LATE_HP_MAP_GROWTH = 1.4
LATE_ELEM_MAP_GROWTH = 1.3
LATE_ITEM_GROWTH = 1.05
# The long road's ordinary enemies take longer to fell (its bosses are held
# below 2^30 hit points by the curve itself).
LATE_SPECIES_HP = 12.0
HP_RAMP = 20.0             # extra hit points reached over the first two maps
HP_RAMP_SEGMENTS = 20


def map_growth(m, early, late):
    """The map factor of map m: `early` a map up to the eighth, `late` after it."""
    return early ** (min(m, FIRST_HALF) - 1) * late ** max(m - FIRST_HALF, 0)


# The eighth and the last road are climaxes: their enemies stand a step above the curve.
MAP_BUMP = {8: 1.2}
# The later roads hit less hard than the curve would have them: tuned with
# tools/content/sim_report.py, which found them walled for a fully merged
# walker (see docs/content.md, "Simulator figures").
# Stormcrown Heights a step lower: its species' volleys and rends land several
# blows at once, which made it the long road's one wall.
ATK_LATE_TRIM = {6: 0.8, 7: 0.55, 8: 0.55, 9: 0.55, 10: 0.55, 11: 0.55, 12: 0.55, 13: 0.55, 14: 0.5,
                 15: 0.55, 16: 0.55}
# The long road's last four roads defend a step above the curve: their deaths
# come from the moments when the player's Mirror Form wears the enemy's own
# defence, so a thicker hide makes those blows land softer and a late walk
# lasts (fewer short walks, each followed by a break). Their hit points, and
# those of maps 9-12, stand above the curve so that the fewer deaths do not
# shorten the fights.
# The last road's hit points stay on the curve: its brutes are near 2^30.
LATE_DEF_LIFT = {13: 1.5, 14: 1.5, 15: 1.5, 16: 1.5}
LATE_HP_LIFT = {9: 1.6, 10: 1.6, 11: 1.6, 12: 1.6, 13: 1.4, 14: 1.4, 15: 1.4}


def enemy_scale(m, x):
    return map_growth(m, ATK_MAP_GROWTH, LATE_ATK_MAP_GROWTH) * ATK_SEG_GROWTH ** x * MAP_BUMP.get(m, 1.0)


def hp_scale(m, x):
    g = 10 * (m - 1) + x
    ramp = 1 + (HP_RAMP - 1) * min(g, HP_RAMP_SEGMENTS) / HP_RAMP_SEGMENTS
    return map_growth(m, HP_MAP_GROWTH, LATE_HP_MAP_GROWTH) * HP_SEG_GROWTH ** x * ramp * MAP_BUMP.get(m, 1.0)


def element_scale(m, x):
    return map_growth(m, ELEM_MAP_GROWTH, LATE_ELEM_MAP_GROWTH) * ELEM_SEG_GROWTH ** x


# Per-map elemental theme: (attack element, defence elements with weights)
MAP_THEMES = {
    1: {"atk": {}, "def": {}},
    2: {"atk": {"woodAtk": 1.0}, "def": {"woodDef": 1.0, "waterDef": 0.6}},
    3: {"atk": {"metalAtk": 1.0}, "def": {"metalDef": 1.0, "waterDef": 0.4}},
    4: {"atk": {"fireAtk": 1.0, "soilAtk": 0.6}, "def": {"fireDef": 1.0, "soilDef": 0.8}},
    5: {"atk": {"woodAtk": 1.2}, "def": {"woodDef": 1.0, "soilDef": 0.5}},
    6: {"atk": {"waterAtk": 1.2}, "def": {"waterDef": 1.0, "woodDef": 0.4}},
    7: {"atk": {"metalAtk": 1.0, "fireAtk": 0.6}, "def": {"metalDef": 1.0, "fireDef": 0.6}},
    8: {"atk": {"fireAtk": 0.7, "metalAtk": 0.7, "woodAtk": 0.7, "soilAtk": 0.7,
                "waterAtk": 0.7},
        "def": {"fireDef": 0.7, "metalDef": 0.7, "woodDef": 0.7, "soilDef": 0.7,
                "waterDef": 0.7}},
    9: {"atk": {"waterAtk": 1.0, "metalAtk": 0.6}, "def": {"waterDef": 1.0, "metalDef": 0.6}},
    10: {"atk": {"soilAtk": 1.0, "fireAtk": 0.6}, "def": {"soilDef": 1.0, "fireDef": 0.8}},
    11: {"atk": {"woodAtk": 1.2, "waterAtk": 0.5}, "def": {"woodDef": 1.0, "waterDef": 0.6}},
    12: {"atk": {"metalAtk": 1.0, "soilAtk": 0.8}, "def": {"metalDef": 1.0, "soilDef": 1.0}},
    13: {"atk": {"fireAtk": 1.2, "woodAtk": 0.5}, "def": {"fireDef": 1.0, "woodDef": 0.5}},
    14: {"atk": {"metalAtk": 1.0, "waterAtk": 1.0}, "def": {"metalDef": 0.8, "waterDef": 0.8}},
    15: {"atk": {"woodAtk": 1.0, "soilAtk": 1.0}, "def": {"woodDef": 0.8, "soilDef": 0.8}},
    16: {"atk": {"fireAtk": 0.8, "metalAtk": 0.8, "woodAtk": 0.8, "soilAtk": 0.8,
                 "waterAtk": 0.8},
         "def": {"fireDef": 0.8, "metalDef": 0.8, "woodDef": 0.8, "soilDef": 0.8,
                 "waterDef": 0.8}},
}

ENEMY_BASE = {"hp": 50.0, "atk": 8.0, "def": 2.0, "elemDef": 3.0, "elemAtk": 4.0}

# Three ordinary species per map and two bosses. Modifiers on the base stats.
SPECIES_KINDS = {
    "brute":   {"hp": 1.35, "atk": 1.0, "def": 1.3, "speed": 5.5, "miss": 0.0, "hit": 0.0},
    "runner":  {"hp": 0.8, "atk": 0.8, "def": 0.7, "speed": 8.0, "miss": 6.0, "hit": 2.0},
    "shooter": {"hp": 1.0, "atk": 1.2, "def": 1.0, "speed": 6.5, "miss": 2.0, "hit": 6.0},
    "guardian": {"hp": 6.0, "atk": 1.8, "def": 1.5, "speed": 6.5, "miss": 3.0, "hit": 8.0},
    "lord":    {"hp": 12.0, "atk": 1.75, "def": 1.8, "speed": 7.0, "miss": 5.0, "hit": 12.0},
}

# The first guardian (kilometer 10 of the first road) is beaten on the first
# walk, with the levels and nothing else: its hit points and attack scaled.
FIRST_GUARDIAN = {"hp": 0.35, "atk": 0.6}

# key, kind, enemy skills (type, level offset from the map), drop kinds.
# An enemy casts skill rows of level min(10, map + offset): ordinary enemies
# and guardians their map's grade, lords one above.
MAP_SPECIES = {
    1: [("rust_hound", "runner", [(53, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_HEAD]),
        ("road_scavenger", "shooter", [], [ITEM_GUN, ITEM_COLD, ITEM_PANTS]),
        ("slag_brute", "brute", [(59, 0)], [ITEM_CLOTHING, ITEM_HEAD, ITEM_COLD]),
        ("toll_warden", "guardian", [(49, 0), (53, 0)], [ITEM_GUN, ITEM_CLOTHING, ITEM_SPECIAL]),
        ("ash_marshal", "lord", [(28, 1), (76, 1)], [ITEM_SPECIAL, ITEM_GUN, ITEM_COLD])],
    2: [("bog_leech", "runner", [(35, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_PANTS]),
        ("reed_stalker", "shooter", [(53, 0)], [ITEM_GUN, ITEM_COLD, ITEM_HEAD]),
        ("mire_toad", "brute", [(35, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_COLD]),
        ("fen_witch", "guardian", [(35, 0), (27, 0)], [ITEM_GUN, ITEM_FACE, ITEM_SPECIAL]),
        ("mother_mire", "lord", [(82, 1), (35, 1), (27, 1)], [ITEM_SPECIAL, ITEM_CLOTHING, ITEM_GUN])],
    3: [("glass_scorpion", "runner", [(61, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_COLD]),
        ("salt_wraith", "shooter", [(23, 0)], [ITEM_GUN, ITEM_HEAD, ITEM_FACE]),
        ("brine_crawler", "brute", [(49, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_HEAD]),
        ("mirage_knight", "guardian", [(24, 0), (61, 0)], [ITEM_GUN, ITEM_COLD, ITEM_SPECIAL]),
        ("salt_king", "lord", [(24, 1), (29, 1), (61, 1)], [ITEM_SPECIAL, ITEM_PANTS, ITEM_GUN])],
    4: [("cinder_imp", "runner", [(67, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_HEAD]),
        ("quarry_golem", "brute", [(88, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_COLD]),
        ("magma_beetle", "shooter", [(67, 0)], [ITEM_GUN, ITEM_COLD, ITEM_SHOE]),
        ("ember_foreman", "guardian", [(67, 0), (31, 0)], [ITEM_GUN, ITEM_CLOTHING, ITEM_SPECIAL]),
        ("kiln_titan", "lord", [(101, 1), (34, 1), (88, 1)], [ITEM_SPECIAL, ITEM_COLD, ITEM_GUN])],
    5: [("thornback_lynx", "runner", [(53, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_COLD]),
        ("barkhide_bear", "brute", [(59, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_HEAD]),
        ("spore_shaman", "shooter", [(35, 0), (27, 0)], [ITEM_GUN, ITEM_FACE, ITEM_HEAD]),
        ("antlered_warden", "guardian", [(27, 0), (76, 0)], [ITEM_GUN, ITEM_COLD, ITEM_SPECIAL]),
        ("rootfather", "lord", [(82, 1), (27, 1), (35, 1)], [ITEM_SPECIAL, ITEM_CLOTHING, ITEM_GUN])],
    6: [("tide_crab", "brute", [(49, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_HEAD]),
        ("drowned_sentry", "shooter", [(71, 0)], [ITEM_GUN, ITEM_COLD, ITEM_FACE]),
        ("siren_eel", "runner", [(82, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_COLD]),
        ("coral_captain", "guardian", [(87, 0), (71, 0)], [ITEM_GUN, ITEM_PANTS, ITEM_SPECIAL]),
        ("tidebound_admiral", "lord", [(32, 1), (87, 1), (71, 1)], [ITEM_SPECIAL, ITEM_COLD, ITEM_GUN])],
    7: [("rivet_drone", "runner", [(61, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_HEAD]),
        ("smelter_hulk", "brute", [(59, 0), (49, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_COLD]),
        ("arc_spider", "shooter", [(61, 0), (59, 0)], [ITEM_GUN, ITEM_COLD, ITEM_SHOE]),
        ("foundry_overseer", "guardian", [(30, 0), (61, 0)], [ITEM_GUN, ITEM_HEAD, ITEM_SPECIAL]),
        ("iron_bloom", "lord", [(24, 1), (30, 1), (61, 1)], [ITEM_SPECIAL, ITEM_CLOTHING, ITEM_GUN])],
    8: [("void_jackal", "runner", [(53, 0), (23, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_COLD]),
        ("hollow_pilgrim", "shooter", [(35, 0), (71, 0)], [ITEM_GUN, ITEM_HEAD, ITEM_FACE]),
        ("star_eater_moth", "brute", [(67, 0), (35, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_COLD]),
        ("keeper_of_the_pass", "guardian", [(31, 0), (101, 0), (76, 0)], [ITEM_GUN, ITEM_CLOTHING, ITEM_SPECIAL]),
        ("last_milestone", "lord", [(101, 1), (88, 1), (32, 1), (76, 1)], [ITEM_SPECIAL, ITEM_SPECIAL, ITEM_GUN])],
    9: [("rime_penguin", "runner", [(71, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_HEAD]),
        ("frost_owl", "shooter", [(61, 0)], [ITEM_GUN, ITEM_COLD, ITEM_FACE]),
        ("steppe_mammoth", "brute", [(59, 0), (49, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_COLD]),
        ("glacier_golem", "guardian", [(32, 0), (71, 0)], [ITEM_GUN, ITEM_HEAD, ITEM_SPECIAL]),
        ("white_tyrant", "lord", [(87, 1), (32, 1), (59, 1)], [ITEM_SPECIAL, ITEM_CLOTHING, ITEM_GUN])],
    10: [("dune_viper", "runner", [(53, 0), (35, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_COLD]),
         ("sun_vulture", "shooter", [(67, 0)], [ITEM_GUN, ITEM_HEAD, ITEM_FACE]),
         ("ironhump_camel", "brute", [(49, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_HEAD]),
         ("tomb_jackal", "guardian", [(31, 0), (67, 0)], [ITEM_GUN, ITEM_COLD, ITEM_SPECIAL]),
         ("sleeping_sphinx", "lord", [(31, 1), (34, 1), (101, 1)], [ITEM_SPECIAL, ITEM_PANTS, ITEM_GUN])],
    11: [("vine_monkey", "runner", [(53, 0), (23, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_HEAD]),
         ("shrike_parrot", "shooter", [(35, 0)], [ITEM_GUN, ITEM_COLD, ITEM_SHOE]),
         ("canopy_gorilla", "brute", [(59, 0), (76, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_COLD]),
         ("maw_bloom", "guardian", [(27, 0), (35, 0)], [ITEM_GUN, ITEM_CLOTHING, ITEM_SPECIAL]),
         ("hive_mother", "lord", [(27, 1), (82, 1), (35, 1)], [ITEM_SPECIAL, ITEM_COLD, ITEM_GUN])],
    12: [("cave_bat", "runner", [(82, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_COLD]),
         ("crystal_spinner", "shooter", [(61, 0), (29, 0)], [ITEM_GUN, ITEM_HEAD, ITEM_FACE]),
         ("tunnel_mole", "brute", [(88, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_HEAD]),
         ("deep_cyclops", "guardian", [(31, 0), (59, 0)], [ITEM_GUN, ITEM_PANTS, ITEM_SPECIAL]),
         ("deep_maw", "lord", [(88, 1), (30, 1), (61, 1)], [ITEM_SPECIAL, ITEM_CLOTHING, ITEM_GUN])],
    13: [("gilded_scarab", "runner", [(67, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_HEAD]),
         ("bound_priest", "shooter", [(76, 0), (35, 0)], [ITEM_GUN, ITEM_COLD, ITEM_FACE]),
         ("temple_gargoyle", "brute", [(49, 0), (59, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_COLD]),
         ("sun_idol", "guardian", [(24, 0), (67, 0)], [ITEM_GUN, ITEM_HEAD, ITEM_SPECIAL]),
         ("stone_queen", "lord", [(31, 1), (34, 1), (24, 1)], [ITEM_SPECIAL, ITEM_PANTS, ITEM_GUN])],
    14: [("storm_goat", "runner", [(53, 0), (23, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_COLD]),
         ("thunder_harpy", "shooter", [(35, 0), (71, 0)], [ITEM_GUN, ITEM_HEAD, ITEM_SHOE]),
         ("crag_minotaur", "brute", [(59, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_HEAD]),
         ("peak_centaur", "guardian", [(29, 0), (61, 0)], [ITEM_GUN, ITEM_COLD, ITEM_SPECIAL]),
         ("thunder_wyvern", "lord", [(30, 1), (71, 1), (61, 1)], [ITEM_SPECIAL, ITEM_CLOTHING, ITEM_GUN])],
    15: [("carrion_raven", "runner", [(53, 0), (82, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_HEAD]),
         ("barrow_cultist", "shooter", [(35, 0), (76, 0)], [ITEM_GUN, ITEM_COLD, ITEM_FACE]),
         ("shambler", "brute", [(59, 0), (35, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_COLD]),
         ("barrow_reaper", "guardian", [(27, 0), (101, 0)], [ITEM_GUN, ITEM_CLOTHING, ITEM_SPECIAL]),
         ("pale_count", "lord", [(82, 1), (27, 1), (76, 1)], [ITEM_SPECIAL, ITEM_COLD, ITEM_GUN])],
    16: [("dawn_unicorn", "runner", [(53, 0), (23, 0)], [ITEM_SHOE, ITEM_FACE, ITEM_COLD]),
         ("star_magus", "shooter", [(67, 0), (71, 0)], [ITEM_GUN, ITEM_HEAD, ITEM_FACE]),
         ("gate_ogre", "brute", [(59, 0), (49, 0)], [ITEM_CLOTHING, ITEM_PANTS, ITEM_HEAD]),
         ("gate_djinn", "guardian", [(32, 0), (101, 0), (76, 0)], [ITEM_GUN, ITEM_CLOTHING, ITEM_SPECIAL]),
         ("dawn_dragon", "lord", [(101, 1), (87, 1), (30, 1), (34, 1)], [ITEM_SPECIAL, ITEM_SPECIAL, ITEM_GUN])],
}

ENEMIES_PER_MAP = 25  # 3 species x 5 grades + guardian x 9 + lord


def enemy_id(m, j):
    """Enemy ids are small and dense: the fight screen's enemy pictures are a
    list indexed by the id. j runs 1..25 inside a map."""
    return (m - 1) * ENEMIES_PER_MAP + j


# Items: one of each kind per map; ids are kind * 100000 + family * 1000 + 1,
# where the family is 10 + map and skips 21, the Wayguild line's.
GUILD_FAMILY = 21
MAP_KINDS = [ITEM_HEAD, ITEM_FACE, ITEM_CLOTHING, ITEM_PANTS, ITEM_SHOE, ITEM_COLD,
             ITEM_GUN, ITEM_SPECIAL]


def map_family(m):
    return 10 + m if 10 + m < GUILD_FAMILY else 11 + m


def family_map(family):
    """The map of an item family, or 0 for a family of no map."""
    for m in range(1, MAP_COUNT + 1):
        if map_family(m) == family:
            return m
    return 0


def map_item_id(kind, m):
    return kind * 100000 + map_family(m) * 1000 + 1


STARTER_WEAPON = 608001
AMMO_ITEM = 709001

# Attribute ids of the fixed kinds
A_ATK, A_MAG, A_RPM, A_RELOAD, A_CRIT, A_HIT, A_MISS, A_DEF, A_SPEED = range(1, 10)

# Item attributes at map m (M = growth factor): list of (attribute id, value)
SPECIAL_ELEMENT = {1: 11, 2: 13, 3: 12, 4: 14, 5: 13, 6: 15, 7: 12, 8: 11,
                   9: 15, 10: 14, 11: 13, 12: 12, 13: 11, 14: 15, 15: 14, 16: 10}


def item_growth(m):
    return map_growth(m, ITEM_GROWTH, LATE_ITEM_GROWTH)


def map_item_attrs(kind, m):
    M = item_growth(m)
    step = m - 1
    if kind == ITEM_HEAD:
        return [(A_DEF, round(1 * M)), (A_HIT, 1.0 + 0.5 * step)]
    if kind == ITEM_FACE:
        return [(A_CRIT, round(0.01 + 0.002 * step, 3)), (A_HIT, 2.0 + 0.5 * step)]
    if kind == ITEM_CLOTHING:
        return [(A_DEF, round(2 * M)), (A_MISS, 0.2)]
    if kind == ITEM_PANTS:
        return [(A_MISS, 0.3 + 0.05 * step), (A_HIT, 1.0 + 0.5 * step)]
    if kind == ITEM_SHOE:
        return [(A_MISS, 0.4 + 0.05 * step), (A_SPEED, 0.2)]
    if kind == ITEM_COLD:
        return [(A_ATK, round(3 * M)), (A_CRIT, 0.01), (A_SPEED, 0.2)]
    if kind == ITEM_GUN:
        return [(A_ATK, round(7 * M)), (A_MAG, 12 + 2 * step), (A_RPM, 7.0 + 0.25 * step),
                (A_RELOAD, 1.5), (A_HIT, 2.0 + 0.5 * step)]
    if kind == ITEM_SPECIAL:
        return [(A_ATK, round(15 * M)), (A_MAG, 8), (A_RPM, 6.0), (A_RELOAD, 2.5),
                (SPECIAL_ELEMENT[m], m)]
    raise ValueError(kind)


def money_price(kind, m):
    base = 20 * item_growth(m)
    mult = {ITEM_COLD: 1.5, ITEM_GUN: 1.8, ITEM_SPECIAL: 3.0}.get(kind, 1.0)
    return int(round(base * mult))


DIAMOND_PRICE = {3: 2, 4: 3, 5: 4, 6: 6, 7: 9, 8: 12, 9: 14, 10: 16, 11: 18, 12: 20, 13: 23, 14: 26,
                 15: 29, 16: 32}
LOW_TIER_LV, MID_TIER_LV, HIGH_TIER_LV = 2, 5, 10


# The bazaar sells the long road's gear in bundles worth several drops, at
# several times the price: where a merging player's late money goes.
LATE_LOW_TIER_LV = 200


def tier_levels(m):
    low = LOW_TIER_LV if m <= FIRST_HALF else LATE_LOW_TIER_LV
    mid = MID_TIER_LV if m >= 3 else 0
    high = HIGH_TIER_LV if m >= 5 else 0
    return low, mid, high


# Items outside the map families
STARTER_ITEMS = [
    # id, kind, moneyBuy, diamondBuy, low, mid, high, attributes
    (STARTER_WEAPON, ITEM_COLD, 10, 0, 2, 0, 0, [(A_ATK, 6), (A_SPEED, 3.5), (A_CRIT, 0.03)]),
    (AMMO_ITEM, ITEM_ARMS, 30, 0, 1, 0, 0, [(A_MAG, 120)]),
]

# Guild items: sold for diamonds only, each with a skill attribute. Their
# money price is what selling one brings back (half of it) and what the
# item card shows.
GUILD_MONEY = 400
GUILD_ITEMS = [
    # id, kind, diamondBuy, mid, high, attributes
    (121001, ITEM_HEAD, 5, 5, 10, [(A_DEF, 10), (A_HIT, 4.0), (10, 1)]),
    (221001, ITEM_FACE, 5, 5, 10, [(A_CRIT, 0.03), (A_HIT, 4.0), (11, 1)]),
    (321001, ITEM_CLOTHING, 6, 5, 10, [(A_DEF, 14), (A_MISS, 1.0), (10, 2)]),
    (421001, ITEM_PANTS, 5, 5, 10, [(A_DEF, 10), (A_MISS, 1.0), (14, 1)]),
    (521001, ITEM_SHOE, 5, 5, 10, [(A_MISS, 2.0), (A_SPEED, 0.5), (15, 1)]),
    (621001, ITEM_COLD, 8, 5, 10, [(A_ATK, 24), (A_CRIT, 0.03), (A_SPEED, 0.5), (12, 1)]),
    (821001, ITEM_GUN, 8, 5, 10, [(A_ATK, 40), (A_MAG, 20), (A_RPM, 10.0), (A_RELOAD, 1.2),
                                  (A_HIT, 4.0), (13, 1)]),
    (921001, ITEM_SPECIAL, 10, 5, 10, [(A_ATK, 90), (A_MAG, 10), (A_RPM, 7.0), (A_RELOAD, 2.0),
                                       (11, 1), (15, 1)]),
]

# ---------------------------------------------------------------------------
# Store packages: diamonds and bonus share

STORE_PACKAGES = [
    # shopItemId, pointCount, overRate, needUS (cents), needNT (TWD)
    (1, 60, 0.0, 99, 30),
    (2, 330, 0.1, 499, 150),
    (3, 700, 0.2, 999, 300),
    (4, 1450, 0.3, 1999, 590),
    (5, 3900, 0.5, 4999, 1490),
]

# ---------------------------------------------------------------------------
# Quests: id, run type, quest type, attribute (BasicValueType) or 0, map or 0,
# need, money, reward items. Every row counts on any road (map quests name
# map 0, "any road"), so whatever the draw gives can be worked on wherever the
# player walks. Rows of two sorts:
# - plain rows (kills, crits, misses, falls, levels, kilometres, roads
#   finished): modest money and an early item, worth most in the first hours;
# - staged rows: an attribute gathered by merging gear (or the careers' total),
#   sized to the gear of a stage map s so that they are met there in a walk or
#   two, and paying about two walks' sales at that stage: these keep a day's
#   quests worth a visit on the late roads.

ANY_ROAD = 0


def _nice(v):
    """v rounded to two significant digits, so the texts read well."""
    if v < 100:
        return int(round(v))
    d = 10 ** (len(str(int(v))) - 2)
    return int(round(v / d) * d)


def staged_need(per_walk, s):
    return _nice(per_walk * item_growth(s))


def staged_money(walks, s):
    """About `walks` walks' sales at stage s: a walk sells some 100 drops at half price."""
    return _nice(walks * 50 * money_price(ITEM_HEAD, s))


def staged_items(s):
    return [map_item_id(ITEM_GUN, s), map_item_id(ITEM_SPECIAL, s)]


# Merged attack a walk gathers at a stage, per unit of item growth (blades,
# rifles and launchers merged into the equipped ones), and merged defence.
ATK_PER_WALK, DEF_PER_WALK = 600, 60
# Hit points come from the careers' total (raise-to): the stages' figures.
HP_STAGES = {"mid": 5000, "late": 40000}

# id: (run, type, attribute, stage map or None, need, money, items) for the plain rows
PLAIN_QUESTS = [
    (1001, RUN_DAY, Q_KILL, 0, 30, 500, [111001]),
    (1002, RUN_DAY, Q_KILL, 0, 80, 1200, [611001]),
    (1003, RUN_DAY, Q_CRIT, 0, 40, 600, [211001]),
    (1004, RUN_DAY, Q_MISS, 0, 40, 600, [511001]),
    (1005, RUN_DAY, Q_DEAD, 0, 2, 300, []),
    (1006, RUN_DAY, Q_CAREER_UP, 0, 3, 800, [411001]),
    (1007, RUN_DAY, Q_MAP_MOVE, 0, 500, 1000, [311001]),
    (1008, RUN_DAY, Q_MAP_COMPLETE, 0, 1, 2500, [312001]),
    (1010, RUN_DAY, Q_OVER_VALUE, BASIC_TYPE["hpMax"], 300, 400, [112001]),
    (2001, RUN_WEEK, Q_MAP_COMPLETE, 0, 5, 10000, [811001, 911001]),
    (2002, RUN_WEEK, Q_MAP_MOVE, 0, 1000, 5000, [812001, 912001]),
    (2003, RUN_WEEK, Q_CAREER_CHANGE, 0, 1, 4000, [213001]),
    (2004, RUN_WEEK, Q_KILL, 0, 600, 8000, [613001]),
    (2005, RUN_WEEK, Q_OVER_VALUE, BASIC_TYPE["critRate"], 10, 6000, [813001]),
]

# id: (run, attribute, stage map) for the staged rows; dailies take about two
# walks' gear of their stage, weeklies about ten.
STAGED_QUESTS = [
    (1009, RUN_DAY, "physicsAtk", 4),
    (1011, RUN_DAY, "physicsAtk", 8),
    (1012, RUN_DAY, "physicsAtk", 11),
    (1013, RUN_DAY, "physicsAtk", 14),
    (1014, RUN_DAY, "hpMax", "mid"),
    (1015, RUN_DAY, "hpMax", "late"),
    (2006, RUN_WEEK, "physicsAtk", 10),
    (2007, RUN_WEEK, "physicsDef", 6),
    (2008, RUN_WEEK, "physicsAtk", 15),
    (2009, RUN_WEEK, "physicsDef", 13),
]
HP_STAGE_MAP = {"mid": 7, "late": 13}  # the map whose money and items a hit-point stage pays


def staged_row(qid, run, attr, stage):
    walks = 2 if run == RUN_DAY else 10
    if attr == "hpMax":
        s = HP_STAGE_MAP[stage]
        need = HP_STAGES[stage]
    else:
        s = stage
        need = staged_need((ATK_PER_WALK if attr == "physicsAtk" else DEF_PER_WALK) * walks, s)
    return (qid, run, Q_OVER_VALUE, BASIC_TYPE[attr], ANY_ROAD, need, staged_money(walks, s),
            staged_items(s))


def quest_rows():
    rows = [(qid, run, t, attr, ANY_ROAD, need, money, items)
            for qid, run, t, attr, need, money, items in PLAIN_QUESTS]
    rows += [staged_row(*q) for q in STAGED_QUESTS]
    return sorted(rows)


QUESTS = quest_rows()
