#pragma once
// The shop's tiers.
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Tolvane {

enum class ShopType : int32_t { None = 0, Low = 1, Mid = 2, High = 3 };
BOOST_DESCRIBE_ENUM(ShopType, None, Low, Mid, High)

}  // namespace Tolvane
