/*
 * Turns resource paths into textures and keeps them by path until Clear. Get opens a path at its
 * first use, or finds the entry Prefetch made from pictures decoded on several threads; textures
 * themselves are created on the calling thread. A PNG has one texture, while an SVG entry holds
 * only its natural size and border, and is rendered for each rounded size asked for. A path that
 * cannot be loaded gets the shared placeholder, and that result is cached too.
 */
#include "Engine/Backend/Sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Engine/Backend/Sdl/PictureWarmup.h"
#include "Engine/Core/FileRead.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Sprite.h"
#include "Engine/Resources/Resources.h"

namespace Engine::Sdl {
namespace fs = std::filesystem;
namespace {

// Renderings kept per SVG; a fifth size pushes out the one unused for longest.
constexpr size_t kSvgSizesKept = 4;
constexpr int kPlaceholderSize = 16;

bool EndsWith(const std::string& text, const char* tail) {
  const size_t n = std::char_traits<char>::length(tail);
  return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// An SVG is rendered a little larger than asked, so that small changes of
// the drawn size reuse one rendering.
int RoundUpSize(int size) { return size <= 0 ? 0 : (size + 15) / 16 * 16; }

}  // namespace

// Picks a texture format for the surface: its own where the renderer lists it, else the first
// non-FOURCC format that agrees on having alpha, else the renderer's first.
Uint32 TextureFormatFor(const SDL_Surface& surface, const SDL_RendererInfo& info) {
  const SDL_PixelFormat& fmt = *surface.format;
  SDL_Surface& s = const_cast<SDL_Surface&>(surface);  // SDL_HasColorKey only reads
  bool needAlpha = fmt.Amask != 0 || SDL_HasColorKey(&s);
  if (fmt.palette)
    for (int i = 0; i < fmt.palette->ncolors; ++i)
      if (fmt.palette->colors[i].a != SDL_ALPHA_OPAQUE) needAlpha = true;
  // A colour key becomes transparent pixels, which these formats without alpha cannot hold, so
  // their counterparts with alpha are chosen.
  if (!fmt.Amask && SDL_HasColorKey(&s)) {
    if (fmt.format == SDL_PIXELFORMAT_RGB888) return SDL_PIXELFORMAT_ARGB8888;
    if (fmt.format == SDL_PIXELFORMAT_BGR888) return SDL_PIXELFORMAT_ABGR8888;
  }
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (info.texture_formats[i] == fmt.format) return fmt.format;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (!SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[i]) &&
        SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) == needAlpha)
      return info.texture_formats[i];
  return info.num_texture_formats > 0 ? info.texture_formats[0] : fmt.format;
}

// The file holds left, bottom, right, top, such as "12 8 12 8"; text after the fourth number is
// ignored. One bad value drops all four. A read that fails without a reason is not logged.
SpriteBorder ReadSpriteBorder(const std::string& file) {
  SpriteBorder b;
  std::string why;
  const std::optional<std::string> text = ReadRegularFile(file, kSettingsFileMax, why);
  if (!text) {
    if (!why.empty()) Log::Warning("Sprite: " + why + "; not sliced");
    return b;
  }
  std::istringstream in(*text);
  auto fits = [](float v) { return std::isfinite(v) && v >= 0 && v <= Engine::kBorderSizeMax; };
  if (!(in >> b.left >> b.bottom >> b.right >> b.top) || !fits(b.left) || !fits(b.bottom) || !fits(b.right) ||
      !fits(b.top)) {
    Log::Warning(Format("Sprite: {0} does not hold four border sizes from 0 to {1} (left bottom right top); not sliced",
                        file, static_cast<int>(Engine::kBorderSizeMax)));
    return {};
  }
  return b;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// Must run while the renderer still exists, since the textures belong to it. Clear leaves the
// placeholder alone, so it goes last.
SpriteCache::~SpriteCache() {
  Clear();
  if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

// Pictures flagged as placeholder share one texture, which is skipped here so that it is not
// destroyed while still in use. References returned by Get are invalid afterwards.
void SpriteCache::Clear() {
  for (auto& [path, entry] : entries_) {
    if (entry.picture.texture && !entry.picture.placeholder) SDL_DestroyTexture(entry.picture.texture);
    for (auto& [key, picture] : entry.sizes)
      if (picture.texture && !picture.placeholder) SDL_DestroyTexture(picture.texture);
  }
  entries_.clear();
}

// The surface stays the caller's to free. Returns null when SDL cannot make the texture.
SDL_Texture* SpriteCache::Upload(SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

const Picture& SpriteCache::Placeholder() {
  if (!placeholder_.texture) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
      for (int y = 0; y < kPlaceholderSize; ++y)
        for (int x = 0; x < kPlaceholderSize; ++x) {
          auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
          // Checks of 4 pixels: x 0 to 3 in the top row is light (255, 0, 255), x 4 to 7 dark
          // (150, 0, 150).
          const bool light = ((x / 4) + (y / 4)) % 2 == 0;
          p[0] = light ? 255 : 150, p[1] = 0, p[2] = light ? 255 : 150, p[3] = 255;
        }
      placeholder_.texture = Upload(s);
      SDL_SetTextureScaleMode(placeholder_.texture, SDL_ScaleModeNearest);
      SDL_FreeSurface(s);
    }
    placeholder_.width = placeholder_.height = kPlaceholderSize;
    placeholder_.naturalWidth = placeholder_.naturalHeight = kPlaceholderSize;
    placeholder_.placeholder = true;
  }
  return placeholder_;
}

// Empty for a path that is absolute, contains ".." or has no file. A path with its extension is
// returned without looking for the file; without one, .png wins over .svg.
std::string SpriteCache::FileOf(const std::string& resourcePath) {
  if (resourcePath.empty() || resourcePath.find("..") != std::string::npos || resourcePath.front() == '/') return {};
  const std::string base = (fs::path(Resources::DataRoot()) / resourcePath).string();
  std::error_code ec;
  if (EndsWith(resourcePath, ".png") || EndsWith(resourcePath, ".svg")) return base;
  if (fs::is_regular_file(base + ".png", ec)) return base + ".png";
  if (fs::is_regular_file(base + ".svg", ec)) return base + ".svg";
  return {};
}

void SpriteCache::Prefetch(const std::vector<std::string>& resourcePaths) {
  std::vector<std::pair<std::string, std::string>> todo;  // path, PNG file
  for (const std::string& path : resourcePaths) {
    if (Has(path) || std::any_of(todo.begin(), todo.end(), [&](const auto& t) { return t.first == path; })) continue;
    std::string file = FileOf(path);
    std::string why;  // a file Open refuses is left to it, and to its message
    if (EndsWith(file, ".png") && CheckRegularFile(file, kPictureFileMax, why))
      todo.emplace_back(path, std::move(file));
  }
  // A single picture gains nothing from threads and is left to Get.
  if (todo.size() < 2) return;
  if (!prefetched_) {
    prefetched_ = true;
    for (const auto& t : todo) firstPrefetched_.push_back(t.first);
  }
  IMG_Init(IMG_INIT_PNG);  // once, here: the loader's own first set-up is not for threads
  // What was decoded before the window opened is taken over; the rest is
  // decoded here.
  std::vector<SDL_Surface*> decoded(todo.size(), nullptr);
  size_t left = 0;
  for (size_t i = 0; i < todo.size(); ++i) left += (decoded[i] = PictureWarmup::Take(todo[i].first)) == nullptr;
  // With 10 pictures, 3 of them already decoded, and 8 cores, left is 7 and threads is 4: three
  // workers and this thread. hardware_concurrency may return 0, which the clamp raises to 1.
  const size_t threads = std::min<size_t>(left, std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  std::atomic<size_t> next{0};
  auto work = [&] {
    // fetch_add hands each index to one thread, so no two write the same slot of `decoded` and no
    // lock is needed.
    for (size_t i; (i = next.fetch_add(1)) < todo.size();)
      if (!decoded[i]) decoded[i] = IMG_Load(todo[i].second.c_str());
  };
  std::vector<std::thread> workers;
  for (size_t t = 1; t < threads; ++t) workers.emplace_back(work);
  if (left > 0) work();
  for (std::thread& t : workers) t.join();
  // Only after the joins, because SDL's renderer is not for use from several threads. A picture
  // that failed to decode is null here; Open then loads it itself and reports the error.
  for (size_t i = 0; i < todo.size(); ++i) entries_.emplace(todo[i].first, Open(todo[i].first, decoded[i]));
}

// Takes over `decoded` and frees it once uploaded. A failed entry is returned like any other, so
// the error is logged once per path and the file is not tried again until Clear.
SpriteCache::Entry SpriteCache::Open(const std::string& resourcePath, SDL_Surface* decoded) {
  Entry entry;
  auto fail = [&](const std::string& reason) {
    Log::Error(Format("Sprite: cannot load \"{0}\" ({1}): {2}; drawn as a placeholder", resourcePath,
                      entry.file.empty() ? std::string("no file") : entry.file, reason));
    entry.failed = true;
    entry.picture = Placeholder();
    return entry;
  };
  if (resourcePath.empty() || resourcePath.find("..") != std::string::npos || resourcePath.front() == '/')
    return fail("not a resource path");
  const fs::path base = fs::path(Resources::DataRoot()) / resourcePath;
  std::error_code ec;
  if (EndsWith(resourcePath, ".png") || EndsWith(resourcePath, ".svg")) {
    entry.file = base.string();
  } else if (fs::is_regular_file(base.string() + ".png", ec)) {
    entry.file = base.string() + ".png";
  } else if (fs::is_regular_file(base.string() + ".svg", ec)) {
    entry.file = base.string() + ".svg";
  } else {
    entry.file = base.string() + ".png";
    return fail("no such file (.png or .svg)");
  }
  entry.svg = EndsWith(entry.file, ".svg");
  // The border sits beside the picture: panel.png has panel.border.
  entry.border = ReadSpriteBorder(fs::path(entry.file).replace_extension(".border").string());
  ++loads_;
  if (std::string why; !CheckRegularFile(entry.file, kPictureFileMax, why)) {
    if (decoded) SDL_FreeSurface(decoded);
    return fail(why.empty() ? "no such file" : why);
  }
  SDL_Surface* surface = decoded ? decoded : IMG_Load(entry.file.c_str());
  if (!surface) return fail(IMG_GetError());
  entry.picture.naturalWidth = surface->w;
  entry.picture.naturalHeight = surface->h;
  entry.picture.border = entry.border;
  // This load only served to learn the natural size; the texture stays null and Get renders the
  // sizes asked for.
  if (entry.svg) {
    entry.svgWidth = surface->w;
    entry.svgHeight = surface->h;
    SDL_FreeSurface(surface);
    return entry;
  }
  entry.picture.texture = Upload(surface);
  entry.picture.width = surface->w;
  entry.picture.height = surface->h;
  SDL_FreeSurface(surface);
  if (!entry.picture.texture) return fail(SDL_GetError());
  return entry;
}

Picture SpriteCache::RenderSvg(Entry& entry, int width, int height) {
  Picture picture;
  picture.naturalWidth = entry.svgWidth;
  picture.naturalHeight = entry.svgHeight;
  picture.border = entry.border;
  SDL_RWops* rw = SDL_RWFromFile(entry.file.c_str(), "rb");
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  // IMG_LoadSizedSVG_RW does not close its source.
  if (rw) SDL_RWclose(rw);
  ++loads_;
  if (!surface) {
    Log::Error(Format("Sprite: cannot render {0} at {1} x {2}: {3}", entry.file, width, height, IMG_GetError()));
    Picture p = Placeholder();
    return p;
  }
  picture.texture = Upload(surface);
  picture.width = surface->w;
  picture.height = surface->h;
  SDL_FreeSurface(surface);
  if (!picture.texture) return Placeholder();
  return picture;
}

// For an SVG, the returned picture's texture lasts until four other sizes of it have been asked
// for, or until Clear.
const Picture& SpriteCache::Get(const std::string& resourcePath, int pixelWidth, int pixelHeight) {
  auto it = entries_.find(resourcePath);
  if (it == entries_.end()) it = entries_.emplace(resourcePath, Open(resourcePath)).first;
  Entry& entry = it->second;
  if (entry.failed || !entry.svg) return entry.picture;

  // 100 x 30 becomes 112 x 32, so 105 x 31 finds the same rendering. If either side is 0 or less,
  // both come from the natural size.
  int w = RoundUpSize(pixelWidth), h = RoundUpSize(pixelHeight);
  if (w <= 0 || h <= 0) w = entry.svgWidth, h = entry.svgHeight;
  // Width in the upper 32 bits, height in the lower.
  const long long key = (static_cast<long long>(w) << 32) | static_cast<unsigned>(h);
  for (auto s = entry.sizes.begin(); s != entry.sizes.end(); ++s)
    if (s->first == key) {
      // Moved to the front, which keeps the list ordered by last use and the eviction below at its
      // back.
      entry.sizes.splice(entry.sizes.begin(), entry.sizes, s);
      return entry.sizes.front().second;
    }
  entry.sizes.emplace_front(key, RenderSvg(entry, w, h));
  if (entry.sizes.size() > kSvgSizesKept) {
    Picture& old = entry.sizes.back().second;
    if (old.texture && !old.placeholder) SDL_DestroyTexture(old.texture);
    entry.sizes.pop_back();
  }
  return entry.sizes.front().second;
}

}  // namespace Engine::Sdl
