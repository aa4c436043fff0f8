#pragma once
// The buffers of one fighter. A buffer adds its row's attributes while it
// lasts; some skill types also carry a special effect, answered by the Is...
// properties. Lifetimes run down on one tick shared by every controller, once
// a second of fight time; nothing else clears a controller, so buffers carry
// over to the next enemy and into the next walk.
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Tolvane/Fighting/DataCtrl/FightingBuffer.h"

namespace Tolvane {

class FightingBufferCtr {
 public:
  static constexpr float BUFFER_TRIGGER_SEC = 1.0f;

  // Subscribes this controller to the shared tick.
  FightingBufferCtr();
  FightingBufferCtr(const FightingBufferCtr&) = delete;
  FightingBufferCtr& operator=(const FightingBufferCtr&) = delete;

  std::vector<FightingBuffer> bufferList;  // in order of first addition
  // Asks the owner to rebuild its attributes.
  Engine::Event<> updateValueEvent;
  // The current buffer ids, for the screen.
  Engine::Event<const std::vector<int64_t>&> updateBufferListEvent;

  // ---- the shared tick ----
  // Counts the tick down by `deltaTime`; when it reaches 0 every controller
  // ticks once and a second is added back. At most one tick per call: after a
  // long frame the countdown stays at or below 0 and the next call ticks again.
  static void OnBufferUpdate(float deltaTime);
  static float bufferTriggerSec();
  static Engine::Event<>& triggerSecEvent();

  // One tick: every buffer loses a second and leaves when its time is up (a
  // row of L >= 0 seconds lasts floor(L) + 1 ticks, a negative one none); then
  // the owner rebuilds unless it is still transformed, and the list is reported.
  void OnUpdateBufferTime();
  // Adds a buffer, or refreshes the one of the same skill type in place (its
  // id, lifetime and uses become the new row's; nothing is reported). Ids of 0
  // or less add nothing.
  void AddBuffer(int64_t bufferId);
  // At 0 hit points or less, uses up one death block if one is held; true when it did.
  bool CountBlockDead(int32_t hpNow);

  std::vector<int64_t> BufferIds() const;
  bool IsTurnInto() const;      // TurnInto
  bool IsHurtSelf() const;      // Puppet
  bool IsSubstitute() const;    // Substitute, WaterMirror, RockSubstitute
  bool IsFullMiss() const;      // Invisibility, InstantWater
  bool IsUnableAction() const;  // SoilBoundCoffin to WaterPrison
  // The rows of the buffers, in list order, looked up anew.
  std::vector<const BufferValue*> getValueList() const;

 private:
  void RaiseList() { updateBufferListEvent.Raise(BufferIds()); }
  // The shared tick reaches this controller only while it lives.
  std::shared_ptr<FightingBufferCtr*> self_;
};

}  // namespace Tolvane
