/*
 * Registers shots whose screens depend on something having just happened, so their steps do more
 * than click. Most first change the save through the services, for example experience, quest
 * progress, items or money, and then press their way to the page that shows it. The walk shots go
 * through StartWalk, which fixes the random seed and the speed, and then run frames until a
 * condition holds. Nothing runs at registration: the lambdas are stored in the list and work later
 * on the stage they are given.
 */
#include "Scene/Game/Tour/FeedbackShots.h"

#include <memory>
#include <string>

#include "Engine/Core/Error.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Scrollbar.h"
#include "Scene/Fight/FightingPage.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Common/NewDayNotice.h"
#include "Tolvane/Fighting/BattleSpeed.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Fighting/WalkRecord.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Lobby/FirstWalkGuide.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane::Game {
namespace {

constexpr uint64_t kSeed = 20270105;
// 36000 frames, ten minutes at 60 frames a second. It bounds the waiting loops: one that reaches
// it simply ends, without an error, and the shot goes on from there.
constexpr int kFramesMax = 60 * 600;

// Throws when the fight page is missing, so a walk that did not start fails at the first check
// instead of running through the whole frame limit.
bool EndShown(TourStage& s) {
  Engine::GameObject* page = s.GetScene().Find("FightingPage");
  auto* fighting = page ? page->GetComponent<Fight::FightingPage>() : nullptr;
  if (!fighting) throw Engine::Error("The tour finds no fight page");
  return fighting->EndMessageShown();
}

// Lobby -> map page with `km` on the slider -> start.
void StartWalk(TourStage& s, int km) {
  // Seed and speed are set before the start is pressed, so the walk draws from the same random
  // sequence on each run.
  Vexlo::VxRand::Seed(kSeed);
  BattleSpeed::SetSpeed(4);
  s.Press("LobbyPage/buttonStart");
  // Maps 1 to 100 km onto the slider's 0 to 1: 1 km gives 0, 30 km gives 29 / 99, about 0.29, and
  // 100 km gives 1. Without a scrollbar the page keeps the distance it has.
  if (Engine::GameObject* bar = s.GetScene().Find("MapPage/scrollbarMoveEnd"))
    bar->GetComponent<Engine::Scrollbar>()->SetValue((km - 1) / 99.0f);
  s.Press("MapPage/btnStart");
}

// The end is checked before each frame, so no further frame runs once the message is up.
void WatchToResult(TourStage& s) {
  for (int i = 0; i < kFramesMax && !EndShown(s); ++i) s.Step(1);
}

}  // namespace

void AddFeedbackShots(std::vector<TourShot>& shots) {
  shots.push_back({"result_fall", SaveState::MidGame, [](TourStage& s) {
                     // A fighter who falls after a few kilometres.
                     StartWalk(s, 30);
                     for (int i = 0; i < kFramesMax && FightingService::kmNow() < 6; ++i) s.Step(1);
                     // From here on one hit that reaches the hit points is enough.
                     for (int i = 0; i < kFramesMax && !EndShown(s); ++i) {
                       // Repeated before each frame, so hit points or armour regained in between
                       // do not last. Hit points are only lowered to 1, never raised: a fighter
                       // already at 0 stays fallen.
                       FightingDamageTaken& taken = *FightingService::GetPlayerInfo().damageTaken;
                       if (taken.HpNow() > 1) taken.SetHpNow(1);
                       taken.armor.SetNow(0);
                       s.Step(1);
                     }
                   }});
  shots.push_back({"result_covered", SaveState::MidGame, [](TourStage& s) {
                     // `player` is a reference, so these figures change the player itself. They
                     // are written before the walk starts and are large enough to carry the
                     // fighter through 12 km.
                     PlayerSchema& player = PlayerService::player();
                     player.hpMax = 1000000;
                     player.physicsAtk = 100000;
                     StartWalk(s, 12);
                     WatchToResult(s);
                   }});
  shots.push_back({"reward_quest", SaveState::MidGame, [](TourStage& s) {
                     // The first daily quest that pays items as well as money, finished and claimed.
                     QuestService::Ptr chosen;
                     // The position in the daily list, which also names the row to press below. It
                     // has to change together with `chosen`.
                     int index = 0;
                     const auto daily = QuestService::GetLoopArray(RunType::DayLoop);
                     for (size_t i = 0; i < daily.size() && !chosen; ++i)
                       if (daily[i]->state != QuestState::TurnedIn && !daily[i]->Row().itemIds.empty()) {
                         chosen = daily[i];
                         index = static_cast<int>(i);
                       }
                     // No quest matched: the first one is taken, and `index` is still 0, so the
                     // row pressed is the right one. The list must not be empty.
                     if (!chosen) chosen = daily.front();
                     // Progress is set to the full required number before the quest page opens, so
                     // the reward can be claimed there.
                     QuestService::SetCostToArray({chosen}, chosen->CompletedNumber());
                     s.Press("LobbyPage/buttonQuest");
                     s.PressVx("QuestPage/questMenu/Quest" + std::to_string(index));
                     s.Press("QuestPage/btnReceive");
                   }});
  shots.push_back({"lobby_badges", SaveState::MidGame, [](TourStage& s) {
                     // Two quests finished, two items arrived.
                     const auto daily = QuestService::GetLoopArray(RunType::DayLoop);
                     // The mid-game save has already completed the first daily quest; this makes
                     // sure of the first two, or of fewer when the list is shorter.
                     for (size_t i = 0; i < daily.size() && i < 2; ++i)
                       QuestService::SetCostToArray({daily[i]}, daily[i]->CompletedNumber());
                     // The table needs at least six rows, as rows 3 and 5 are used.
                     const auto& rows = TableManager::item().ToArray();
                     ItemService::Add(rows[3].itemId, false);
                     ItemService::Add(rows[5].itemId, false);
                     s.Step(2);
                     // Leaving for the quest page and coming back shows the lobby again after the
                     // changes.
                     s.Press("LobbyPage/buttonQuest");
                     s.Press("QuestPage/btnBack");
                   }});
  shots.push_back({"quest_ready", SaveState::MidGame, [](TourStage& s) {
                     const auto daily = QuestService::GetLoopArray(RunType::DayLoop);
                     // The last quest is completed as well as the first, which the mid-game save
                     // finishes, so both ends of the list are ready when there are several.
                     QuestService::SetCostToArray({daily.back()}, daily.back()->CompletedNumber());
                     s.Press("LobbyPage/buttonQuest");
                   }});
  shots.push_back({"equip_new", SaveState::MidGame, [](TourStage& s) {
                     const auto& rows = TableManager::item().ToArray();
                     ItemService::Add(rows[3].itemId, false);
                     ItemService::Add(rows[5].itemId, false);
                     s.Press("LobbyPage/buttonItem");
                   }});
  shots.push_back({"shop_locked", SaveState::MidGame, [](TourStage& s) {
                     // The money is changed before the shop opens, so the page is built with the
                     // small sum.
                     PlayerService::UpdateMoney(60);  // some offers out of reach
                     s.Press("LobbyPage/buttonStore");
                   }});
  shots.push_back({"career_locked", SaveState::MidGame, [](TourStage& s) { s.Press("LobbyPage/buttonJob"); }});
  shots.push_back({"guide_walk", SaveState::FirstStart, [](TourStage& s) {
                     s.Type("LoginPage/inName", "Ayla");
                     s.Press("LoginPage/btnLogin");
                     s.Step(20);
                   }});
  shots.push_back({"guide_start", SaveState::FirstStart, [](TourStage& s) {
                     s.Type("LoginPage/inName", "Ayla");
                     s.Press("LoginPage/btnLogin");
                     s.Press("LobbyPage/buttonStart");
                     s.Step(20);
                   }});
  shots.push_back({"guide_result", SaveState::MidGame, [](TourStage& s) {
                     // As after a first name (the fight page behind is a mid-game one).
                     FirstWalkGuide::Begin();
                     // The guide has to begin before the walk, so that the short walk of 2 km ends
                     // with it under way.
                     StartWalk(s, 2);
                     WatchToResult(s);
                     s.Step(20);
                   }});
  shots.push_back({"new_day", SaveState::MidGame, [](TourStage& s) {
                     // The day last told long ago: the next look says a new day has come.
                     Vexlo::VxLocalFile::Save(NewDayNotice::KEY, NewDayLocal{20000101});
                     // The old day is stored first, so the look that compares it with today falls
                     // within these frames.
                     s.Step(70);
                   }});
  shots.push_back({"fight_levelup", SaveState::MidGame, [](TourStage& s) {
                     // A career a few experience points short of its next level.
                     const auto career = CareerService::CareerNow();
                     // Leaves the career exactly one point short. If 500 are needed and 120 are
                     // held, 500 - 120 - 1 = 379 are added, making 499, and the next point gained
                     // in the fight raises the level.
                     CareerService::AddExp(career->ExpNextLvUp() - career->exp - 1);
                     // The handler stays subscribed after this step function has returned, so the
                     // flag is shared with it rather than kept on the stack.
                     auto levelled = std::make_shared<bool>(false);
                     // Subscribed before the walk starts, so an early level-up is not missed.
                     WalkRecord::levelUpEvent().Add([levelled](int64_t, int64_t) { *levelled = true; });
                     StartWalk(s, 30);
                     // Stops at the level-up, not at the walk's result, because the text to be
                     // shown appears during the fight.
                     for (int i = 0; i < kFramesMax && !*levelled; ++i) s.Step(1);
                     s.Step(30);  // the text has risen a little
                   }});
}

}  // namespace Tolvane::Game
