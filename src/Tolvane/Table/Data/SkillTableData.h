#pragma once
// One level of a skill: the values an active cast adds, its cost, the buffers
// it gives, and its passive bonus. triggerCount -1 marks a passive skill.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "Tolvane/Fighting/DataCtrl/BasicValue.h"
#include "Tolvane/Skill/SkillType.h"

namespace Tolvane {

struct SkillTableData : BufferValue {
  int64_t skillId = 0;
  SkillType skillType = SkillType::NULL_;
  int64_t skillLv = 0;
  int32_t skillPoint = 0;
  int64_t selfBufferId = 0;      // 0: none
  int64_t opponentBufferId = 0;  // 0: none
  int32_t triggerCount = 1;
  int32_t baseHp = 0;
  int32_t basePhysicsAtk = 0;
  int32_t basePhysicsDef = 0;
  float baseRoundsPerMinuteRate = 0;
  float baseCritRate = 0;
  float baseHitRate = 0;
  float baseMissRate = 0;

  std::string Name() const;  // "skill_" + id
  // The plain attack (id 0) always attacks; other skills when they carry an attack.
  bool IsAtkOpponent() const { return skillId == 0 || BasicValue::IsAtkOpponent(); }
  BasicValue GetPassiveBasicValue() const;
};
BOOST_DESCRIBE_STRUCT(SkillTableData, (BufferValue),
                      (skillId, skillType, skillLv, skillPoint, selfBufferId, opponentBufferId, triggerCount, baseHp,
                       basePhysicsAtk, basePhysicsDef, baseRoundsPerMinuteRate, baseCritRate, baseHitRate,
                       baseMissRate))

}  // namespace Tolvane
