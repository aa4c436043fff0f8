#pragma once
// Draws the engine's image commands on one SDL renderer: plain rectangles,
// pictures stretched or kept in aspect, sliced (nine patches whose corners
// keep their size), tiled, and filled (horizontal, vertical and radial fills
// of any amount), tinted and faded by the command's colour, rotated about the
// rectangle's centre, flipped, and with a scrolling texture offset.
//
// Unrotated rectangles are copied as rectangles (the fast path of every
// renderer, the software one most of all); rotated pictures and radial fills
// are drawn as textured triangles.
#include <SDL.h>

#include <vector>

#include "Engine/Backend/Sdl/PixelMapping.h"
#include "Engine/Backend/Sdl/SpriteCache.h"
#include "Engine/UI/DrawList.h"

namespace Engine::Sdl {

class ImagePainter {
 public:
  ImagePainter(SDL_Renderer* renderer, SpriteCache& sprites) : renderer_(renderer), sprites_(sprites) {}

  // `spriteScale` is screen pixels per sprite pixel for the parts that keep
  // the picture's own size (sliced borders, tiles): the canvas scale factor.
  void Draw(const DrawImage& image, const PixelMapping& map, float spriteScale);

 private:
  // A quad in screen coordinates with texture coordinates (u right, v up).
  struct Quad {
    Rect rect;
    float u0, v0, u1, v1;
  };
  void AddQuad(const Quad& q);
  void AddPolygon(const std::vector<Vector2>& points, const Rect& uvRect);
  void Flush(SDL_Texture* texture);

  void Simple(const DrawImage& image, const Rect& rect);
  void Sliced(const DrawImage& image, const Rect& rect, const Picture& picture, float spriteScale);
  void Tiled(const DrawImage& image, const Rect& rect, const Picture& picture, float spriteScale);
  void Filled(const DrawImage& image, const Rect& rect);

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  // The command being drawn.
  const PixelMapping* map_ = nullptr;
  Vector2 centre_;
  float cos_ = 1, sin_ = 0;
  bool flipX_ = false, flipY_ = false;
  SDL_Color color_{255, 255, 255, 255};
  bool turned_ = false;  // rotated: everything goes through the triangles
  std::vector<Quad> quads_;
  std::vector<SDL_Vertex> vertices_;
};

// The rectangle a picture of `aspect` (width / height) takes inside `rect`
// when it keeps its aspect: as large as fits, centred.
Rect FitAspect(const Rect& rect, float aspect);

// The polygon a radial fill covers inside `rect`, as a fan around its first
// point (the fill's centre). Empty for an amount of 0.
std::vector<Vector2> RadialFillPolygon(const Rect& rect, FillMethod method, FillOrigin origin, bool clockwise,
                                       float amount);

}  // namespace Engine::Sdl
