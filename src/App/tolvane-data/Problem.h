#pragma once
// One thing wrong with a data folder: the asset file, the row's key (or its
// position, data[i], when it has none), the field, and what is wrong.
#include <string>
#include <vector>

namespace Tolvane::DataCheck {

struct Problem {
  std::string file;   // "Json/ItemTableData.json"; relative to the data folder
  std::string key;    // "608001", "data[3]", or empty for the asset as a whole
  std::string field;  // "itemAttributeIValues", or empty
  std::string message;

  bool operator==(const Problem&) const = default;
};

// Collects problems in the order the checks find them.
class Report {
 public:
  void Add(std::string file, std::string key, std::string field, std::string message) {
    problems_.push_back(Problem{std::move(file), std::move(key), std::move(field), std::move(message)});
  }
  const std::vector<Problem>& problems() const { return problems_; }
  std::vector<Problem> Take() { return std::move(problems_); }

 private:
  std::vector<Problem> problems_;
};

}  // namespace Tolvane::DataCheck
