#pragma once
// How one attribute line adds to an item's totals. Ids 1-9 replace their field
// (a later line with the same id wins); any other id is a skill attribute that
// adds the skill row of its type at the given level.
#include <cstdint>

#include "Tolvane/Fighting/DataCtrl/BasicValue.h"

namespace Tolvane {

// Where a skill attribute's level comes from: a table row grants the level
// its attribute row names, an owned item the value its own line carries.
enum class SkillLevelOf { AttributeRow, LineValue };

// A level that no skill row has (merging adds levels up) takes the highest row
// of that type below it; a level below every row raises "Can not find skill".
void AddAttributeLine(BufferValue& total, int64_t itemAttributeId, float value, SkillLevelOf levelOf);

}  // namespace Tolvane
