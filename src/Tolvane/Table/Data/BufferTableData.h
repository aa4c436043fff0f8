#pragma once
// A timed buffer given by a skill: the values it adds while it lasts.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "Tolvane/Fighting/DataCtrl/BasicValue.h"
#include "Tolvane/Skill/SkillType.h"

namespace Tolvane {

struct BufferTableData : BufferValue {
  int64_t bufferId = 0;
  std::string name;
  int32_t skillLv = 0;
  SkillType skillType = SkillType::NULL_;
  int32_t attackCount = 0;
  SkillTriggerType triggerType = SkillTriggerType::NULL_;
  float lifeSec = 0;
  int32_t triggerCount = 0;

  std::string Name() const;  // "{name} Lv{skillLv}", not a language text
};
BOOST_DESCRIBE_STRUCT(BufferTableData, (BufferValue),
                      (bufferId, name, skillLv, skillType, attackCount, triggerType, lifeSec, triggerCount))

}  // namespace Tolvane
