#pragma once
// The persisted record set: records of one type keyed by the text of a
// primary-key field, every change written at once to the store.
//
// Stored layout (the save format):
//   tableName            the id list, {"dataAr":["2","3","5"]}, in set order
//   tableName + ":pk"    the numbering state, {"name":"itemUid","numberNext":5}
//   tableName + ":" + id the record's JSON text
// Set order is insertion order, except that an id added after removals takes
// the place of the most recently removed one (Engine::OrderedMap). Numbers are
// handed out from numberNext + 1 and never reused, not even after Clear().
//
// Costs: a change of one record writes that record; the id list is written
// once per frame commit however many records a frame adds (Store::Defer),
// and the live array changes in place, so neither grows with the set.
//
// Sections: construction and loading, lookups, changes, removal.
#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/ParallelFor.h"
#include "Engine/Json/Record.h"
#include "Vexlo/Stageworks/LocalStore/FieldValue.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Vexlo {

// Construction options of a record set.
struct AStrSetSetting {
  std::string tableName;  // empty: the record type's short name
  std::string pkName = "id";
};
BOOST_DESCRIBE_STRUCT(AStrSetSetting, (), (tableName, pkName))

// The numbering state of a record set.
struct VxStringSetPrimarykey {
  std::string name = "id";
  int64_t numberNext = 1;
  int64_t GetAutoNumber() { return ++numberNext; }
};
BOOST_DESCRIBE_STRUCT(VxStringSetPrimarykey, (), (name, numberNext))

template <class T>
class VxStringSet {
 public:
  using Primarykey = VxStringSetPrimarykey;
  using Ptr = std::shared_ptr<T>;

  // ---- construction and loading ----

  VxStringSet() : VxStringSet(AStrSetSetting{}) {}
  explicit VxStringSet(const AStrSetSetting& setting) {
    LoadFile(setting.tableName.empty() ? Engine::Json::ShortName<T>() : setting.tableName);
    SetPrimaryKey(setting.pkName.empty() ? "id" : setting.pkName);
  }

  // One set per table: a copy would share the waiting id-list write.
  VxStringSet(const VxStringSet&) = delete;
  VxStringSet& operator=(const VxStringSet&) = delete;
  VxStringSet(VxStringSet&&) = default;
  VxStringSet& operator=(VxStringSet&&) = default;

  const std::string& tableName() const { return tableName_; }
  const Primarykey& primaryKey() const { return primaryKey_; }
  const Engine::OrderedSet<std::string>& idHashSet() const { return ids_->set; }

  int Count() const { return static_cast<int>(ids_->set.Size()); }
  // Counts every change made through the set (records, their order, writes),
  // also a change that failed half-way, so that callers can keep what they
  // derived from the records until the next change.
  uint64_t Version() const { return version_; }

  void SetPrimaryKey(const std::string& pkName) {
    primaryKey_.name = pkName;
    SavePrimaryKey();
  }

  // ---- lookups ----

  bool ExistAt(int index) const {
    return index >= 0 && static_cast<size_t>(index) < dataAr_.size() && dataAr_[static_cast<size_t>(index)];
  }
  bool Exist(const std::string& id) const { return dataDict_.Contains(Key(id)); }
  bool Exist(int64_t id) const { return Exist(std::to_string(id)); }
  template <class Pred>
  requires std::is_invocable_r_v<bool, Pred, const T&>
  bool Exist(Pred where) const { return Find(where) != nullptr; }

  bool TryGetValue(const std::string& id, Ptr& value) const {
    const Ptr* held = dataDict_.Find(Key(id));
    if (!held) return false;
    value = *held;
    return true;
  }
  bool TryGetValue(int64_t id, Ptr& value) const { return TryGetValue(std::to_string(id), value); }

  Ptr FindAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= dataAr_.size())
      throw Engine::Error(
          Engine::Format("Index value overflow error, tableName = {0}, index = {1}", tableName_, index));
    const Ptr& record = dataAr_[static_cast<size_t>(index)];
    if (!record)
      throw Engine::Error(Engine::Format("Can not find item, tableName = {0}, index = {1}", tableName_, index));
    return record;
  }

  // The record under `id`; nothing for an id that is listed without a record.
  Ptr Find(const std::string& id) const {
    const Ptr* held = dataDict_.Find(Key(id));
    if (!held)
      throw Engine::Error("Can not find item, tableName = " + tableName_ + ", " + primaryKey_.name + " = " + id);
    return *held;
  }
  Ptr Find(int64_t id) const { return Find(std::to_string(id)); }
  template <class Pred>
  requires std::is_invocable_r_v<bool, Pred, const T&> Ptr Find(Pred where)
  const {
    for (const Ptr& record : dataAr_)
      if (record && where(*record)) return record;
    return nullptr;
  }

  template <class Pred>
  requires std::is_invocable_r_v<bool, Pred, const T&> std::vector<Ptr> FindAll(Pred where)
  const {
    std::vector<Ptr> out;
    for (const Ptr& record : dataAr_)
      if (record && where(*record)) out.push_back(record);
    return out;
  }

  // One record per id: the stored one, or a new unstored record carrying the id.
  std::vector<Ptr> FindAll(const std::vector<int64_t>& ids) const {
    std::vector<Ptr> out;
    out.reserve(ids.size());
    for (int64_t id : ids) {
      const Ptr* held = dataDict_.Find(Key(std::to_string(id)));
      if (held && *held) {
        out.push_back(*held);
      } else {
        auto blank = std::make_shared<T>();
        SetValueNotSave(*blank, primaryKey_.name, std::to_string(id));
        out.push_back(std::move(blank));
      }
    }
    return out;
  }

  // The live array in set order (not a copy).
  const std::vector<Ptr>& ToArray() const { return dataAr_; }

  // Swaps two records in memory only; the next change restores set order.
  bool ChangeArrayIndex(const Ptr& itemA, const Ptr& itemB) {
    ++version_;
    auto a = std::find(dataAr_.begin(), dataAr_.end(), itemA);
    auto b = std::find(dataAr_.begin(), dataAr_.end(), itemB);
    if (!itemA || !itemB || a == dataAr_.end() || b == dataAr_.end()) return false;
    std::iter_swap(a, b);
    arrayOutOfOrder_ = true;
    return true;
  }

  // ---- changes ----

  Ptr Create(T data) { return Create(std::make_shared<T>(std::move(data))); }
  Ptr Create(Ptr data) {
    std::optional<std::string> key = Engine::Json::FieldText(*data, primaryKey_.name);
    if (!key && primaryKey_.name != "id")
      throw Engine::Error("Can not set value, primaryKey.name = " + primaryKey_.name +
                          ", data = " + Engine::Json::ToJson(*data));
    if (key && !key->empty() && *key != "0")
      throw Engine::Error("VxStringSet::Create() Duplicate conflict number, tableName = " + tableName_ +
                          ", pkName = " + primaryKey_.name + ", key = " + *key);
    while (true) {
      const std::string id = std::to_string(primaryKey_.GetAutoNumber());
      if (dataDict_.Contains(Key(id))) continue;  // taken by a chosen id: skipped for good
      SavePrimaryKey();
      return Update(id, std::move(data));
    }
  }

  bool TryCreate(Ptr data, Ptr& value) {
    const std::optional<std::string> key = Engine::Json::FieldText(*data, primaryKey_.name);
    if (key) {
      if (const Ptr* held = dataDict_.Find(Key(*key)); held && *held) {
        value = *held;
        return false;
      }
    }
    value = Create(data);
    return true;
  }
  bool TryCreate(const std::string& id, Ptr data, Ptr& value) {
    if (const Ptr* held = dataDict_.Find(Key(id)); held && *held) {
      value = *held;
      return false;
    }
    value = Update(id, std::move(data));
    return true;
  }
  bool TryCreate(int64_t id, Ptr data, Ptr& value) { return TryCreate(std::to_string(id), std::move(data), value); }

  Ptr Update(const std::string& id, Ptr data) {
    ++version_;
    if (id.empty() || id == "0") throw Engine::Error("Update() strId is error value, strId = " + id);
    const std::string key = Key(id);
    const bool added = dataDict_.Insert(key, data);
    PlaceInArray(key, added, data);
    SetValueNotSave(*data, primaryKey_.name, id);
    SaveLocal(id, *data);
    return data;
  }
  Ptr Update(int64_t id, Ptr data) { return Update(std::to_string(id), std::move(data)); }

  // Update of a record changed many times a frame (a magazine's rounds on
  // every shot): its text, that of the record as it is now, is written when
  // the store next needs it (the frame's commit, a read, or another write of
  // the key), so the frame writes it once and every reader sees the same.
  Ptr UpdateAtCommit(int64_t uid, Ptr data) {
    return UpdateTextAtCommit(uid, std::move(data),
                              [](const std::string&, const T& now) { return VxLocalFile::Text(now); });
  }
  // The same for a change of the member `changing` only: when nothing else
  // of the record changed since the last text written this way, the text is
  // that one with the new value put in (the same bytes, without writing the
  // rest of the record again); otherwise it is written whole.
  template <class M>
  Ptr UpdateAtCommit(int64_t uid, Ptr data, M T::*changing) {
    const auto [id, key] = HoldForCommit(uid, data);
    // The text around the member is found now, from the record as it stands
    // (no copy of it is kept while only the member changes): the commit puts
    // the number in.
    if (const std::shared_ptr<const AroundText> around = AroundOf(key, *data, changing)) {
      Engine::Store::Current().Defer(key, [around, value = (*data).*changing] {
        std::string text;
        text.reserve(around->before.size() + around->after.size() + 12);
        text += around->before;
        Engine::Json::WriteValue(text, value);
        text += around->after;
        return text;
      });
    } else {
      Engine::Store::Current().Defer(key, [now = T(*data)] { return VxLocalFile::Text(now); });
    }
    if (ids_->Add(id)) SaveIdList();
    return data;
  }
  Ptr Update(Ptr data) {
    const std::optional<std::string> key = Engine::Json::FieldText(*data, primaryKey_.name);
    return Update(key.value_or(std::string{}), std::move(data));
  }

  // Writes the held record again; an id not held raises, a held empty entry writes nothing.
  Ptr Save(const std::string& id) {
    ++version_;
    const Ptr* held = dataDict_.Find(Key(id));
    if (!held) throw Engine::Error("The given key '" + Key(id) + "' was not present in the dictionary.");
    if (*held) SaveLocal(id, **held);
    return *held;
  }
  Ptr Save(int64_t id) { return Save(std::to_string(id)); }
  void Save() {
    ++version_;
    for (const std::string& id : ids_->set.Items()) {
      if (const Ptr* held = dataDict_.Find(Key(id)); held && *held) SaveLocal(id, **held);
    }
  }

  template <class V>
  Ptr SetValue(const std::string& id, const std::string& field, const V& val) {
    ++version_;
    Ptr record = Find(id);
    if (!record)
      throw Engine::Error("Can not find item, tableName = " + tableName_ + ", " + primaryKey_.name + " = " + id);
    SetValueNotSave(*record, field, Engine::FormatArg(val).Text());
    SaveLocal(id, *record);
    return record;
  }
  template <class V>
  Ptr SetValue(int64_t id, const std::string& field, const V& val) {
    return SetValue(std::to_string(id), field, val);
  }

  // Adds to a 32-bit integer field (no bound check) and writes the record.
  Ptr AddValue(const std::string& id, const std::string& field, int32_t addNumber) {
    ++version_;
    Ptr record = Find(id);
    if (!record)
      throw Engine::Error("Can not find item, tableName = " + tableName_ + ", " + primaryKey_.name + " = " + id);
    const bool found = Engine::Json::VisitField(*record, field, [&](auto& slot) {
      using F = std::remove_cvref_t<decltype(slot)>;
      if constexpr (std::is_same_v<F, int32_t>) {
        slot = static_cast<int32_t>(static_cast<uint32_t>(slot) + static_cast<uint32_t>(addNumber));
      } else {
        throw Engine::Error(
            Engine::Format("Field error, Type = {0} val = {1}", Engine::Json::ShortName<F>(), addNumber));
      }
    });
    if (!found)
      throw Engine::Error("Can not find data,tableName = " + tableName_ + ", " + primaryKey_.name + " = " + id +
                          ", field = " + field);
    SaveLocal(id, *record);
    return record;
  }
  Ptr AddValue(int64_t id, const std::string& field, int32_t addNumber) {
    return AddValue(std::to_string(id), field, addNumber);
  }

  // ---- removal ----

  // The removed record; nothing (and nothing written) when the id is not held.
  Ptr Remove(const std::string& id) {
    ++version_;
    const Ptr* held = dataDict_.Find(Key(id));
    if (!held) return nullptr;
    Ptr record = *held;
    dataDict_.Erase(Key(id));
    RebuildArray();
    VxLocalFile::Remove(Key(id));
    if (ids_->Erase(id)) SaveIdList();
    return record;
  }
  Ptr Remove(int64_t id) { return Remove(std::to_string(id)); }
  std::vector<Ptr> Remove(const std::vector<std::string>& ids) {
    std::vector<Ptr> out;
    for (const auto& id : ids) out.push_back(Remove(id));
    return out;
  }
  std::vector<Ptr> Remove(const std::vector<int64_t>& ids) {
    std::vector<Ptr> out;
    for (int64_t id : ids) out.push_back(Remove(id));
    return out;
  }

  // Removes every record; the numbering state stays, so numbers go on.
  void Clear() {
    ++version_;
    dataDict_.ForEach([](const std::string& key, const Ptr&) { VxLocalFile::Remove(key); });
    VxLocalFile::Remove(tableName_);
    dataAr_.clear();
    positions_.clear();
    arrayOutOfOrder_ = false;
    dataDict_.Clear();
    ids_->Clear();
  }

  // Sets a field of `record` from a text without writing anything; a record
  // type without the field is an error unless the field is "id".
  static void SetValueNotSave(T& record, const std::string& field, const std::string& val) {
    if (!FieldValue::Set(record, field, val) && field != "id")
      throw Engine::Error("Can not set value, field = " + field + ", data = " + Engine::Json::ToJson(record));
  }

 private:
  // Made in one piece: a record's key is looked up on every change of it.
  std::string Key(const std::string& id) const {
    std::string key;
    key.reserve(tableName_.size() + 1 + id.size());
    key += tableName_;
    key += ':';
    key += id;
    return key;
  }

  void LoadFile(const std::string& name) {
    tableName_ = name;
    primaryKey_ = VxLocalFile::Load<Primarykey>(tableName_ + ":pk").value_or(Primarykey{});
    const auto ids = VxLocalFile::Load<std::vector<std::string>>(tableName_);
    if (!ids || ids->empty()) return;
    // The records' texts in one scan of the store, found by key (the scan is in key order).
    const auto entries = Engine::Store::Current().Entries(tableName_ + ":");
    auto textOf = [&entries](const std::string& key) -> std::string_view {
      const auto it = std::lower_bound(entries.begin(), entries.end(), key,
                                       [](const auto& entry, const std::string& k) { return entry.first < k; });
      return it != entries.end() && it->first == key ? std::string_view(it->second) : std::string_view{};
    };
    // Each record is read on its own, so a large set shares the reading out
    // to a few threads; the set takes them in the stored order after.
    std::vector<std::optional<T>> records(ids->size());
    Engine::ParallelFor(ids->size(), 500, [&](size_t i) {
      const std::string key = Key((*ids)[i]);
      try {
        records[i] = VxLocalFile::FromText<T>(key, textOf(key));
      } catch (const Engine::ParseError& e) {
        throw Engine::ParseError("Stored record " + key + " is not valid: " + e.what());
      }
    });
    for (size_t i = 0; i < ids->size(); ++i) {
      const std::string& id = (*ids)[i];
      ids_->Add(id);
      dataDict_.Insert(Key(id), records[i] ? std::make_shared<T>(std::move(*records[i])) : nullptr);
    }
    RebuildArray();
  }

  // The live array in set order, and each slot's place in it.
  void RebuildArray() {
    dataAr_.clear();
    dataAr_.reserve(dataDict_.Size());
    positions_.assign(dataDict_.SlotCount(), 0);
    dataDict_.ForEachSlot([&](size_t slot, const std::string&, const Ptr& record) {
      positions_[slot] = dataAr_.size();
      dataAr_.push_back(record);
    });
    arrayOutOfOrder_ = false;
  }

  // The array after dataDict_ took `record` under `key`: in place for a held
  // key, at the end for a new last slot, rebuilt otherwise (a freed slot
  // reused, or an order changed by ChangeArrayIndex).
  void PlaceInArray(const std::string& key, bool added, const Ptr& record) {
    const size_t slot = dataDict_.SlotOf(key);
    if (arrayOutOfOrder_ || (added && slot != positions_.size())) {
      RebuildArray();
    } else if (added) {
      positions_.push_back(dataAr_.size());
      dataAr_.push_back(record);
    } else {
      dataAr_[positions_[slot]] = record;
    }
  }

  // Update, with the text made by makeText(key, record as it is now) when the store needs it.
  template <class MakeText>
  Ptr UpdateTextAtCommit(int64_t uid, Ptr data, MakeText makeText) {
    // Named pairs, not a structured binding: the lambda captures the key, which clang before 16 refuses.
    const std::pair<std::string, std::string> held = HoldForCommit(uid, data);
    const std::string& id = held.first;
    const std::string& key = held.second;
    Engine::Store::Current().Defer(key,
                                   [key, now = T(*data), makeText]() mutable { return makeText(key, std::move(now)); });
    if (ids_->Add(id)) SaveIdList();
    return data;
  }

  // The text of a record written by UpdateAtCommit with a changing member:
  // its key, the text around that member, and the rest (the member zeroed).
  struct AroundText {
    std::string key, before, after;
    T rest;
  };

  // Holds `data` under `uid` as Update does, without writing it; its id and key.
  std::pair<std::string, std::string> HoldForCommit(int64_t uid, const Ptr& data) {
    std::string id = std::to_string(uid);
    ++version_;
    if (uid == 0) throw Engine::Error("Update() strId is error value, strId = " + id);
    std::string key = Key(id);
    const bool added = dataDict_.Insert(key, data);
    PlaceInArray(key, added, data);
    SetValueNotSave(*data, primaryKey_.name, id);
    return {std::move(id), std::move(key)};
  }

  // The text of `record` around `changing`, kept for `key`: the one kept when
  // nothing else of the record changed since, else made anew (nothing when
  // `changing` is not one of the record's members).
  template <class M>
  std::shared_ptr<const AroundText> AroundOf(const std::string& key, const T& record, M T::*changing) {
    auto it = std::find_if(around_.begin(), around_.end(), [&](const auto& t) { return t->key == key; });
    if (it != around_.end() && SameButFor(record, (*it)->rest, changing)) return *it;
    auto fresh = std::make_shared<AroundText>();
    fresh->rest = record;
    fresh->rest.*changing = M{};
    if (!Engine::Json::WriteRecordAround(fresh->before, fresh->after, fresh->rest, changing)) return nullptr;
    fresh->key = key;
    if (it != around_.end()) {
      *it = fresh;
    } else {
      // A gun, its ammunition and a special weapon take turns: a few are kept.
      if (around_.size() >= 4) around_.erase(around_.begin());
      around_.push_back(fresh);
    }
    return fresh;
  }
  // Whether a and b are the same in every member but `changing`.
  template <class M>
  static bool SameButFor(const T& a, const T& b, M T::*changing) {
    bool same = true;
    boost::mp11::mp_for_each<Engine::Json::Members<T>>([&](auto d) {
      if (!same) return;
      if constexpr (std::is_same_v<std::remove_cv_t<decltype(d.pointer)>, M T::*>) {
        if (d.pointer == changing) return;
      }
      same = Engine::Json::SameValue(a.*d.pointer, b.*d.pointer);
    });
    return same;
  }

  void SaveLocal(const std::string& id, const T& data) {
    VxLocalFile::Save(Key(id), data);
    if (ids_->Add(id)) SaveIdList();
  }

  // The id list is written when the store next needs it (its commit, or a
  // read); one waiting write per store serves every change until then.
  void SaveIdList() {
    Engine::Store& store = Engine::Store::Current();
    if (ids_->waitingIn.lock().get() == &store) return;
    if (auto earlier = ids_->waitingIn.lock()) earlier->WriteDeferred();  // the list of another store goes there first
    ids_->waitingIn = Engine::Store::CurrentShared();
    store.Defer(tableName_, [ids = ids_] {
      ids->waitingIn.reset();
      return ids->Text();
    });
  }
  void SavePrimaryKey() { VxLocalFile::Save(tableName_ + ":pk", primaryKey_); }

  std::string tableName_;
  Primarykey primaryKey_;
  // The ids in set order, shared with a waiting id-list write of the store.
  struct IdList {
    Engine::OrderedSet<std::string> set;
    std::weak_ptr<Engine::Store> waitingIn;
    // The list's text is VxLocalFile::Text(set.Items()). Its array without
    // the brackets is kept for the places before `made`: while ids are only
    // added last, a new text appends them instead of writing every id again;
    // a removal, or an id taking a freed place, starts it over.
    std::string body;
    size_t made = 0;

    bool Add(const std::string& id) {
      const size_t places = set.SlotCount();
      if (!set.Add(id)) return false;
      if (set.SlotCount() == places) Restart();  // a freed place taken
      return true;
    }
    bool Erase(const std::string& id) {
      if (!set.Erase(id)) return false;
      Restart();
      return true;
    }
    void Clear() {
      set.Clear();
      Restart();
    }
    void Restart() {
      body.clear();
      made = 0;
    }
    std::string Text() {
      set.ForEachFrom(made, [this](const std::string& id) {
        if (!body.empty()) body += ',';
        Engine::Json::WriteString(body, id);
      });
      made = set.SlotCount();
      std::string text;
      text.reserve(body.size() + 13);
      text += "{\"dataAr\":[";
      text += body;
      text += "]}";
      return text;
    }
  };
  std::shared_ptr<IdList> ids_ = std::make_shared<IdList>();
  // The last few records written by UpdateAtCommit with a changing member;
  // shared with the writes waiting for the commit (one replaced stays theirs).
  std::vector<std::shared_ptr<const AroundText>> around_;
  Engine::OrderedMap<std::string, Ptr> dataDict_;
  std::vector<Ptr> dataAr_;
  std::vector<size_t> positions_;  // by slot of dataDict_: the place in dataAr_
  bool arrayOutOfOrder_ = false;   // ChangeArrayIndex swapped records
  uint64_t version_ = 0;
};

}  // namespace Vexlo
