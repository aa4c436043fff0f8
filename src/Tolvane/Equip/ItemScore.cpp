/*
 * Reduces an item's attributes to one weighted number and uses it to order two items. Reload time
 * is the one term that counts against an item.
 */
#include "Tolvane/Equip/ItemScore.h"

namespace Tolvane {

double ItemScore(const ItemSchema& item) {
  const BufferValue v = item.ToBufferValue();
  double s = 0;
  s += v.physicsAtk + v.fireAtk + v.metalAtk + v.woodAtk + v.soilAtk + v.waterAtk;
  s += v.physicsDef + v.fireDef + v.metalDef + v.woodDef + v.soilDef + v.waterDef;
  s += 0.2 * (v.hpMax + v.armor);
  s += 2.0 * (v.defRate + v.hitRate + v.missRate);
  // These rates are fractions: a critRate of 0.05 adds 10, as much as 5 percent points of hitRate
  // above.
  s += 200.0 * (v.critRate + v.roundsPerMinuteRate + v.magazineSpeedRate) + 100.0 * v.critHarmRate;
  s += 0.5 * v.magazine + 0.5 * v.roundsPerMinute + 20.0 * v.atkSpeed - 5.0 * v.reload;
  s += 1.0 * v.hpRate + 100.0 * v.physicsAtkRate;
  return s;
}

bool StrongerItem(const std::shared_ptr<ItemSchema>& a, const std::shared_ptr<ItemSchema>& b) {
  const double sa = ItemScore(*a), sb = ItemScore(*b);
  if (sa != sb) return sa > sb;
  if (a->itemLv != b->itemLv) return a->itemLv > b->itemLv;
  // The lower itemUid wins the last tie. Both pointers must be non-null.
  return a->itemUid < b->itemUid;
}

}  // namespace Tolvane
