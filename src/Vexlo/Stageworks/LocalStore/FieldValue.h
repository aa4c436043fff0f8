#pragma once
// Setting a record's field by its name from a text, with the conversions of the
// record sets: strings as they are, integers and floats parsed from the text,
// booleans from "True"/"False" (any case). Other field types are refused.
#include <charconv>
#include <string>
#include <string_view>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Json/Record.h"

namespace Vexlo::FieldValue {

template <class N>
bool ParseNumber(std::string_view text, N& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

[[noreturn]] inline void FormatFailure(std::string_view field, std::string_view val) {
  throw Engine::ParseError("Input string was not in a correct format, field = " + std::string(field) +
                           ", val = " + std::string(val));
}

// Sets the field from `val`; false when the record has no field of that name.
template <class T>
bool Set(T& record, std::string_view field, std::string_view val) {
  return Engine::Json::VisitField(record, field, [&](auto& slot) {
    using F = std::remove_cvref_t<decltype(slot)>;
    if constexpr (std::is_same_v<F, std::string>) {
      slot = std::string(val);
    } else if constexpr (std::is_same_v<F, bool>) {
      std::string lower;
      for (char c : val) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == "true")
        slot = true;
      else if (lower == "false")
        slot = false;
      else
        FormatFailure(field, val);
    } else if constexpr ((std::is_integral_v<F> && (sizeof(F) == 4 || sizeof(F) == 8)) || std::is_floating_point_v<F>) {
      F parsed{};
      if (!ParseNumber(val, parsed)) FormatFailure(field, val);
      slot = parsed;
    } else {
      throw Engine::Error(Engine::Format("Field error, Type = {0} val = {1}", Engine::Json::ShortName<F>(), val));
    }
  });
}

}  // namespace Vexlo::FieldValue
