#pragma once
// Random picks without repeats over positions 0..n-1: the positions are
// shuffled once; each draw advances to the next one, and running past the
// end shuffles again and starts over. Because the first draw advances before
// it reads, the first round gives positions 1..n-1 of the first order and
// every later round all n positions.
#include <cstdint>
#include <numeric>
#include <vector>

#include "Vexlo/Helper/VxRand.h"

namespace Vexlo {

class VxRandOrder {
 public:
  void Reset(size_t count) {
    iRandAr.resize(count);
    std::iota(iRandAr.begin(), iRandAr.end(), 0);
    VxRand::RandSTL(iRandAr);
    iIndex = 0;
  }
  bool Empty() const { return iRandAr.empty(); }
  // The next position; the caller checks Empty() first.
  int32_t Next() {
    ++iIndex;
    if (iIndex >= static_cast<int32_t>(iRandAr.size())) {
      iIndex = 0;
      VxRand::RandSTL(iRandAr);
    }
    return iRandAr[static_cast<size_t>(iIndex)];
  }

  std::vector<int32_t> iRandAr;
  int32_t iIndex = 0;
};

}  // namespace Vexlo
