#pragma once
// The skills the player has learned: one record per career and skill (set
// "SkillSchema", key field "skillUid"). A skill is bought one level at a time,
// up to level 10, for its row's skillPoint free points of the career service.
// Levels add the rows' passive values to the player and make the active
// skills available to the fighter.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Tolvane/Fighting/DataCtrl/BasicValue.h"
#include "Tolvane/Skill/SkillSchema.h"
#include "Vexlo/Stageworks/LocalStore/VxStringSet.h"

namespace Tolvane {

class SkillService {
 public:
  using Ptr = std::shared_ptr<SkillSchema>;

  static Vexlo::VxStringSet<SkillSchema>& skillSet();

  // "{name} Lv{row level}".
  static std::string GetSkillName(int64_t skillId);
  // Creates the missing level-0 records of the career's skills; again, nothing.
  static void UnlockCareerSkills(int64_t careerId);
  static int32_t GetUsedSkillPointTotal();
  static std::vector<Ptr> GetCareerSkills(int64_t careerId);
  // True when the free points are too few to buy a level of the skill.
  static bool CheckSubSkillPoint(int64_t skillId);
  // Buys one level; false at level 10. Unknown ids raise
  // "靜態表找不到此兵種編號, carrerId = {0}" / "靜態表找不到此技能編號, skillId = {0}",
  // too few points the career service's error; neither changes anything.
  static bool UpgradeSkill(int64_t careerId, int64_t skillId);
  // Raised with the skill's id after UpgradeSkill bought a level.
  static Engine::Event<int64_t>& upgradeSkillEvent();
  // The passive attributes of all records (shared: add it at once, do not keep it).
  static const BasicValue& GetTotalBasicValue();
  // The distinct active skills of all records, in order of first appearance.
  static std::vector<int64_t> GetFightingSkillIds();
  // The level the player has of the skill: the highest over the records of
  // that skill id (one per career that has it); none without a record.
  static std::optional<int64_t> LearnedLevel(int64_t skillId);
};

}  // namespace Tolvane
