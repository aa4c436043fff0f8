#pragma once
// The item record the record-set benchmarks store: the game's item fields and
// a few more, about as large as the game's own.
#include <cstdint>
#include <vector>

#include "Vexlo/Service/Item/VxItem.h"

namespace Bench {

struct ItemSchema : Vexlo::VxItemSchema {
  bool isNew = true;
  int32_t magazine = 30;
  std::vector<int64_t> itemAttributeIds{1, 5, 8};
  std::vector<float> itemAttributeIValues{12, 0.05f, 3.5f};
};
BOOST_DESCRIBE_STRUCT(ItemSchema, (Vexlo::VxItemSchema), (isNew, magazine, itemAttributeIds, itemAttributeIValues))

}  // namespace Bench
