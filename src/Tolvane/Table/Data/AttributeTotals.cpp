/*
 * Applies one attribute line to a running total, which the caller carries from line to line. Fixed
 * ids overwrite a field and return at once; the others fall out of the switch and add a whole
 * skill row. Line order therefore matters when both touch the same field.
 */
#include "Tolvane/Table/Data/AttributeTotals.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane {

void AddAttributeLine(BufferValue& total, int64_t itemAttributeId, float value, SkillLevelOf levelOf) {
  const ItemAttributeTableData& attribute = TableManager::itemAttribute().Find(itemAttributeId);
  switch (itemAttributeId) {
    case 1:
      // The cast drops the fraction: 12.9 becomes 12.
      total.physicsAtk = static_cast<int32_t>(value);
      return;
    case 2:
      total.magazine = static_cast<int32_t>(value);
      return;
    case 3:
      total.roundsPerMinute = value;
      return;
    case 4:
      total.reload = value;
      return;
    case 5:
      total.critRate = value;
      return;
    case 6:
      total.hitRate = value;
      return;
    case 7:
      total.missRate = value;
      return;
    case 8:
      total.physicsDef = static_cast<int32_t>(value);
      return;
    case 9:
      total.atkSpeed = value;
      return;
    default:
      break;
  }
  // With an attribute row value of 2 and a line value of 5, AttributeRow looks up level 2 and
  // LineValue level 5.
  const float skillLevel = levelOf == SkillLevelOf::AttributeRow ? attribute.value : value;
  const SkillTableData* skill = TableManager::SkillRowAtLevel(attribute.skillType, skillLevel);
  if (!skill)
    throw Engine::Error(Engine::Format("Can not find skill, skillType = {0}, skillLv = {1}, itemAttributeId = {2}",
                                       static_cast<int32_t>(attribute.skillType), skillLevel, itemAttributeId));
  total.Add(static_cast<const BufferValue*>(skill));
}

}  // namespace Tolvane
