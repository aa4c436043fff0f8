#pragma once
// A quest: how it repeats, what it counts, how many, and what it pays.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "Tolvane/Fighting/DataCtrl/BasicValue.h"
#include "Tolvane/Quest/QuestTypes.h"

namespace Tolvane {

struct QuestTableData {
  int64_t questId = 0;
  RunType runType = RunType::None;
  QuestType questType = QuestType::None;
  BasicValueType basicValueType = BasicValueType::None;
  int64_t mapId = 0;
  int32_t needNumber = 0;
  int32_t money = 0;
  std::vector<int64_t> itemIds;

  std::string Name() const;  // "quest_" + id
  std::string Text() const;  // "quest_content" + id
};
BOOST_DESCRIBE_STRUCT(QuestTableData, (),
                      (questId, runType, questType, basicValueType, mapId, needNumber, money, itemIds))

}  // namespace Tolvane
