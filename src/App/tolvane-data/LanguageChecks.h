#pragma once
// The invariants of the language assets: the seven languages offered, a text
// in every column, every key the game reads present (the screens' keys and
// the keys the table rows build from their ids, "item_" + itemId), and
// placeholders that match the arguments each use passes, alike in all columns.
#include "App/tolvane-data/DataSet.h"
#include "App/tolvane-data/Problem.h"

namespace Tolvane::DataCheck {

void CheckLanguageOffer(const DataSet& data, Report& report);
void CheckLanguageColumns(const DataSet& data, Report& report);
void CheckLanguageKeys(const DataSet& data, Report& report);
void CheckPlaceholders(const DataSet& data, Report& report);

// All of the above.
void CheckLanguages(const DataSet& data, Report& report);

}  // namespace Tolvane::DataCheck
