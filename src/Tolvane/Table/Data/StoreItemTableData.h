#pragma once
// A diamond package of the store screen; only pointCount and overRate are read.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

namespace Tolvane {

struct StoreItemTableData {
  int64_t shopItemId = 0;
  int64_t shopId = 0;
  std::string shopName;
  int64_t index = 0;
  int32_t pointCount = 0;  // diamonds of the package
  float overRate = 0;      // bonus share, shown as a badge; 0 for none
  int32_t needCoin = 0;
  int32_t needUS = 0;
  int32_t needNT = 0;
};
BOOST_DESCRIBE_STRUCT(StoreItemTableData, (),
                      (shopItemId, shopId, shopName, index, pointCount, overRate, needCoin, needUS, needNT))

}  // namespace Tolvane
