#include "Tolvane/Fighting/FightingLogText.h"

#include "Engine/Core/Format.h"
#include "Tolvane/Skill/SkillService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {
namespace {
using Vexlo::VxLanguageManager;
}  // namespace

std::string FightingLogText::SkillName(int64_t skillId, bool isPlayerSkill) {
  const SkillTableData& row = TableManager::skill().Find(skillId);
  // The player's skills carry the first row of their type: the level shown is
  // the one the player has learned, not that row's.
  const std::optional<int64_t> learned = isPlayerSkill ? SkillService::LearnedLevel(skillId) : std::nullopt;
  return Engine::Format("{0} Lv{1}", row.Name(), learned.value_or(row.skillLv));
}

std::string FightingLogText::ActionLine(bool isPlayer, const FightingActionDefer& defer) {
  const std::string attacker = isPlayer ? FightingService::EnemyName() : FightingService::PlayerName();
  const std::string defender = isPlayer ? FightingService::PlayerName() : FightingService::EnemyName();
  if (defer.hurtType == static_cast<int32_t>(HurtType::Miss) ||
      defer.hurtType == static_cast<int32_t>(HurtType::FullMiss))
    return VxLanguageManager::GetLanguageText("fight_text_miss", attacker);
  std::string line = attacker;
  if (defer.skillId <= 0)
    line += VxLanguageManager::GetLanguageText("fight_text_normal_atk");
  else
    line += VxLanguageManager::GetLanguageText("fight_text_skill_atk", SkillName(defer.skillId, !isPlayer));
  if (defer.elementType == static_cast<int32_t>(ElementType::Crit))
    line += VxLanguageManager::GetLanguageText("fight_text_crit");
  line += VxLanguageManager::GetLanguageText(isPlayer ? "fight_text_hit_player" : "fight_text_hit_enemy", defender,
                                             defer.hurtNumber);
  return line;
}

std::vector<std::string> FightingLogText::MoveKmLines(int32_t km) {
  return {VxLanguageManager::GetLanguageText("fight_text_move", km),
          VxLanguageManager::GetLanguageText("fight_text_enemy_encounter", FightingService::EnemyName()), ""};
}

std::vector<std::string> FightingLogText::EnemyDeadLines(const std::string& enemyName) {
  return {VxLanguageManager::GetLanguageText("fight_text_enemy_dead", enemyName), ""};
}

std::string FightingLogText::KmText(int32_t kmNow, int32_t kmMax) {
  // The text takes the whole distance first, the reverse of the parameter order: KmText(7, 100)
  // passes 100, then 7.
  return VxLanguageManager::GetLanguageText("fighting_walk", kmMax, kmNow);
}

std::string FightingLogText::EndText(FightingEndType type) {
  // Whatever is neither EndMapLavel nor Dead, BackFighting included, reads as having left.
  const char* why = type == FightingEndType::EndMapLavel ? "fighting_end_over"
                    : type == FightingEndType::Dead      ? "fighting_end_hurt"
                                                         : "fighting_end_leave";
  return VxLanguageManager::GetLanguageText("fighting_end") + "\n\n" + VxLanguageManager::GetLanguageText(why);
}

std::string FightingLogText::ArmsText(int32_t armsCount) {
  return VxLanguageManager::GetLanguageText("fighting_arms", armsCount);
}

std::string FightingLogText::WeaponText(const ItemSchema& weapon) {
  std::string text = weapon.ItemName();
  if (weapon.Type() == ItemType::ColdWeapon) return text;
  // A magazine of 0 adds the reload text and one of 6 adds its 6 rounds; a negative count adds
  // nothing and leaves the bare name.
  if (weapon.magazine == 0)
    text += VxLanguageManager::GetLanguageText("fighting_reload");
  else if (weapon.magazine > 0)
    text += VxLanguageManager::GetLanguageText("fighting_magazine", weapon.magazine);
  return text;
}

std::vector<std::string> FightingLogText::WeaponInfoLines(const ItemSchema& weapon) {
  if (weapon.magazine == 0) return {};
  return {"", weapon.ItemName(), VxLanguageManager::GetLanguageText("fight_text_magazine", weapon.magazine)};
}

std::string FightingLogText::ArmorText(const FightingDamageTaken& state) {
  return VxLanguageManager::GetLanguageText("fight_armor_level", state.ArmorNow(), state.ArmorMax());
}

std::string FightingLogText::EnemyNameText(const std::string& name, int32_t exp) {
  return VxLanguageManager::GetLanguageText("fight_enemy_exp", name, exp);
}

std::vector<std::string> FightingLogText::RoleStateLines(const FightingRole& role,
                                                         const std::vector<int64_t>& bufferIds) {
  std::vector<std::string> lines;
  lines.push_back(role.Name());
  lines.push_back(VxLanguageManager::GetLanguageText("fight_text_role_hp", role.Hp(), role.hpMax));
  lines.push_back(VxLanguageManager::GetLanguageText("fight_text_role_armor", role.armor));
  if (!role.skillIds.empty()) {
    lines.emplace_back();
    lines.push_back(VxLanguageManager::GetLanguageText("fight_text_skill_title"));
    // A 0 in a skill list stands for the normal attack and has no row.
    for (int64_t id : role.skillIds)
      if (TableManager::skill().Exist(id)) lines.push_back(SkillName(id, role.IsPlayer()));
  }
  if (!bufferIds.empty()) {
    lines.emplace_back();
    lines.push_back(VxLanguageManager::GetLanguageText("fight_text_buff_title"));
    for (int64_t id : bufferIds)
      if (TableManager::buffer().Exist(id)) lines.push_back(TableManager::buffer().Find(id).Name());
  }
  return lines;
}

std::vector<std::string> FightingLogText::PlayerInfoLines(const FightingRole& role) {
  std::vector<std::string> lines;
  for (const AttributeInfo& info : role.ToAttributes()) lines.push_back(info.ToString());
  return lines;
}

}  // namespace Tolvane
