/*
 * Picks a map row's per-segment columns by segment number, so callers can loop over 1 to 10, and
 * turns id lists held as JSON text into vectors.
 */
#include "Tolvane/Table/Data/MapTableData.h"

#include "Vexlo/Helper/VxHelper.h"

namespace Tolvane {

MapTableData::Ids MapTableData::GetEnemyIds(int segment) const {
  const std::string* fields[] = {&enemyIds01, &enemyIds11, &enemyIds21, &enemyIds31, &enemyIds41,
                                 &enemyIds51, &enemyIds61, &enemyIds71, &enemyIds81, &enemyIds91};
  // Segment 3 reads index 2, enemyIds21. A segment out of range gives nothing, without the error
  // line that an empty field logs.
  if (segment < 1 || segment > 10) return std::nullopt;
  return Vexlo::VxHelper::FromJson<std::vector<int64_t>>(*fields[segment - 1]);
}

int64_t MapTableData::BossId(int segment) const {
  const int64_t bosses[] = {boosId10, boosId20, boosId30, boosId40, boosId50,
                            boosId60, boosId70, boosId80, boosId90, boosId100};
  return segment >= 1 && segment <= 10 ? bosses[segment - 1] : 0;
}

MapTableData::Ids MapTableData::GetUnlockMapIds() const {
  return Vexlo::VxHelper::FromJson<std::vector<int64_t>>(unlockMapIds);
}

}  // namespace Tolvane
