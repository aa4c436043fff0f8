#include "Engine/UI/TextBoundaries.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <climits>
#include <map>
#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/UI/Utf8.h"

namespace Engine {

namespace {

const char* WordLocale(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::ChineseSimplified:
      return "zh_Hans";
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Chinese:
      return "zh_Hant";
    case SystemLanguage::Japanese:
      return "ja";
    case SystemLanguage::Korean:
      return "ko";
    case SystemLanguage::Portuguese:
      return "pt";
    case SystemLanguage::Indonesian:
      return "id";
    default:
      return "en";
  }
}

void LogOnce(const char* what, UErrorCode status) {
  static bool logged = false;
  if (!logged) Log::Error(std::string("Can not make a ") + what + " break iterator: " + u_errorName(status));
  logged = true;
}

icu::BreakIterator* CharacterIterator() {
  thread_local std::unique_ptr<icu::BreakIterator> it = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
      LogOnce("character", status);
      made.reset();
    }
    return made;
  }();
  return it.get();
}

icu::BreakIterator* WordIterator(SystemLanguage language) {
  thread_local std::map<SystemLanguage, std::unique_ptr<icu::BreakIterator>> iterators;
  auto& slot = iterators[language];
  if (!slot) {
    UErrorCode status = U_ZERO_ERROR;
    slot.reset(icu::BreakIterator::createWordInstance(icu::Locale::createFromName(WordLocale(language)), status));
    if (U_FAILURE(status)) {
      LogOnce("word", status);
      slot.reset();
    }
  }
  return slot.get();
}

// Runs `it` over the text, calling visit(end, ruleStatus) at every boundary
// after the start; false when there is no iterator or the text is too long
// for ICU's offsets.
template <typename Visit>
bool Walk(icu::BreakIterator* it, std::string_view utf8, Visit visit) {
  if (!it || utf8.size() >= INT32_MAX) return false;
  UErrorCode status = U_ZERO_ERROR;
  UText* text = utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
  it->setText(text, status);
  const bool ok = U_SUCCESS(status);
  if (ok) {
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next())
      if (p > 0 && static_cast<size_t>(p) <= utf8.size()) visit(static_cast<size_t>(p), it->getRuleStatus());
  }
  // The iterator must not keep a text that is about to go.
  UErrorCode reset = U_ZERO_ERROR;
  UText* empty = utext_openUTF8(nullptr, "", 0, &reset);
  it->setText(empty, reset);
  utext_close(empty);
  utext_close(text);
  return ok;
}

}  // namespace

std::vector<size_t> GraphemeEnds(std::string_view utf8) {
  std::vector<size_t> ends;
  if (utf8.empty()) return ends;
  if (!Walk(CharacterIterator(), utf8, [&](size_t end, int32_t) { ends.push_back(end); })) {
    // Without ICU: code points, still a safe cut for the layout.
    ends.clear();
    for (size_t i = 0; i < utf8.size();) {
      Utf8::Next(utf8, i);
      ends.push_back(i);
    }
  }
  if (ends.empty() || ends.back() != utf8.size()) ends.push_back(utf8.size());
  return ends;
}

size_t GraphemeCount(std::string_view utf8) { return GraphemeEnds(utf8).size(); }

std::string GraphemePrefix(std::string_view utf8, size_t count) {
  if (count == 0) return {};
  const std::vector<size_t> ends = GraphemeEnds(utf8);
  if (count >= ends.size()) return std::string(utf8);
  return std::string(utf8.substr(0, ends[count - 1]));
}

void PopBackGrapheme(std::string& utf8) {
  const std::vector<size_t> ends = GraphemeEnds(utf8);
  utf8.resize(ends.size() >= 2 ? ends[ends.size() - 2] : 0);
}

std::vector<TextSpan> WordSpans(std::string_view utf8, SystemLanguage language) {
  std::vector<TextSpan> words;
  size_t start = 0;
  Walk(WordIterator(language), utf8, [&](size_t end, int32_t rule) {
    if (rule >= UBRK_WORD_NUMBER) words.push_back({start, end});
    start = end;
  });
  return words;
}

}  // namespace Engine
