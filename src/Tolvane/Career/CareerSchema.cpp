#include "Tolvane/Career/CareerSchema.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Table/GameConfig.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane {
namespace {

// The level row that decides a career's level: the first whose expTotal
// exceeds exp, or the last row when exp lies beyond the table.
const PlayerLvUpTableData* LevelRow(int32_t exp, bool& beyond) {
  const auto& rows = TableManager::playerLvUp().Rows();
  // Whether the totals rise row by row, found once for the tables as read: then
  // the first row above exp is found by halving (every start asks it of every
  // career), otherwise row by row.
  static uint64_t checkedGeneration = 0;
  static const void* checkedRows = nullptr;
  static bool rising = false;
  if (checkedRows != &rows || checkedGeneration != Engine::Runtime::dataGeneration) {
    rising = std::is_sorted(rows.begin(), rows.end(),
                            [](const auto& a, const auto& b) { return a->expTotal < b->expTotal; });
    checkedRows = &rows;
    checkedGeneration = Engine::Runtime::dataGeneration;
  }
  beyond = false;
  if (rising) {
    auto it =
        std::upper_bound(rows.begin(), rows.end(), exp, [](int32_t e, const auto& row) { return e < row->expTotal; });
    if (it != rows.end()) return it->get();
  } else {
    for (const auto& row : rows)
      if (row->expTotal > exp) return row.get();
  }
  beyond = true;
  return rows.empty() ? nullptr : rows.back().get();
}

}  // namespace

int64_t CareerSchema::CareerLv() const {
  if (!isOpen) return 0;
  bool beyond = false;
  const PlayerLvUpTableData* row = LevelRow(exp, beyond);
  if (!row) return 1;
  // Past the last row's total the last row's level has been reached; no
  // level passes the game's highest, whatever rows the table holds above it.
  const int64_t level = beyond ? row->playerLv : row->playerLv - 1;
  return std::clamp<int64_t>(level, 1, GameConfig::LevelMax);
}

int32_t CareerSchema::ExpNextLvUp() const {
  bool beyond = false;
  const PlayerLvUpTableData* row = LevelRow(exp, beyond);
  return row ? row->expTotal : 0;
}

BasicValue CareerSchema::Value() const {
  const CareerTableData& row = TableManager::career().Find(careerId);
  BasicValue value;
  const int64_t level = CareerLv();
  for (int64_t i = 0; i < level; ++i) value.Add(row);
  return value;
}

std::vector<int64_t> CareerSchema::NextOpenCareerIds() const {
  std::vector<int64_t> ids;
  for (const auto& row : TableManager::career().Rows())
    if (row->lastCareerId == careerId) ids.push_back(row->careerId);
  return ids;
}

bool CareerSchema::AddExp(int32_t expAdd, int32_t& skillPointAdd, int32_t& expNow) {
  const CareerTableData& row = TableManager::career().Find(careerId);  // before anything changes
  exp = static_cast<int32_t>(std::clamp<int64_t>(int64_t{exp} + expAdd, INT32_MIN, INT32_MAX));
  expNow = exp;
  const int64_t level = CareerLv();
  if (lastLv == level) {
    skillPointAdd = 0;
    return false;
  }
  QuestService::UpCareer();
  skillPointAdd = static_cast<int32_t>(level - lastLv);
  lastLv = level;
  return lastLv >= row.lastCareerLv;
}

}  // namespace Tolvane
