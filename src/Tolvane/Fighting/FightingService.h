#pragma once
// One walk of a map: the enemy of each kilometre, the player fighter, the
// encounters one kilometre at a time, both fighters advanced every frame, the
// pay-out of each kill, and the end when the distance is covered, the player
// dies or leaves. The fight screen drives it every frame and decides deaths
// (it calls killEnemy and EndFighting(Dead) once it has shown them).
//
// The two fighters are made at the first use and wired for the whole run:
// each one's attacks reach the other's OnHurt, and their buffer lists are
// forwarded to the player and enemy buffer notifications.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Tolvane/Fighting/DataCtrl/FightingRole.h"

namespace Tolvane {

struct ItemSchema;

enum class FightingEndType : int32_t { BackFighting = 0, Dead = 1, EndMapLavel = 2 };

class FightingService {
 public:
  using ItemList = std::vector<std::shared_ptr<ItemSchema>>;

  // ---- state ----
  static int32_t& kmEnd();  // the distance to walk, 100 at start; the map screen sets it
  static int32_t kmNow();   // the kilometre of the current encounter, from 1
  static const std::vector<int64_t>& enemyIds();
  static bool isEndFighting();

  // ---- notifications ----
  static Engine::Event<const std::vector<int64_t>&>& updatePlayerBufferIdsEvent();
  static Engine::Event<const std::vector<int64_t>&>& updateEnemyBufferIdsEvent();
  // The walk's found items after each kill (listed only when something listens).
  static Engine::Event<const ItemList&>& updateItemsEvent();
  // The item a kill dropped, before the list above.
  static Engine::Event<const std::shared_ptr<ItemSchema>&>& dropItemEvent();
  static Engine::Event<int64_t>& encounterEnemyEvent();
  static Engine::Event<FightingEndType>& endFightingEvent();
  // Enemy name, its experience, the career's experience after the kill.
  static Engine::Event<const std::string&, int32_t, int32_t>& deadEnemyEvent();
  static Engine::Event<int32_t, int32_t>& UpdateKmEvent();

  // ---- the walk ----
  // Builds the enemy list of the selected map for kmEnd, loads the player and
  // meets the first enemy. A bad map or distance raises before anything changes.
  static void StartFighting();
  // The next kilometre; false when the walk has just ended.
  static bool NextFighting();
  // Pays out the current enemy (experience, one drop, quest report) and moves
  // on. Nothing once the walk has ended.
  static void killEnemy();
  // Ends the walk (once: a walk already ended is left as it is).
  static void EndFighting(FightingEndType type);
  static void EndFighting() { EndFighting(FightingEndType::BackFighting); }
  // One frame: the shared buffer tick, then the player's and the enemy's clocks.
  static void UpdateAction(float deltaTime);
  static void SetKmMax(int32_t kmMax) { kmEnd() = kmMax; }

  // ---- fighters ----
  static Tolvane::FightingRole& GetPlayerInfo();
  static Tolvane::FightingRole& GetEnemyInfo();
  // The buffer rows of the player (true) or the enemy (false).
  static std::vector<const BufferValue*> FightingRole(bool isPlayer);
  // The equipment total of the weapon that can be used now.
  static const BufferValue& GetUseWeaponValue();
  static bool IsPlayerTurnInto();
  static std::string PlayerName();
  static std::string EnemyName();
  static void PlayerActionEvent(Engine::Event<const FightingActionPtr&>::Handler handler);
  static void EnemyActionEvent(Engine::Event<const FightingActionPtr&>::Handler handler);
};

}  // namespace Tolvane
