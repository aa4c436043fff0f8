#pragma once
// How one attribute line adds to an item's totals. Ids 1-9 replace their field
// (a later line with the same id wins); any other id is a skill attribute that
// adds the skill row of its type at the given level.
#include <cstdint>

#include "Tolvane/Fighting/DataCtrl/BasicValue.h"

namespace Tolvane {

// `value` is the line's value; `skillLevel` the level a skill attribute grants
// (a table row grants its attribute row's value, an owned item its own value).
// A level that no skill row has (merging adds levels up) takes the highest row
// of that type below it; a level below every row raises "Can not find skill".
void AddAttributeLine(BufferValue& total, int64_t itemAttributeId, float value, float skillLevel);

}  // namespace Tolvane
