#pragma once
// ICU's break iterators for the game's languages, shared by the grapheme,
// word and line boundaries: which ICU locale each language reads with, one
// iterator per kind, language and thread (making one reads the rules;
// setting a text is cheap), and a walk over a text's boundaries that leaves
// the iterator holding no text. A failure to make an iterator is logged once
// per kind; the callers then fall back or find no boundaries.
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Engine/Core/Application.h"

namespace Engine {

enum class BreakKind { Character, Word, Line };

// The ICU locale name the language's boundaries of that kind read with:
// "zh_Hans", "ja", ...; line breaks in Chinese and Japanese take ICU's strict
// rules ("ja@lb=strict"). Characters do not depend on the language.
const char* BreakLocale(SystemLanguage language, BreakKind kind);

// The calling thread's iterator of that kind for the language, made on first
// use; nullptr when ICU could not make it.
icu::BreakIterator* BreakIteratorFor(BreakKind kind, SystemLanguage language);

// Runs `it` over the text, calling visit(end, ruleStatus) at every boundary
// after the start; false when there is no iterator, the text is too long for
// ICU's offsets or ICU refuses it.
template <typename Visit>
bool WalkBoundaries(icu::BreakIterator* it, std::string_view utf8, Visit visit) {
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

}  // namespace Engine
