#pragma once
// The base records of inventory items.
#include <boost/describe.hpp>
#include <cstdint>

namespace Vexlo {

struct VxItem {
  int64_t itemId = 0;     // the item kind's table id
  int32_t itemCount = 0;  // the amount held
};
BOOST_DESCRIBE_STRUCT(VxItem, (), (itemId, itemCount))

struct VxItemSchema : VxItem {
  int64_t itemUid = 0;  // the unique number of this item, its key in the item store
};
BOOST_DESCRIBE_STRUCT(VxItemSchema, (VxItem), (itemUid))

}  // namespace Vexlo
