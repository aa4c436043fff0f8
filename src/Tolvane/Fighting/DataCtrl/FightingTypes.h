#pragma once
// The small enumerations of an exchange of blows. Their values are fixed: the
// fight screen indexes its sprite lists by them.
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace Tolvane {

// The channel of a damage record: Null or Crit for physical damage, otherwise
// the element; Health marks a hit-point gain.
enum class ElementType : int32_t { Null = 0, Metal = 1, Wood = 2, Soil = 3, Water = 4, Fire = 5, Crit = 6, Health = 7 };
BOOST_DESCRIBE_ENUM(ElementType, Null, Metal, Wood, Soil, Water, Fire, Crit, Health)

// What became of one damage channel.
enum class HurtType : int32_t { None = 0, Health = 1, Hurt = 2, Miss = 3, FullMiss = 4, Substitute = 5 };
BOOST_DESCRIBE_ENUM(HurtType, None, Health, Hurt, Miss, FullMiss, Substitute)

// The player's armour tiers, weakest first (NULL_ stands for the member named
// NULL, a macro in C++).
enum class ArmorType : int32_t { NULL_ = 0, White = 1, Blue = 2, Purple = 3, Red = 4, Gold = 5 };

}  // namespace Tolvane
