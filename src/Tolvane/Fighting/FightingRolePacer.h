#pragma once
// The paced display of one fighter's panel, without widgets: the records its
// fighter emits are queued and shown one every 0.2 s on the fixed step, the
// first at once. The bars always show the fighter's state as it is when a
// record is shown (a record only names the state).
//
// Deaths are decided here. The hit-point bar's front falls at once, so a
// fighter is dead the moment a shown record leaves its hit-point fraction at
// 0; a bar still rising from 0 for a newly met enemy is not a death. Then the
// queue is emptied and the enemy panel pays out the kill (killEnemy), the
// player panel ends the walk (EndFighting(Dead)).
//
// The fight screen wraps one per panel and draws what it is told; the
// simulator uses it as it is. While no hook and no log listener is attached
// the pacer reads nothing of a record but its state, so its fighter makes
// none (FightingRecordSink): an empty place in the queue stands for it and
// shows that state's bars when its turn comes.
#include <deque>
#include <functional>

#include "Engine/Core/Event.h"
#include "Tolvane/Fighting/DataCtrl/FightingAction.h"

namespace Tolvane {

class FightingRolePacer : public FightingRecordSink {
 public:
  static constexpr float ActionIntervalTime = 0.2f;

  explicit FightingRolePacer(bool isPlayer) : isPlayer(isPlayer) {}

  const bool isPlayer;
  float timeNow = 0;                         // seconds until the next record may be shown
  std::deque<FightingActionPtr> actionList;  // oldest first; empty places stand for unmade records
  // The bars' front fills as the last shown record (or a new enemy) left them.
  float hpFill = 1;
  float armorFill = 0;

  // Drawing hooks of a screen: an attacker record shown, a hit record shown.
  std::function<void(const FightingActionAtker&)> onAtkTarget;
  std::function<void(const FightingActionDefer&)> onAddHurts;
  // A hit was shown (the combat log listens).
  Engine::Event<bool, const FightingActionDefer&> addLogTextEvent;
  // The fighter was shown dead, just before the service is told.
  Engine::Event<> deadEvent;

  void OnAction(const FightingActionPtr& action) { actionList.push_back(action); }
  // ---- FightingRecordSink ----
  bool WantsRecords() const override { return onAtkTarget || onAddHurts || !addLogTextEvent.Empty(); }
  void OnRecord(const FightingActionPtr& record) override { OnAction(record); }
  void OnRecordUnmade(const std::shared_ptr<FightingDamageTaken>& state) override;
  // The enemy panel starts a new enemy with a full bar and no armour.
  void OnEncounterEnemy(int64_t enemyId);
  // Drops what is queued (the walk ended, or the fighter died).
  void ExitFighting() { actionList.clear(); }

  // One fixed step of `step` seconds; true when a record was shown.
  bool FixedUpdate(float step);

 private:
  // The state the unmade records name (one fighter's, so one at a time).
  std::shared_ptr<FightingDamageTaken> unmadeState_;
};

}  // namespace Tolvane
