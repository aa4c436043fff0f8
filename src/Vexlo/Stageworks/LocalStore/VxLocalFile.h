#pragma once
// The one door to persistent storage: each stored object is one JSON text under
// one key of the platform store. Arrays are stored wrapped as {"dataAr":[...]}.
// The key-less forms use the short name of the stored type ("PlayerSchema").
// Loading always builds a new object; fields missing from the text keep their
// defaults. A stored text that is not valid for T raises ParseError and changes
// nothing.
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Json/FastRead.h"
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
    return FromText<T>(i_strKey, Engine::Store::Current().Get(i_strKey));
  }
  // The value of a text stored under `i_strKey` (named in errors), read as
  // Load reads it: nothing for an empty text. A record is read straight from
  // the text where it can be (Engine::Json::ReadFast), else through its tree.
  template <class T>
  static std::optional<T> FromText(const std::string& i_strKey, std::string_view text) {
    if (text.empty()) return std::nullopt;
    if constexpr (Engine::Json::IsRecord<T>) {
      if (T out{}; Engine::Json::ReadFast(text, out)) return out;
    }
    return FromTree<T>(i_strKey, text);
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

 private:
  template <class T>
  static std::optional<T> FromTree(const std::string& i_strKey, std::string_view text) {
    // Most stored texts parse within this buffer, without a heap allocation.
    unsigned char scratch[4096];
    boost::json::monotonic_resource memory(scratch, sizeof scratch);
    const boost::json::value json = Engine::Json::Parse(text, &memory);
    if constexpr (Engine::Json::IsVector<T>::value) {
      const auto* object = json.if_object();
      const auto* member = object ? object->if_contains("dataAr") : nullptr;
      if (!member || !member->is_array()) return std::nullopt;
      T out;
      Engine::Json::ReadValue(*member, out, i_strKey);
      return out;
    } else {
      T out{};
      Engine::Json::ReadValue(json, out, i_strKey);
      return out;
    }
  }
};

}  // namespace Vexlo
