#pragma once
// The holder of every game table. On first use it loads the ten tables in
// order and then merges the row-text language assets into the language table.
// Errors of a missing or malformed asset reach the first caller.
#include "Tolvane/Table/Data/BufferTableData.h"
#include "Tolvane/Table/Data/CareerTableData.h"
#include "Tolvane/Table/Data/EnemyTableData.h"
#include "Tolvane/Table/Data/ItemAttributeTableData.h"
#include "Tolvane/Table/Data/ItemTableData.h"
#include "Tolvane/Table/Data/MapTableData.h"
#include "Tolvane/Table/Data/PlayerLvUpTableData.h"
#include "Tolvane/Table/Data/QuestTableData.h"
#include "Tolvane/Table/Data/SkillTableData.h"
#include "Tolvane/Table/Data/StoreItemTableData.h"
#include "Vexlo/Table/TableData.h"

namespace Tolvane {

class TableManager {
 public:
  static const Vexlo::TableData<PlayerLvUpTableData>& playerLvUp();
  static const Vexlo::TableData<ItemTableData>& item();
  static const Vexlo::TableData<ItemAttributeTableData>& itemAttribute();
  static const Vexlo::TableData<StoreItemTableData>& storeItem();
  static const Vexlo::TableData<CareerTableData>& career();
  static const Vexlo::TableData<SkillTableData>& skill();
  static const Vexlo::TableData<BufferTableData>& buffer();
  static const Vexlo::TableData<EnemyTableData>& enemy();
  static const Vexlo::TableData<MapTableData>& map();
  static const Vexlo::TableData<QuestTableData>& quest();

  // The skill row of a type at a level: the row of exactly that level, else
  // the highest row below it (levels that merging adds up past the last row);
  // nothing when every row of the type is above it.
  // Reads the tables now if they are not read yet, without the language
  // manager's start-up that a first use also does (it reads the store). A
  // start calls it on another thread while the display opens: nothing may use
  // the tables or the language manager until it has returned. Errors are
  // thrown as a first use would.
  static void Preload();

  static const SkillTableData* SkillRowAtLevel(SkillType type, float level);

  // The name of an attribute row (a missing id raises the table's lookup error).
  static std::string GetItemAttributeName(int64_t id);

  // The resource paths of the row-text language assets, in registration order.
  static const std::vector<std::string>& LanguageAssets();
};

}  // namespace Tolvane
