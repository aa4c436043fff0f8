// The display texts of table rows, looked up by key in the language table.
#include "Engine/Core/Format.h"
#include "Tolvane/Table/Data/BufferTableData.h"
#include "Tolvane/Table/Data/ItemAttributeTableData.h"
#include "Tolvane/Table/Data/ItemTableData.h"
#include "Tolvane/Table/Data/MapTableData.h"
#include "Tolvane/Table/Data/QuestTableData.h"
#include "Tolvane/Table/Data/SkillTableData.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {
namespace {
// Asks the language manager only and does not touch TableManager, so a row's text depends on its
// language asset having been registered already.
std::string Lookup(const std::string& key) { return Vexlo::VxLanguageManager::GetLanguageText(key); }
}  // namespace

std::string ItemTableData::Name() const { return Lookup("item_" + std::to_string(itemId)); }
std::string ItemAttributeTableData::Name() const { return Lookup("attribute_" + std::to_string(itemAttributeId)); }
std::string SkillTableData::Name() const { return Lookup("skill_" + std::to_string(skillId)); }
std::string MapTableData::Content() const { return Lookup("map_content_" + std::to_string(mapId)); }
std::string QuestTableData::Name() const { return Lookup("quest_" + std::to_string(questId)); }
// The key has no underscore before the id: quest 7 reads "quest_content7" here but "quest_7" for
// its name.
std::string QuestTableData::Text() const { return Lookup("quest_content" + std::to_string(questId)); }
// Built from the row's own name and level, with no language lookup.
std::string BufferTableData::Name() const { return Engine::Format("{0} Lv{1}", name, skillLv); }

// Copies the base* columns, not the inherited values that an active cast adds. Fields not assigned
// here keep what BasicValue starts with.
BasicValue SkillTableData::GetPassiveBasicValue() const {
  BasicValue v;
  v.hpMax = baseHp;
  v.physicsAtk = basePhysicsAtk;
  v.physicsDef = basePhysicsDef;
  v.roundsPerMinuteRate = baseRoundsPerMinuteRate;
  v.critRate = baseCritRate;
  v.hitRate = baseHitRate;
  v.missRate = baseMissRate;
  return v;
}

}  // namespace Tolvane
