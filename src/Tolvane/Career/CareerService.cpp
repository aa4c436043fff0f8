/*
 * Owns the one career state of a run and changes it. The first access loads the records, makes
 * sure one is in use and works out the free points; after that the operations adjust the points as
 * they go. Experience flows from AddExp into the record in use, then to the points, successors and
 * quests. Switching goes through SetUseCareer, which tells listeners only after records, points
 * and skills are updated. Records are shared pointers, so edits to them are followed by a write to
 * the set.
 */
#include "Tolvane/Career/CareerService.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Runtime.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Skill/SkillService.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane {
namespace {

struct State {
  Vexlo::VxStringSet<CareerSchema> careerSet{Vexlo::AStrSetSetting{"", "careerId"}};
  CareerService::Ptr careerUse;
  BasicValue basicValue;
  int32_t SkillPoints = 0;
  Engine::Event<int64_t> updateCareerInfoEvent;
  Engine::Event<> skillPointsEvent;

  State() {
    // The choice of career lasts between runs only as this stored mark, which SetUseCareer moves
    // from one record to the next.
    careerUse = careerSet.Find([](const CareerSchema& c) { return c.isUse; });
    if (!careerUse) {
      // A new player; a stored root without the in-use mark keeps its progress.
      CareerService::Ptr root;
      if (!careerSet.TryGetValue(CareerService::NEW_CAREER_ID, root) || !root) {
        root = std::make_shared<CareerSchema>();
        root->careerId = CareerService::NEW_CAREER_ID;
      }
      root->isUse = true;
      root->isOpen = true;
      careerUse = careerSet.Update(CareerService::NEW_CAREER_ID, root);
      SkillService::UnlockCareerSkills(CareerService::NEW_CAREER_ID);
    }
    // Each level gained gives a point, and so does the root's first level; an
    // opened career starts at level 1 without one and cost 10 to open.
    for (const auto& record : careerSet.ToArray()) {
      if (!record) continue;
      // With the root at level 12 and one opened career at level 3, the loop gives 12 + 3 - (1 +
      // 10) = 4 before skills are taken off. An unlocked but unopened record has level 0 and
      // counts for nothing.
      SkillPoints += static_cast<int32_t>(record->CareerLv());
      if (record->isOpen && record->careerId != CareerService::NEW_CAREER_ID)
        SkillPoints -= 1 + CareerService::OPEN_CAREER_POINTS;
    }
    SkillPoints -= SkillService::GetUsedSkillPointTotal();
  }
};

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

}  // namespace

Vexlo::VxStringSet<CareerSchema>& CareerService::careerSet() { return Get().careerSet; }
Engine::Event<int64_t>& CareerService::updateCareerInfoEvent() { return Get().updateCareerInfoEvent; }
Engine::Event<>& CareerService::skillPointsEvent() { return Get().skillPointsEvent; }

int32_t CareerService::SkillPoints() { return Get().SkillPoints; }
int64_t CareerService::CareerUseId() { return Get().careerUse ? Get().careerUse->careerId : 0; }
CareerService::Ptr CareerService::CareerNow() { return Get().careerUse; }

bool CareerService::IsUnlockCareer(int64_t careerId) { return careerSet().Exist(careerId); }
CareerService::Ptr CareerService::Find(int64_t careerId) { return careerSet().Find(careerId); }

int32_t CareerService::AddExp(int32_t expAdd) {
  State& s = Get();
  if (!s.careerUse) throw Engine::Error("Can not find careerUse.");
  int32_t skillPointAdd = 0, expNow = 0;
  const bool unlock = s.careerUse->AddExp(expAdd, skillPointAdd, expNow);
  // Every kill adds experience: written at the frame's commit, mostly the number alone.
  s.careerSet.UpdateAtCommit(s.careerUse->careerId, s.careerUse, &CareerSchema::exp);
  s.SkillPoints += skillPointAdd;
  if (unlock) {
    for (int64_t id : s.careerUse->NextOpenCareerIds()) {
      // The unlock result comes back true at every later level gain too, so a successor that
      // already has a record must be skipped or its progress would be replaced by a blank one.
      if (s.careerSet.Exist(id)) continue;
      auto next = std::make_shared<CareerSchema>();
      next->careerId = id;
      s.careerSet.Update(id, next);
    }
    GetTotalBasicValue();  // for its quest reports
  }
  // Raised last so that handlers reading SkillPoints see the new number.
  if (skillPointAdd != 0) s.skillPointsEvent.Raise();
  return expNow;
}

std::vector<CareerService::Ptr> CareerService::GetNowJobList(int64_t careerId) {
  const CareerTableData& row = TableManager::career().Find(careerId);
  // Siblings are the successors of the shared predecessor. The root has none, so its list holds
  // just its own stored record.
  if (row.lastCareerId != 0) return GetNextCareerList(row.lastCareerId);
  return careerSet().FindAll([careerId](const CareerSchema& c) { return c.careerId == careerId; });
}

std::vector<CareerService::Ptr> CareerService::GetNowCareerList() { return GetNowJobList(CareerUseId()); }

std::vector<CareerService::Ptr> CareerService::GetNextCareerList(int64_t jobId) {
  std::vector<int64_t> ids;
  for (const auto& row : TableManager::career().Rows())
    if (row->lastCareerId == jobId) ids.push_back(row->careerId);
  return careerSet().FindAll(ids);
}

std::vector<CareerService::Ptr> CareerService::GetNextJobList() { return GetNextCareerList(CareerUseId()); }

void CareerService::SetUseCareer(int64_t careerId) {
  State& s = Get();
  // Returning here also protects the mark: for the same career, clearing the old record below
  // would undo setting the new one.
  if (s.careerUse && s.careerUse->careerId == careerId) return;
  Ptr record;
  if (!s.careerSet.TryGetValue(careerId, record) || !record) return;
  TableManager::career().Find(careerId);  // a career without a row changes nothing
  if (!record->isOpen) {
    if (s.SkillPoints < OPEN_CAREER_POINTS) return;
    s.SkillPoints -= OPEN_CAREER_POINTS;
    record->isOpen = true;
  }
  record->isUse = true;
  if (s.careerUse) s.careerSet.SetValue(s.careerUse->careerId, "isUse", false);
  s.careerSet.Update(careerId, record);
  s.careerUse = record;
  SkillService::UnlockCareerSkills(careerId);
  // Listeners read the points and the career in use, so this comes after both are settled.
  s.updateCareerInfoEvent.Raise(careerId);
  QuestService::ChangeCareer();
}

void CareerService::SubSkillPoint(int32_t pointSub) {
  State& s = Get();
  // Checked first, so a refused request leaves the total untouched; spending 5 of 5 is allowed and
  // leaves 0.
  if (s.SkillPoints < pointSub)
    throw Engine::Error(Engine::Format("此技能不夠扣除, pointSub = {0}, SkillPoints = {1}", pointSub, s.SkillPoints));
  s.SkillPoints -= pointSub;
  s.skillPointsEvent.Raise();
}

CareerService::Ptr CareerService::UpdateCareer(int64_t careerId, int32_t exp) {
  State& s = Get();
  Ptr record;
  if (!s.careerSet.TryGetValue(careerId, record) || !record) {
    record = std::make_shared<CareerSchema>();
    record->careerId = careerId;
    s.careerSet.Update(careerId, record);
  }
  s.careerUse = record;
  // AddExp takes a difference and works on careerUse, which is why that is set first. A target of
  // 500 for a record at 120 adds 380, and a lower target adds a negative amount.
  AddExp(exp - record->exp);
  return record;
}

// Without a career in use CareerUseId gives 0 and AddExp throws, until SetUseCareer or
// UpdateCareer names another.
CareerService::Ptr CareerService::RemoveCareer(int64_t careerId) {
  State& s = Get();
  Ptr removed = s.careerSet.Remove(careerId);
  // A removed career can no longer be the one experience goes to.
  if (removed && removed == s.careerUse) s.careerUse = nullptr;
  return removed;
}

const BasicValue& CareerService::GetTotalBasicValue() {
  State& s = Get();
  // One BasicValue is reused for every call, so it is emptied before summing; a reference kept
  // from an earlier call changes with it.
  s.basicValue.Clear();
  for (const auto& record : s.careerSet.ToArray()) {
    if (!record) continue;
    const CareerTableData& row = TableManager::career().Find(record->careerId);
    // Attributes count once per level: a row with hpMax 50 at level 4 contributes 200, and an
    // unopened career, at level 0, contributes nothing.
    const BasicValue scaled = row.BasicValue::GetMult(static_cast<int32_t>(record->CareerLv()));
    s.basicValue.Add(scaled);
  }
  const BasicValue& v = s.basicValue;
  using T = BasicValueType;
  // Reported once the sum is complete, so the quests get totals over all careers and not one
  // career's share.
  QuestService::SetPlayerValue(T::hpMax, v.hpMax);
  QuestService::SetPlayerValue(T::armor, v.armor);
  QuestService::SetPlayerValue(T::physicsAtk, v.physicsAtk);
  QuestService::SetPlayerValue(T::physicsDef, v.physicsDef);
  QuestService::SetPlayerValue(T::roundsPerMinuteRate, v.roundsPerMinuteRate);
  QuestService::SetPlayerValue(T::magazineSpeedRate, v.magazineSpeedRate);
  QuestService::SetPlayerValue(T::critRate, v.critRate);
  QuestService::SetPlayerValue(T::critHarmRate, v.critHarmRate);
  QuestService::SetPlayerValue(T::hitRate, v.hitRate);
  QuestService::SetPlayerValue(T::missRate, v.missRate);
  QuestService::SetPlayerValue(T::defRate, v.defRate);
  QuestService::SetPlayerValue(T::magazine, v.magazine);
  QuestService::SetPlayerValue(T::roundsPerMinute, v.roundsPerMinute);
  QuestService::SetPlayerValue(T::atkSpeed, v.atkSpeed);
  QuestService::SetPlayerValue(T::reload, v.reload);
  QuestService::SetPlayerValue(T::fireAtk, v.fireAtk);
  QuestService::SetPlayerValue(T::metalAtk, v.metalAtk);
  QuestService::SetPlayerValue(T::woodAtk, v.woodAtk);
  QuestService::SetPlayerValue(T::soilAtk, v.soilAtk);
  QuestService::SetPlayerValue(T::waterAtk, v.waterAtk);
  QuestService::SetPlayerValue(T::fireDef, v.fireDef);
  QuestService::SetPlayerValue(T::metalDef, v.metalDef);
  QuestService::SetPlayerValue(T::woodDef, v.woodDef);
  QuestService::SetPlayerValue(T::soilDef, v.soilDef);
  QuestService::SetPlayerValue(T::waterDef, v.waterDef);
  return s.basicValue;
}

}  // namespace Tolvane
