#pragma once
#include <cstdint>

namespace Tolvane {

// The banner sizes a scene can ask for (stored as their integer values).
enum class AdSizeType : int32_t { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3, SmartBanner = 4 };

}  // namespace Tolvane
