/*
 * Works out how a save is divided: which tables are record sets, which set owns a key, and in what
 * order a set's keys stand. FindRecordSets comes first; OwningSet searches its sorted result, and
 * GroupKeys asks OwningSet about each key and then orders what it gathered. ParseJson, IdText and
 * NumericId turn stored text into values that can be compared with ids, and answer bad input with
 * an empty optional. Nothing is kept between calls, and only FindRecordSets reads the store.
 */
#include "Tolvane/Save/SaveLayout.h"

#include <algorithm>
#include <boost/json.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>

namespace Tolvane::SaveRecords {
namespace {

constexpr std::string_view kPkSuffix = ":pk";

bool IsIdList(std::string_view text) {
  boost::system::error_code ec;
  const boost::json::value v = boost::json::parse(boost::json::string_view(text.data(), text.size()), ec);
  // Text that does not parse counts as no id list. {"dataAr":[]} passes, since all_of holds for an
  // empty array, while {"dataAr":[2]} fails because ids are stored as texts.
  if (ec || !v.is_object()) return false;
  const auto* member = v.get_object().if_contains("dataAr");
  if (!member || !member->is_array()) return false;
  const auto& ids = member->get_array();
  return std::all_of(ids.begin(), ids.end(), [](const boost::json::value& id) { return id.is_string(); });
}

// 0: the id list, 1: :pk, 2: a record.
int Rank(std::string_view key, std::string_view set) {
  if (key == set) return 0;
  // Relies on the key already belonging to the set, so length and suffix are enough:
  // "SkillSchema:pk" is 11 + 3 characters.
  if (key.size() == set.size() + kPkSuffix.size() && key.ends_with(kPkSuffix)) return 1;
  return 2;
}

}  // namespace

std::optional<boost::json::value> ParseJson(std::string_view text, std::string& why) {
  boost::system::error_code ec;
  boost::json::value v = boost::json::parse(boost::json::string_view(text.data(), text.size()), ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  return v;
}

std::optional<std::string> IdText(const boost::json::value& v) {
  if (v.is_int64()) return std::to_string(v.get_int64());
  if (v.is_uint64()) return std::to_string(v.get_uint64());
  if (v.is_string()) return std::string(v.get_string());
  // A whole double counts as an integer, so 3.0 gives "3" and 2.5 gives nothing. The bound lies
  // just under the int64_t maximum, which keeps the cast defined, and it also turns away infinity;
  // NaN already fails the comparison with itself.
  if (v.is_double() && std::trunc(v.get_double()) == v.get_double() && std::fabs(v.get_double()) < 9.2e18)
    return std::to_string(static_cast<int64_t>(v.get_double()));
  return std::nullopt;
}

std::optional<int64_t> NumericId(std::string_view id) {
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), v);
  // The whole text must be consumed: "12a" stops at the a and gives nothing, as does a number too
  // large for int64_t.
  if (id.empty() || ec != std::errc{} || end != id.data() + id.size()) return std::nullopt;
  return v;
}

std::vector<std::string> FindRecordSets(Engine::Store& store, const std::vector<std::string>& keys) {
  std::vector<std::string> sets;
  for (const std::string& key : keys) {
    // The size test passes over a bare ":pk", which would name the empty set, the value OwningSet
    // returns for no set.
    if (key.size() > kPkSuffix.size() && key.ends_with(kPkSuffix)) {
      sets.push_back(key.substr(0, key.size() - kPkSuffix.size()));
      continue;
    }
    // An id list whose :pk is gone still names a set when records follow it.
    const std::string recordPrefix = key + ":";
    // Needs the keys in byte order: the first key not below "N:" then tells whether a record of N
    // exists. The value is read and parsed only after that test succeeds.
    const auto next = std::lower_bound(keys.begin(), keys.end(), recordPrefix);
    if (next != keys.end() && next->starts_with(recordPrefix) && IsIdList(store.Get(key))) sets.push_back(key);
  }
  std::sort(sets.begin(), sets.end());
  // A set can be found twice, through N:pk and through its id list. OwningSet's binary search
  // needs the sorted order.
  sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
  return sets;
}

std::string OwningSet(std::string_view key, const std::vector<std::string>& sets) {
  auto isSet = [&](std::string_view name) { return std::binary_search(sets.begin(), sets.end(), name); };
  if (isSet(key)) return std::string(key);
  // Cuts at the last colon first, so the longest name wins: with sets A and A:B, the key A:B:3
  // tries A:B before A. Stopping at colon 0 matters, because colon - 1 would wrap round to npos
  // and restart the search from the end.
  for (size_t colon = key.rfind(':'); colon != std::string_view::npos && colon > 0; colon = key.rfind(':', colon - 1)) {
    if (isSet(key.substr(0, colon))) return std::string(key.substr(0, colon));
  }
  return {};
}

std::string_view RecordId(std::string_view key, std::string_view set) {
  // The id list's own key equals the set name and has no id part; substr one past its end would
  // throw.
  return key.size() > set.size() ? key.substr(set.size() + 1) : std::string_view{};
}

bool SetKeyLess(std::string_view a, std::string_view b, std::string_view set) {
  const int ra = Rank(a, set), rb = Rank(b, set);
  if (ra != rb) return ra < rb;
  // Equal ranks below 2 mean the same key, and a strict ordering must answer false for it.
  if (ra != 2) return false;
  const auto na = NumericId(RecordId(a, set)), nb = NumericId(RecordId(b, set));
  if (na && nb) return *na < *nb;
  if (na || nb) return na.has_value();
  return a < b;
}

std::vector<KeyGroup> GroupKeys(const std::vector<std::string>& keys, const std::vector<std::string>& sets) {
  std::map<std::string, KeyGroup> groups;
  for (const std::string& key : keys) {
    std::string set = OwningSet(key, sets);
    const bool recordSet = !set.empty();
    KeyGroup& group = groups[recordSet ? set : key];
    group.name = recordSet ? set : key;
    group.recordSet = group.recordSet || recordSet;
    group.keys.push_back(key);
  }
  std::vector<KeyGroup> out;
  out.reserve(groups.size());
  for (auto& entry : groups) {
    KeyGroup& group = entry.second;
    const std::string& set = group.name;
    if (group.recordSet) {
      // SetKeyLess's order, each key's rank and number found once.
      struct Place {
        int rank;
        std::optional<int64_t> number;
        std::string* key;
      };
      // Each place points into group.keys, so that vector must stay untouched until the sorted
      // keys have been moved out.
      std::vector<Place> places;
      places.reserve(group.keys.size());
      for (std::string& key : group.keys) {
        const int rank = Rank(key, set);
        places.push_back({rank, rank == 2 ? NumericId(RecordId(key, set)) : std::nullopt, &key});
      }
      std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.rank != 2) return false;
        if (a.number && b.number) return *a.number < *b.number;
        if (a.number || b.number) return a.number.has_value();
        return *a.key < *b.key;
      });
      std::vector<std::string> sorted;
      sorted.reserve(places.size());
      // Moving is left until the sort is over, because the comparison reads the texts through
      // these pointers.
      for (const Place& place : places) sorted.push_back(std::move(*place.key));
      group.keys = std::move(sorted);
    }
    out.push_back(std::move(group));
  }
  return out;
}

}  // namespace Tolvane::SaveRecords
