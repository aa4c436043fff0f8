/*
 * Turns stored records, one per career and skill, into bought levels, spent points and attribute
 * totals. UnlockCareerSkills prepares records without buying anything; UpgradeSkill takes the
 * points, raises one record by a level, rebuilds the totals and then tells listeners. The other
 * queries rescan the records or read the skill table on each call, so they follow the store
 * without a cache to refresh. The record set, the totals and the event share one state built on
 * first use.
 */
#include "Tolvane/Skill/SkillService.h"

#include <algorithm>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane {
namespace {

struct State {
  Vexlo::VxStringSet<SkillSchema> skillSet{Vexlo::AStrSetSetting{"", "skillUid"}};
  // Rewritten in place by each GetTotalBasicValue call, UpgradeSkill's included, so a reference
  // held over a purchase changes under its holder.
  BasicValue basicValue;
  Engine::Event<int64_t> upgradeSkillEvent;
};

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

// Tests for the row first, so that an unknown id raises this message before Find is asked for it.
const SkillTableData& SkillRow(int64_t skillId) {
  if (!TableManager::skill().Exist(skillId))
    throw Engine::Error(Engine::Format("靜態表找不到此技能編號, skillId = {0}", skillId));
  return TableManager::skill().Find(skillId);
}

}  // namespace

Vexlo::VxStringSet<SkillSchema>& SkillService::skillSet() { return Get().skillSet; }

std::string SkillService::GetSkillName(int64_t skillId) {
  const SkillTableData& row = TableManager::skill().Find(skillId);
  return Engine::Format("{0} Lv{1}", row.Name(), row.skillLv);
}

void SkillService::UnlockCareerSkills(int64_t careerId) {
  const CareerTableData& career = TableManager::career().Find(careerId);
  auto& set = skillSet();
  for (int64_t type : career.skillTypes) {
    // The first row of the type supplies the skillId; buying levels raises the record's skillLv
    // and never moves it to another row.
    const SkillTableData* row = TableManager::skill().Find(
        [type](const SkillTableData& r) { return static_cast<int64_t>(r.skillType) == type; });
    if (!row) {  // the tables hold a skill for every type a career teaches
      Engine::Log::Warning(
          Engine::Format("SkillService::UnlockCareerSkills() no skill of type {0}, careerId = {1}", type, careerId));
      continue;
    }
    const int64_t skillId = row->skillId;
    // Both ids must match: two careers that teach the same skill each get their own record.
    if (set.Exist([&](const SkillSchema& s) { return s.careerId == careerId && s.skillId == skillId; })) continue;
    SkillSchema record;
    record.careerId = careerId;
    record.skillId = skillId;
    set.Create(record);
  }
}

int32_t SkillService::GetUsedSkillPointTotal() {
  int32_t total = 0;
  for (const auto& record : skillSet().ToArray()) {
    if (!record) continue;
    const int32_t cost = TableManager::skill().Find(record->skillId).skillPoint;
    // A skill costing 2 points at level 3 adds 6, and a level-0 record adds nothing. The unsigned
    // arithmetic makes an overflow wrap instead of being undefined.
    total = static_cast<int32_t>(static_cast<uint32_t>(total) +
                                 static_cast<uint32_t>(cost) * static_cast<uint32_t>(record->skillLv));
  }
  return total;
}

std::vector<SkillService::Ptr> SkillService::GetCareerSkills(int64_t careerId) {
  return skillSet().FindAll([careerId](const SkillSchema& s) { return s.careerId == careerId; });
}

bool SkillService::CheckSubSkillPoint(int64_t skillId) {
  // Points equal to the cost are enough: 3 points against a cost of 3 give false.
  return CareerService::SkillPoints() < SkillRow(skillId).skillPoint;
}

bool SkillService::UpgradeSkill(int64_t careerId, int64_t skillId) {
  if (!TableManager::career().Exist(careerId))
    throw Engine::Error(Engine::Format("靜態表找不到此兵種編號, carrerId = {0}", careerId));
  const SkillTableData& row = SkillRow(skillId);
  auto& set = skillSet();
  Ptr record = set.Find([&](const SkillSchema& s) { return s.careerId == careerId && s.skillId == skillId; });
  // This must come before the points are taken, or a skill at the top level would still cost
  // points.
  if (record && record->skillLv > SkillSchema::LEVEL_MAX - 1) return false;
  // The points are taken before a missing record is made, so that a refusal
  // leaves the store as it was.
  CareerService::SubSkillPoint(row.skillPoint);
  if (!record) {
    SkillSchema fresh;
    fresh.careerId = careerId;
    fresh.skillId = skillId;
    record = set.Create(fresh);
  }
  // The field is chosen by its name as text, so a rename of skillLv in the schema must be repeated
  // here. A fresh record goes from 0 to 1.
  set.SetValue(record->skillUid, "skillLv", record->skillLv + 1);
  GetTotalBasicValue();
  Get().upgradeSkillEvent.Raise(skillId);
  return true;
}

Engine::Event<int64_t>& SkillService::upgradeSkillEvent() { return Get().upgradeSkillEvent; }

const BasicValue& SkillService::GetTotalBasicValue() {
  State& s = Get();
  s.basicValue.Clear();
  for (const auto& record : s.skillSet.ToArray()) {
    if (!record) continue;
    const BasicValue passive = TableManager::skill().Find(record->skillId).GetPassiveBasicValue();
    s.basicValue.Add(passive.GetMult(static_cast<int32_t>(record->skillLv)));
  }
  return s.basicValue;
}

std::vector<int64_t> SkillService::GetFightingSkillIds() {
  std::vector<int64_t> ids;
  for (const auto& record : skillSet().ToArray()) {
    // Careers can share a skill, so an id already listed is skipped, which keeps the order of
    // first appearance.
    if (!record || std::find(ids.begin(), ids.end(), record->skillId) != ids.end()) continue;
    ids.push_back(record->skillId);
  }
  std::erase_if(ids, [](int64_t id) { return TableManager::skill().Find(id).triggerCount == -1; });
  return ids;
}

std::optional<int64_t> SkillService::LearnedLevel(int64_t skillId) {
  std::optional<int64_t> level;
  // Levels 2 and 5 in two careers give 5. A record at level 0 gives 0, which differs from the
  // empty result for no record.
  for (const auto& record : skillSet().ToArray())
    if (record && record->skillId == skillId) level = std::max(level.value_or(0), record->skillLv);
  return level;
}

}  // namespace Tolvane
