#pragma once
// An enemy or boss: its attributes, skills, experience and drops. Id 0 is the
// player's own fighter and has no row.
#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tolvane/Fighting/DataCtrl/BasicValue.h"

namespace Tolvane {

struct EnemyTableData : BasicValue {
  int64_t enemyId = 0;
  std::vector<int64_t> skillIds;
  int32_t exp = 0;
  std::string areaName;
  std::vector<int64_t> itemDrops;

  // "enemy_" + id; for id 0 the player's name.
  std::string Name() const;
  // Copies the 25 attributes and the enemy's own fields.
  void Set(const EnemyTableData& data);

  // Where the player's name comes from (the player service sets it).
  static void SetPlayerNameSource(std::function<std::string()> source);
};
BOOST_DESCRIBE_STRUCT(EnemyTableData, (BasicValue), (enemyId, skillIds, exp, areaName, itemDrops))

}  // namespace Tolvane
