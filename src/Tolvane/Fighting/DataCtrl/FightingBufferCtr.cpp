/*
 * Manages the buffers active on a fighter: adding and refreshing them, ageing them, spending death
 * blocks and answering what their skill types imply. One countdown is shared by all controllers;
 * when it runs out, an event makes each living controller age its own list. OnBufferUpdate
 * therefore has to be fed the elapsed time once for everyone, not once per fighter. The attributes
 * are not stored in the list but looked up in the buffer table when asked for.
 */
#include "Tolvane/Fighting/DataCtrl/FightingBufferCtr.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Tolvane/Skill/SkillType.h"
#include "Tolvane/Table/TableManager.h"

namespace Tolvane {
namespace {

struct SharedTick {
  float bufferTriggerSec = FightingBufferCtr::BUFFER_TRIGGER_SEC;
  Engine::Event<> triggerSecEvent;
};

SharedTick& Tick() {
  static Engine::Lazy<SharedTick> tick;
  return tick.Get();
}

bool IsFullMissType(int32_t t) {
  return t == static_cast<int32_t>(SkillType::Invisibility) || t == static_cast<int32_t>(SkillType::InstantWater);
}
bool IsSubstituteType(int32_t t) {
  return t == static_cast<int32_t>(SkillType::Substitute) || t == static_cast<int32_t>(SkillType::WaterMirror) ||
         t == static_cast<int32_t>(SkillType::RockSubstitute);
}
bool IsUnableActionType(int32_t t) {
  // A range test that leans on the order of SkillType: every value numbered from SoilBoundCoffin
  // to WaterPrison immobilises, including one added between them later.
  return t >= static_cast<int32_t>(SkillType::SoilBoundCoffin) && t <= static_cast<int32_t>(SkillType::WaterPrison);
}
constexpr int32_t kTurnInto = static_cast<int32_t>(SkillType::TurnInto);
constexpr int32_t kPuppet = static_cast<int32_t>(SkillType::Puppet);
constexpr int32_t kNirvana = static_cast<int32_t>(SkillType::Nirvana);

}  // namespace

FightingBuffer FightingBuffer::FromRow(int64_t bufferId) {
  // Copies only what changes or identifies the buffer; the attributes stay in the table row and
  // are found again through bufferId.
  const BufferTableData& row = TableManager::buffer().Find(bufferId);
  FightingBuffer buffer;
  buffer.bufferId = row.bufferId;
  buffer.skillType = static_cast<int32_t>(row.skillType);
  buffer.lifeSec = row.lifeSec;
  buffer.triggerCount = row.triggerCount;
  return buffer;
}

const BufferValue& FightingBuffer::GetBufferValue() const { return TableManager::buffer().Find(bufferId); }

FightingBufferCtr::FightingBufferCtr() : self_(std::make_shared<FightingBufferCtr*>(this)) {
  std::weak_ptr<FightingBufferCtr*> self = self_;
  // The handler stays registered on the shared event, so it holds only a weak pointer. Once self_
  // is gone the lock fails and the handler does nothing, instead of calling into a destroyed
  // controller.
  Tick().triggerSecEvent.Add([self] {
    if (auto alive = self.lock()) (*alive)->OnUpdateBufferTime();
  });
}

void FightingBufferCtr::OnBufferUpdate(float deltaTime) {
  SharedTick& tick = Tick();
  tick.bufferTriggerSec -= deltaTime;
  if (tick.bufferTriggerSec > 0) return;
  tick.triggerSecEvent.Raise();
  // Adding the period instead of resetting it keeps the overshoot: with a period of 1, 0.1 left
  // and a step of 0.25, the countdown reaches -0.15 and restarts at 0.85. One call raises at most
  // one tick, and later calls catch up on a long step.
  tick.bufferTriggerSec += BUFFER_TRIGGER_SEC;
}

float FightingBufferCtr::bufferTriggerSec() { return Tick().bufferTriggerSec; }
Engine::Event<>& FightingBufferCtr::triggerSecEvent() { return Tick().triggerSecEvent; }

void FightingBufferCtr::OnUpdateBufferTime() {
  // The index moves on only when a buffer stays, since erasing shifts the next one into its place.
  for (size_t i = 0; i < bufferList.size();) {
    FightingBuffer& buffer = bufferList[i];
    if (buffer.lifeSec < 0) {
      bufferList.erase(bufferList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    buffer.lifeSec -= 1;
    // Zero still counts as alive: a life of 2 goes to 1, then 0, and the buffer leaves on the
    // third tick.
    if (buffer.lifeSec < 0) {
      buffer.lifeSec = 0;
      bufferList.erase(bufferList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
  // Tested after the expiries, so a transformation that ends on this tick no longer holds the
  // value event back.
  if (!IsTurnInto()) updateValueEvent.Raise();
  RaiseList();
}

void FightingBufferCtr::AddBuffer(int64_t bufferId) {
  if (bufferId <= 0) return;
  const FightingBuffer buffer = FightingBuffer::FromRow(bufferId);
  for (FightingBuffer& held : bufferList) {
    // Matched by skill type, not by row, so another buffer of the same type replaces the held one
    // and starts with its own full time and uses. This keeps one buffer per type in the list.
    if (held.skillType == buffer.skillType) {
      held = buffer;
      return;
    }
  }
  bufferList.push_back(buffer);
  RaiseList();
}

bool FightingBufferCtr::CountBlockDead(int32_t hpNow) {
  if (hpNow > 0) return false;
  auto it = std::find_if(bufferList.begin(), bufferList.end(),
                         [](const FightingBuffer& b) { return b.skillType == kNirvana; });
  if (it == bufferList.end()) return false;
  // A block with no uses left is dropped and the death goes through.
  if (it->triggerCount <= 0) {
    bufferList.erase(it);
    return false;
  }
  // Compares the count before the decrement: 1 blocks this death and is removed, 3 blocks it and
  // stays with 2. `hpNow` is only read here.
  if (it->triggerCount-- == 1) bufferList.erase(it);
  RaiseList();
  return true;
}

std::vector<int64_t> FightingBufferCtr::BufferIds() const {
  std::vector<int64_t> ids;
  ids.reserve(bufferList.size());
  for (const FightingBuffer& buffer : bufferList) ids.push_back(buffer.bufferId);
  return ids;
}

namespace {
template <class Pred>
bool AnyOf(const std::vector<FightingBuffer>& list, Pred pred) {
  return std::any_of(list.begin(), list.end(), [&](const FightingBuffer& b) { return pred(b.skillType); });
}
}  // namespace

bool FightingBufferCtr::IsTurnInto() const {
  return AnyOf(bufferList, [](int32_t t) { return t == kTurnInto; });
}
bool FightingBufferCtr::IsHurtSelf() const {
  return AnyOf(bufferList, [](int32_t t) { return t == kPuppet; });
}
// Asked on every step: the tests are passed as lambdas, which inline, not as function pointers.
bool FightingBufferCtr::IsSubstitute() const {
  return AnyOf(bufferList, [](int32_t t) { return IsSubstituteType(t); });
}
bool FightingBufferCtr::IsFullMiss() const {
  return AnyOf(bufferList, [](int32_t t) { return IsFullMissType(t); });
}
bool FightingBufferCtr::IsUnableAction() const {
  return AnyOf(bufferList, [](int32_t t) { return IsUnableActionType(t); });
}

std::vector<const BufferValue*> FightingBufferCtr::getValueList() const {
  std::vector<const BufferValue*> rows;
  rows.reserve(bufferList.size());
  // The pointers lead to table rows, not into bufferList, so changes to the list do not invalidate
  // them. Their order is that of the list.
  for (const FightingBuffer& buffer : bufferList) rows.push_back(&buffer.GetBufferValue());
  return rows;
}

}  // namespace Tolvane
