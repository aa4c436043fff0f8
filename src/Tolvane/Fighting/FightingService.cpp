/*
 * Runs a walk as a loop over one shared state: StartFighting resets it, NextFighting loads the
 * enemy of the next kilometre, UpdateAction advances both fighters, and killEnemy pays out and
 * calls NextFighting again. The loop closes in EndFighting, either from NextFighting when the
 * distance is used up or from outside on a death or a retreat. The end flag gates the kills, the
 * frames and a second end until the next StartFighting clears it. Both fighters are loaded again
 * in place, so whoever holds a reference to the enemy sees it become the next one.
 */
#include "Tolvane/Fighting/FightingService.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Skill/SkillService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxRand.h"

namespace Tolvane {
namespace {

struct State {
  int32_t kmEnd = 100;
  int32_t kmNow = 0;
  std::vector<int64_t> enemyIds;
  std::unique_ptr<Tolvane::FightingRole> player = std::make_unique<Tolvane::FightingRole>();
  std::unique_ptr<Tolvane::FightingRole> enemy = std::make_unique<Tolvane::FightingRole>();
  bool isEndFighting = false;

  Engine::Event<const std::vector<int64_t>&> updatePlayerBufferIdsEvent;
  Engine::Event<const std::vector<int64_t>&> updateEnemyBufferIdsEvent;
  Engine::Event<const FightingService::ItemList&> updateItemsEvent;
  Engine::Event<const std::shared_ptr<ItemSchema>&> dropItemEvent;
  Engine::Event<int64_t> encounterEnemyEvent;
  Engine::Event<FightingEndType> endFightingEvent;
  Engine::Event<const std::string&, int32_t, int32_t> deadEnemyEvent;
  Engine::Event<int32_t, int32_t> UpdateKmEvent;

  // The handlers hold raw pointers to the fighters and to this state. That works because the
  // fighters are never replaced, only initialised again; a newly made fighter would have no
  // opponent and no forwarding.
  State() {
    Tolvane::FightingRole* p = player.get();
    Tolvane::FightingRole* e = enemy.get();
    p->attackEvent.Add([e](FightingAttack& attack) { e->OnHurt(attack); });
    e->attackEvent.Add([p](FightingAttack& attack) { p->OnHurt(attack); });
    p->opponentRole = e;
    e->opponentRole = p;
    p->bufferCtr.updateBufferListEvent.Add(
        [this](const std::vector<int64_t>& ids) { updatePlayerBufferIdsEvent.Raise(ids); });
    e->bufferCtr.updateBufferListEvent.Add(
        [this](const std::vector<int64_t>& ids) { updateEnemyBufferIdsEvent.Raise(ids); });
  }
};

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

}  // namespace

// Handed out by reference, so a write takes effect at once, even in the middle of a walk, while
// the enemy list keeps the length it was built with.
int32_t& FightingService::kmEnd() { return Get().kmEnd; }
int32_t FightingService::kmNow() { return Get().kmNow; }
const std::vector<int64_t>& FightingService::enemyIds() { return Get().enemyIds; }
bool FightingService::isEndFighting() { return Get().isEndFighting; }

Engine::Event<const std::vector<int64_t>&>& FightingService::updatePlayerBufferIdsEvent() {
  return Get().updatePlayerBufferIdsEvent;
}
Engine::Event<const std::vector<int64_t>&>& FightingService::updateEnemyBufferIdsEvent() {
  return Get().updateEnemyBufferIdsEvent;
}
Engine::Event<const FightingService::ItemList&>& FightingService::updateItemsEvent() { return Get().updateItemsEvent; }
Engine::Event<const std::shared_ptr<ItemSchema>&>& FightingService::dropItemEvent() { return Get().dropItemEvent; }
Engine::Event<int64_t>& FightingService::encounterEnemyEvent() { return Get().encounterEnemyEvent; }
Engine::Event<FightingEndType>& FightingService::endFightingEvent() { return Get().endFightingEvent; }
Engine::Event<const std::string&, int32_t, int32_t>& FightingService::deadEnemyEvent() { return Get().deadEnemyEvent; }
Engine::Event<int32_t, int32_t>& FightingService::UpdateKmEvent() { return Get().UpdateKmEvent; }

void FightingService::StartFighting() {
  State& s = Get();
  // The list first: a bad map or distance leaves the service as it was.
  std::vector<int64_t> ids = MapService::GetMapEnemyIds(s.kmEnd);
  // Items still marked from a walk that never ended (the game was closed or killed during it)
  // are the player's own inventory now: kept, and never shown as found in this walk.
  ItemService::ExitFighting();
  // NextFighting counts up before it reads, so starting from 0 makes the first encounter kilometre
  // 1.
  s.kmNow = 0;
  s.isEndFighting = false;
  s.enemyIds = std::move(ids);
  s.player->Init(PlayerService::GatePlayerData());
  s.player->skillIds = SkillService::GetFightingSkillIds();
  // The fighter is turned into JSON only when debug lines are wanted.
  if (Engine::Log::Wants(Engine::LogLevel::Debug))
    Engine::Log::Debug("FightingService::StartFighting() roles[0] = " + s.player->ToJson());
  // The first encounter is announced from inside this call, so a listener has to be attached
  // before the walk starts to hear it.
  NextFighting();
}

bool FightingService::NextFighting() {
  State& s = Get();
  ++s.kmNow;
  // The second test keeps the index below inside the list, also when the list is empty or kmEnd
  // was raised after it was built. With kmEnd at 100, the hundredth kill brings kmNow to 101 and
  // ends the walk here.
  if (s.kmNow > s.kmEnd || s.kmNow > static_cast<int32_t>(s.enemyIds.size())) {
    Engine::Log::Info(
        Engine::Format("FightingService::NextFighting() end fighting, kmNow = {0}, kmEnd = {1}", s.kmNow, s.kmEnd));
    EndFighting(FightingEndType::EndMapLavel);
    return false;
  }
  // Kilometres count from 1 and the list from 0: kilometre 1 reads entry 0.
  const int64_t id = s.enemyIds[static_cast<size_t>(s.kmNow - 1)];
  const EnemyTableData& row = TableManager::enemy().Find(id);
  s.enemy->Init(row);
  s.enemy->skillIds = row.skillIds;
  // Kilometres 10, 20, 30 and so on are the boss encounters; WalkRecord counts its bosses by the
  // same test, so the two must change together.
  if (s.kmNow % 10 == 0) s.player->EncounterBoss();
  // Notifications come after both fighters are set up, so a listener that asks for the enemy's
  // name or values gets the new enemy's.
  s.UpdateKmEvent.Raise(s.kmNow, s.kmEnd);
  s.encounterEnemyEvent.Raise(id);
  // Both buffer lists are sent by hand, so that the displays start the encounter with the right
  // lists even if no buffer changes.
  s.updatePlayerBufferIdsEvent.Raise(s.player->bufferCtr.BufferIds());
  s.updateEnemyBufferIdsEvent.Raise(s.enemy->bufferCtr.BufferIds());
  QuestService::MoveMap(MapService::MapId(), s.kmNow * 10);
  return true;
}

// NextFighting must stay last: it overwrites the enemy whose experience, drops and name are read
// here, and it moves kmNow on. Listeners of the kill therefore still see the kilometre of the
// fallen enemy, and the last kill is announced before the end of the walk.
void FightingService::killEnemy() {
  State& s = Get();
  if (s.isEndFighting) return;
  Tolvane::FightingRole& enemy = *s.enemy;
  const int32_t expNow = CareerService::AddExp(enemy.exp);
  // One entry is drawn from the list at random; an enemy with an empty list drops nothing, as
  // there is nothing to draw from.
  if (!enemy.itemDrops.empty()) {
    const auto drop = ItemService::Add(Vexlo::VxRand::Next(enemy.itemDrops), true);
    s.dropItemEvent.Raise(drop);
  }
  // Listing the walk's items reads every item held: only for a listener.
  if (!s.updateItemsEvent.Empty()) s.updateItemsEvent.Raise(ItemService::GetFightingItems());
  s.deadEnemyEvent.Raise(enemy.Name(), enemy.exp, expNow);
  QuestService::KillEnemy();
  NextFighting();
}

void FightingService::EndFighting(FightingEndType type) {
  State& s = Get();
  if (s.isEndFighting) return;
  // Only a walk that ended by distance can unlock a map or complete it for a quest, and only once
  // kmNow has reached KM_MAX. Leaving with BackFighting reports nothing to the quests.
  if (type == FightingEndType::EndMapLavel) {
    if (s.kmNow >= MapService::KM_MAX) {
      MapService::UnlockMap(MapService::MapId());
      QuestService::CompleteMap(MapService::MapId());
    }
  } else if (type == FightingEndType::Dead) {
    QuestService::DeadPlayer();
  }
  // Set before the end is announced, so a listener that calls EndFighting or killEnemy in reply
  // changes nothing.
  s.isEndFighting = true;
  // The found items lose their mark before the announcement; a listener that needs them must have
  // kept the list from updateItemsEvent, as WalkRecord does.
  ItemService::ExitFighting();
  s.endFightingEvent.Raise(type);
}

void FightingService::UpdateAction(float deltaTime) {
  State& s = Get();
  if (s.isEndFighting) return;
  FightingBufferCtr::OnBufferUpdate(deltaTime);
  s.player->OnUpdate(deltaTime);
  s.enemy->OnUpdate(deltaTime);
}

Tolvane::FightingRole& FightingService::GetPlayerInfo() { return *Get().player; }
Tolvane::FightingRole& FightingService::GetEnemyInfo() { return *Get().enemy; }

// Within this class the plain name FightingRole means this method, which is why the type is
// written with its namespace.
std::vector<const BufferValue*> FightingService::FightingRole(bool isPlayer) {
  return (isPlayer ? Get().player : Get().enemy)->GetBufferValues();
}

// Refers to a total that EquipService keeps and rebuilds; copy it to hold on to the figures, as
// PlayerInfoShow does.
const BufferValue& FightingService::GetUseWeaponValue() {
  return EquipService::GetTotalEquipValues(EquipService::UseWeapon(UseWeaponType::Gun));
}

bool FightingService::IsPlayerTurnInto() { return Get().player->IsTurnInto(); }
std::string FightingService::PlayerName() { return Get().player->Name(); }
std::string FightingService::EnemyName() { return Get().enemy->Name(); }

void FightingService::PlayerActionEvent(Engine::Event<const FightingActionPtr&>::Handler handler) {
  Get().player->actionEvent.Add(std::move(handler));
}
// One enemy fighter serves every encounter, so a handler is added once and not again for each new
// enemy.
void FightingService::EnemyActionEvent(Engine::Event<const FightingActionPtr&>::Handler handler) {
  Get().enemy->actionEvent.Add(std::move(handler));
}

}  // namespace Tolvane
