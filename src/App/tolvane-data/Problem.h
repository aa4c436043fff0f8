#pragma once
// One thing wrong with a data folder: the asset file, the row's key (or its
// position, data[i], when it has none), the field, and what is wrong.
#include <set>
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
// A field that could not be read is reported once: later checks of the same
// field of the same row would only judge the default it was left at.
class Report {
 public:
  void Add(std::string file, std::string key, std::string field, std::string message) {
    if (!field.empty() && unreadable_.count(file + '\n' + key + '\n' + field)) return;
    problems_.push_back(Problem{std::move(file), std::move(key), std::move(field), std::move(message)});
  }
  void AddUnreadable(const std::string& file, const std::string& key, const std::string& field, std::string message) {
    Add(file, key, field, std::move(message));
    unreadable_.insert(file + '\n' + key + '\n' + field);
  }
  const std::vector<Problem>& problems() const { return problems_; }
  std::vector<Problem> Take() { return std::move(problems_); }

 private:
  std::vector<Problem> problems_;
  std::set<std::string> unreadable_;
};

}  // namespace Tolvane::DataCheck
