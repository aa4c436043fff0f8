#pragma once
// One active buffer on a fighter: which row it is, the skill type that decides
// its special effect (and identifies it when refreshed), the seconds and the
// uses it has left. Its attributes are the row itself.
#include <cstdint>

#include "Tolvane/Table/Data/BufferTableData.h"

namespace Tolvane {

struct FightingBuffer {
  int64_t bufferId = 0;
  int32_t skillType = 0;  // a SkillType
  float lifeSec = 0;
  int32_t triggerCount = 0;  // only the death block uses it up

  // From the buffer row of `bufferId`; a missing row raises the table's lookup error.
  static FightingBuffer FromRow(int64_t bufferId);
  // The row, looked up anew.
  const BufferValue& GetBufferValue() const;
};

}  // namespace Tolvane
