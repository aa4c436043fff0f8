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
  CareerService::AddExp(5200);
  const auto rootSkills = SkillService::GetCareerSkills(root);
  for (size_t i = 0; i < rootSkills.size() && i < 2; ++i)
    for (int level = 0; level < 3 && !SkillService::CheckSubSkillPoint(rootSkills[i]->skillId); ++level)
      SkillService::UpgradeSkill(root, rootSkills[i]->skillId);
  const auto next = CareerService::GetNextCareerList(root);
  for (const auto& career : next) {
    if (!career || !CareerService::IsUnlockCareer(career->careerId)) continue;
    if (CareerService::SkillPoints() < CareerService::OPEN_CAREER_POINTS) break;
    CareerService::SetUseCareer(career->careerId);
  }
  const int64_t now = CareerService::CareerUseId();
  CareerService::AddExp(900);
  const auto skills = SkillService::GetCareerSkills(now);
  if (!skills.empty() && !SkillService::CheckSubSkillPoint(skills.front()->skillId))
    SkillService::UpgradeSkill(now, skills.front()->skillId);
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
