/*
 * Holds the parts of the JSON code that need no template: escaping strings for output, parsing
 * text, and reporting a member of the wrong kind. Both failures surface as ParseError.
 */
#include "Engine/Json/Record.h"

namespace Engine::Json {

void WriteString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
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
  // Cuts long values so the message stays readable: 57 characters plus three dots make 60.
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  throw ParseError("JSON member \"" + std::string(where) + "\" should be " + std::string(expected) + ", not " + text);
}

}  // namespace Engine::Json
