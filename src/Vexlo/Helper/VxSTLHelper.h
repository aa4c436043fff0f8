#pragma once
// Generic helpers over arrays, lists, sets and dictionaries: mapping through a
// conversion, slices, visiting a dictionary, and one-line texts for log lines.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Json/Record.h"

namespace Vexlo {

class VxSTLHelper {
 public:
  // A new vector of the converted elements, in order; `actionRun` (when given)
  // sees each source element, its index and the converted value. Nothing given
  // for the source gives an empty vector.
  template <class S, class Convert, class Observe = std::nullptr_t>
  static auto Map(const std::vector<S>* objAr, Convert actionTo, Observe actionRun = nullptr) {
    using T = std::invoke_result_t<Convert, const S&>;
    std::vector<T> out;
    if (!objAr) return out;
    out.reserve(objAr->size());
    for (size_t i = 0; i < objAr->size(); ++i) {
      T converted = actionTo((*objAr)[i]);
      if constexpr (!std::is_same_v<Observe, std::nullptr_t>) actionRun((*objAr)[i], static_cast<int>(i), converted);
      out.push_back(std::move(converted));
    }
    return out;
  }
  template <class S, class Convert, class Observe = std::nullptr_t>
  static auto Map(const std::vector<S>& objAr, Convert actionTo, Observe actionRun = nullptr) {
    return Map(&objAr, std::move(actionTo), std::move(actionRun));
  }

  // `length` elements starting at `index` (note the order: length first).
  template <class T>
  static std::vector<T> SubArray(const std::vector<T>& objAr, int length, int index) {
    if (length < 0 || index < 0 || static_cast<size_t>(index) + static_cast<size_t>(length) > objAr.size())
      throw Engine::ArgumentError(Engine::Format(
          "Source array was not long enough. Check the source index, length, and the array's lower bounds. "
          "length = {0}, index = {1}, array length = {2}",
          length, index, objAr.size()));
    return std::vector<T>(objAr.begin() + index, objAr.begin() + index + length);
  }

  template <class K, class V, class F>
  static void ForeachDictionary(const Engine::OrderedMap<K, V>* dataDict, F&& action) {
    if (dataDict) dataDict->ForEach(action);
  }

  // "[a, b]": numbers in their default text, enumerations by member name,
  // strings as they are, records as their JSON text; "[]" when empty.
  template <class T>
  static std::string ToString(const std::vector<T>& dataAr) {
    std::string out = "[";
    for (size_t i = 0; i < dataAr.size(); ++i) {
      if (i) out += ", ";
      out += ElementText(dataAr[i]);
    }
    return out + "]";
  }
  template <class T>
  static std::string ToString(const Engine::OrderedSet<T>& set) {
    return ToString(set.Items());
  }

  template <class T>
  static constexpr bool CheckTypeIsClass() {
    return std::is_class_v<T>;
  }

  template <class T>
  static std::string ElementText(const T& value) {
    if constexpr (std::is_enum_v<T>)
      return Engine::Json::EnumName(value);
    else if constexpr (std::is_same_v<T, std::string>)
      return value;
    else if constexpr (std::is_same_v<T, Engine::FormatArg>)
      return value.Text();
    else if constexpr (std::is_arithmetic_v<T>)
      return Engine::FormatArg(value).Text();
    else
      return Engine::Json::ToJson(value);
  }
};

}  // namespace Vexlo
