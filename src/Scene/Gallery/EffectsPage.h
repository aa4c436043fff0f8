#pragma once
// The gallery's effects page: the framework's moving pieces at work with the
// game's own pictures and sounds — damage numbers rising from a pooled
// spawner, a hit-point bar losing and gaining, frame animations, countdowns
// in text and digits, icon counts, a counting score, curve animations and a
// news ticker, and the music and sound sliders driving the audio manager.
// Everything starts playing on the page's first frame, so a picture taken
// after a fixed number of stepped frames is always the same.
//
// The page is the gallery page "EffectsGallery" (GalleryPages.h). It builds
// the scene's audio manager (one per scene), so build it once.
#include "Engine/Core/Scene.h"

namespace Tolvane::Gallery {

Engine::GameObject& BuildEffectsPage(Engine::Scene& scene);

}  // namespace Tolvane::Gallery
