#pragma once
// The numbered placeholders of a composite format text ("{0}", "{1:00}",
// "{0,5}"; "{{" and "}}" stand for braces), as the game's formatter reads them.
#include <set>
#include <string>
#include <string_view>

namespace Tolvane::DataCheck {

struct FormatShape {
  std::set<int> indices;  // the argument numbers the text uses
  std::string error;      // why the formatter would refuse the text; empty when it reads
};

FormatShape ReadFormat(std::string_view text);

// "{0} {1}" for the indices, "none" for an empty set.
std::string PlaceholderList(const std::set<int>& indices);

}  // namespace Tolvane::DataCheck
