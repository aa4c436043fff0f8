/*
 * Names and copies enemies, asking a replaceable callback for the player's name so that the table
 * code need not depend on the player service.
 */
#include "Tolvane/Table/Data/EnemyTableData.h"

#include "Engine/Core/Runtime.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {
namespace {
std::function<std::string()>& PlayerName() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

void EnemyTableData::SetPlayerNameSource(std::function<std::string()> source) { PlayerName() = std::move(source); }

std::string EnemyTableData::Name() const {
  // Calling an empty std::function throws, so until a source is set the player's name is empty.
  if (enemyId == 0) return PlayerName() ? PlayerName()() : std::string{};
  return Vexlo::VxLanguageManager::GetLanguageText("enemy_" + std::to_string(enemyId));
}

void EnemyTableData::Set(const EnemyTableData& data) {
  // The base part covers only the attributes; a field added to EnemyTableData needs its own line
  // below.
  BasicValue::Set(&data);
  enemyId = data.enemyId;
  skillIds = data.skillIds;
  exp = data.exp;
  areaName = data.areaName;
  itemDrops = data.itemDrops;
}

}  // namespace Tolvane
