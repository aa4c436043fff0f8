#pragma once
// Small helpers shared by the table checks.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "App/tolvane-data/DataSet.h"

namespace Tolvane::DataCheck {

inline constexpr int kSkillLevelMax = 10;  // a skill is bought up to level 10
inline constexpr int kSkillTypeMax = static_cast<int>(SkillType::Nirvana);

std::string Num(int64_t v);
std::string Num(float v);  // the game's default text of a float

inline bool IsSkillType(int v) { return v >= 0 && v <= kSkillTypeMax; }
// Attribute ids 1 to 9 set one field each; every other id is a skill attribute.
inline bool IsFixedAttribute(int64_t id) { return id >= 1 && id <= 9; }

// The skill rows of each skill type, in table order.
using SkillIndex = std::map<int, std::vector<const SkillTableData*>>;
SkillIndex SkillsByType(const DataSet& data);
// The first skill row of a type whose level equals `level`, as the item totals look it up.
const SkillTableData* SkillAtLevel(const SkillIndex& byType, int type, float level);

}  // namespace Tolvane::DataCheck
