/*
 * Turns laid-out text commands into SDL copies. Draw settles a line's baseline and hands its runs
 * to DrawRun, which takes glyph positions from Shape, asks PictureFor for a ready picture of the
 * whole run and otherwise copies glyph by glyph through GlyphFor. Runs, glyphs and pictures sit in
 * pairs of maps, and an entry found in the old map is taken out before the current map is checked
 * for being full. The glyph and picture maps own their SDL objects by raw pointer, so an entry has
 * to go through Free or be handed on, not just erased.
 */
#include "Engine/Backend/Sdl/TextPainter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"

namespace Engine::Sdl {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The language takes exactly one byte in front, so a '|' inside the text cannot make two different
// pairs share a key.
std::string RunKey(const std::string& text, SystemLanguage language) {
  std::string key;
  key.reserve(text.size() + 2);
  key.push_back(static_cast<char>(static_cast<int>(language)));
  key.push_back('|');
  key += text;
  return key;
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, FontStack& fonts, size_t runLimit, size_t glyphLimit)
    : renderer_(renderer), fonts_(fonts), runLimit_(runLimit), glyphLimit_(glyphLimit) {}

// SDL destroys a renderer's textures along with it, so the painter has to go before its renderer
// does.
TextPainter::~TextPainter() {
  Free(pictures_);
  Free(oldPictures_);
  Free(glyphs_);
  Free(oldGlyphs_);
}

void TextPainter::Free(GlyphMap& map) {
  for (auto& [key, glyph] : map) {
    if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    if (glyph.surface) SDL_FreeSurface(glyph.surface);
  }
  map.clear();
}

void TextPainter::Free(PictureMap& map) {
  for (auto& [key, picture] : map)
    if (picture.texture) SDL_DestroyTexture(picture.texture);
  map.clear();
}

// Only the hit and miss counts start again; the caches stay filled, so the held entries are
// counted afresh.
void TextPainter::ResetStats() {
  stats_ = {};
  stats_.runs = runs_.size() + oldRuns_.size();
  stats_.glyphs = glyphs_.size() + oldGlyphs_.size();
}

void TextPainter::ReportMissing(const ShapedRun& run, const std::string& text) {
  // Shared by all painters, so a code point is logged once per process, with the first text that
  // needed it.
  static std::set<char32_t> reported;
  for (char32_t cp : run.missing) {
    if (!reported.insert(cp).second) continue;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    const std::string shown = text.size() > 60 ? text.substr(0, 60) + "..." : text;
    Log::Warning(Format("Text: no font draws {0} (in \"{1}\"); it is left out", code, shown));
  }
}

const ShapedRun& TextPainter::Shape(const std::string& text, SystemLanguage language) {
  std::string key = RunKey(text, language);
  if (auto it = runs_.find(key); it != runs_.end()) {
    ++stats_.runHits;
    return it->second;
  }
  ShapedRun run;
  if (auto old = oldRuns_.find(key); old != oldRuns_.end()) {
    ++stats_.runHits;
    // Taken out before the limit check below, which may overwrite the old map and this run with
    // it.
    run = std::move(old->second);
    oldRuns_.erase(old);
  } else {
    ++stats_.runMisses;
    run = ShapeRun(text, language, fonts_);
    ReportMissing(run, text);
  }
  // With a limit of 1024, the 1025th run pushes the full map into the old place, so at most 2048
  // runs are held.
  if (runs_.size() >= runLimit_) {
    oldRuns_ = std::move(runs_);
    runs_.clear();
  }
  // The one more is the run inserted on the next line.
  stats_.runs = runs_.size() + oldRuns_.size() + 1;
  return runs_.emplace(std::move(key), std::move(run)).first->second;
}

// An empty glyph is a valid result: GlyphFor caches it too, so a glyph that failed or has no ink
// is not tried again at each draw.
TextPainter::Glyph TextPainter::RenderGlyph(const GlyphKey& key) {
  Glyph glyph;
  TTF_Font* font = fonts_.RenderFont(key.face, key.size, key.style);
  if (!font) return glyph;
  glyph.ascent = TTF_FontAscent(font);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, key.codePoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
  // SDL_ttf starts the picture at the pen, or further left when the ink does: a minx of -2 gives
  // -2, a minx of 3 gives 0 because the blank columns are already in the picture.
  glyph.offsetX = std::min(0, minx);
  if (maxx <= minx) return glyph;  // no ink
  // White, so that a colour modulation later yields exactly the wanted colour.
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, key.codePoint, SDL_Color{255, 255, 255, 255});
  if (!surface) return glyph;
  glyph.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  glyph.width = surface->w;
  glyph.height = surface->h;
  glyph.surface = surface;
  if (glyph.texture) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
  return glyph;
}

const TextPainter::Glyph& TextPainter::GlyphFor(const GlyphKey& key) {
  if (auto it = glyphs_.find(key); it != glyphs_.end()) {
    ++stats_.glyphHits;
    return it->second;
  }
  Glyph glyph;
  if (auto old = oldGlyphs_.find(key); old != oldGlyphs_.end()) {
    ++stats_.glyphHits;
    // Copies the pointers; erasing the old entry destroys no SDL object, so ownership passes to
    // the new entry.
    glyph = old->second;
    oldGlyphs_.erase(old);
  } else {
    ++stats_.glyphMisses;
    glyph = RenderGlyph(key);
  }
  if (glyphs_.size() >= glyphLimit_) {
    // The old textures and surfaces must be freed before the map is overwritten, or they would
    // leak. The glyph being revived has already left that map.
    Free(oldGlyphs_);
    oldGlyphs_ = std::move(glyphs_);
    glyphs_.clear();
  }
  stats_.glyphs = glyphs_.size() + oldGlyphs_.size() + 1;
  return glyphs_.emplace(key, glyph).first->second;
}

const TextPainter::RunPicture* TextPainter::PictureFor(const ShapedRun& shaped, const std::string& key, int size,
                                                       int style, float pixels, SDL_Color colour) {
  auto it = pictures_.find(key);
  if (it == pictures_.end()) {
    RunPicture kept;
    bool seen = false;
    if (auto old = oldPictures_.find(key); old != oldPictures_.end()) {
      kept = old->second;
      seen = true;
      oldPictures_.erase(old);
    }
    // The same change of generations as for glyphs: the picture in hand is out of the old map
    // before that is freed.
    if (pictures_.size() >= kPictureLimit) {
      Free(oldPictures_);
      oldPictures_ = std::move(pictures_);
      pictures_.clear();
    }
    it = pictures_.emplace(key, kept).first;
    if (!seen) return nullptr;  // the first time: only remembered
  }
  RunPicture& picture = it->second;
  // A single glyph gains nothing from being put together, so it stays with the per-glyph path. A
  // picture that could not be made leaves the texture null and is tried again at the next draw.
  if (picture.texture || shaped.glyphs.size() < 2) return picture.texture ? &picture : nullptr;
  // The extents first (a glyph looked up may push older ones out of the
  // cache, so each is used at once and not held).
  int minX = INT32_MAX, maxX = INT32_MIN, top = 0, bottom = 0;
  for (const ShapedGlyph& g : shaped.glyphs) {
    const Glyph& glyph = GlyphFor({g.face, size, style, g.codePoint});
    if (!glyph.surface) continue;
    const int x = static_cast<int>(std::lround(g.x * pixels)) + glyph.offsetX;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x + glyph.width);
    // Glyphs of different faces share one baseline. Ascents 20 and 16 with heights 25 and 22 give
    // top 20 and bottom 6, a picture 26 high in which the second glyph starts at row 4.
    top = std::max(top, glyph.ascent);
    bottom = std::max(bottom, glyph.height - glyph.ascent);
  }
  // Without any inked glyph the starting extremes are still in place; leaving here also keeps
  // their difference from overflowing.
  if (maxX <= minX || top + bottom <= 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, maxX - minX, top + bottom, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // Clear in the run's colour, so that the glyphs' edges keep it when laid over it.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, 0));
  for (const ShapedGlyph& g : shaped.glyphs) {
    const Glyph& glyph = GlyphFor({g.face, size, style, g.codePoint});
    if (!glyph.surface) continue;
    SDL_Rect dest{static_cast<int>(std::lround(g.x * pixels)) + glyph.offsetX - minX, top - glyph.ascent, glyph.width,
                  glyph.height};
    // Blending lets neighbours whose boxes overlap, as kerning can make them, add up instead of
    // the later box wiping out the earlier glyph's edge.
    SDL_SetSurfaceBlendMode(glyph.surface, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(glyph.surface, colour.r, colour.g, colour.b);
    SDL_BlitSurface(glyph.surface, nullptr, surface, &dest);
    // The surface belongs to the glyph cache and serves runs of other colours, so it goes back to
    // white.
    SDL_SetSurfaceColorMod(glyph.surface, 255, 255, 255);
  }
  picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  picture.left = minX;
  picture.top = top;
  picture.width = surface->w;
  picture.height = surface->h;
  SDL_FreeSurface(surface);
  if (!picture.texture) return nullptr;
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  return &picture;
}

void TextPainter::DrawRun(const DrawTextRun& run, float baseline, SystemLanguage language, const PixelMapping& map) {
  const float pixels = run.fontSize * map.scale;
  // Glyphs are rendered at a whole pixel size, but positions keep the exact one: 15 at scale 1.5
  // is 22.5, drawn with size 23, while a pen at 2.0 lands at 45 and not 46, so the measured width
  // holds.
  const int size = static_cast<int>(std::lround(pixels));
  if (size < 1 || run.color.a <= 0 || run.text.empty()) return;
  const int style = (run.bold ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
  // The reference stays good through the rest of the method, since neither PictureFor nor GlyphFor
  // touches the run maps.
  const ShapedRun& shaped = Shape(run.text, language);
  const float left = map.X(run.x);
  // Rounded once for the whole run, so that its glyphs stand on the same pixel row.
  const int base = static_cast<int>(std::lround(map.Y(baseline)));
  // The picture carries the run's colour (a tinted copy is several times
  // slower in software); only a fading alpha is applied when drawing.
  const SDL_Color colour{Channel(run.color.r), Channel(run.color.g), Channel(run.color.b), 255};
  const std::string pictureKey =
      RunKey(run.text, language) + Format("|{0}|{1}|{2},{3},{4}", size, style, colour.r, colour.g, colour.b);
  if (const RunPicture* picture = PictureFor(shaped, pictureKey, size, style, pixels, colour)) {
    // The offsets inside the picture do not depend on where the run stands, so a run that moves
    // keeps using the same picture.
    const SDL_Rect dest{static_cast<int>(std::lround(left)) + picture->left, base - picture->top, picture->width,
                        picture->height};
    SDL_SetTextureAlphaMod(picture->texture, Channel(run.color.a));
    SDL_RenderCopy(renderer_, picture->texture, nullptr, &dest);
    return;
  }
  // Reached on a run's first draw, for a single glyph, or when no picture could be made.
  for (const ShapedGlyph& g : shaped.glyphs) {
    const Glyph& glyph = GlyphFor({g.face, size, style, g.codePoint});
    if (!glyph.texture) continue;
    const SDL_Rect dest{static_cast<int>(std::lround(left + g.x * pixels)) + glyph.offsetX, base - glyph.ascent,
                        glyph.width, glyph.height};
    // The texture is shared by all runs using this glyph, so tint and alpha are set anew before
    // each copy.
    SDL_SetTextureColorMod(glyph.texture, Channel(run.color.r), Channel(run.color.g), Channel(run.color.b));
    SDL_SetTextureAlphaMod(glyph.texture, Channel(run.color.a));
    SDL_RenderCopy(renderer_, glyph.texture, nullptr, &dest);
  }
}

void TextPainter::Draw(const DrawText& text, SystemLanguage language, const PixelMapping& map) {
  // The primary face's metrics place the whole line, even where a run falls back to another face.
  const FaceMetrics metrics = fonts_.Metrics(fonts_.PrimaryFace(language));
  for (const DrawTextLine& line : text.lines) {
    float size = 0;
    // The largest run decides, so that runs of mixed sizes share one baseline.
    for (const DrawTextRun& run : line.runs) size = std::max(size, run.fontSize);
    if (size <= 0) continue;
    float baseline = line.baseline;
    if (line.rect.height > 0) {
      // The ascent sits below the line's top, the spare room of the line
      // split above and below the glyphs.
      const float gap = line.rect.height - (metrics.ascent + metrics.descent) * size;
      // Here y grows upwards, so the top is y + height. With y 100, height 30, size 20, ascent 0.9
      // and descent 0.3 the gap is 6 and the baseline 130 - 3 - 18 = 109.
      baseline = line.rect.y + line.rect.height - gap / 2 - metrics.ascent * size;
    }
    for (const DrawTextRun& run : line.runs) DrawRun(run, baseline, language, map);
  }
}

}  // namespace Engine::Sdl
