#pragma once
// How far the experience `exp` has come within its level, from the level
// table: 0 at the level's start, towards 1 at the next. Past the last row of
// the table the bar is full (1); a level step of 0 experience counts as 0.
#include <cstdint>

namespace Tolvane {

struct ExpProgress {
  float fraction = 0;  // 0..1, the bar's fill
  int percent = 0;     // floor(fraction * 100)
};

ExpProgress ExpProgressOf(int64_t exp);

}  // namespace Tolvane
