#pragma once
// The static store of inventory items of type T: a record set keyed by
// "itemUid" under T's short name, built on first use of the records and kept
// for the run (dropped with its event handlers by Runtime::Restart, as at a
// new start). updateItemsEvent carries the live records
// array after every change; it is not raised when the change raised.
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Runtime.h"
#include "Vexlo/Service/Item/VxItem.h"
#include "Vexlo/Stageworks/LocalStore/VxStringSet.h"

namespace Vexlo {

template <class T>
class VxItemService {
 public:
  using Ptr = std::shared_ptr<T>;
  using Records = std::vector<Ptr>;

  static VxStringSet<T>& itemSet() { return SetState().itemSet; }
  static Engine::Event<const Records&>& updateItemsEvent() { return Events().updateItemsEvent; }

  // The uids of the items in set order. Before the record set is first
  // used they come from its stored id list alone (no record is read: a
  // start that shows no item reads none); after, from the records held.
  static std::vector<int64_t> Uids() {
    std::vector<int64_t> uids;
    if (SetStateBuilt()) {
      for (const Ptr& record : itemSet().ToArray())
        if (record) uids.push_back(record->itemUid);
      return uids;
    }
    const auto ids = VxLocalFile::Load<std::vector<std::string>>(Engine::Json::ShortName<T>());
    if (!ids) return uids;
    for (const std::string& id : *ids) {
      int64_t uid = 0;
      const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), uid);
      if (ec == std::errc{} && end == id.data() + id.size() && !id.empty()) uids.push_back(uid);
    }
    return uids;
  }

  static int Count() { return itemSet().Count(); }
  // Counts every change of the records or their order, so that callers can
  // keep what they derived from the items until the next change.
  static uint64_t ChangeCount() { return itemSet().Version(); }

  static Ptr Find(int64_t uid) {
    Ptr record = itemSet().Find(uid);
    if (!record) throw Engine::Error(Engine::Format("Can not find item, itemUid = {0}", uid));
    return record;
  }
  static Ptr FindByItemId(int64_t itemId) {
    return itemSet().Find([itemId](const T& item) { return item.itemId == itemId; });
  }
  template <class Pred>
  requires std::is_invocable_r_v<bool, Pred, const T&>
  static Ptr Find(Pred where) { return itemSet().Find(where); }
  template <class Pred>
  requires std::is_invocable_r_v<bool, Pred, const T&>
  static Records FindAll(Pred where) { return itemSet().FindAll(where); }
  static Records FindAll(const std::vector<int64_t>& uids) { return itemSet().FindAll(uids); }
  static const Records& ToArray() { return itemSet().ToArray(); }
  static bool ChangeArrayIndex(const Ptr& a, const Ptr& b) { return itemSet().ChangeArrayIndex(a, b); }

  static Ptr Create(Ptr record) {
    record->itemUid = 0;
    Ptr created = itemSet().Create(std::move(record));
    Raise();
    return created;
  }
  // Several new records, stored in their order; one event for all of them.
  static Records Create(Records records) {
    for (Ptr& record : records) {
      record->itemUid = 0;
      record = itemSet().Create(std::move(record));
    }
    Raise();
    return records;
  }
  static Ptr Update(int64_t uid, Ptr record) {
    Ptr updated = itemSet().Update(uid, std::move(record));
    Raise();
    return updated;
  }
  // The same, the record's text written at the frame's commit (VxStringSet::UpdateAtCommit).
  static Ptr UpdateAtCommit(int64_t uid, Ptr record) {
    Ptr updated = itemSet().UpdateAtCommit(uid, std::move(record));
    Raise();
    return updated;
  }
  template <class M>
  static Ptr UpdateAtCommit(int64_t uid, Ptr record, M T::*changing) {
    Ptr updated = itemSet().UpdateAtCommit(uid, std::move(record), changing);
    Raise();
    return updated;
  }
  static Ptr RemoveAt(int64_t uid) {
    Ptr removed = itemSet().Remove(uid);
    Raise();
    return removed;
  }
  static Records RemoveAt(const std::vector<int64_t>& uids) {
    Records removed = itemSet().Remove(uids);
    Raise();
    return removed;
  }

 private:
  // The record set and the change event are built apart: listening for
  // changes reads no record.
  struct ItemSetState {
    VxStringSet<T> itemSet{AStrSetSetting{"", "itemUid"}};
  };
  struct EventState {
    Engine::Event<const Records&> updateItemsEvent;
  };
  static Engine::Lazy<ItemSetState>& SetHolder() {
    static Engine::Lazy<ItemSetState> state;
    return state;
  }
  static ItemSetState& SetState() { return SetHolder().Get(); }
  static bool SetStateBuilt() { return SetHolder().Built(); }
  static EventState& Events() {
    static Engine::Lazy<EventState> state;
    return state.Get();
  }
  static void Raise() { updateItemsEvent().Raise(itemSet().ToArray()); }
};

}  // namespace Vexlo
