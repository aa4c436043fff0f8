#pragma once
// The one door to persistent storage: each stored object is one JSON text under
// one key of the platform store. Arrays are stored wrapped as {"dataAr":[...]}.
// The key-less forms use the short name of the stored type ("PlayerSchema").
// Loading always builds a new object; fields missing from the text keep their
// defaults. A stored text that is not valid for T raises ParseError and changes
// nothing.
#include <optional>
#include <string>

#include "Engine/Json/Record.h"
#include "Engine/Store/Store.h"

namespace Vexlo {

// The wrapper arrays travel in: one member "dataAr".
template <class A>
struct DataArray {
  A dataAr;
};

class VxLocalFile {
 public:
  template <class T>
  static void Save(const std::string& i_strKey, const T& i_obj) {
    Engine::Store::Current().Set(i_strKey, Text(i_obj));
  }
  template <class T>
  static void Save(const T& i_obj) {
    Save(Engine::Json::ShortName<T>(), i_obj);
  }

  // Nothing for a missing key or a stored empty text.
  template <class T>
  static std::optional<T> Load(const std::string& i_strKey) {
    const std::string text = Engine::Store::Current().Get(i_strKey);
    if (text.empty()) return std::nullopt;
    if constexpr (Engine::Json::IsVector<T>::value) {
      const boost::json::value json = Engine::Json::Parse(text);
      const auto* object = json.if_object();
      const auto* member = object ? object->if_contains("dataAr") : nullptr;
      if (!member || !member->is_array()) return std::nullopt;
      T out;
      Engine::Json::ReadValue(*member, out, i_strKey);
      return out;
    } else {
      T out{};
      Engine::Json::ReadValue(Engine::Json::Parse(text), out, i_strKey);
      return out;
    }
  }
  template <class T>
  static std::optional<T> Load() {
    return Load<T>(Engine::Json::ShortName<T>());
  }

  static void Remove(const std::string& i_strKey) { Engine::Store::Current().Remove(i_strKey); }
  static void DeleteAll() { Engine::Store::Current().RemoveAll(); }

  // The stored text of a value: its JSON, an array wrapped as {"dataAr":...}.
  template <class T>
  static std::string Text(const T& value) {
    if constexpr (Engine::Json::IsVector<T>::value) {
      std::string out = "{\"dataAr\":";
      Engine::Json::WriteValue(out, value);
      out += '}';
      return out;
    } else {
      return Engine::Json::ToJson(value);
    }
  }
};

}  // namespace Vexlo
