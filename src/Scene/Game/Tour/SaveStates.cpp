#include "Engine/Core/Error.h"
#include "Scene/Game/Tour/TourShots.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Skill/SkillService.h"

namespace Tolvane::Game {

const char* SaveStateName(SaveState state) {
  switch (state) {
    case SaveState::FirstStart:
      return "first start";
    case SaveState::MidGame:
      return "mid-game";
  }
  return "?";
}

namespace {

// A player some evenings in: named, the starting weapon equipped, the root
// career well levelled, two successors opened (one in use), skills bought
// in both, money and diamonds to spend and quests under way, one complete.
void MidGame() {
  PlayerService::EditName("Ayla");
  EquipService::Init();
  PlayerService::AddMoney(12480);
  PlayerService::AddCoin(340);
  const int64_t root = CareerService::CareerUseId();
  CareerService::AddExp(16000);
  // Open two successors (10 points each), keep the second in use.
  int opened = 0;
  for (const auto& career : CareerService::GetNextCareerList(root)) {
    if (opened == 2 || CareerService::SkillPoints() < CareerService::OPEN_CAREER_POINTS) break;
    if (!career || !CareerService::IsUnlockCareer(career->careerId)) continue;
    CareerService::SetUseCareer(career->careerId);
    ++opened;
  }
  const int64_t now = CareerService::CareerUseId();
  CareerService::AddExp(900);
  // Skills bought in the career in use and in the root.
  for (const int64_t careerId : {now, root}) {
    const auto skills = SkillService::GetCareerSkills(careerId);
    for (size_t i = 0; i < skills.size() && i < 2; ++i)
      for (int level = 0; level < 2 && !SkillService::CheckSubSkillPoint(skills[i]->skillId); ++level)
        SkillService::UpgradeSkill(careerId, skills[i]->skillId);
  }
  for (const RunType type : {RunType::DayLoop, RunType::WeekLoop}) {
    const auto quests = QuestService::GetLoopArray(type);
    for (size_t i = 0; i < quests.size(); ++i) {
      const auto& q = quests[i];
      const int32_t need = q->CompletedNumber();
      QuestService::SetCostToArray({q}, i == 0 ? need : need * static_cast<int32_t>(i) / 4);
    }
  }
}

}  // namespace

void PrepareSaveState(SaveState state) {
  switch (state) {
    case SaveState::FirstStart:
      return;
    case SaveState::MidGame:
      MidGame();
      return;
  }
  throw Engine::Error("Tour: unknown save state");
}

}  // namespace Tolvane::Game
