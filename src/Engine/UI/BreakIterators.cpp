/*
 * Hands out ICU break iterators from a map that each thread keeps for itself. BreakIteratorFor
 * looks up the slot for the kind and language, and an empty slot is filled through BreakLocale,
 * which names the locale, and Make, which calls ICU. The map owns the iterators: callers borrow
 * the pointer and must not delete it.
 */
#include "Engine/UI/BreakIterators.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

const char* KindName(BreakKind kind) {
  switch (kind) {
    case BreakKind::Character:
      return "character";
    case BreakKind::Word:
      return "word";
    case BreakKind::Line:
      return "line";
  }
  return "";
}

void LogOnce(BreakKind kind, UErrorCode status) {
  // Indexed by the enum's value, so the array must grow when BreakKind gains a kind.
  static std::array<bool, 3> logged{};
  bool& once = logged[static_cast<size_t>(kind)];
  if (!once) Log::Error(std::string("Can not make a ") + KindName(kind) + " break iterator: " + u_errorName(status));
  once = true;
}

icu::BreakIterator* Make(BreakKind kind, const icu::Locale& locale, UErrorCode& status) {
  switch (kind) {
    case BreakKind::Character:
      return icu::BreakIterator::createCharacterInstance(locale, status);
    case BreakKind::Word:
      return icu::BreakIterator::createWordInstance(locale, status);
    case BreakKind::Line:
      return icu::BreakIterator::createLineInstance(locale, status);
  }
  return nullptr;
}

}  // namespace

const char* BreakLocale(SystemLanguage language, BreakKind kind) {
  if (kind == BreakKind::Character) return "";
  const bool strict = kind == BreakKind::Line;
  switch (language) {
    case SystemLanguage::ChineseSimplified:
      return strict ? "zh_Hans@lb=strict" : "zh_Hans";
    case SystemLanguage::ChineseTraditional:
    case SystemLanguage::Chinese:
      return strict ? "zh_Hant@lb=strict" : "zh_Hant";
    case SystemLanguage::Japanese:
      return strict ? "ja@lb=strict" : "ja";
    case SystemLanguage::Korean:
      // From here on word and line breaks read with the same locale; strict has no effect.
      return "ko";
    case SystemLanguage::Portuguese:
      return "pt";
    case SystemLanguage::Indonesian:
      return "id";
    default:
      return "en";
  }
}

icu::BreakIterator* BreakIteratorFor(BreakKind kind, SystemLanguage language) {
  // Grapheme clusters are the same in every language: one slot serves all.
  const SystemLanguage key = kind == BreakKind::Character ? SystemLanguage::English : language;
  thread_local std::map<std::pair<BreakKind, SystemLanguage>, std::unique_ptr<icu::BreakIterator>> iterators;
  // A slot that is new or failed earlier is null, so a failed kind is tried again on the next
  // call, while LogOnce keeps the log to one line.
  auto& slot = iterators[{kind, key}];
  if (!slot) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale =
        kind == BreakKind::Character ? icu::Locale::getRoot() : icu::Locale::createFromName(BreakLocale(key, kind));
    slot.reset(Make(kind, locale, status));
    if (U_FAILURE(status)) {
      LogOnce(kind, status);
      // Drops whatever came back along with the failure, so that callers see nullptr and not a
      // half-made iterator.
      slot.reset();
    }
  }
  return slot.get();
}

}  // namespace Engine
