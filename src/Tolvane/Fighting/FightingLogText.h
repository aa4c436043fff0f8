#pragma once
// The texts of the fight screen, built from language keys in the current
// language: the combat log lines, the kilometre and end texts, and the
// fighters' state lists. Shared by the fight screen and the simulator.
#include <cstdint>
#include <string>
#include <vector>

#include "Tolvane/Fighting/DataCtrl/FightingAction.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Item/ItemSchema.h"

namespace Tolvane {

class FightingLogText {
 public:
  // A hit shown on a panel: on the player's panel (isPlayer) the enemy is the
  // attacker. A miss: "fight_text_miss" with the attacker; otherwise the
  // attacker, the attack or skill, the crit mark, and the damage to the defender.
  static std::string ActionLine(bool isPlayer, const FightingActionDefer& defer);
  // A new kilometre: the move, the enemy met, an empty line.
  static std::vector<std::string> MoveKmLines(int32_t km);
  // A kill: the defeat line and an empty line.
  static std::vector<std::string> EnemyDeadLines(const std::string& enemyName);
  // "fighting_walk" with the distance and the kilometre reached.
  static std::string KmText(int32_t kmNow, int32_t kmMax);
  // The end message: "fighting_end", a blank line, and why.
  static std::string EndText(FightingEndType type);
  // "fighting_arms" with the ammunition stock.
  static std::string ArmsText(int32_t armsCount);
  // A fighter's state: name, hit points, armour, its skills and its buffers.
  static std::vector<std::string> RoleStateLines(const FightingRole& role, const std::vector<int64_t>& bufferIds);
  // A fighter's values as attribute lines.
  static std::vector<std::string> PlayerInfoLines(const FightingRole& role);
  // The weapon in use: its name, and unless it is a cold weapon
  // "fighting_reload" (empty magazine) or "fighting_magazine" with the rounds.
  static std::string WeaponText(const ItemSchema& weapon);
  // The weapon lines of the text panel: none with an empty magazine, else an
  // empty line, the name and "fight_text_magazine" with the rounds.
  static std::vector<std::string> WeaponInfoLines(const ItemSchema& weapon);
  // The armour figures of a panel: "LEVEL {now}/{max}".
  static std::string ArmorText(const FightingDamageTaken& state);
  // The enemy panel's name text: "{name}\n{exp} exp".
  static std::string EnemyNameText(const std::string& name, int32_t exp);
  // "{name} Lv{level}" of a skill row; for the player's skills the level is
  // the one learned (SkillService::LearnedLevel), for an enemy's the row's.
  static std::string SkillName(int64_t skillId, bool isPlayerSkill);
};

}  // namespace Tolvane
