#pragma once
// One skill the player can learn, for one career: the skill row it names and
// the levels bought (0 to 10). Also renders the upgrade preview of the skill
// screen.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "Tolvane/Skill/SkillType.h"

namespace Tolvane {

struct SkillSchema {
  static constexpr int64_t LEVEL_MAX = 10;

  int64_t skillUid = 0;  // assigned by the record set
  int64_t careerId = 0;
  int64_t skillId = 0;
  int64_t skillLv = 0;

  // The preview of the next level: this row against the next row of the table.
  std::string UpgradeContent() const;

  // "回合開始", "自己攻擊", "自己防禦", any other value "永久生效".
  static std::string ToString(SkillTriggerType type);
  // "{name}：+{now} ➜ +{next}\n"; empty when valCheck ≥ valNext.
  static std::string ToString(const std::string& name, int32_t valCheck, int32_t valNow, int32_t valNext);
  // With isPer: "{name}： +{now×100}% ➜ +{next×100}%\n"; without, the integer
  // form with the plain values. Empty when valCheck ≥ valNext.
  static std::string ToString(const std::string& name, float valCheck, float valNow, float valNext, bool isPer);
};
BOOST_DESCRIBE_STRUCT(SkillSchema, (), (skillUid, careerId, skillId, skillLv))

}  // namespace Tolvane
