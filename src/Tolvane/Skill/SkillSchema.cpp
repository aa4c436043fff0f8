/*
 * Builds the text that shows what the next skill level brings. UpgradeContent() fetches the
 * skill's row and the row with the next id, then sends each pair of fields through the ToString()
 * overloads, which return either a finished line or an empty string. Lines are appended in call
 * order, so the order of the calls is the order on screen. Nothing is changed here; the free
 * points are only read from the career service.
 */
#include "Tolvane/Skill/SkillSchema.h"

#include "Engine/Core/Format.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane {

std::string SkillSchema::ToString(SkillTriggerType type) {
  switch (type) {
    case SkillTriggerType::RoundStart:
      return "回合開始";
    case SkillTriggerType::SelfAttack:
      return "自己攻擊";
    case SkillTriggerType::SelfHurt:
      return "自己防禦";
    default:
      return "永久生效";
  }
}

std::string SkillSchema::ToString(const std::string& name, int32_t valCheck, int32_t valNow, int32_t valNext) {
  // valCheck is just a threshold and is not printed. With 0, values 5 and 5 still give a line
  // although nothing grows, while a next value of 0 gives none.
  if (valCheck >= valNext) return "";
  return Engine::Format("{0}：+{1} ➜ +{2}\n", name, valNow, valNext);
}

std::string SkillSchema::ToString(const std::string& name, float valCheck, float valNow, float valNext, bool isPer) {
  if (valCheck >= valNext) return "";
  if (!isPer) return Engine::Format("{0}：+{1} ➜ +{2}\n", name, valNow, valNext);
  // The fractions are scaled only for display, after the threshold test: 0.25 and 0.5 print as
  // +25% and +50%.
  return Engine::Format("{0}： +{1}% ➜ +{2}%\n", name, valNow * 100.0f, valNext * 100.0f);
}

std::string SkillSchema::UpgradeContent() const {
  const auto& skills = TableManager::skill();
  const SkillTableData& r = skills.Find(skillId);
  // The last row of the table has no next row: it is compared with itself.
  const SkillTableData& n = skills.Exist(skillId + 1) ? skills.Find(skillId + 1) : r;

  // These levels come from the player's record, not from the two rows: skillLv 3 prints Lv3 ➜ Lv4.
  std::string text = Engine::Format("Lv{0} ➜ Lv{1}\n", skillLv, skillLv + 1);
  text += std::string("觸發類型：") + (r.triggerCount == -1 ? "常駐技能" : "主動技能") + "\n";
  // The threshold is 1 here, so counts 2 and 3 give a line, but a next count of 1 or -1 does not.
  // The line break is added either way.
  text += ToString("次數", 1, r.triggerCount, n.triggerCount) + "\n";

  // Both helpers append to text and use 0 as the threshold, so attributes whose next value is 0 or
  // less take no space in the preview.
  const auto integer = [&](const char* label, int32_t now, int32_t next) { text += ToString(label, 0, now, next); };
  const auto percent = [&](const char* label, float now, float next) {
    text += ToString(label, 0.0f, now, next, true);
  };
  integer("血量", r.hpMax, n.hpMax);
  integer("護甲", r.armor, n.armor);
  integer("物理攻擊", r.physicsAtk, n.physicsAtk);
  integer("物理防禦", r.physicsDef, n.physicsDef);
  percent("射擊速度%", r.roundsPerMinuteRate, n.roundsPerMinuteRate);
  percent("彈匣更換速度%", r.magazineSpeedRate, n.magazineSpeedRate);
  percent("暴擊機率%", r.critRate, n.critRate);
  percent("暴擊傷害倍化%", r.critHarmRate, n.critHarmRate);
  percent("命中%", r.hitRate, n.hitRate);
  percent("迴避%", r.missRate, n.missRate);
  percent("防禦%", r.defRate, n.defRate);
  integer("彈匣", r.magazine, n.magazine);
  percent("射速", r.roundsPerMinute, n.roundsPerMinute);
  percent("攻速", r.atkSpeed, n.atkSpeed);
  percent("換匣", r.reload, n.reload);
  integer("火攻擊", r.fireAtk, n.fireAtk);
  integer("金攻擊", r.metalAtk, n.metalAtk);
  integer("木攻擊", r.woodAtk, n.woodAtk);
  integer("土攻擊", r.soilAtk, n.soilAtk);
  integer("水攻擊", r.waterAtk, n.waterAtk);
  integer("火防禦", r.fireDef, n.fireDef);
  integer("金防禦", r.metalDef, n.metalDef);
  integer("木防禦", r.woodDef, n.woodDef);
  integer("土防禦", r.soilDef, n.soilDef);
  integer("水防禦", r.waterDef, n.waterDef);
  integer("血量%", r.hpRate, n.hpRate);
  percent("物理攻擊%", r.physicsAtkRate, n.physicsAtkRate);
  percent("火防禦%", r.fireDefRate, n.fireDefRate);
  percent("金防禦%", r.metalDefRate, n.metalDefRate);
  percent("木防禦%", r.woodDefRate, n.woodDefRate);
  percent("土防禦%", r.soilDefRate, n.soilDefRate);
  percent("水防禦%", r.waterDefRate, n.waterDefRate);
  text += "\n";

  // The base attributes form their own block, set off by the line break above, which is added even
  // when no earlier attribute gave a line.
  integer("基礎血量", r.baseHp, n.baseHp);
  integer("基礎物理攻擊力", r.basePhysicsAtk, n.basePhysicsAtk);
  integer("基礎物理防禦力", r.basePhysicsDef, n.basePhysicsDef);
  percent("基礎射擊速度%", r.baseRoundsPerMinuteRate, n.baseRoundsPerMinuteRate);
  percent("基礎暴擊機率%", r.baseCritRate, n.baseCritRate);
  percent("基礎命中%", r.baseHitRate, n.baseHitRate);
  percent("基礎迴避%", r.baseMissRate, n.baseMissRate);
  text += "\n";

  // The cost is that of the current row r, the same skillPoint that SkillService::UpgradeSkill()
  // takes for this skill id.
  text += Engine::Format("目前擁有 {0}AP, 消耗{1}AP", CareerService::SkillPoints(), r.skillPoint);
  return text;
}

}  // namespace Tolvane
