#pragma once
// Item attribute lines. Ids 1 to 9 are the fixed kinds (attack, magazine, rate
// of fire, reload, crit, hit, dodge, defence, action speed); every other id is
// a skill attribute whose skillType names the skill and whose value is the
// skill level it grants.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "Tolvane/Skill/SkillType.h"

namespace Tolvane {

struct ItemAttribute {
  int64_t itemAttributeId = 0;
  float value = 0;
  SkillType skillType = SkillType::NULL_;
};
BOOST_DESCRIBE_STRUCT(ItemAttribute, (), (itemAttributeId, value, skillType))

struct ItemAttributeTableData : ItemAttribute {
  std::string rare;  // a rarity text, not read by the game

  std::string Name() const;  // "attribute_" + id
};
BOOST_DESCRIBE_STRUCT(ItemAttributeTableData, (ItemAttribute), (rare))

}  // namespace Tolvane
