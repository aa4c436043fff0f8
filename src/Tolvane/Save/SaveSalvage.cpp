/*
 * Builds a usable save from a damaged one by carrying over what still reads and decodes.
 * SalvageSave lists the keys, has them grouped into sets and single entries, and hands each group
 * to SalvageSet or SalvageEntry. Both read through a helper that turns a store failure into a
 * missing value, and both add what they drop to one shared list of losses. A set's id list and :pk
 * are written anew to match the records kept. The finished save is checked at the end, and a
 * remaining problem is logged without changing the returned list.
 */
#include "Tolvane/Save/SaveSalvage.h"

#include <algorithm>
#include <boost/json.hpp>
#include <set>

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Tolvane/Save/RecordTypes.h"
#include "Tolvane/Save/SaveCheck.h"
#include "Tolvane/Save/SaveLayout.h"

namespace Tolvane::SaveRecords {
namespace {

// A stored text, or nothing when the damaged file cannot give it.
std::optional<std::string> Read(Engine::Store& from, const std::string& key) {
  try {
    if (!from.Has(key)) return std::nullopt;
    return from.Get(key);
  } catch (const Engine::StoreError&) {
    return std::nullopt;
  }
}

std::string Named(const std::string& key, std::string_view typeName) {
  const auto what = WhatItHolds(typeName);
  return what ? key + " (" + *what + ")" : key;
}

// The text's JSON when it decodes by `decode` (an object for a record).
std::optional<boost::json::value> Decoded(const std::string& text, const std::optional<RecordDecoder>& decode) {
  std::string why;
  auto json = ParseJson(text, why);
  if (!json) return std::nullopt;
  // Without a decoder, being valid JSON is all that is asked of the text.
  if (!decode) return json;
  try {
    (*decode)(*json);
  } catch (const Engine::ParseError&) {
    return std::nullopt;
  }
  return json;
}

void SalvageEntry(Engine::Store& from, Engine::Store& to, const std::string& key, std::vector<std::string>& lost) {
  const auto decode = EntryDecoder(key);
  const auto text = Read(from, key);
  // Empty text is a loss only for an entry that has a decoder; otherwise it is copied as it
  // stands. Text that is not empty must parse, and decode when a decoder exists.
  if (!text || (text->empty() && decode) || (!text->empty() && !Decoded(*text, decode))) {
    lost.push_back(Named(key, key));
    return;
  }
  to.Set(key, *text);
}

void SalvageSet(Engine::Store& from, Engine::Store& to, const KeyGroup& group, std::vector<std::string>& lost) {
  const std::string& set = group.name;
  // The numbering: as stored, or rebuilt with the set's key field.
  std::string keyField = RecordSetKeyField(set).value_or("id");
  std::optional<int64_t> numberNext;
  if (const auto pkText = Read(from, set + ":pk")) {
    std::string why;
    if (const auto pk = ParseJson(*pkText, why); pk && pk->is_object()) {
      const auto* name = pk->get_object().if_contains("name");
      const auto* next = pk->get_object().if_contains("numberNext");
      // Name and number are taken together or not at all. If either is malformed, the key field
      // keeps its default and numberNext stays empty, which leads to a rebuilt number below.
      if (name && name->is_string() && !name->get_string().empty() && next && next->is_int64()) {
        keyField = std::string(name->get_string());
        numberNext = next->get_int64();
      }
    }
  }
  // The ids: the stored list, or (when it cannot be read) every record stored.
  std::vector<std::string> ids;
  bool listRead = false;
  if (const auto listText = Read(from, set)) {
    std::string why;
    const auto list = ParseJson(*listText, why);
    const auto* member = list && list->is_object() ? list->get_object().if_contains("dataAr") : nullptr;
    if (member && member->is_array()) {
      // A readable list is final even when it is empty: records it does not name are then neither
      // copied nor reported. Members that are not texts are passed over.
      listRead = true;
      for (const auto& id : member->get_array())
        if (id.is_string()) ids.emplace_back(id.get_string());
    }
  }
  if (!listRead) {
    std::vector<std::string> keys = group.keys;
    // The rebuilt list takes the order of these keys, so numeric ids go in by value, 9 before 10.
    std::sort(keys.begin(), keys.end(),
              [&](const std::string& a, const std::string& b) { return SetKeyLess(a, b, set); });
    for (const std::string& key : keys)
      if (key != set && key != set + ":pk") ids.emplace_back(RecordId(key, set));
  }
  const auto decode = RecordSetDecoder(set);
  std::set<std::string> kept;
  std::string list = "{\"dataAr\":[";
  int64_t largest = 1;
  for (const std::string& id : ids) {
    // Ids no record can have, and repeats of an id already kept, are dropped without being
    // reported, as no record is lost with them.
    if (id.empty() || id == "0" || kept.contains(id)) continue;
    const std::string key = set + ":" + id;
    const auto text = Read(from, key);
    std::optional<boost::json::value> json;
    if (text && !text->empty()) json = Decoded(*text, decode);
    bool usable = json && json->is_object();
    if (usable) {
      const auto* field = json->get_object().if_contains(keyField);
      // The record must agree with the key it is stored under: in SkillSchema:12 a skillUid of 12
      // or "12" passes and 13 is a loss. A record without the field passes only when the field is
      // "id".
      if (field)
        usable = IdText(*field) == id;
      else
        usable = keyField == "id";
    }
    if (!usable) {
      lost.push_back(Named(key, set));
      continue;
    }
    // The stored text is copied unchanged; the decoded value serves only as a test. The id joins
    // the list in the same step, so the new list names just the records written.
    to.Set(key, *text);
    list += (kept.empty() ? "\"" : ",\"") + id + "\"";
    kept.insert(id);
    if (const auto n = NumericId(id)) largest = std::max(largest, *n);
  }
  // Written even when nothing was kept, so the set still has a valid, empty list.
  to.Set(set, list + "]}");
  // Numbers already used are never handed out again.
  const int64_t next = numberNext && *numberNext <= 1 ? 1 : std::max(numberNext.value_or(1), largest);
  boost::json::object pk;
  pk["name"] = keyField;
  pk["numberNext"] = next;
  to.Set(set + ":pk", boost::json::serialize(pk));
}

}  // namespace

std::vector<std::string> SalvageSave(Engine::Store& from, Engine::Store& to) {
  std::vector<std::string> lost;
  std::vector<std::string> keys;
  try {
    keys = from.Keys("");
    std::sort(keys.begin(), keys.end());  // a damaged file may list them out of order
  } catch (const Engine::StoreError&) {
    // Without the list of keys, each entry the game keeps is asked for by name.
    for (const char* key :
         {"PlayerSchema", "Int64", "LanguageSchema", "ShopLocal", "BattleSpeedSchema", "AdsWaitLocal", "VolumeLocal",
          "CareerSchema", "CareerSchema:pk", "SkillSchema", "SkillSchema:pk", "ItemSchema", "ItemSchema:pk",
          "QuestSchema", "QuestSchema:pk", "ShopSchema", "ShopSchema:pk"})
      if (Read(from, key)) keys.emplace_back(key);
    // Reported whenever the listing fails, although records can still come across: SalvageSet asks
    // for each id of a readable list by name and does not need its key listed.
    lost.emplace_back("the records of the sets that could not be listed");
  }
  std::vector<std::string> sets;
  try {
    // Looking for sets can read values, and a damaged file may fail there too. The sets then stay
    // empty, and GroupKeys treats each key as a single entry.
    sets = FindRecordSets(from, keys);
  } catch (const Engine::StoreError&) {
  }
  for (const KeyGroup& group : GroupKeys(keys, sets)) {
    if (group.recordSet)
      SalvageSet(from, to, group, lost);
    else
      SalvageEntry(from, to, group.name, lost);
  }
  // A played save always holds its player: one missing from what was read is lost.
  if (!keys.empty() && !std::binary_search(keys.begin(), keys.end(), "PlayerSchema") &&
      std::find_if(lost.begin(), lost.end(), [](const std::string& l) { return l.starts_with("PlayerSchema"); }) ==
          lost.end())
    lost.insert(lost.begin(), Named("PlayerSchema", "PlayerSchema"));
  if (const auto left = SaveProblems(to); !left.empty())
    Engine::Log::Warning("The salvaged save still has problems: " + left.front());
  return lost;
}

}  // namespace Tolvane::SaveRecords
