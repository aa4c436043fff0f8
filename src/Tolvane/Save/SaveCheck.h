#pragma once
// The whole check of a save's records, below both the game's start and
// `tolvane-save check`: every record set against the save format, every
// record decoded by its type, every listed id holding its record, and every
// other entry for being JSON text (the game parses each one it loads, and a
// broken text stops that load) of its type when the game keeps it.
#include <string>
#include <vector>

#include "Engine/Store/Store.h"

namespace Tolvane::SaveRecords {

struct CheckReport {
  std::vector<std::string> sets;      // the record sets checked, by table name
  int otherEntries = 0;               // single entries checked
  std::vector<std::string> problems;  // one readable line each
};

// Per record set N it finds: a missing or malformed N:pk; an id list that is
// not {"dataAr":[texts]}, a missing one while records are stored, ids listed
// twice or that no record can have ("0", ""); listed ids without a record,
// empty or non-JSON records, records outside the list; a record whose key
// field (named in N:pk) differs from its id; numberNext behind the largest
// numeric id in a set that numbers its records (numberNext above 1; sets
// with chosen ids, such as careers, keep numberNext at 1).
// An empty entry the game keeps as a whole record ("PlayerSchema") is a
// record lost.
CheckReport CheckStore(Engine::Store& store);

// CheckStore's problems alone (the Engine::ContentCheck of the game's save).
std::vector<std::string> SaveProblems(Engine::Store& store);

}  // namespace Tolvane::SaveRecords
