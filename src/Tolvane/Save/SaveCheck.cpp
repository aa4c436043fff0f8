#include "Tolvane/Save/SaveCheck.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_set>

#include "Engine/Core/Error.h"
#include "Engine/Core/ParallelFor.h"
#include "Tolvane/Save/RecordTypes.h"
#include "Tolvane/Save/SaveLayout.h"

namespace Tolvane::SaveRecords {
namespace {

std::string Shown(const boost::json::value& v) {
  std::string text = boost::json::serialize(v);
  return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// The :pk record: key field name and last number handed out.
struct PrimaryKey {
  std::string name = "id";
  int64_t numberNext = 1;
};

class SetChecker {
 public:
  SetChecker(Engine::Store& store, const std::string& set, const std::vector<std::string>& keys,
             std::vector<std::string>& problems)
      : store_(store),
        set_(set),
        keys_(keys),
        problems_(problems),
        decode_(RecordSetDecoder(set)),
        quick_(RecordSetQuickCheck(set)) {}

  void Run() {
    const std::optional<PrimaryKey> pk = ReadPrimaryKey();
    std::vector<std::string> ids;
    const ListState state = ReadIdList(ids);
    std::unordered_set<std::string> listed;
    listed.reserve(ids.size());
    stored_.reserve(keys_.size());
    for (const std::string& key : keys_) stored_.insert(key);
    const std::vector<char> sound = QuickChecks(ids, pk);
    for (size_t i = 0; i < ids.size(); ++i) {
      const std::string& id = ids[i];
      if (!listed.insert(id).second) {
        Problem(set_ + ": id " + id + " is listed twice");
        continue;
      }
      if (id.empty() || id == "0") {
        Problem(set_ + ": id \"" + id + "\" is listed, but no record can have it");
        continue;
      }
      if (!sound[i]) CheckListedRecord(id, pk);
    }
    // A broken list stops the whole set from loading; its records are not
    // told one by one.
    if (state != ListState::Broken) {
      std::vector<std::string> unlisted;
      for (const std::string& key : keys_) {
        if (key == set_ || key == set_ + ":pk") continue;
        if (!listed.contains(std::string(RecordId(key, set_)))) unlisted.push_back(key);
      }
      if (state == ListState::Missing && !unlisted.empty()) {
        std::string names;
        for (size_t i = 0; i < unlisted.size() && i < 3; ++i) names += (i ? ", " : "") + unlisted[i];
        if (unlisted.size() > 3) names += ", ...";
        Problem(set_ + " has no id list, so none of its " + std::to_string(unlisted.size()) + " records load (" +
                names + ")");
      } else {
        for (const std::string& key : unlisted)
          Problem(key + " is stored but not in the id list " + set_ + ", so the game never loads it");
      }
    }
    if (pk) CheckNumbering(*pk, listed);
  }

 private:
  void Problem(std::string text) { problems_.push_back(std::move(text)); }

  std::optional<PrimaryKey> ReadPrimaryKey() {
    const std::string key = set_ + ":pk";
    if (!store_.Has(key)) {
      Problem(key + " is missing: the set's key field and numbering are lost");
      return std::nullopt;
    }
    std::string why;
    const auto json = ParseJson(store_.Get(key), why);
    if (!json) {
      Problem(key + " is not valid JSON (" + why + ")");
      return std::nullopt;
    }
    if (!json->is_object()) {
      Problem(key + " is not a JSON object: " + Shown(*json));
      return std::nullopt;
    }
    PrimaryKey pk;
    const auto& object = json->get_object();
    if (const auto* name = object.if_contains("name")) {
      if (!name->is_string() || name->get_string().empty()) {
        Problem(key + " has a name that is not a field name: " + Shown(*name));
        return std::nullopt;
      }
      pk.name = name->get_string();
    }
    if (const auto* next = object.if_contains("numberNext")) {
      if (!next->is_int64()) {
        Problem(key + " has a numberNext that is not an integer: " + Shown(*next));
        return std::nullopt;
      }
      pk.numberNext = next->get_int64();
    }
    return pk;
  }

  enum class ListState { Missing, Broken, Read };

  // A missing or empty entry is an empty set as far as the game is concerned;
  // a broken one fails the set's load.
  ListState ReadIdList(std::vector<std::string>& ids) {
    if (!store_.Has(set_)) return ListState::Missing;
    const std::string text = store_.Get(set_);
    if (text.empty()) return ListState::Missing;
    std::string why;
    const auto json = ParseJson(text, why);
    if (!json) {
      Problem(set_ + ": the id list is not valid JSON (" + why + ")");
      return ListState::Broken;
    }
    const auto* member = json->is_object() ? json->get_object().if_contains("dataAr") : nullptr;
    if (!member || !member->is_array()) {
      Problem(set_ + ": the id list is not {\"dataAr\":[ids]}: " + Shown(*json));
      return ListState::Broken;
    }
    for (const auto& id : member->get_array()) {
      if (!id.is_string()) {
        Problem(set_ + ": the id list holds " + Shown(id) + ", which is not an id text");
        ids.clear();
        return ListState::Broken;
      }
      ids.emplace_back(id.get_string());
    }
    return ListState::Read;
  }

  // Which listed records pass the quick check (the game's own texts do), on
  // a few threads; the others are checked one by one, in order.
  std::vector<char> QuickChecks(const std::vector<std::string>& ids, const std::optional<PrimaryKey>& pk) {
    std::vector<char> sound(ids.size(), 0);
    if (!pk || !quick_) return sound;
    Engine::ParallelFor(ids.size(), 500, [&](size_t i) {
      const std::string& id = ids[i];
      const std::string key = set_ + ":" + id;
      if (id.empty() || id == "0" || !stored_.contains(key)) return;
      sound[i] = (*quick_)(store_.Get(key), pk->name, id);
    });
    return sound;
  }

  void CheckListedRecord(const std::string& id, const std::optional<PrimaryKey>& pk) {
    const std::string key = set_ + ":" + id;
    if (!stored_.contains(key)) {
      Problem(set_ + ": id " + id + " is listed, but " + key + " is missing");
      return;
    }
    const std::string text = store_.Get(key);
    if (text.empty()) {
      Problem(key + " is empty, so id " + id + " loads without a record");
      return;
    }
    std::string why;
    const auto json = ParseJson(text, why);
    if (!json) {
      Problem(key + " is not valid JSON (" + why + ")");
      return;
    }
    if (!json->is_object()) {
      Problem(key + " is not a JSON object: " + Shown(*json));
      return;
    }
    if (decode_) {
      try {
        (*decode_)(*json);
      } catch (const Engine::ParseError& e) {
        Problem(key + " cannot be read as a " + set_ + ": " + e.what());
      }
    }
    if (!pk) return;  // without the key field's name there is nothing to compare
    const auto* field = json->get_object().if_contains(pk->name);
    if (!field) {
      // A record type without a field "id" is keyed by its store key alone.
      if (pk->name != "id") Problem(key + " has no key field " + pk->name);
      return;
    }
    const auto textId = IdText(*field);
    if (!textId || *textId != id) Problem(key + " has " + pk->name + " = " + Shown(*field) + ", not " + id);
  }

  void CheckNumbering(const PrimaryKey& pk, const std::unordered_set<std::string>& listed) {
    if (pk.numberNext <= 1) return;  // a set of chosen ids never numbers its records
    std::optional<int64_t> largest;
    auto consider = [&](std::string_view id) {
      if (const auto n = NumericId(id); n && (!largest || *n > *largest)) largest = n;
    };
    for (const std::string& id : listed) consider(id);
    for (const std::string& key : keys_)
      if (key != set_ && key != set_ + ":pk") consider(RecordId(key, set_));
    if (largest && *largest > pk.numberNext)
      Problem(set_ + ":pk has numberNext = " + std::to_string(pk.numberNext) + ", behind the largest id " +
              std::to_string(*largest) + ": new records would take numbers already used");
  }

  Engine::Store& store_;
  const std::string& set_;
  const std::vector<std::string>& keys_;
  std::vector<std::string>& problems_;
  std::optional<RecordDecoder> decode_;
  std::optional<QuickRecordCheck> quick_;
  std::unordered_set<std::string_view> stored_;  // keys_, to look up without asking the store
};

// The entries of a store as read in one pass (in key order), looked up by
// key; nothing is written to it.
class Snapshot final : public Engine::Store {
 public:
  explicit Snapshot(std::vector<std::pair<std::string, std::string>> entries) : entries_(std::move(entries)) {}

  std::string Get(std::string_view key) override {
    const auto* entry = Find(key);
    return entry ? entry->second : std::string{};
  }
  bool Has(std::string_view key) override { return Find(key) != nullptr; }
  void Set(std::string_view, std::string_view) override { ReadOnly(); }
  void Remove(std::string_view) override { ReadOnly(); }
  void RemoveAll() override { ReadOnly(); }
  std::vector<std::string> Keys(std::string_view prefix) override {
    std::vector<std::string> keys;
    for (auto it = LowerBound(prefix); it != entries_.end() && std::string_view(it->first).starts_with(prefix); ++it)
      keys.push_back(it->first);
    return keys;
  }
  void SetFrameMode(bool) override {}
  bool FrameMode() const override { return false; }
  bool CommitFrame() override { return true; }
  bool HasPending() const override { return false; }
  std::string Describe() const override { return "a copy read for the check"; }

 private:
  using Entry = std::pair<std::string, std::string>;
  std::vector<Entry>::const_iterator LowerBound(std::string_view key) const {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const Entry& entry, std::string_view k) { return std::string_view(entry.first) < k; });
  }
  const Entry* Find(std::string_view key) const {
    const auto it = LowerBound(key);
    return it != entries_.end() && it->first == key ? &*it : nullptr;
  }
  [[noreturn]] static void ReadOnly() { throw Engine::StoreError("The save's copy for the check is not written to."); }

  std::vector<Entry> entries_;
};

}  // namespace

CheckReport CheckStore(Engine::Store& saved) {
  // Read in one pass: the checks look up every record by key.
  Snapshot store(saved.Entries());
  CheckReport report;
  const std::vector<std::string> keys = store.Keys("");
  report.sets = FindRecordSets(store, keys);
  for (const KeyGroup& group : GroupKeys(keys, report.sets)) {
    if (group.recordSet) {
      SetChecker(store, group.name, group.keys, report.problems).Run();
      continue;
    }
    ++report.otherEntries;
    const std::string text = store.Get(group.name);
    const auto decode = EntryDecoder(group.name);
    if (text.empty()) {
      // The game writes every entry it keeps as a whole record: an empty one
      // of its own is a record lost, which it would replace with a new one.
      if (decode) report.problems.push_back(group.name + " is empty (it holds " + *WhatItHolds(group.name) + ")");
      continue;
    }
    std::string why;
    const auto json = ParseJson(text, why);
    if (!json) {
      report.problems.push_back(group.name + " is not valid JSON (" + why + ")");
      continue;
    }
    if (decode) {
      try {
        (*decode)(*json);
      } catch (const Engine::ParseError& e) {
        report.problems.push_back(group.name + " cannot be read as the game reads it: " + e.what());
      }
    }
  }
  return report;
}

std::vector<std::string> SaveProblems(Engine::Store& store) { return CheckStore(store).problems; }

}  // namespace Tolvane::SaveRecords
