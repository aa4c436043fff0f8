#pragma once
// Turns one frame's draw list into pixels on an SDL renderer: clears to the
// list's colour, then draws each command in order (the list is already in
// canvas sort order and hierarchy order), images through ImagePainter, texts
// through TextPainter in the UI's language, each inside its clip rectangle.
#include <SDL.h>

#include <memory>

#include "Engine/Backend/Sdl/FontStack.h"
#include "Engine/Backend/Sdl/ImagePainter.h"
#include "Engine/Backend/Sdl/SpriteCache.h"
#include "Engine/Backend/Sdl/TextPainter.h"
#include "Engine/UI/DrawList.h"

namespace Engine::Sdl {

// The font stack every renderer of the process shares, opened on first use.
std::shared_ptr<FontStack> SharedFontStack();

class DrawListRenderer {
 public:
  DrawListRenderer(SDL_Renderer* renderer, std::shared_ptr<FontStack> fonts);

  // `scale` is renderer pixels per screen pixel of the list.
  void Render(const DrawList& list, float scale = 1);

  TextPainter& Text() { return text_; }
  SpriteCache& Sprites() { return sprites_; }

  // Screen pixels per sprite pixel for sliced borders and tiles: the factor
  // that fits the 1080 x 1920 reference layout on the screen.
  static float SpriteScaleFor(int screenWidth, int screenHeight);

 private:
  SDL_Renderer* renderer_;
  std::shared_ptr<FontStack> fonts_;
  SpriteCache sprites_;
  ImagePainter images_;
  TextPainter text_;
};

}  // namespace Engine::Sdl
