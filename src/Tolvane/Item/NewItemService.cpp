/*
 * Keeps the list of unseen items by comparing each inventory change with the uids known from the
 * change before. The first call of any method builds the shared State, which loads the stored
 * list, takes the present inventory as known, drops uids that have left and only then listens.
 * From there OnItems adds and removes marks and MarkSeen removes single ones; both save before
 * they raise changedEvent.
 */
#include "Tolvane/Item/NewItemService.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Tolvane/Item/ItemService.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane {
namespace {

struct State {
  NewItemsLocal local;
  std::unordered_set<int64_t> known;  // the inventory as of the last change
  Engine::Event<> changedEvent;

  State() {
    try {
      if (auto stored = Vexlo::VxLocalFile::Load<NewItemsLocal>(NewItemService::KEY)) local = std::move(*stored);
    } catch (const std::exception& e) {
      Engine::Log::Warning(std::string("NewItemService: the stored new items cannot be read, starting empty: ") +
                           e.what());
    }
    // Items already held at this point count as known, so they are not marked as new by the next
    // change.
    for (int64_t uid : ItemService::Uids()) known.insert(uid);
    // Uids no longer in the inventory (sold while the service was not listening) drop out.
    if (std::erase_if(local.itemUids, [this](int64_t uid) { return !known.contains(uid); }) > 0) Save();
    // The handler keeps a bare this, so the State must neither move nor be destroyed while the
    // event can still be raised.
    ItemService::updateItemsEvent().Add([this](const ItemService::Records& items) { OnItems(items); });
  }

  // Linear in the inventory: a pack of thousands meets a change per drop.
  void OnItems(const ItemService::Records& items) {
    std::unordered_set<int64_t> now;
    now.reserve(items.size());
    const std::unordered_set<int64_t> marked(local.itemUids.begin(), local.itemUids.end());
    bool changed = false;
    for (const auto& item : items) {
      now.insert(item->itemUid);
      const bool isNew = marked.contains(item->itemUid);
      // An equipped item loses its mark, or never gets one if it arrives equipped. Its uid still
      // goes into now, so taking it off later does not make it new.
      if (item->isEquip) {
        if (isNew) changed |= Remove(item->itemUid);
      } else if (!known.contains(item->itemUid) && !isNew) {
        local.itemUids.push_back(item->itemUid);
        changed = true;
      }
    }
    // This needs the complete now, so it follows the loop. With known {1, 2}, marks {2} and an
    // inventory of {2, 3}, none of them equipped, the loop marks 3, nothing is erased here, and
    // known becomes {2, 3}.
    changed |= std::erase_if(local.itemUids, [&now](int64_t uid) { return !now.contains(uid); }) > 0;
    known = std::move(now);
    // The inventory event also comes for changes that bring or remove no item, such as added
    // rounds; those cause no write and no event here.
    if (changed) {
      Save();
      changedEvent.Raise();
    }
  }

  bool Remove(int64_t uid) { return std::erase(local.itemUids, uid) > 0; }
  void Save() { Vexlo::VxLocalFile::Save(NewItemService::KEY, local); }
};

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

}  // namespace

void NewItemService::Init() { Get(); }

bool NewItemService::IsNew(int64_t itemUid) {
  const auto& uids = Get().local.itemUids;
  return std::find(uids.begin(), uids.end(), itemUid) != uids.end();
}

int32_t NewItemService::Count() { return static_cast<int32_t>(Get().local.itemUids.size()); }

const std::vector<int64_t>& NewItemService::ItemUids() { return Get().local.itemUids; }

void NewItemService::MarkSeen(int64_t itemUid) {
  State& s = Get();
  if (!s.Remove(itemUid)) return;
  s.Save();
  s.changedEvent.Raise();
}

Engine::Event<>& NewItemService::changedEvent() { return Get().changedEvent; }

}  // namespace Tolvane
