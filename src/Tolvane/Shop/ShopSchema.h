#pragma once
// The shop's stored state: one record per offer (set "ShopSchema", key field
// "shopItemId") and the date number of the last refresh (under "ShopLocal").
#include <boost/describe.hpp>
#include <cstdint>

#include "Tolvane/Shop/ShopType.h"

namespace Tolvane {

struct ShopSchema {
  int64_t shopItemId = 0;  // assigned by the record set
  ShopType shopType = ShopType::None;
  int64_t itemId = 0;
};
BOOST_DESCRIBE_STRUCT(ShopSchema, (), (shopItemId, shopType, itemId))

struct ShopLocal {
  int64_t dayNumRefresh = 0;  // 0 before the first refresh
};
BOOST_DESCRIBE_STRUCT(ShopLocal, (), (dayNumRefresh))

}  // namespace Tolvane
