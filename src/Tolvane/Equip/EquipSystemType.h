#pragma once
#include <cstdint>

namespace Tolvane {

// What selecting items does on the equipment page (stored as the integers).
enum class EquipSystemType : int32_t { Undo = 1, Alloy = 2, Check = 3 };

}  // namespace Tolvane
