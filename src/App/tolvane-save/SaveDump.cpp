/*
 * Turns a store into one JSON text, and such a text back into a list of key and value pairs.
 * MakeDump sends each key and value through IsUtf8 before writing it, and sets aside the keys that
 * fail. ReadDump only fills the list; writing it to a store is left to the caller. A caller looks
 * at the unwritable keys or the returned bool before it uses the rest.
 */
#include "App/tolvane-save/SaveDump.h"

#include <boost/json.hpp>
#include <cstdint>

#include "Engine/Json/Record.h"

namespace Tolvane::SaveTool {

bool IsUtf8(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t extra;
    uint32_t point;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      point = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      point = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      point = c & 0x07;
    } else {
      return false;
    }
    // The last continuation byte sits at i + extra, so that index must lie inside the text: E2 82
    // at the very end would need index i + 2 and fails.
    if (i + extra >= n) return false;
    for (size_t k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(text[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      point = (point << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and points past U+10FFFF are not UTF-8.
    static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // C0 80 fits the bit patterns but decodes to 0, below the two-byte minimum of 0x80, so it
    // fails here.
    if (point < kMinimum[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

DumpText MakeDump(Engine::Store& store) {
  DumpText dump;
  dump.text = "{";
  for (const std::string& key : store.Keys("")) {
    const std::string value = store.Get(key);
    if (!IsUtf8(key) || !IsUtf8(value)) {
      dump.unwritable.push_back(key);
      continue;
    }
    // count is still 0 until a member has been written, so skipped entries leave no stray comma.
    dump.text += dump.count ? ",\n  " : "\n  ";
    Engine::Json::WriteString(dump.text, key);
    dump.text += ": ";
    Engine::Json::WriteString(dump.text, value);
    ++dump.count;
  }
  dump.text += dump.count ? "\n}\n" : "}\n";
  return dump;
}

bool ReadDump(std::string_view text, Entries& entries, std::string& why) {
  boost::system::error_code ec;
  const boost::json::value json = boost::json::parse(boost::json::string_view(text.data(), text.size()), ec);
  if (ec) {
    why = "it is not JSON (" + ec.message() + ")";
    return false;
  }
  if (!json.is_object()) {
    why = "it is not a JSON object of key -> value text";
    return false;
  }
  Entries read;
  for (const auto& member : json.get_object()) {
    const std::string key(member.key());
    if (key.empty()) {
      why = "it holds an empty key";
      return false;
    }
    if (!member.value().is_string()) {
      why = "the value of \"" + key + "\" is not a JSON string";
      return false;
    }
    read.emplace_back(key, std::string(member.value().get_string()));
  }
  // entries changes only here, once all members have passed; on false it keeps what it held.
  entries = std::move(read);
  return true;
}

}  // namespace Tolvane::SaveTool
