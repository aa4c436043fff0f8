/*
 * Breaks styled runs into lines and places them in a box. Layouter cuts the runs at newlines, then
 * cuts each hard line into word and space tokens; Place fills a LineBuild token by token and
 * Finish stores it. LayoutText then gives the runs their x, sets line heights, drops lines that do
 * not fit when truncating, and aligns the rest. Byte offsets into the joined run texts are carried
 * through these stages, so that SplitsAWord can compare line starts with word spans.
 */
#include "Engine/UI/TextLayout.h"

#include <algorithm>
#include <optional>

#include "Engine/UI/LineBreaks.h"
#include "Engine/UI/TextBoundaries.h"
#include "Engine/UI/Utf8.h"

namespace Engine {
namespace {

struct Piece {
  // Index into the runs given to Layouter; the piece takes its font size and style from there.
  size_t run;
  std::string text;
  size_t at = 0;  // byte offset of the text in all runs' texts joined
};

enum class TokenKind { Space, Word };

struct Token {
  TokenKind kind;
  std::vector<Piece> pieces;
};

struct LineBuild {
  std::vector<Piece> pieces;
  // Set by the first word or character; leading spaces alone do not set it.
  bool hasContent = false;
  bool splitsWord = false;  // ends inside a word broken between characters
  float width = 0;          // with trailing spaces
  float contentWidth = 0;   // without
};

class Layouter {
 public:
  Layouter(const std::vector<TextRun>& runs, float boxWidth, const TextLayoutSettings& settings,
           const FontMetrics& metrics, SystemLanguage language)
      : runs_(runs), boxWidth_(boxWidth), settings_(settings), metrics_(metrics), language_(language) {}

  // Moves the lines out, so it delivers them once. Measure reads only the runs, metrics and
  // language and stays usable afterwards, which LayoutText needs.
  std::vector<LineBuild> Run() {
    for (const auto& hard : HardLines()) {
      LineBuild line;
      // Starts anew for each hard line, so spaces right after a newline are kept as indentation
      // while those at a wrap are dropped.
      bool wrapped = false;
      for (const Token& token : Tokens(hard)) Place(token, line, wrapped);
      Finish(line);
    }
    return std::move(lines_);
  }

  float Measure(const Piece& p) const { return metrics_.LineWidth(p.text, runs_[p.run].fontSize, language_); }

 private:
  bool Wraps() const { return settings_.wrap && boxWidth_ > 0; }

  // Two newlines in a row give a line without pieces, which later becomes a blank line with a
  // height. An empty list of runs still gives one line.
  std::vector<std::vector<Piece>> HardLines() const {
    std::vector<std::vector<Piece>> lines(1);
    size_t runStart = 0;
    for (size_t r = 0; r < runs_.size(); ++r) {
      const std::string& text = runs_[r].text;
      size_t start = 0;
      while (true) {
        const size_t nl = text.find('\n', start);
        const std::string part = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!part.empty()) lines.back().push_back({r, part, runStart + start});
        if (nl == std::string::npos) break;
        lines.emplace_back();
        start = nl + 1;
      }
      // The newlines count in the offsets although no piece holds them.
      runStart += text.size();
    }
    return lines;
  }

  // Splits a hard line into tokens at the break opportunities of the Unicode
  // line-breaking algorithm: each stretch between two opportunities is a
  // word (its pieces keep their runs) followed by its trailing spaces.
  std::vector<Token> Tokens(const std::vector<Piece>& line) const {
    // Joined across runs, so that a change of style inside a word does not create a break; the two
    // tables lead from each byte back to its run and offset.
    std::string joined;
    std::vector<size_t> runAt;   // the run of each byte
    std::vector<size_t> byteAt;  // its offset in all runs joined
    for (const Piece& piece : line) {
      joined += piece.text;
      runAt.insert(runAt.end(), piece.text.size(), piece.run);
      for (size_t k = 0; k < piece.text.size(); ++k) byteAt.push_back(piece.at + k);
    }
    const std::vector<char> breaks = LineBreaks(joined, language_);
    std::vector<Token> tokens;
    auto add = [&](TokenKind kind, size_t from, size_t to) {
      if (from >= to) return;
      Token token{kind, {}};
      for (size_t i = from; i < to;) {
        size_t j = i;
        while (j < to && runAt[j] == runAt[i]) ++j;
        token.pieces.push_back({runAt[i], joined.substr(i, j - i), byteAt[i]});
        i = j;
      }
      tokens.push_back(std::move(token));
    };
    size_t start = 0;
    for (size_t i = 0; i < joined.size(); ++i) {
      // breaks[i] describes the place after byte i, and the last byte closes the final segment
      // whatever its entry says.
      if (breaks[i] != kBreakAllowed && breaks[i] != kBreakMust && i + 1 != joined.size()) continue;
      // The segment [start, i]; its trailing spaces are a token of their own.
      size_t end = i + 1;
      size_t content = end;
      while (content > start && (joined[content - 1] == ' ' || joined[content - 1] == '\t')) --content;
      add(TokenKind::Word, start, content);
      add(TokenKind::Space, content, end);
      start = end;
    }
    return tokens;
  }

  float Measure(const Token& t) const {
    float w = 0;
    for (const Piece& p : t.pieces) w += Measure(p);
    return w;
  }

  // The width grows with each piece, but contentWidth catches up only at content: after a word of
  // 20, a space of 5 and a word of 10 it has been 20, 20 and 35.
  void Append(LineBuild& line, const Piece& piece, float width, bool content) {
    if (!line.pieces.empty() && line.pieces.back().run == piece.run)
      line.pieces.back().text += piece.text;
    else
      line.pieces.push_back(piece);
    line.width += width;
    if (content) {
      line.contentWidth = line.width;
      line.hasContent = true;
    }
  }

  void Break(LineBuild& line, bool& wrapped) {
    Finish(line);
    line = LineBuild{};
    wrapped = true;
  }

  void Place(const Token& token, LineBuild& line, bool& wrapped) {
    const float w = Measure(token);
    if (token.kind == TokenKind::Space) {
      if (wrapped && !line.hasContent) return;  // a wrapped line does not start with a space
      Append(line, token.pieces.front(), w, false);
      return;
    }
    // The 0.01 absorbs rounding in the summed widths. In a box of 100, a line of 60 takes a word
    // of 40 but not one of 50. A line without content does not break first, since that would leave
    // an empty line behind.
    if (!Wraps() || !line.hasContent || line.width + w <= boxWidth_ + 0.01f) {
      if (Wraps() && w > boxWidth_ + 0.01f) {
        PlaceByCharacter(token, line, wrapped);
        return;
      }
      for (const Piece& p : token.pieces) Append(line, p, Measure(p), true);
      return;
    }
    Break(line, wrapped);
    if (w > boxWidth_ + 0.01f) {
      PlaceByCharacter(token, line, wrapped);
      return;
    }
    for (const Piece& p : token.pieces) Append(line, p, Measure(p), true);
  }

  // A word longer than the box breaks between characters (grapheme
  // clusters: a flag or an emoji sequence stays whole), but a character that
  // may not start a line takes the one before it down with it.
  void PlaceByCharacter(const Token& token, LineBuild& line, bool& wrapped) {
    bool placedAny = false;  // a break after that is inside the word
    for (const Piece& p : token.pieces) {
      size_t from = 0;
      for (const size_t end : GraphemeEnds(p.text)) {
        // Next moves the offset it is given, so it gets a copy; the cluster's first code point
        // alone decides whether it may start a line.
        size_t at = from;
        const char32_t c = Utf8::Next(p.text, at);
        Piece one{p.run, p.text.substr(from, end - from), p.at + from};
        from = end;
        const float cw = Measure(one);
        // A line without content accepts the character even when the box is narrower, so the loop
        // cannot produce lines with nothing on them.
        if (line.hasContent && line.width + cw > boxWidth_ + 0.01f) {
          std::optional<Piece> carried;
          // Taking the character and setting splitsWord must come before Break, which stores the
          // line and replaces it with an empty one.
          if (CannotStartLine(c)) carried = TakeLastCharacter(line);
          line.splitsWord = placedAny;
          Break(line, wrapped);
          if (carried) Append(line, *carried, Measure(*carried), true);
        }
        Append(line, one, cw, true);
        placedAny = true;
      }
    }
  }

  // The last character (cluster) of a line of at least two, removed from it.
  std::optional<Piece> TakeLastCharacter(LineBuild& line) {
    if (line.pieces.empty()) return std::nullopt;
    std::string& last = line.pieces.back().text;
    // Taking the only cluster would leave an empty line, so nothing is carried and the next
    // character starts its line despite the rule.
    if (line.pieces.size() == 1 && GraphemeCount(last) < 2) return std::nullopt;
    std::string rest = last;
    PopBackGrapheme(rest);
    Piece taken{line.pieces.back().run, last.substr(rest.size()), line.pieces.back().at + rest.size()};
    last = rest;
    if (last.empty()) line.pieces.pop_back();
    line.width -= Measure(taken);
    line.contentWidth = line.width;
    return taken;
  }

  void Finish(LineBuild& line) {
    // Trailing spaces take no room.
    while (!line.pieces.empty()) {
      std::string& t = line.pieces.back().text;
      while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
      if (!t.empty()) break;
      line.pieces.pop_back();
    }
    // Removes the width of the trailing spaces cut above; a line of spaces alone ends with width 0
    // and no pieces.
    line.width = line.contentWidth;
    lines_.push_back(line);
  }

  const std::vector<TextRun>& runs_;
  float boxWidth_;
  const TextLayoutSettings& settings_;
  const FontMetrics& metrics_;
  SystemLanguage language_;
  std::vector<LineBuild> lines_;
};

}  // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, float boxWidth, float boxHeight,
                            const TextLayoutSettings& settings, const FontMetrics& metrics, SystemLanguage language) {
  Layouter layouter(runs, boxWidth, settings, metrics, language);
  const std::vector<LineBuild> built = layouter.Run();

  TextLayoutResult result;
  for (const LineBuild& b : built) {
    LaidLine line;
    float maxSize = 0;
    float x = 0;
    for (const Piece& p : b.pieces) {
      const TextRun& run = runs[p.run];
      const float w = layouter.Measure(p);
      line.runs.push_back({p.text, run.color, run.fontSize, run.bold, run.italic, x, w});
      x += w;
      maxSize = std::max(maxSize, run.fontSize);
    }
    // A line without runs, such as the one between two newlines, still needs a height.
    if (maxSize == 0) maxSize = settings.defaultFontSize;
    line.width = b.width;
    line.textBegin = b.pieces.empty() ? 0 : b.pieces.front().at;
    line.splitsWord = b.splitsWord;
    line.height = metrics.LineHeight(maxSize, language) * settings.lineSpacing;
    line.ascent = 0.8f * maxSize;
    result.width = std::max(result.width, line.width);
    result.height += line.height;
    result.lines.push_back(std::move(line));
  }

  // Only whole lines are kept: lines of 20 in a box of 50 leave two, and a first line taller than
  // the box leaves none. The result's width and height were summed before this and still describe
  // the full text.
  if (settings.truncate && boxHeight > 0) {
    float used = 0;
    size_t keep = 0;
    while (keep < result.lines.size() && used + result.lines[keep].height <= boxHeight + 0.01f)
      used += result.lines[keep++].height;
    result.lines.resize(keep);
  }

  float block = 0;
  for (const LaidLine& l : result.lines) block += l.height;
  // With middle alignment a block of 40 in a box of 100 starts at 30; a block of 60 in a box of 40
  // starts at -10 and sticks out equally above and below.
  float top = (boxHeight - block) * VerticalFractionFromTop(settings.alignment);
  for (LaidLine& l : result.lines) {
    l.top = top;
    top += l.height;
    l.x = boxWidth > 0 ? (boxWidth - l.width) * HorizontalFraction(settings.alignment) : 0;
    // From here on a run's x is relative to the box and already includes the line's x, so
    // Text::Draw adds only the run's.
    for (LaidRun& r : l.runs) r.x += l.x;
  }
  return result;
}

// The joined text must be the texts of all runs in order, newlines included, because textBegin
// counts in those bytes.
bool SplitsAWord(const TextLayoutResult& laid, std::string_view joined, SystemLanguage language) {
  if (laid.lines.size() < 2) return false;
  const std::vector<TextSpan> words = WordSpans(joined, language);
  for (size_t i = 1; i < laid.lines.size(); ++i) {
    // A line without runs has textBegin 0, which says nothing about its place in the text.
    if (laid.lines[i].runs.empty()) continue;
    const size_t at = laid.lines[i].textBegin;
    // The last word that begins before the line does.
    auto it = std::upper_bound(words.begin(), words.end(), at,
                               [](size_t offset, const TextSpan& word) { return offset <= word.begin; });
    // With words at 0 to 5 and 6 to 11, a line starting at 8 lies inside the second and counts as
    // a split; one starting at 6 steps back to the first word, which ended before it, and does
    // not.
    if (it == words.begin()) continue;
    --it;
    if (it->begin < at && at < it->end) return true;
  }
  return false;
}

}  // namespace Engine
