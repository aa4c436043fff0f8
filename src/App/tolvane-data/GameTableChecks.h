#pragma once
// The invariants the game's code expects of its ten tables: every id a row
// names exists, the level table, the career tree, skill levels, map segments,
// quests and the shop's pools.
#include "App/tolvane-data/DataSet.h"
#include "App/tolvane-data/Problem.h"

namespace Tolvane::DataCheck {

void CheckLevels(const DataSet& data, Report& report);
void CheckItems(const DataSet& data, Report& report);
void CheckItemAttributes(const DataSet& data, Report& report);
void CheckStoreItems(const DataSet& data, Report& report);
void CheckCareers(const DataSet& data, Report& report);
void CheckSkills(const DataSet& data, Report& report);
void CheckBuffers(const DataSet& data, Report& report);
void CheckEnemies(const DataSet& data, Report& report);
void CheckMaps(const DataSet& data, Report& report);
void CheckQuests(const DataSet& data, Report& report);

// All of the above, in table order.
void CheckGameTables(const DataSet& data, Report& report);

}  // namespace Tolvane::DataCheck
