#include "Tolvane/Lobby/ExpProgress.h"

#include <algorithm>
#include <cmath>

#include "Tolvane/Table/TableManager.h"

namespace Tolvane {

ExpProgress ExpProgressOf(int64_t exp) {
  const auto& table = TableManager::playerLvUp();
  // R: the first row whose total is above exp; its level is the next one.
  const PlayerLvUpTableData* next = table.Find([exp](const PlayerLvUpTableData& row) { return row.expTotal > exp; });
  if (!next) return {1, 100};  // beyond the last level: a full bar rather than a failure
  if (!table.Exist(next->playerLv - 1)) return {};
  const PlayerLvUpTableData& now = table.Find(next->playerLv - 1);
  if (now.expUp == 0) return {};
  double fraction = static_cast<double>(exp - now.expTotal) / now.expUp;
  fraction = std::clamp(fraction, 0.0, 1.0);
  return {static_cast<float>(fraction), static_cast<int>(std::floor(fraction * 100))};
}

}  // namespace Tolvane
