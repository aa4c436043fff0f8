/*
 * Turns text into JSON strings and JSON text into values, with the errors and warnings that go
 * with both. The templates in the header call in here for the work that does not depend on a
 * record's type. Syntax errors and members of the wrong kind both leave as a ParseError, while
 * unwritable numbers and bytes are only logged and replaced.
 */
#include "Engine/Json/Record.h"

#include <atomic>

#include "Engine/Core/Log.h"
#include "Engine/UI/Utf8.h"

namespace Engine::Json {
namespace {

std::atomic<bool> invalidTextTold{false};

}  // namespace

void ReportNonFinite(std::string_view where, double value) {
  Log::Warning(std::string("A number that is not finite (") +
               (std::isnan(value) ? "NaN"
                : value > 0       ? "+inf"
                                  : "-inf") +
               ") is written as 0" + (where.empty() ? std::string{} : " in \"" + std::string(where) + "\"") + ".");
}

void WriteString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size(); ++i) {
    // A run of printable ASCII without quote or backslash goes in at once.
    size_t plain = i;
    while (plain < text.size()) {
      const auto b = static_cast<unsigned char>(text[plain]);
      if (b < 0x20 || b >= 0x80 || b == '"' || b == '\\') break;
      ++plain;
    }
    if (plain > i) {
      out.append(text.substr(i, plain - i));
      // The loop's ++i then lands on the byte that ended the run: for ab followed by a newline,
      // plain is 2, i becomes 1 and the next pass handles index 2.
      i = plain - 1;
      continue;
    }
    const char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      char32_t point;
      const size_t length = Utf8::WellFormed(text, i, point);
      if (length == 0) {
        // A byte that is not UTF-8 would make text its own reader refuses.
        out += "\xEF\xBF\xBD";
        // exchange returns the old value, so even with several threads writing only one of them
        // logs.
        if (!invalidTextTold.exchange(true))
          Log::Warning("A text that is not valid UTF-8 is written with U+FFFD in place of its invalid bytes.");
        // Only one byte is skipped, so three bad bytes in a row give three replacement characters.
        continue;
      }
      // A well-formed sequence is copied as it stands, not escaped.
      out.append(text.substr(i, length));
      i += length - 1;
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

boost::json::value Parse(std::string_view text) { return Parse(text, {}); }

boost::json::value Parse(std::string_view text, boost::json::storage_ptr storage) {
  boost::system::error_code ec;
  boost::json::value value =
      boost::json::parse(boost::json::string_view(text.data(), text.size()), ec, std::move(storage));
  if (ec)
    throw ParseError("JSON parse error: " + ec.message() + " (in " + std::to_string(text.size()) +
                     " characters of text)");
  return value;
}

void KindError(std::string_view where, std::string_view expected, const boost::json::value& got) {
  std::string text = boost::json::serialize(got);
  // 57 characters plus the three dots keep the quoted value at 60.
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  throw ParseError("JSON member \"" + std::string(where) + "\" should be " + std::string(expected) + ", not " + text);
}

}  // namespace Engine::Json
