/*
 * Runs the ten table checks one after another into the same report, so the call order is the order
 * their problems are added in.
 */
#include "App/tolvane-data/GameTableChecks.h"

namespace Tolvane::DataCheck {

void CheckGameTables(const DataSet& data, Report& report) {
  CheckLevels(data, report);
  CheckItems(data, report);
  CheckItemAttributes(data, report);
  CheckStoreItems(data, report);
  CheckCareers(data, report);
  CheckSkills(data, report);
  CheckBuffers(data, report);
  CheckEnemies(data, report);
  CheckMaps(data, report);
  CheckQuests(data, report);
}

}  // namespace Tolvane::DataCheck
