#pragma once
// The pictures of one renderer, loaded by resource path and kept: a sprite
// "Sprites/Item/101" is the file Sprites/Item/101.png under the data folder,
// or Sprites/Item/101.svg, which is rendered at the pixel size it is drawn at
// (a few sizes per picture are kept). A picture that is missing or cannot be
// read is logged once with its path and drawn as a magenta checkerboard, so
// the gap is plain to see and nothing stops.
//
// Slicing borders come from a file beside the picture, Sprites/UI/panel.png ->
// Sprites/UI/panel.border, holding four numbers in sprite pixels: left,
// bottom, right, top.
#include <SDL.h>

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Sdl {

struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct Picture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;                // texture pixels
  int naturalWidth = 0, naturalHeight = 0;  // the picture's own size (an SVG's document size)
  SpriteBorder border;
  bool placeholder = false;
};

// The pixel format SDL_CreateTextureFromSurface gives a texture of `surface`
// on a renderer of `info`, chosen as it chooses (the surface's own where the
// renderer takes it, else the renderer's first format with alpha where the
// surface has any, without where it has none): a surface converted to it
// beforehand is uploaded by a plain copy, with the same pixels.
Uint32 TextureFormatFor(const SDL_Surface& surface, const SDL_RendererInfo& info);

class SpriteCache {
 public:
  explicit SpriteCache(SDL_Renderer* renderer);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The picture for `resourcePath`; an SVG is rendered for a destination of
  // `pixelWidth` x `pixelHeight` (0: its own size). Never fails: the
  // placeholder stands in for what cannot be loaded.
  const Picture& Get(const std::string& resourcePath, int pixelWidth = 0, int pixelHeight = 0);
  const Picture& Placeholder();

  // Decodes the PNG pictures of `resourcePaths` not yet loaded on a few
  // threads at once, so that a frame that meets many new pictures (the first
  // one) does not decode them one after the other; what Get then does, and
  // logs, is the same.
  void Prefetch(const std::vector<std::string>& resourcePaths);
  bool Has(const std::string& resourcePath) const { return entries_.count(resourcePath) != 0; }

  // The file a resource path names ("" when there is none or the path is not one).
  static std::string FileOf(const std::string& resourcePath);
  // The PNG pictures the first Prefetch decoded, in its order (what a first
  // frame met), for PictureWarmup at the next start.
  const std::vector<std::string>& FirstPrefetched() const { return firstPrefetched_; }

  // Files read so far (a picture drawn again reads nothing).
  size_t Loads() const { return loads_; }
  void Clear();

 private:
  struct Entry {
    bool svg = false;
    bool failed = false;
    std::string file;
    Picture picture;                                 // a PNG, or the failure's placeholder
    std::list<std::pair<long long, Picture>> sizes;  // an SVG's renderings, most recent first
    int svgWidth = 0, svgHeight = 0;
    SpriteBorder border;
  };

  // `decoded`: the file's picture already read by Prefetch (taken over), or nothing.
  Entry Open(const std::string& resourcePath, SDL_Surface* decoded = nullptr);
  Picture RenderSvg(Entry& entry, int width, int height);
  SDL_Texture* Upload(SDL_Surface* surface);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  Picture placeholder_;
  size_t loads_ = 0;
  std::vector<std::string> firstPrefetched_;
  bool prefetched_ = false;
};

// The border file's four numbers; an empty border when it is absent or bad.
SpriteBorder ReadSpriteBorder(const std::string& file);

}  // namespace Engine::Sdl
