#pragma once
// The actions and attributes of the developers' editors.
#include <boost/describe.hpp>
#include <cstdint>

namespace Tolvane {

enum class CtrlType : int32_t { Add = 1, Update = 2, Remove = 3 };
BOOST_DESCRIBE_ENUM(CtrlType, Add, Update, Remove)

enum class PlayerAttributesType : int32_t { Money = 1, Life = 2 };
BOOST_DESCRIBE_ENUM(PlayerAttributesType, Money, Life)

}  // namespace Tolvane
