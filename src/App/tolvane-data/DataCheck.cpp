/*
 * Runs the complete check of a data folder and turns the outcome into text. CheckData loads the
 * tables first, since the later checks take the loaded data set. They add to one Report, whose
 * problems are taken out once at the end and sorted by asset. PrintReport only formats a finished
 * result.
 */
#include "App/tolvane-data/DataCheck.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>

#include "App/tolvane-data/AssetChecks.h"
#include "App/tolvane-data/DataSet.h"
#include "App/tolvane-data/GameTableChecks.h"
#include "App/tolvane-data/LanguageChecks.h"
#include "App/tolvane-data/RecolourChecks.h"

namespace Tolvane::DataCheck {

CheckResult CheckData(const std::string& folder) {
  Report report;
  const DataSet data = LoadDataSet(folder, report);
  CheckGameTables(data, report);
  CheckLanguages(data, report);
  const size_t media = CheckMedia(folder, data, report);
  CheckRecolours(folder, data, report);
  CheckResult result;
  result.media = media;
  result.problems = report.Take();
  result.assets = data.AssetCount();
  result.rows = data.RowCount();
  // Group by asset in load order, keeping the order of the checks within one asset.
  const std::vector<std::string> paths = AssetPaths();
  // The rank is the asset's place in AssetPaths. A problem about another kind of file, such as a
  // picture, gets paths.size() and so sorts after the tables.
  const auto rank = [&](const Problem& p) {
    for (size_t i = 0; i < paths.size(); ++i)
      if (p.file == paths[i] + ".json") return i;
    return paths.size();
  };
  std::stable_sort(result.problems.begin(), result.problems.end(),
                   [&](const Problem& a, const Problem& b) { return rank(a) < rank(b); });
  return result;
}

std::vector<Problem> CheckDataFolder(const std::string& folder) { return CheckData(folder).problems; }

std::string ToText(const Problem& problem) {
  std::string line = problem.file;
  // A key such as data[3] already has brackets and is printed as it is, while 608001 becomes
  // [608001].
  if (problem.key.starts_with("data["))
    line += " " + problem.key;  // a row without a usable key
  else if (!problem.key.empty())
    line += " [" + problem.key + "]";
  if (!problem.field.empty()) line += " " + problem.field;
  return line + ": " + problem.message;
}

void PrintReport(const CheckResult& result, const std::string& folder, std::ostream& out) {
  for (const Problem& p : result.problems) out << ToText(p) << '\n';
  const std::string where = " (" + std::to_string(result.assets) + " assets, " + std::to_string(result.rows) +
                            " rows, " + std::to_string(result.media) + " pictures and clips in " + folder + ")";
  if (result.problems.empty()) {
    out << "No problems found" << where << ".\n";
    return;
  }
  // The set counts a file once, however many problems it has: three in one table read "3 problems
  // in 1 file".
  std::set<std::string> files;
  for (const Problem& p : result.problems) files.insert(p.file);
  out << '\n'
      << result.problems.size() << (result.problems.size() == 1 ? " problem" : " problems") << " in " << files.size()
      << (files.size() == 1 ? " file" : " files") << where << ".\n";
}

}  // namespace Tolvane::DataCheck
