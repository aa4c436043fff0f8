#pragma once
// The records a fighter emits for the fight screen: one attacker record for
// each action it performs, one defender record for each damage channel that
// reached it (or for the miss). A record names the state whose bars the screen
// redraws when it shows the record; the bars show that state as it is then.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "Tolvane/Fighting/DataCtrl/FightingDamageTaken.h"
#include "Tolvane/Fighting/DataCtrl/FightingTypes.h"

namespace Tolvane {

// A fight makes and drops records by the thousand a simulated minute (most
// are dropped unshown when an encounter ends), so their blocks are kept on a
// free list of the thread, one per kind of block, for the next record of that
// size instead of going back to the heap each time. At most kKept blocks of a
// kind are kept.
template <class T>
struct FightingRecordAllocator {
  using value_type = T;
  static constexpr size_t kKept = 4096;

  FightingRecordAllocator() = default;
  template <class U>
  FightingRecordAllocator(const FightingRecordAllocator<U>&) {}

  T* allocate(size_t n) {
    auto& free = Blocks();
    if (n == 1 && !free.empty()) {
      void* block = free.back();
      free.pop_back();
      return static_cast<T*>(block);
    }
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) {
    auto& free = Blocks();
    if (n == 1 && free.size() < kKept) {
      free.push_back(p);
      return;
    }
    ::operator delete(p);
  }
  template <class U>
  bool operator==(const FightingRecordAllocator<U>&) const {
    return true;
  }

 private:
  // The free blocks of T's size. Never destroyed: a record may outlive the
  // thread's other objects (one held by a service at exit gives its block back).
  static std::vector<void*>& Blocks() {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    thread_local std::vector<void*>* blocks = nullptr;
    if (!blocks) {
      blocks = new std::vector<void*>();
      blocks->reserve(kKept);
    }
    return *blocks;
  }
};

// A new record of kind R, its block from the records' free list.
template <class R, class... Args>
std::shared_ptr<R> MakeFightingRecord(Args&&... args) {
  return std::allocate_shared<R>(FightingRecordAllocator<R>{}, std::forward<Args>(args)...);
}

struct FightingActionBase {
  int64_t skillId = 0;             // 0: none
  std::vector<int64_t> bufferIds;  // the actor's buffers (attacker records only)
  std::shared_ptr<FightingDamageTaken> damageTaken;

  virtual ~FightingActionBase() = default;
  // True for an attacker record. Only the two record kinds answer.
  virtual bool IsAtker() const;
};

struct FightingActionAtker : FightingActionBase {
  int32_t restoreHp = 0;  // no rule of the fight sets it
  // While the actor is transformed: the career and enemy id of the opponent
  // whose picture stands for it (never negative; 0 when not transformed).
  int64_t turnIntoCareerId = 0;
  int64_t turnIntoEnemyId = 0;

  bool IsAtker() const override { return true; }
};

struct FightingActionDefer : FightingActionBase {
  int32_t hurtNumber = 0;  // 0 for a miss
  int32_t elementType = static_cast<int32_t>(ElementType::Null);
  int32_t hurtType = static_cast<int32_t>(HurtType::Hurt);
  int32_t updateElement = 0;  // icon of an immobilising skill that came with the attack

  bool IsAtker() const override { return false; }

  // Records the outcome, applies hurtNumber to `state` (armour first) and
  // names `state` as the record's state, in that order.
  void Set(HurtType type, const std::shared_ptr<FightingDamageTaken>& state);
  // A shallow copy: the buffer ids and the state are shared.
  std::shared_ptr<FightingActionDefer> Clone() const { return MakeFightingRecord<FightingActionDefer>(*this); }
};

using FightingActionPtr = std::shared_ptr<FightingActionBase>;

// A reader of one fighter's records that can do without them while nothing
// of it reads their contents (the paced display with no screen and no log
// attached): the fighter then makes no record and tells only that one came
// and which state it names.
class FightingRecordSink {
 public:
  virtual ~FightingRecordSink() = default;
  // True while something would read a record's contents.
  virtual bool WantsRecords() const = 0;
  virtual void OnRecord(const FightingActionPtr& record) = 0;
  // A record that was not made, naming `state`.
  virtual void OnRecordUnmade(const std::shared_ptr<FightingDamageTaken>& state) = 0;
};

}  // namespace Tolvane
