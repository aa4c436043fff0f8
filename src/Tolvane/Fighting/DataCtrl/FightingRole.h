#pragma once
// One fighter of the real-time fight: the player (career in use, equipped
// weapon) or the current enemy. Each runs its own action clock; when it runs
// out the fighter acts, a normal attack or, every third action, one of its
// skills, and hands the attack to its opponent, which resolves it channel by
// channel at once and emits a record per outcome for the screen. Deaths are
// not decided here: the fight screen ends an encounter once it has shown a
// hit-point bar at zero.
//
// Two fighters exist for the whole run (the fight service makes them). Between
// encounters nothing is reset but what loading sets: the clock, the skill
// counter, the buffers, the armour power and the player's hit points and
// armour carry over to the next enemy.
#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Tolvane/Fighting/DataCtrl/FightingAction.h"
#include "Tolvane/Fighting/DataCtrl/FightingAttack.h"
#include "Tolvane/Fighting/DataCtrl/FightingBufferCtr.h"
#include "Tolvane/Fighting/DataCtrl/FightingDamageTaken.h"
#include "Tolvane/Item/ItemType.h"
#include "Tolvane/Table/Data/EnemyTableData.h"

namespace Tolvane {

struct ItemSchema;
struct PlayerSchema;

class FightingRole : public EnemyTableData {
 public:
  static constexpr int32_t ATK_COUNT = 3;

  FightingRole();
  FightingRole(const FightingRole&) = delete;
  FightingRole& operator=(const FightingRole&) = delete;

  int64_t careerId = 0;  // the player's career in use; 0 for the enemy
  std::shared_ptr<FightingDamageTaken> damageTaken;
  float actionSubSec = 0;        // seconds until the next action
  int32_t atkCount = ATK_COUNT;  // actions left until the next skill
  // The record the values are rebuilt from: the player's fight record, or a
  // copy of the enemy's row (static tables are never written).
  std::shared_ptr<BasicValue> originalValue;
  UseWeaponType weaponType = UseWeaponType::None;  // the player's weapon in use
  FightingBufferCtr bufferCtr;
  Engine::Event<FightingAttack&> attackEvent;           // the opponent's OnHurt
  Engine::Event<const FightingActionPtr&> actionEvent;  // records for the screen
  FightingRole* opponentRole = nullptr;

  bool IsPlayer() const { return careerId > 0 && enemyId == 0; }
  bool IsTurnInto() const { return bufferCtr.IsTurnInto(); }
  bool IsDead() const { return damageTaken->IsDead(); }
  int32_t Hp() const { return damageTaken->HpNow(); }

  // An enemy: its row, full hit points, never armour.
  void Init(const EnemyTableData& data);
  // The player from its fight record: full hit points, White armour, the
  // weapon that can be used and the equipment's attributes.
  void Init(const PlayerSchema& data);
  // At every tenth kilometre the player takes the special weapon.
  void EncounterBoss();

  // Advances the action clock; acts when it runs out.
  void OnUpdate(float deltaTime);
  // Performs one action with a skill (0: a normal attack); returns the number
  // of attacks made.
  int32_t OnActiveSkill(int64_t skillId);
  // Resolves an attack received.
  void OnHurt(FightingAttack& attack);
  // The hit records of one attack, at most one per damage channel, kept in place.
  struct DeferList {
    static constexpr size_t kChannels = 6;  // physical and the five elements
    std::array<FightingActionDefer, kChannels> records;
    size_t count = 0;
    // The next free place, a copy of `from`; kept by Keep().
    FightingActionDefer& Next(const FightingActionDefer& from) { return records.at(count) = from; }
    void Keep() { ++count; }
    const FightingActionDefer* begin() const { return records.data(); }
    const FightingActionDefer* end() const { return records.data() + count; }
  };
  // Resolves one damage channel into `deferList` (or at once, for a substitute).
  void CountDeferDataIntoList(DeferList& deferList, const FightingActionDefer& defer, int32_t atk, int32_t def,
                              ElementType type);
  // Readers of the records beside actionEvent's handlers; one that is gone is skipped.
  void AddRecordSink(const std::shared_ptr<FightingRecordSink>& sink) { recordSinks_.push_back({sink, sink.get()}); }
  // The delay for a speed: 10 / speed, kept within 0.01 .. 2 s.
  static float CountNextActionSec(float atkSpeed);
  // The delay after an action that made `atkCount` attacks.
  float GetNextActionSec(int32_t atkCount);
  // Rebuilds the values from the source record, the equipment and the buffers.
  void UpdateBaseValue();
  std::vector<const BufferValue*> GetBufferValues() const { return bufferCtr.getValueList(); }

  // The fighter as JSON, for the debug log.
  std::string ToJson() const;

 private:
  // Hands a record to actionEvent and the sinks: made (a copy of `record`)
  // when anything reads records, otherwise only told to the sinks.
  template <class R>
  void Emit(const R& record);
  // Each sink with its address: the fight runs on one thread, so a sink that
  // has not expired is reached without taking a share of it on every record.
  struct SinkRef {
    std::weak_ptr<FightingRecordSink> alive;
    FightingRecordSink* sink;
  };
  std::vector<SinkRef> recordSinks_;
  // The attribute values of an equipped weapon's table row (none for no item).
  const BufferValue& WeaponRowValues(const std::shared_ptr<ItemSchema>& item);
  struct WeaponRow {
    int64_t itemId;
    uint64_t generation;  // of the tables it was read from
    BufferValue values;
  };
  std::optional<WeaponRow> weaponRow_;
};

}  // namespace Tolvane
