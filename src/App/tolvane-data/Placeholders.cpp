/*
 * Scans a format text once from left to right, collecting the argument numbers it uses and the
 * first reason it cannot be read. The scan goes on after most errors, so a result can hold both an
 * error and indices.
 */
#include "App/tolvane-data/Placeholders.h"

#include <charconv>

namespace Tolvane::DataCheck {

// Reads placeholders the way Engine::FormatString does: "{index[,alignment][:item]}"
// with blanks allowed only before the closing brace and around the alignment.
FormatShape ReadFormat(std::string_view text) {
  FormatShape shape;
  const auto fail = [&](size_t at, const std::string& why) {
    // Keeps the first error only. Positions count bytes from 1, so the brace in "a}" is at
    // character 2.
    if (shape.error.empty()) shape.error = why + " at character " + std::to_string(at + 1);
  };
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '}') {
      if (i + 1 < text.size() && text[i + 1] == '}') {
        i += 2;
        continue;
      }
      fail(i, "a lone '}'");
      ++i;
      continue;
    }
    if (c != '{') {
      ++i;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '{') {
      i += 2;
      continue;
    }
    // Takes the nearest closing brace, so "{0}}}" reads as placeholder 0 followed by an escaped
    // brace.
    const size_t close = text.find('}', i);
    if (close == std::string_view::npos) {
      fail(i, "a '{' that is not closed");
      break;
    }
    std::string_view body = text.substr(i + 1, close - i - 1);
    // The part after the colon must go before the comma is searched for; otherwise the comma in
    // "{0:#,0}" would be taken for an alignment.
    if (const size_t colon = body.find(':'); colon != std::string_view::npos) body = body.substr(0, colon);
    bool ok = true;
    if (const size_t comma = body.find(','); comma != std::string_view::npos) {
      std::string_view a = body.substr(comma + 1);
      while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
      while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
      int alignment = 0;
      auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), alignment);
      // The number must fill the whole text: "5x" parses as 5 but stops before the end, so it is
      // refused.
      if (a.empty() || ec != std::errc() || p != a.data() + a.size()) {
        fail(i, "a bad alignment in '{" + std::string(body) + "}'");
        ok = false;
      }
      body = body.substr(0, comma);
    }
    while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
    int index = 0;
    // from_chars does not skip blanks, so "{ 0}" is refused while "{0 }" passes, its trailing
    // blank having been removed above.
    auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), index);
    if (ok && (body.empty() || ec != std::errc() || p != body.data() + body.size() || index < 0)) {
      fail(i, "a bad placeholder '{" + std::string(body) + "}'");
      ok = false;
    }
    if (ok) shape.indices.insert(index);
    i = close + 1;
  }
  return shape;
}

std::string PlaceholderList(const std::set<int>& indices) {
  if (indices.empty()) return "none";
  std::string out;
  for (int i : indices) out += (out.empty() ? "{" : " {") + std::to_string(i) + "}";
  return out;
}

}  // namespace Tolvane::DataCheck
