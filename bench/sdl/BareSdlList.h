#pragma once
// The yardstick of the drawing benchmarks: one draw list drawn the way a
// careful hand-written SDL program would draw the same picture. Everything is
// made once, before the first frame: each picture file loaded into a texture
// (an SVG rendered at the size it is drawn at), each text run rendered by
// SDL_ttf into one texture in its colour, from the same font file at the same
// pixel size as the game's. Every frame is then a clear and, in the list's
// order, with each command's clip rectangle:
//   - a plain rectangle as a fill, blending off when it is opaque;
//   - a picture as a tinted copy, nine copies for a sliced one, a row of
//     copies for a tiled one, a part of it for a horizontal or vertical fill,
//     a triangle fan for a radial fill, a turned copy when rotated;
//   - a text run as one plain copy of its texture.
// So it does the work the game's renderer does for that list, and nothing a
// game needs besides (no layout, no caches, no comparison of frames).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Backend/Sdl/DrawListRenderer.h"
#include "Engine/Backend/Sdl/FontStack.h"
#include "Engine/Backend/Sdl/ImagePainter.h"
#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/DrawList.h"

namespace Bench {

class BareSdlList {
 public:
  // `list` drawn at `scale` renderer pixels per screen pixel.
  BareSdlList(SDL_Renderer* renderer, const Engine::DrawList& list, float scale = 1)
      : renderer_(renderer), list_(list), scale_(scale) {
    if (!TTF_WasInit()) TTF_Init();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    spriteScale_ = Engine::Sdl::DrawListRenderer::SpriteScaleFor(w, h);
    for (const Engine::DrawCommand& c : list_.commands) {
      if (const auto* image = std::get_if<Engine::DrawImage>(&c))
        Prepare(*image);
      else
        Prepare(std::get<Engine::DrawText>(c));
    }
  }
  // The same on a picture of its own, `width` x `height`, at scale 1.
  BareSdlList(const Engine::DrawList& list, int width, int height)
      : BareSdlList(std::make_unique<Engine::Sdl::OffscreenTarget>(width, height), list) {}
  ~BareSdlList() {
    for (auto& [key, p] : pictures_)
      if (p.texture) SDL_DestroyTexture(p.texture);
    for (Step& s : steps_)
      if (s.text) SDL_DestroyTexture(s.text);
    for (auto& [key, font] : fonts_)
      if (font) TTF_CloseFont(font);
  }
  BareSdlList(const BareSdlList&) = delete;
  BareSdlList& operator=(const BareSdlList&) = delete;

  void Draw() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Byte(list_.clearColor.r), Byte(list_.clearColor.g), Byte(list_.clearColor.b),
                           255);
    SDL_RenderClear(renderer_);
    for (const Step& s : steps_) {
      if (s.clip)
        SDL_RenderSetClipRect(renderer_, &*s.clip);
      else
        SDL_RenderSetClipRect(renderer_, nullptr);
      if (s.text) {
        SDL_RenderCopy(renderer_, s.text, nullptr, &s.dst);
      } else if (!s.texture) {
        SDL_SetRenderDrawBlendMode(renderer_, s.colour.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
        SDL_RenderFillRect(renderer_, &s.dst);
      } else if (!s.fan.empty()) {
        SDL_RenderGeometry(renderer_, s.texture, s.fan.data(), static_cast<int>(s.fan.size()), nullptr, 0);
      } else {
        SDL_SetTextureColorMod(s.texture, s.colour.r, s.colour.g, s.colour.b);
        SDL_SetTextureAlphaMod(s.texture, s.colour.a);
        if (s.angle != 0 || s.flip != SDL_FLIP_NONE)
          SDL_RenderCopyEx(renderer_, s.texture, &s.src, &s.dst, s.angle, nullptr, s.flip);
        else
          SDL_RenderCopy(renderer_, s.texture, &s.src, &s.dst);
      }
    }
  }

  size_t Steps() const { return steps_.size(); }

 private:
  BareSdlList(std::unique_ptr<Engine::Sdl::OffscreenTarget> target, const Engine::DrawList& list)
      : BareSdlList(target->Renderer(), list) {
    owned_ = std::move(target);
  }

  struct Pic {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;                // texture pixels
    int naturalWidth = 0, naturalHeight = 0;  // the picture's own size (an SVG's document size)
    Engine::Sdl::SpriteBorder border;
  };
  struct Step {
    SDL_Texture* texture = nullptr;  // a picture; nothing for a fill
    SDL_Texture* text = nullptr;     // a text run's own texture
    SDL_Rect src{}, dst{};
    SDL_Color colour{255, 255, 255, 255};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::vector<SDL_Vertex> fan;
    std::optional<SDL_Rect> clip;
  };

  static constexpr float kMostTiles = 4096;  // beyond it the game stretches the picture once, as here

  static Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
  SDL_Rect Pixels(const Engine::Rect& r) const {
    const Engine::Sdl::PixelMapping map{static_cast<float>(list_.screenHeight), scale_};
    return map.ToPixels(r);
  }

  Pic& PictureFor(const std::string& sprite, int w, int h) {
    const bool svg = !std::filesystem::exists(Engine::Resources::DataRoot() + "/" + sprite + ".png");
    const std::string key = svg ? sprite + "@" + std::to_string(w) + "x" + std::to_string(h) : sprite;
    auto [it, fresh] = pictures_.emplace(key, Pic{});
    if (!fresh) return it->second;
    const std::string base = Engine::Resources::DataRoot() + "/" + sprite;
    SDL_Surface* surface = nullptr;
    if (!svg) {
      surface = IMG_Load((base + ".png").c_str());
    } else if (SDL_RWops* rw = SDL_RWFromFile((base + ".svg").c_str(), "rb")) {
      if (SDL_Surface* natural = IMG_LoadSVG_RW(rw)) {
        it->second.naturalWidth = natural->w;
        it->second.naturalHeight = natural->h;
        SDL_FreeSurface(natural);
      }
      SDL_RWseek(rw, 0, RW_SEEK_SET);
      surface = IMG_LoadSizedSVG_RW(rw, std::max(w, 1), std::max(h, 1));
      SDL_RWclose(rw);
    }
    if (!surface) {  // a missing picture: a 4 x 4 stand-in, as the game's checkerboard
      surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 255));
    }
    Pic& p = it->second;
    p.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    p.width = surface->w;
    p.height = surface->h;
    if (p.naturalWidth <= 0 || p.naturalHeight <= 0) p.naturalWidth = p.width, p.naturalHeight = p.height;
    SDL_FreeSurface(surface);
    if (FILE* f = std::fopen((base + ".border").c_str(), "r")) {
      Engine::Sdl::SpriteBorder& b = p.border;
      if (std::fscanf(f, "%f %f %f %f", &b.left, &b.bottom, &b.right, &b.top) != 4) b = {};
      std::fclose(f);
    }
    return p;
  }

  // A copy of the part u0..u1, v0..v1 (v up) of the picture into `r`.
  void Copy(Step base, const Pic& p, const Engine::Rect& r, float u0, float v0, float u1, float v1) {
    base.dst = Pixels(r);
    if (base.dst.w <= 0 || base.dst.h <= 0) return;
    const int x0 = static_cast<int>(std::lround(u0 * p.width)), x1 = static_cast<int>(std::lround(u1 * p.width));
    const int y0 = static_cast<int>(std::lround((1 - v1) * p.height));
    const int y1 = static_cast<int>(std::lround((1 - v0) * p.height));
    base.src = SDL_Rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    steps_.push_back(base);
  }

  void Prepare(const Engine::DrawImage& d) {
    if (d.rect.width <= 0 || d.rect.height <= 0 || d.color.a <= 0) return;
    Step s;
    if (d.clip) s.clip = Pixels(*d.clip);
    s.colour = SDL_Color{Byte(d.color.r), Byte(d.color.g), Byte(d.color.b), Byte(d.color.a)};
    const float f = std::clamp(d.fillAmount, 0.0f, 1.0f);
    const bool filled = d.type == Engine::ImageType::Filled;
    if (filled && f <= 0) return;
    Engine::Rect r = d.rect;
    if (d.sprite.empty()) {  // a plain rectangle (the game fills a filled one's part)
      if (filled && f < 1 && d.fillMethod == Engine::FillMethod::Horizontal) r.width *= f;
      if (filled && f < 1 && d.fillMethod == Engine::FillMethod::Vertical) r.height *= f;
      s.dst = Pixels(r);
      steps_.push_back(s);
      return;
    }
    const SDL_Rect px = Pixels(d.rect);
    const Pic& p = PictureFor(d.sprite, px.w, px.h);
    s.texture = p.texture;
    s.angle = -d.rotation;
    s.flip = static_cast<SDL_RendererFlip>((d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0));
    if (d.preserveAspect && p.naturalHeight > 0 && (d.type == Engine::ImageType::Simple || filled))
      r = Engine::Sdl::FitAspect(r, static_cast<float>(p.naturalWidth) / p.naturalHeight);
    if (d.type == Engine::ImageType::Sliced && !p.border.Empty()) {
      const auto& b = p.border;
      const float nw = static_cast<float>(p.naturalWidth), nh = static_cast<float>(p.naturalHeight);
      float left = b.left * spriteScale_, right = b.right * spriteScale_;
      float bottom = b.bottom * spriteScale_, top = b.top * spriteScale_;
      if (left + right > r.width) {  // borders wider than the rectangle shrink together
        const float k = r.width / (left + right);
        left *= k, right *= k;
      }
      if (bottom + top > r.height) {
        const float k = r.height / (bottom + top);
        bottom *= k, top *= k;
      }
      const float xs[] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
      const float us[] = {0, b.left / nw, 1 - b.right / nw, 1};
      const float ys[] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
      const float vs[] = {0, b.bottom / nh, 1 - b.top / nh, 1};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          if (us[i + 1] > us[i] && vs[j + 1] > vs[j])
            Copy(s, p, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, us[i], vs[j], us[i + 1], vs[j + 1]);
    } else if (d.type == Engine::ImageType::Tiled && p.naturalWidth * spriteScale_ >= 1 &&
               p.naturalHeight * spriteScale_ >= 1 &&
               std::ceil(r.width / (p.naturalWidth * spriteScale_)) *
                       std::ceil(r.height / (p.naturalHeight * spriteScale_)) <=
                   kMostTiles) {
      const float tw = p.naturalWidth * spriteScale_, th = p.naturalHeight * spriteScale_;
      for (float y = r.y; y < r.y + r.height - 0.01f; y += th)
        for (float x = r.x; x < r.x + r.width - 0.01f; x += tw) {
          const float w = std::min(tw, r.x + r.width - x), h = std::min(th, r.y + r.height - y);
          Copy(s, p, {x, y, w, h}, 0, 0, w / tw, h / th);
        }
    } else if (filled && f < 1 && d.fillMethod == Engine::FillMethod::Horizontal) {
      const bool far = d.fillOrigin % 2 == 1;
      Copy(s, p, {far ? r.x + r.width * (1 - f) : r.x, r.y, r.width * f, r.height}, far ? 1 - f : 0, 0, far ? 1 : f, 1);
    } else if (filled && f < 1 && d.fillMethod == Engine::FillMethod::Vertical) {
      const bool far = d.fillOrigin % 2 == 1;
      Copy(s, p, {r.x, far ? r.y + r.height * (1 - f) : r.y, r.width, r.height * f}, 0, far ? 1 - f : 0, 1,
           far ? 1 : f);
    } else if (filled && f < 1) {  // a radial fill: a fan of triangles
      const auto points = Engine::Sdl::RadialFillPolygon(r, d.fillMethod, d.fillOrigin, d.fillClockwise, f);
      const Engine::Sdl::PixelMapping map{static_cast<float>(list_.screenHeight), scale_};
      auto vertex = [&](const Engine::Vector2& v) {
        return SDL_Vertex{{map.X(v.x), map.Y(v.y)}, s.colour, {(v.x - r.x) / r.width, 1 - (v.y - r.y) / r.height}};
      };
      for (size_t i = 1; i + 1 < points.size(); ++i)
        for (const auto& v : {points[0], points[i], points[i + 1]}) s.fan.push_back(vertex(v));
      if (!s.fan.empty()) steps_.push_back(s);
    } else {
      Copy(s, p, r, 0, 0, 1, 1);
    }
  }

  void Prepare(const Engine::DrawText& text) {
    static const std::string fontFile = Engine::Sdl::FontFiles{}.latin;
    std::optional<SDL_Rect> clip;
    if (text.clip) clip = Pixels(*text.clip);
    for (const Engine::DrawTextLine& line : text.lines)
      for (const Engine::DrawTextRun& run : line.runs) {
        if (run.text.empty()) continue;
        const int size = std::max(1, static_cast<int>(std::lround(run.fontSize * scale_)));
        const int style = (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
        TTF_Font*& font = fonts_[size * 8 + style];
        if (!font) {
          font = TTF_OpenFont(fontFile.c_str(), size);
          if (font) TTF_SetFontStyle(font, style);
        }
        if (!font) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(
            font, run.text.c_str(), SDL_Color{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), 255});
        if (!glyphs) continue;
        Step s;
        s.clip = clip;
        s.text = SDL_CreateTextureFromSurface(renderer_, glyphs);
        SDL_SetTextureBlendMode(s.text, SDL_BLENDMODE_BLEND);
        if (run.color.a < 1) SDL_SetTextureAlphaMod(s.text, Byte(run.color.a));
        const Engine::Sdl::PixelMapping map{static_cast<float>(list_.screenHeight), scale_};
        s.dst =
            SDL_Rect{static_cast<int>(std::lround(map.X(run.x))),
                     static_cast<int>(std::lround(map.Y(line.baseline))) - TTF_FontAscent(font), glyphs->w, glyphs->h};
        SDL_FreeSurface(glyphs);
        steps_.push_back(s);
      }
  }

  std::unique_ptr<Engine::Sdl::OffscreenTarget> owned_;  // the picture drawn on, when it is its own
  SDL_Renderer* renderer_;
  Engine::DrawList list_;
  float scale_ = 1;
  float spriteScale_ = 1;
  std::map<std::string, Pic> pictures_;
  std::map<int, TTF_Font*> fonts_;
  std::vector<Step> steps_;
};

}  // namespace Bench
