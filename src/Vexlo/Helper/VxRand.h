#pragma once
// The application's one source of randomness. A single generator is made on
// first use with an unpredictable seed; Seed() replaces it with a fixed one so
// that tests and tools can replay a run. Main thread only: nothing guards the
// generator.
//
// Ranges are half-open: Next(min, max) can give min and never max. An integer
// draw whose lower end lies above its upper end (a negative max or spread) is
// an ArgumentError; callers pass non-negative spreads and non-empty ranges.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vexlo {

class VxRand {
 public:
  // Replaces the generator with one seeded by `seed` (tests and tools only).
  static void Seed(uint64_t seed);

  // True exactly when a draw from [0, 2) gives 0.
  static bool Next();
  // [0, max); a max of 0 gives 0.
  static int Next(int max);
  // [min, max); equal ends give min.
  static int Next(int min, int max);
  // In hundredths: the ends are put in order, each is multiplied by 100 and
  // truncated toward zero, r is drawn from [lo, hi) and r / 100 returned, so
  // Next(0.f, 1.f) is one of 0.00 ... 0.99 and equal ends give that end.
  static float Next(float min, float max);

  // A uniformly chosen element; an empty sequence gives T's default.
  template <class T>
  static T Next(const std::vector<T>& objAr) {
    if (objAr.empty()) return T{};
    return objAr[Index(objAr.size())];
  }

  // Shuffles in place, every permutation equally likely, and returns the same
  // array: for each position i in order, swaps it with a position drawn from
  // [i, n).
  template <class T>
  static std::vector<T>& RandSTL(std::vector<T>& objAr) {
    const size_t n = objAr.size();
    for (size_t i = 0; i < n; ++i) {
      const size_t j = i + Index(n - i);
      if (j != i) std::swap(objAr[i], objAr[j]);
    }
    return objAr;
  }

  // The list form: takes the elements out of `inList` one at a time, each from
  // a position drawn over what is left, into a new list, which it returns.
  // `inList` is always left empty; a caller that still needs it passes a copy.
  template <class T>
  static std::vector<T> RandSTL(std::vector<T>&& inList) {
    std::vector<T> out;
    out.reserve(inList.size());
    while (!inList.empty()) {
      const size_t k = Index(inList.size());
      out.push_back(std::move(inList[k]));
      inList.erase(inList.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return out;
  }

  // [mid - s, mid + s) with s = mid * deffIn truncated toward zero.
  static int RandMid(int mid, float deffIn);
  // The same around mid truncated toward zero; s = mid * deffIn truncated.
  static int RandMid(float mid, float deffIn);
  // Draws r from [min, max), takes b = min(r, 0), moves both ends by mid - b
  // (written back) and returns b.
  static int RandMid(int& min, int mid, int& max);

 private:
  // [0, count) for a non-empty count.
  static size_t Index(size_t count);
};

}  // namespace Vexlo
