#pragma once
// The widget gallery: a developer page that shows every widget of the
// engine at once — texts in the seven languages of the game (with rich-text
// colours and sizes, wrapping and the nine alignments), plain and filled
// images at several fill amounts, buttons (one disabled), a text input, a
// scroll bar and a scroll list. `tolvane --gallery` opens it; its screenshot
// is the reference picture of how the SDL backend draws. It is the home page
// of the gallery's pages (GalleryPages.h), whose buttons sit at the right of
// the texts' heading.
#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"

namespace Tolvane::Gallery {

// The sample text of each of the seven languages, in the order the language
// button steps through them.
struct LanguageSample {
  Engine::SystemLanguage language;
  const char* code;
  const char* text;
};
extern const LanguageSample kLanguageSamples[7];

// Builds the page "Gallery" (a root canvas) and the further gallery pages
// (hidden) in `scene`.
Engine::GameObject& BuildGallery(Engine::Scene& scene);

}  // namespace Tolvane::Gallery
