#pragma once
// Set operations, merging and averages over sequences. Elements compare with
// their own ==; results keep first-occurrence order and hold no duplicates,
// except that Merge keeps the source as it is. Lists and arrays are both
// vectors here; the inputs are never changed.
#include <algorithm>
#include <vector>

namespace Vexlo {

class VxMathHelper {
 public:
  // The distinct elements of array1 that also occur in array2, in array1's order.
  template <class T>
  static std::vector<T> Intersect(const std::vector<T>& array1, const std::vector<T>& array2) {
    std::vector<T> out;
    for (const T& e : array1)
      if (Contains(array2, e) && !Contains(out, e)) out.push_back(e);
    return out;
  }

  // The second argument minus the first: the distinct elements of array2 that
  // do not occur in array1, in array2's order.
  template <class T>
  static std::vector<T> Difference(const std::vector<T>& array1, const std::vector<T>& array2) {
    std::vector<T> out;
    AppendMissing(out, array2, array1);
    return out;
  }

  // The distinct elements of array1 not in array2, then those of array2 not in array1.
  template <class T>
  static std::vector<T> SymmetricDifference(const std::vector<T>& array1, const std::vector<T>& array2) {
    std::vector<T> out;
    AppendMissing(out, array1, array2);
    AppendMissing(out, array2, array1);
    return out;
  }

  // All of source in order (its duplicates kept), then the distinct elements
  // of target that source lacks, in target's order.
  template <class T>
  static std::vector<T> Merge(const std::vector<T>& source, const std::vector<T>& target) {
    std::vector<T> out(source);
    std::vector<T> added;
    AppendMissing(added, target, source);
    out.insert(out.end(), added.begin(), added.end());
    return out;
  }

  // Integer average, truncated toward zero; nothing given or empty gives 0.
  // The sum is taken over 64 bits, so a long sequence of large values does
  // not overflow.
  static int Avg(const std::vector<int>* list) {
    if (!list || list->empty()) return 0;
    long long sum = 0;
    for (int v : *list) sum += v;
    return static_cast<int>(sum / static_cast<long long>(list->size()));
  }
  static int Avg(const std::vector<int>& list) { return Avg(&list); }

  // Single-precision average; nothing given gives 0, an empty sequence 0/0 (NaN).
  static float Avg(const std::vector<float>* list) {
    if (!list) return 0.0f;
    double sum = 0.0;
    for (float v : *list) sum += v;
    return static_cast<float>(sum) / static_cast<float>(list->size());
  }
  static float Avg(const std::vector<float>& list) { return Avg(&list); }

 private:
  template <class T>
  static bool Contains(const std::vector<T>& in, const T& e) {
    return std::find(in.begin(), in.end(), e) != in.end();
  }

  // Appends each distinct element of `from` that `exclude` lacks and `out` does not yet hold.
  template <class T>
  static void AppendMissing(std::vector<T>& out, const std::vector<T>& from, const std::vector<T>& exclude) {
    for (const T& e : from)
      if (!Contains(exclude, e) && !Contains(out, e)) out.push_back(e);
  }
};

}  // namespace Vexlo
