#pragma once
// A career (job class): the attributes it adds per level, its place in the
// career tree and the skill types it teaches.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "Tolvane/Fighting/DataCtrl/BasicValue.h"

namespace Tolvane {

struct CareerTableData : BasicValue {
  int64_t careerId = 0;
  int64_t lastCareerId = 0;  // the predecessor; 0 for the root
  int64_t lastCareerLv = 0;  // the level of this career at which its successors open
  std::vector<int64_t> skillTypes;

  std::string Name() const;  // "career_" + id
  std::string Text() const;  // "career_content_" + id
  // The depth in the career tree: 0 for 100000, else the position of the first
  // digit 0 of the id (-1 when it has none).
  int32_t Index() const;
  // The description: the text, the attribute lines, the skills taught.
  std::string Content() const;
};
BOOST_DESCRIBE_STRUCT(CareerTableData, (BasicValue), (careerId, lastCareerId, lastCareerLv, skillTypes))

}  // namespace Tolvane
