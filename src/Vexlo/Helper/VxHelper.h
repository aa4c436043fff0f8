#pragma once
// Application-level helpers: application control, JSON text conversion, deep
// copies, enumeration and colour texts, composite formatting, distances.
//
// JSON text conversion: records are written as compact objects of their
// fields; arrays travel wrapped in an object whose single member is "dataAr".
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Json/Record.h"

namespace Vexlo {

class VxHelper {
 public:
  // ---- application control ----
  // `titleName` followed by the build's version text ("v" gives "v0.1.0").
  static std::string GetVersion(std::string_view titleName);
  static bool IsRuntimeCellPhone();
  static Engine::SystemLanguage GetSystemLanguage();
  static void CloseSleepMode();
  static void ExitGame();

  // ---- JSON text conversion ----
  template <class T>
  static std::string ToJson(const T& data) {
    if constexpr (std::is_same_v<T, std::string> || std::is_convertible_v<T, std::string_view>) {
      return std::string(data);
    } else {
      // An array is written as the bare array text; a record as its object.
      return Engine::Json::ToJson(data);
    }
  }

  // Nothing for an empty text. An array type is read from its bare array text
  // through the "dataAr" wrapper; a text that does not wrap logs one error line
  // and is then read directly. A record type's invalid text raises ParseError.
  template <class T>
  static std::optional<T> FromJson(std::string_view dataText) {
    if constexpr (Engine::Json::IsVector<T>::value) {
      try {
        const std::string wrapped = "{ \"dataAr\": " + std::string(dataText) + "}";
        const boost::json::value json = Engine::Json::Parse(wrapped);
        if (const auto* member = json.as_object().if_contains("dataAr"); member && member->is_array()) {
          T out;
          Engine::Json::ReadValue(*member, out, "dataAr");
          return out;
        }
      } catch (const std::exception& e) {
        Engine::Log::Error(std::string(e.what()) + ", dataText = \"" + std::string(dataText) + "\"");
      }
      if (dataText.empty()) return std::nullopt;
      T out;
      Engine::Json::ReadValue(Engine::Json::Parse(dataText), out, Engine::Json::ShortName<T>());
      return out;
    } else {
      if (dataText.empty()) return std::nullopt;
      return Engine::Json::FromJson<T>(dataText);
    }
  }

  // A complete copy that shares nothing mutable with `obj` (records are values).
  template <class T>
  static T DeepClone(const T& obj) {
    return T(obj);
  }

  // ---- texts ----
  // The member name of an enumeration value; the empty text when it has none.
  template <class E>
  requires std::is_enum_v<E>
  static std::string ToString(E value) { return Engine::Json::EnumName(value); }
  // Eight upper-case hexadecimal digits RRGGBBAA, each channel clamped to 0..1.
  static std::string ToString(Engine::Color color);

  template <class... Args>
  static std::string FormatString(std::string_view format, Args&&... args) {
    return Engine::Format(format, std::forward<Args>(args)...);
  }

  // ---- geometry ----
  static float GetDistance(Engine::Vector3 posA, Engine::Vector3 posB);

  // Shows the first `count` (clamped to 0..size) of `images` and hides the others.
  // Works on anything with SetActive(bool) — the engine's objects.
  template <class Image>
  static void SetShowImages(int count, const std::vector<Image*>& images) {
    const int n = static_cast<int>(images.size());
    count = count < 0 ? 0 : (count > n ? n : count);
    for (int i = 0; i < n; ++i)
      if (images[static_cast<size_t>(i)]) images[static_cast<size_t>(i)]->SetActive(i < count);
  }
};

}  // namespace Vexlo
