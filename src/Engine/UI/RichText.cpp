/*
 * Turns a tagged string into runs that each have one colour, size, bold and italic setting.
 * ParseRichText removes carriage returns, then scans from left to right with a stack of styles
 * whose top applies to the characters being collected. A recognised opening tag pushes a changed
 * copy of the top and the matching closing tag pops it; the collected text is flushed before
 * either, because it belongs to the old style. Whatever ParseTag rejects is kept as plain
 * characters. StripRichText goes through the same parser, so both agree on what a tag is.
 */
#include "Engine/UI/RichText.h"

#include <cctype>
#include <charconv>

namespace Engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Runs before the tag scan, so a '\r' inside a tag cannot stop it from matching.
std::string MendBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '\r') out += c;
  return out;
}

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
  TagKind kind;
  bool closing = false;
  Color color;
  float size = 0;
};

std::string_view Unquote(std::string_view v) {
  // The size test keeps a single quote character from counting as both ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// Takes the text between the brackets and matches it exactly: "B" or "b " is not a tag.
std::optional<Tag> ParseTag(std::string_view body) {
  Tag tag;
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
    if (body == "color")
      tag.kind = TagKind::Color;
    else if (body == "size")
      tag.kind = TagKind::Size;
    else if (body == "b")
      tag.kind = TagKind::Bold;
    else if (body == "i")
      tag.kind = TagKind::Italic;
    else
      return std::nullopt;
    return tag;
  }
  if (body == "b") {
    tag.kind = TagKind::Bold;
    return tag;
  }
  if (body == "i") {
    tag.kind = TagKind::Italic;
    return tag;
  }
  if (body.starts_with("color=")) {
    const std::string_view value = Unquote(body.substr(6));
    // ParseHexColor would accept digits without '#', but a tag must have it.
    if (value.empty() || value.front() != '#') return std::nullopt;
    auto color = ParseHexColor(value);
    if (!color) return std::nullopt;
    tag.kind = TagKind::Color;
    tag.color = *color;
    return tag;
  }
  if (body.starts_with("size=")) {
    const std::string_view value = Unquote(body.substr(5));
    float size = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // from_chars stops at the first character it cannot use, so the end test rejects "12px".
    // Writing !(size > 0) also rejects NaN, which size <= 0 would let through.
    if (ec != std::errc() || end != value.data() + value.size() || !(size > 0)) return std::nullopt;
    tag.kind = TagKind::Size;
    tag.size = size;
    return tag;
  }
  return std::nullopt;
}

struct Style {
  Color color;
  float size;
  bool bold = false, italic = false;
  TagKind openedBy = TagKind::Color;
};

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 1 for the six-digit form: "#FF8000" gives 1, 128/255, 0, 1.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> ParseRichText(std::string_view input, Color color, float fontSize, bool richText) {
  const std::string text = MendBreaks(input);
  std::vector<TextRun> runs;
  if (!richText) {
    if (!text.empty()) runs.push_back({text, color, fontSize, false, false});
    return runs;
  }
  // The bottom entry is the caller's style and is not popped, so back() is valid throughout.
  std::vector<Style> stack{{color, fontSize}};
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    const Style& s = stack.back();
    TextRun run{pending, s.color, s.size, s.bold, s.italic};
    // Joins neighbours of equal style: "a<b></b>b" gives one run "ab".
    if (!runs.empty() && runs.back().color == run.color && runs.back().fontSize == run.fontSize &&
        runs.back().bold == run.bold && runs.back().italic == run.italic)
      runs.back().text += run.text;
    else
      runs.push_back(std::move(run));
    pending.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i + 1);
      if (close != std::string::npos) {
        if (auto tag = ParseTag(std::string_view(text).substr(i + 1, close - i - 1))) {
          if (!tag->closing) {
            flush();
            Style next = stack.back();
            next.openedBy = tag->kind;
            switch (tag->kind) {
              case TagKind::Color:
                // Multiplies by the text's own alpha, not the enclosing tag's, so nested colours
                // do not fade twice.
                next.color = {tag->color.r, tag->color.g, tag->color.b, tag->color.a * color.a};
                break;
              case TagKind::Size:
                next.size = tag->size;
                break;
              case TagKind::Bold:
                next.bold = true;
                break;
              case TagKind::Italic:
                next.italic = true;
                break;
            }
            stack.push_back(next);
            i = close + 1;
            continue;
          }
          // In "<b><i>x</b>" the top was opened by i, so the run reads "x</b>" in bold italic.
          if (stack.size() > 1 && stack.back().openedBy == tag->kind) {
            flush();
            stack.pop_back();
            i = close + 1;
            continue;
          }
        }
      }
    }
    // Takes one character even after a failed '<', so in "<<b>x" the second '<' still opens a tag.
    pending += text[i++];
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& run : ParseRichText(text, {}, 1, true)) out += run.text;
  return out;
}

}  // namespace Engine
