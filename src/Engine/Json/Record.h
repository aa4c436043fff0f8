#pragma once
// Records and their JSON text, driven by one field table per record type: the
// type's Boost.Describe description (BOOST_DESCRIBE_STRUCT beside the record),
// which lists the fields by name in declaration order, bases first.
//
// Written text is compact: an object of fields by name, no white space,
// enumerations as integers, booleans as true/false, floats in their shortest
// 32-bit round-trip form (0.05 is written 0.05), nested records as objects and
// vectors as arrays. Reading is tolerant of shape: members the record lacks
// are ignored and fields the text lacks keep their constructed defaults; a
// member of the wrong kind is a ParseError naming the member.
//
// Sections: type names, writing, reading, fields by name.
#include <boost/core/demangle.hpp>
#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"

namespace Engine::Json {

template <class T>
inline constexpr bool IsRecord = boost::describe::has_describe_members<T>::value;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// ---- type names ---------------------------------------------------------------

// The short name of a type: the class name without namespace or template
// arguments ("PlayerSchema"); the plain value types by their platform names
// ("Int64", "Int32", "Single", "Double", "String", "Boolean"), arrays with "[]".
template <class T>
std::string ShortName() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>)
    return "Boolean";
  else if constexpr (std::is_same_v<U, int32_t>)
    return "Int32";
  else if constexpr (std::is_same_v<U, int64_t>)
    return "Int64";
  else if constexpr (std::is_same_v<U, float>)
    return "Single";
  else if constexpr (std::is_same_v<U, double>)
    return "Double";
  else if constexpr (std::is_same_v<U, std::string>)
    return "String";
  else if constexpr (IsVector<U>::value)
    return ShortName<typename IsVector<U>::Element>() + "[]";
  else {
    std::string name = boost::core::demangle(typeid(U).name());
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
  }
}

template <class E>
concept HasMemberNameFunction = requires(E e) {
  { EnumMemberName(e) } -> std::convertible_to<std::string>;
};

// The member name of an enumeration value; the empty text when it has none.
// Enumerations are described with BOOST_DESCRIBE_ENUM, or (when they have too
// many members for it) provide an EnumMemberName(E) found beside them.
template <class E>
std::string EnumName(E value) {
  if constexpr (boost::describe::has_describe_enumerators<E>::value) {
    std::string out;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
      if (out.empty() && d.value == value) out = d.name;
    });
    return out;
  } else if constexpr (HasMemberNameFunction<E>) {
    return EnumMemberName(value);
  } else {
    static_assert(sizeof(E) == 0, "describe the enumeration or give it an EnumMemberName");
  }
}

// ---- writing --------------------------------------------------------------------

// A JSON string; bytes that are not UTF-8 are written as U+FFFD (told once).
void WriteString(std::string& out, std::string_view text);
// Tells that a NaN or infinity is written as 0 (JSON has no text for them).
void ReportNonFinite(std::string_view where, double value);

template <class T>
void WriteValue(std::string& out, const T& value, std::string_view where = {});

template <class T>
void WriteRecord(std::string& out, const T& record) {
  out += '{';
  bool first = true;
  boost::mp11::mp_for_each<Members<T>>([&](auto d) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += d.name;
    out += "\":";
    WriteValue(out, record.*d.pointer, d.name);
  });
  out += '}';
}

template <class T>
void WriteValue(std::string& out, const T& value, std::string_view where) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<U>) {
    WriteValue(out, static_cast<std::underlying_type_t<U>>(value), where);
  } else if constexpr (std::is_integral_v<U>) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
  } else if constexpr (std::is_same_v<U, float>) {
    if (!std::isfinite(value)) {
      ReportNonFinite(where, value);
      out += '0';  // as FloatRoundTrip writes it
    } else {
      char buf[32];
      auto res = std::to_chars(buf, buf + sizeof buf, value == 0 ? 0.0f : value);
      out.append(buf, res.ptr);
    }
  } else if constexpr (std::is_same_v<U, double>) {
    if (!std::isfinite(value)) {
      ReportNonFinite(where, value);
      out += '0';
    } else {
      char buf[32];
      auto res = std::to_chars(buf, buf + sizeof buf, value == 0 ? 0.0 : value);
      out.append(buf, res.ptr);
    }
  } else if constexpr (std::is_same_v<U, std::string>) {
    WriteString(out, value);
  } else if constexpr (IsVector<U>::value) {
    out += '[';
    for (size_t i = 0; i < value.size(); ++i) {
      if (i) out += ',';
      WriteValue(out, static_cast<const typename IsVector<U>::Element&>(value[i]), where);
    }
    out += ']';
  } else if constexpr (IsRecord<U>) {
    WriteRecord(out, value);
  } else {
    static_assert(sizeof(U) == 0, "this field type has no JSON form; describe it or change the field");
  }
}

// WriteRecord's text of `record` in two parts, before and after the value of
// the member `field`: before + the value's text + after is the whole text. A
// record that changes only in that member is written again by joining them.
// False (the parts unusable) when `field` is not one of the record's members.
template <class T, class M>
bool WriteRecordAround(std::string& before, std::string& after, const T& record, M T::*field) {
  std::string* out = &before;
  *out += '{';
  bool first = true;
  boost::mp11::mp_for_each<Members<T>>([&](auto d) {
    if (!first) *out += ',';
    first = false;
    *out += '"';
    *out += d.name;
    *out += "\":";
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(d.pointer)>, M T::*>) {
      if (d.pointer == field && out == &before) {
        out = &after;
        return;
      }
    }
    WriteValue(*out, record.*d.pointer, d.name);
  });
  *out += '}';
  return out == &after;
}

// Whether two values are equal member by member (records and lists of them
// included); floats compare exactly, so a NaN is never the same.
template <class T>
bool SameValue(const T& a, const T& b) {
  using U = std::remove_cvref_t<T>;
  if constexpr (IsVector<U>::value) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameValue(static_cast<const typename IsVector<U>::Element&>(a[i]),
                     static_cast<const typename IsVector<U>::Element&>(b[i])))
        return false;
    return true;
  } else if constexpr (IsRecord<U>) {
    bool same = true;
    boost::mp11::mp_for_each<Members<U>>([&](auto d) { same = same && SameValue(a.*d.pointer, b.*d.pointer); });
    return same;
  } else {
    return a == b;
  }
}

template <class T>
std::string ToJson(const T& value) {
  std::string out;
  out.reserve(256);  // most records fit: one allocation instead of several
  WriteValue(out, value);
  return out;
}

// ---- reading --------------------------------------------------------------------

// Parses JSON text; a syntax error is a ParseError with the parser's reason.
boost::json::value Parse(std::string_view text);
// The same into memory the caller keeps (a monotonic resource with a buffer
// on the stack: a record is read without an allocation per member).
boost::json::value Parse(std::string_view text, boost::json::storage_ptr storage);

[[noreturn]] void KindError(std::string_view where, std::string_view expected, const boost::json::value& got);

template <class T>
void ReadValue(const boost::json::value& json, T& into, std::string_view where);

template <class T>
void ReadRecord(const boost::json::value& json, T& into, std::string_view where) {
  if (json.is_null()) return;
  if (!json.is_object()) KindError(where, "an object", json);
  const auto& object = json.get_object();
  boost::mp11::mp_for_each<Members<T>>([&](auto d) {
    if (auto it = object.find(d.name); it != object.end()) ReadValue(it->value(), into.*d.pointer, d.name);
  });
}

template <class I>
I ReadInteger(const boost::json::value& json, std::string_view where) {
  if (json.is_int64()) {
    const int64_t v = json.get_int64();
    if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
      KindError(where, ShortName<I>() + " in range", json);
    return static_cast<I>(v);
  }
  if (json.is_uint64()) {
    const uint64_t v = json.get_uint64();
    if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) KindError(where, ShortName<I>() + " in range", json);
    return static_cast<I>(v);
  }
  if (json.is_double()) {
    // Exact at both ends: the bounds are powers of two (or zero), which a
    // double holds exactly, and the upper one is excluded (2^63 is no int64).
    const double v = json.get_double();
    constexpr double lowest = static_cast<double>(std::numeric_limits<I>::min());
    constexpr double upper = 2.0 * static_cast<double>(std::numeric_limits<I>::max() / 2 + 1);
    if (v == std::trunc(v) && v >= lowest && v < upper) return static_cast<I>(v);
  }
  KindError(where, "an integer", json);
}

template <class T>
void ReadValue(const boost::json::value& json, T& into, std::string_view where) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) {
    if (!json.is_bool()) KindError(where, "true or false", json);
    into = json.get_bool();
  } else if constexpr (std::is_enum_v<U>) {
    into = static_cast<U>(ReadInteger<std::underlying_type_t<U>>(json, where));
  } else if constexpr (std::is_integral_v<U>) {
    into = ReadInteger<U>(json, where);
  } else if constexpr (std::is_floating_point_v<U>) {
    if (!json.is_number()) KindError(where, "a number", json);
    into = static_cast<U>(json.to_number<double>());
  } else if constexpr (std::is_same_v<U, std::string>) {
    if (json.is_null())
      into.clear();
    else if (!json.is_string())
      KindError(where, "a string", json);
    else
      into.assign(json.get_string().data(), json.get_string().size());
  } else if constexpr (IsVector<U>::value) {
    into.clear();
    if (json.is_null()) return;
    if (!json.is_array()) KindError(where, "an array", json);
    const auto& array = json.get_array();
    into.resize(array.size());
    for (size_t i = 0; i < array.size(); ++i) ReadValue(array[i], into[i], where);
  } else if constexpr (IsRecord<U>) {
    ReadRecord(json, into, where);
  } else {
    static_assert(sizeof(U) == 0, "this field type has no JSON form; describe it or change the field");
  }
}

// A new T from JSON text (a new object: defaults for what the text lacks).
template <class T>
T FromJson(std::string_view text) {
  T value{};
  ReadValue(Parse(text), value, ShortName<T>());
  return value;
}

// ---- fields by name ----------------------------------------------------------------

template <class T>
bool HasField(std::string_view name) {
  bool found = false;
  boost::mp11::mp_for_each<Members<T>>([&](auto d) { found = found || name == d.name; });
  return found;
}

// Calls `visit(field)` on the field named `name`; false when the record has none.
template <class T, class F>
bool VisitField(T& record, std::string_view name, F&& visit) {
  bool found = false;
  boost::mp11::mp_for_each<Members<std::remove_const_t<T>>>([&](auto d) {
    if (!found && name == d.name) {
      found = true;
      visit(record.*d.pointer);
    }
  });
  return found;
}

// The text of a field as a key: decimal digits for integers, the string itself.
template <class T>
std::optional<std::string> FieldText(const T& record, std::string_view name) {
  std::optional<std::string> out;
  VisitField(record, name, [&](const auto& field) {
    using F = std::remove_cvref_t<decltype(field)>;
    if constexpr (std::is_same_v<F, std::string>)
      out = field;
    else if constexpr (std::is_same_v<F, bool>)
      out = field ? "True" : "False";
    else if constexpr (std::is_enum_v<F>)
      out = std::to_string(static_cast<std::underlying_type_t<F>>(field));
    else if constexpr (std::is_integral_v<F>)
      out = std::to_string(field);
    else if constexpr (std::is_floating_point_v<F>)
      out = FormatArg(field).Text();
    else
      out = ToJson(field);
  });
  return out;
}

}  // namespace Engine::Json
