/*
 * Words numbers for messages and finds skill rows by type and level. SkillsByType stores pointers
 * into data.skill.rows, which SkillAtLevel then searches, so the data set must outlive the index
 * and its rows must stay where they are.
 */
#include "App/tolvane-data/CheckSupport.h"

#include "Engine/Core/Format.h"

namespace Tolvane::DataCheck {

std::string Num(int64_t v) { return std::to_string(v); }
std::string Num(float v) { return Engine::FloatText(v); }

SkillIndex SkillsByType(const DataSet& data) {
  SkillIndex byType;
  for (const SkillTableData& row : data.skill.rows) byType[static_cast<int>(row.skillType)].push_back(&row);
  return byType;
}

// The level must match exactly; an unknown type or level gives null.
const SkillTableData* SkillAtLevel(const SkillIndex& byType, int type, float level) {
  auto it = byType.find(type);
  if (it == byType.end()) return nullptr;
  for (const SkillTableData* row : it->second)
    if (static_cast<float>(row->skillLv) == level) return row;
  return nullptr;
}

}  // namespace Tolvane::DataCheck
