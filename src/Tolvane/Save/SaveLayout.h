#pragma once
// The store's keys as the save format lays them out. A record set with table
// name N keeps its id list under N ({"dataAr":["2","3"]}), its primary-key
// state under N:pk ({"name":"skillUid","numberNext":3}) and each record under
// N:<id>; every other key is a single entry ("PlayerSchema", "Int64").
#include <boost/json/value.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Store/Store.h"

namespace Tolvane::SaveRecords {

// The table names of the record sets in the store: every N with an N:pk
// entry, and every N whose value is an id list while N:<something> entries
// exist (a set whose :pk was lost). Sorted.
std::vector<std::string> FindRecordSets(Engine::Store& store, const std::vector<std::string>& keys);

// The record set a key belongs to (the longest table name N with key == N or
// key starting with N + ":"), or the empty text for a single entry.
std::string OwningSet(std::string_view key, const std::vector<std::string>& sets);

// The id part of a record key of set N ("SkillSchema:12" -> "12").
std::string_view RecordId(std::string_view key, std::string_view set);

// The JSON value of a stored text, or nothing and the parser's reason.
std::optional<boost::json::value> ParseJson(std::string_view text, std::string& why);

// A key field's value as the id text it should equal; nothing for a value
// of a kind no id can come from.
std::optional<std::string> IdText(const boost::json::value& v);

// The value of an id that is a decimal integer ("12" -> 12), else nothing.
std::optional<int64_t> NumericId(std::string_view id);

// Orders the keys of one set: the id list, then :pk, then the records, numeric
// ids by value (so :9 comes before :10), other ids after them in byte order.
bool SetKeyLess(std::string_view a, std::string_view b, std::string_view set);

// One line of `list`: a record set with its keys, or one single entry.
struct KeyGroup {
  std::string name;
  bool recordSet = false;
  std::vector<std::string> keys;
};

// Groups `keys` (sorted) by owning set; groups follow the byte order of their names.
std::vector<KeyGroup> GroupKeys(const std::vector<std::string>& keys, const std::vector<std::string>& sets);

}  // namespace Tolvane::SaveRecords
