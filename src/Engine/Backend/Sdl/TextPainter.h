#pragma once
// Draws the engine's laid-out text commands on one SDL renderer.
//
// Two caches make unchanged text cheap. Shaped runs by text and language:
// a run drawn again is not decoded or looked up in the fonts again. Glyph
// textures by face, pixel size, style and code point, rendered once in white
// and tinted per draw: a number that changes every frame reuses the digits it
// already has. Each cache keeps two generations: when the current one is full
// it becomes the old one and the previous old one is dropped; an entry used
// again moves back to the current one.
//
// A run drawn a second time in the same size, style and colour becomes one
// picture in that colour (its glyphs put together once), so a text that
// stays on the screen costs one plain copy a run instead of a tinted copy a
// glyph. A few of them are kept the same two-generation way.
//
// A line's baseline is placed from the real font's ascent inside the line's
// box (the box height comes from the same metrics), not from the command's
// generic baseline, so CJK and Latin lines both sit inside their boxes.
#include <SDL.h>

#include <cstddef>
#include <string>
#include <unordered_map>

#include "Engine/Backend/Sdl/FontStack.h"
#include "Engine/Backend/Sdl/PixelMapping.h"
#include "Engine/Backend/Sdl/TextShaper.h"
#include "Engine/UI/DrawList.h"

namespace Engine::Sdl {

struct TextCacheStats {
  size_t runHits = 0, runMisses = 0;
  size_t glyphHits = 0, glyphMisses = 0;
  size_t runs = 0, glyphs = 0;  // entries held now
};

class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, FontStack& fonts, size_t runLimit = 1024, size_t glyphLimit = 2048);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Every line and run of the command; the renderer's clip rectangle applies.
  void Draw(const DrawText& text, SystemLanguage language, const PixelMapping& map);
  // One run with its left edge at `x` and its baseline at `baseline` (screen
  // coordinates).
  void DrawRun(const DrawTextRun& run, float baseline, SystemLanguage language, const PixelMapping& map);

  // The shaped run, shaped once while it stays cached; the reference holds
  // until the next call.
  const ShapedRun& Shape(const std::string& text, SystemLanguage language);

  const TextCacheStats& Stats() const { return stats_; }
  void ResetStats();

 private:
  struct Glyph {
    SDL_Texture* texture = nullptr;  // nothing for a glyph without ink
    SDL_Surface* surface = nullptr;  // the same picture, for whole-run pictures
    int width = 0, height = 0;
    int offsetX = 0;  // where the picture starts, from the pen
    int ascent = 0;   // the picture's top above the baseline
  };
  struct GlyphKey {
    int face;
    int size;
    int style;
    char32_t codePoint;
    friend bool operator==(GlyphKey, GlyphKey) = default;
  };
  struct GlyphKeyHash {
    size_t operator()(GlyphKey k) const {
      return std::hash<unsigned long long>()((unsigned long long)k.codePoint << 32 ^ (unsigned long long)k.size << 8 ^
                                             (unsigned long long)k.style << 4 ^ (unsigned long long)k.face);
    }
  };
  using GlyphMap = std::unordered_map<GlyphKey, Glyph, GlyphKeyHash>;
  using RunMap = std::unordered_map<std::string, ShapedRun>;
  // A whole run in its colour; nothing yet while the run has been drawn once.
  struct RunPicture {
    SDL_Texture* texture = nullptr;
    int left = 0;  // from the run's rounded left edge
    int top = 0;   // above the baseline
    int width = 0, height = 0;
  };
  using PictureMap = std::unordered_map<std::string, RunPicture>;
  static constexpr size_t kPictureLimit = 96;

  const Glyph& GlyphFor(const GlyphKey& key);
  Glyph RenderGlyph(const GlyphKey& key);
  static void Free(GlyphMap& map);
  static void Free(PictureMap& map);
  // The run's picture once it is drawn again; nothing the first time.
  const RunPicture* PictureFor(const ShapedRun& shaped, const std::string& key, int size, int style, float pixels,
                               SDL_Color colour);
  static void ReportMissing(const ShapedRun& run, const std::string& text);

  SDL_Renderer* renderer_;
  FontStack& fonts_;
  size_t runLimit_, glyphLimit_;
  RunMap runs_, oldRuns_;
  GlyphMap glyphs_, oldGlyphs_;
  PictureMap pictures_, oldPictures_;
  TextCacheStats stats_;
};

}  // namespace Engine::Sdl
