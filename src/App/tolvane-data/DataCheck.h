#pragma once
// tolvane-data's checker: reads a data folder as the game does and checks it
// against every invariant the game's code expects of its tables, texts, pictures
// and clips.
#include <iosfwd>
#include <string>
#include <vector>

#include "App/tolvane-data/Problem.h"

namespace Tolvane::DataCheck {

struct CheckResult {
  std::vector<Problem> problems;  // grouped by asset, in load order
  size_t assets = 0;              // assets expected
  size_t rows = 0;                // rows read
  size_t media = 0;               // picture and clip files read
};

// Checks the data folder at `folder` (the folder holding Json/). Problems of
// one asset never stop the others from being checked.
CheckResult CheckData(const std::string& folder);
std::vector<Problem> CheckDataFolder(const std::string& folder);

// One line: "Json/ItemTableData.json [608001] itemAttributeIValues: ..."
std::string ToText(const Problem& problem);

// The problems one per line, then a summary line.
void PrintReport(const CheckResult& result, const std::string& folder, std::ostream& out);

}  // namespace Tolvane::DataCheck
