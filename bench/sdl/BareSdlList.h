/*
 * Prepares a draw list once and replays it on an offscreen SDL renderer. The constructor walks the
 * commands and queues one step per image and per text run it could render; Draw clears the target
 * and plays the steps in that same order, so later ones cover earlier ones. The list measures y
 * upwards from the bottom and SDL downwards from the top, so positions are flipped against the
 * target height on the way.
 */
#pragma once
// A draw list drawn the way a small hand-written SDL program would draw the
// same picture: textures made once (pictures loaded, each text run rendered
// by SDL_ttf once), then every frame a clear, the fills and copies with their
// clip rectangles, nothing else. The yardstick the game's frames are
// measured beside.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/DrawList.h"

namespace Bench {

class BareSdlList {
 public:
  BareSdlList(const Engine::DrawList& list, int width, int height)
      : target_(width, height), list_(list), height_(height) {
    TTF_Init();
    const std::string fontFile = FontFile();
    // Walks the member copy, not the argument: the queued image pointers aim into it and have to
    // stay valid after the constructor returns.
    for (const Engine::DrawCommand& c : list_.commands) {
      if (const auto* image = std::get_if<Engine::DrawImage>(&c)) {
        if (!image->sprite.empty()) Picture(image->sprite);
        steps_.emplace_back(image);
        continue;
      }
      const auto& text = std::get<Engine::DrawText>(c);
      for (const Engine::DrawTextLine& line : text.lines)
        for (const Engine::DrawTextRun& run : line.runs) {
          if (run.text.empty() || fontFile.empty()) continue;
          const int size = std::max(1, static_cast<int>(std::lround(run.fontSize)));
          // A reference into the map, so the first run of a size opens the font and later runs of
          // that size reuse it; 31.6 rounds to 32.
          TTF_Font*& font = fonts_[size];
          if (!font) font = TTF_OpenFont(fontFile.c_str(), size);
          const SDL_Color colour{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), Byte(run.color.a)};
          SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), colour) : nullptr;
          if (!s) continue;
          Run r;
          r.texture = SDL_CreateTextureFromSurface(target_.Renderer(), s);
          // The list gives the baseline, SDL wants the top edge: with height 960, baseline 100 and
          // ascent 30 the top is 960 - 100 - 30 = 830. The surface's size must be read before it
          // is freed.
          r.rect = {static_cast<int>(run.x), static_cast<int>(height_ - line.baseline) - TTF_FontAscent(font), s->w,
                    s->h};
          r.clip = text.clip;
          SDL_FreeSurface(s);
          steps_.emplace_back(r);
        }
    }
  }
  // A copy's steps would still point into the original's list.
  BareSdlList(const BareSdlList&) = delete;
  BareSdlList& operator=(const BareSdlList&) = delete;

  void Draw() {
    SDL_Renderer* r = target_.Renderer();
    SDL_SetRenderDrawColor(r, Byte(list_.clearColor.r), Byte(list_.clearColor.g), Byte(list_.clearColor.b), 255);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderClear(r);
    for (const auto& step : steps_) {
      if (const auto* image = std::get_if<const Engine::DrawImage*>(&step)) {
        const Engine::DrawImage& d = **image;
        SetClip(d.clip);
        Engine::Rect rect = d.rect;
        // A picture 200 wide and filled to 0.25 is drawn 50 wide, keeping its left edge.
        if (d.type == Engine::ImageType::Filled && d.fillMethod == Engine::FillMethod::Horizontal)
          rect.width *= d.fillAmount;
        const SDL_Rect dst = Flip(rect);
        if (d.sprite.empty()) {
          SDL_SetRenderDrawBlendMode(r, d.color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
          SDL_SetRenderDrawColor(r, Byte(d.color.r), Byte(d.color.g), Byte(d.color.b), Byte(d.color.a));
          SDL_RenderFillRect(r, &dst);
        } else {
          SDL_Texture* t = pictures_[d.sprite];
          SDL_SetTextureColorMod(t, Byte(d.color.r), Byte(d.color.g), Byte(d.color.b));
          SDL_SetTextureAlphaMod(t, Byte(d.color.a));
          // SDL turns clockwise for positive angles, hence the minus; the null centre turns the
          // picture about the middle of its rectangle.
          if (d.rotation == 0)
            SDL_RenderCopy(r, t, nullptr, &dst);
          else
            SDL_RenderCopyEx(r, t, nullptr, &dst, -d.rotation, nullptr, SDL_FLIP_NONE);
        }
      } else {
        const Run& run = std::get<Run>(step);
        SetClip(run.clip);
        SDL_RenderCopy(r, run.texture, nullptr, &run.rect);
      }
    }
  }

 private:
  struct Run {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};
    std::optional<Engine::Rect> clip;
  };

  // Clamps first, since converting an out-of-range float to Uint8 is undefined; the product is
  // truncated, so 0.5 gives 127.
  static Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); }
  // Returns the first path that exists; with neither, the empty result makes the constructor skip
  // text.
  static std::string FontFile() {
    for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
      if (std::filesystem::exists(f)) return f;
    return "";
  }
  // SDL wants the top edge, so the height comes off as well: in a target 960 high, a rectangle at
  // y 100 and 50 high starts at 810.
  SDL_Rect Flip(const Engine::Rect& r) const {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(height_ - r.y - r.height)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
  }
  // The renderer keeps its clip between calls, so each step sets its own, and one without a clip
  // has to switch clipping off.
  void SetClip(const std::optional<Engine::Rect>& clip) {
    if (clip) {
      const SDL_Rect c = Flip(*clip);
      SDL_RenderSetClipRect(target_.Renderer(), &c);
    } else {
      SDL_RenderSetClipRect(target_.Renderer(), nullptr);
    }
  }
  SDL_Texture* Picture(const std::string& sprite) {
    // Inserts a null slot and tells whether it is new, so a sprite used by several images is
    // loaded once.
    auto [it, fresh] = pictures_.emplace(sprite, nullptr);
    if (!fresh) return it->second;
    const std::string file = Engine::Resources::DataRoot() + "/" + sprite + ".png";
    SDL_Surface* surface = std::filesystem::exists(file) ? IMG_Load(file.c_str()) : nullptr;
    if (!surface) {  // the engine's placeholder: a magenta checkerboard
      surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
          SDL_Rect px{x, y, 1, 1};
          SDL_FillRect(
              surface, &px,
              (x + y) % 2 ? SDL_MapRGB(surface->format, 150, 0, 150) : SDL_MapRGB(surface->format, 255, 0, 255));
        }
    }
    it->second = SDL_CreateTextureFromSurface(target_.Renderer(), surface);
    SDL_FreeSurface(surface);
    return it->second;
  }

  Engine::Sdl::OffscreenTarget target_;
  Engine::DrawList list_;
  int height_;
  std::map<std::string, SDL_Texture*> pictures_;
  std::vector<std::variant<const Engine::DrawImage*, Run>> steps_;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace Bench
