/*
 * Holds a compile-time level limit, usable in constant expressions.
 */
#pragma once
#include <cstdint>

namespace Tolvane {

struct GameConfig {
  static constexpr int32_t LevelMax = 100;
};

}  // namespace Tolvane
