#pragma once
// What can be kept of a damaged save when no good backup is left: every
// record that reads and decodes by its type, in a save that passes the whole
// check. A record set keeps the records of its id list that decode (a list
// that cannot be read is rebuilt from the records stored); its numbering is
// kept, or rebuilt past the largest id. Records the id list never named were
// never loaded by the game and are not carried over.
#include <string>
#include <vector>

#include "Engine/Store/Store.h"

namespace Tolvane::SaveRecords {

// Copies what can be used of `from` into `to` (an empty save); returns what
// was lost, one readable name each ("ItemSchema:7 (an item)"). Reads of a
// damaged file that fail count as lost records, never as an error.
std::vector<std::string> SalvageSave(Engine::Store& from, Engine::Store& to);

}  // namespace Tolvane::SaveRecords
