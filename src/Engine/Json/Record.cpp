#include "Engine/Json/Record.h"

#include <atomic>

#include "Engine/Core/Log.h"

namespace Engine::Json {
namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0 for a byte
// that starts none (a stray continuation, an overlong form, a surrogate, a
// point past U+10FFFF, a cut-off sequence).
size_t SequenceLength(std::string_view text, size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  size_t extra;
  uint32_t point;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) {
    extra = 1;
    point = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    point = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    point = c & 0x07;
  } else {
    return 0;
  }
  if (i + extra >= text.size()) return 0;
  for (size_t k = 1; k <= extra; ++k) {
    const auto d = static_cast<unsigned char>(text[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    point = (point << 6) | (d & 0x3F);
  }
  static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (point < kMinimum[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return extra + 1;
}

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
    const char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      const size_t length = SequenceLength(text, i);
      if (length == 0) {
        // A byte that is not UTF-8 would make text its own reader refuses.
        out += "\xEF\xBF\xBD";
        if (!invalidTextTold.exchange(true))
          Log::Warning("A text that is not valid UTF-8 is written with U+FFFD in place of its invalid bytes.");
        continue;
      }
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

boost::json::value Parse(std::string_view text) {
  boost::system::error_code ec;
  boost::json::value value = boost::json::parse(boost::json::string_view(text.data(), text.size()), ec);
  if (ec)
    throw ParseError("JSON parse error: " + ec.message() + " (in " + std::to_string(text.size()) +
                     " characters of text)");
  return value;
}

void KindError(std::string_view where, std::string_view expected, const boost::json::value& got) {
  std::string text = boost::json::serialize(got);
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  throw ParseError("JSON member \"" + std::string(where) + "\" should be " + std::string(expected) + ", not " + text);
}

}  // namespace Engine::Json
