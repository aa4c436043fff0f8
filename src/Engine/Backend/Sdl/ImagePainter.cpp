/*
 * Turns one draw command at a time into SDL calls. Draw stores the command's mapping, rotation,
 * flips and colour in the members, picks a shape function by image type, and calls Flush once at
 * the end. The shape functions ignore rotation and flips: they only split the rectangle into parts
 * with texture coordinates. Those parts wait in quads_, or in vertices_ when the command is
 * rotated or the fill is radial, so one command fills at most one of the two queues. Flips are
 * applied in Flush for quads and in AddPolygon for triangles.
 */
#include "Engine/Backend/Sdl/ImagePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace Engine::Sdl {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;
constexpr int kMostTiles = 4096;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Uses floor rather than truncation, so a negative offset wraps forward: -0.25 gives 0.75.
float Frac(float v) { return v - std::floor(v); }

// Where a ray from `c` at `angle` degrees leaves the unit square.
Vector2 Exit(Vector2 c, float angle) {
  const float dx = std::cos(angle * kDegrees), dy = std::sin(angle * kDegrees);
  // The nearest side the ray meets wins. A component within 1e-6 of zero is skipped: for a centre
  // lying on a side, a rounding residue pointing outwards would otherwise give distance 0 and
  // leave the result at the centre.
  float r = 1e9f;
  if (dx > 1e-6f) r = std::min(r, (1 - c.x) / dx);
  if (dx < -1e-6f) r = std::min(r, -c.x / dx);
  if (dy > 1e-6f) r = std::min(r, (1 - c.y) / dy);
  if (dy < -1e-6f) r = std::min(r, -c.y / dy);
  return {std::clamp(c.x + r * dx, 0.0f, 1.0f), std::clamp(c.y + r * dy, 0.0f, 1.0f)};
}

}  // namespace

Rect FitAspect(const Rect& rect, float aspect) {
  // An empty rectangle or an aspect of 0 or less comes back unchanged, which also keeps both
  // divisions below away from zero.
  if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // The rectangle is too wide for the picture, so the height stays: 200 x 100 with aspect 1 gives
  // a width of 100, moved right by 50.
  if (rect.width / rect.height > aspect) {
    const float w = rect.height * aspect;
    return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
  }
  const float h = rect.width / aspect;
  return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

std::vector<Vector2> RadialFillPolygon(const Rect& rect, FillMethod method, FillOrigin origin, bool clockwise,
                                       float amount) {
  if (amount <= 0) return {};
  amount = std::min(amount, 1.0f);
  // Brings an origin outside 0..3 into range, negative ones included (-1 becomes 3), since it
  // indexes the tables below.
  origin = ((origin % 4) + 4) % 4;
  // The fill's centre, the angle it starts at and how far it goes, in the
  // unit square of the rectangle (so a wide picture fills like a square one).
  Vector2 c;
  float start = 0, range = 360;
  // Angles grow counter-clockwise because y runs up here, so a clockwise fill sweeps towards
  // smaller angles.
  const float sign = clockwise ? -1.0f : 1.0f;
  if (method == FillMethod::Radial360) {
    c = {0.5f, 0.5f};
    start = -90.0f + 90.0f * origin;  // bottom, right, top, left
  } else if (method == FillMethod::Radial180) {
    // The centre is the middle of the bottom, right, top or left side, and `inward` points from it
    // across the square. Starting a quarter turn before that makes the half turn cover the square:
    // origin 0 clockwise starts at 180 (left) and ends at 0 (right).
    static const Vector2 centres[] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
    c = centres[origin];
    const float inward = 90.0f + 90.0f * origin;
    start = inward - sign * 90.0f;
    range = 180;
  } else {
    // The same with the corners, counter-clockwise from the lower left; origin 0 clockwise runs
    // from 90 (up) to 0 (right).
    static const Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    c = corners[origin];
    const float inward = 45.0f + 90.0f * origin;
    start = inward - sign * 45.0f;
    range = 90;
  }
  const float sweep = range * amount;
  // Corners of the square the sweep passes over, with their angle from the start in the fill's
  // direction. Radial360 from the bottom, counter-clockwise, amount 0.5: the sweep is 180, the
  // lower right corner lies at 45 and the upper right at 135, the others at 225 and 315. The
  // result is the right half.
  std::vector<std::pair<float, Vector2>> between;
  for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    const Vector2 d = corner - c;
    // In a Radial90 fill one corner is the centre itself and has no direction.
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
    float t = sign * (std::atan2(d.y, d.x) / kDegrees - start);
    t = std::fmod(std::fmod(t, 360.0f) + 360.0f, 360.0f);
    // The margin drops corners lying on the first or last ray, because Exit already yields those
    // points.
    if (t > 1e-4f && t < sweep - 1e-4f) between.push_back({t, corner});
  }
  std::sort(between.begin(), between.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vector2> unit{c, Exit(c, start)};
  for (const auto& [t, corner] : between) unit.push_back(corner);
  unit.push_back(Exit(c, start + sign * sweep));
  std::vector<Vector2> out;
  out.reserve(unit.size());
  for (Vector2 p : unit) out.push_back({rect.x + p.x * rect.width, rect.y + p.y * rect.height});
  return out;
}

void ImagePainter::AddQuad(const Quad& q) {
  // Also guarantees that the divisions for a turned quad below are not by zero.
  if (q.rect.width <= 0 || q.rect.height <= 0 || q.u1 <= q.u0 || q.v1 <= q.v0) return;
  if (!turned_) {
    quads_.push_back(q);
    return;
  }
  const Rect& r = q.rect;
  // AddPolygon wants the rectangle the whole texture would cover, so the quad is extended to it. A
  // quad at x 10, 50 wide, showing u 0.25 to 0.75 gives x -15 and width 100, and (10 + 15) / 100
  // is 0.25 again.
  AddPolygon({{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}},
             Rect{r.x - q.u0 * r.width / (q.u1 - q.u0), r.y - q.v0 * r.height / (q.v1 - q.v0), r.width / (q.u1 - q.u0),
                  r.height / (q.v1 - q.v0)});
}

void ImagePainter::AddPolygon(const std::vector<Vector2>& points, const Rect& uvRect) {
  if (points.size() < 3 || uvRect.width == 0 || uvRect.height == 0) return;
  // Texture coordinates come from the point before it is turned, so the picture turns along with
  // the shape. The turn is about the command's centre, not the part's, which keeps the parts of a
  // sliced or tiled picture together.
  auto vertex = [&](Vector2 p) {
    float u = (p.x - uvRect.x) / uvRect.width;
    float v = (p.y - uvRect.y) / uvRect.height;
    // SDL refuses coordinates outside 0..1, rounding errors included.
    u = std::clamp(flipX_ ? 1 - u : u, 0.0f, 1.0f);
    v = std::clamp(flipY_ ? 1 - v : v, 0.0f, 1.0f);
    const Vector2 d = p - centre_;
    const Vector2 turned{centre_.x + d.x * cos_ - d.y * sin_, centre_.y + d.x * sin_ + d.y * cos_};
    return SDL_Vertex{SDL_FPoint{map_->X(turned.x), map_->Y(turned.y)}, color_, SDL_FPoint{u, 1 - v}};
  };
  // A fan around the first point: n points make n - 2 triangles. This suits radial fills wider
  // than half a turn, whose first point is the fill's centre.
  const SDL_Vertex first = vertex(points[0]);
  SDL_Vertex previous = vertex(points[1]);
  for (size_t i = 2; i < points.size(); ++i) {
    const SDL_Vertex next = vertex(points[i]);
    vertices_.push_back(first);
    vertices_.push_back(previous);
    vertices_.push_back(next);
    previous = next;
  }
}

void ImagePainter::Flush(SDL_Texture* texture) {
  if (!quads_.empty()) {
    int tw = 0, th = 0;
    if (texture) {
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
      SDL_SetTextureColorMod(texture, color_.r, color_.g, color_.b);
      SDL_SetTextureAlphaMod(texture, color_.a);
    } else {
      SDL_SetRenderDrawColor(renderer_, color_.r, color_.g, color_.b, color_.a);
      // An opaque colour covers what is below: no blending needed (several
      // times faster in software).
      SDL_SetRenderDrawBlendMode(renderer_, color_.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    const int flip = (flipX_ ? SDL_FLIP_HORIZONTAL : 0) | (flipY_ ? SDL_FLIP_VERTICAL : 0);
    for (const Quad& q : quads_) {
      // Edges on whole pixels, each rounded once: the renderer would cut the
      // position and the size apart, leaving a pixel's gap between the pieces
      // of a sliced picture that meet at a fraction of a pixel.
      SDL_FRect dest = map_->ToPixelsF(q.rect);
      const float left = std::round(dest.x), top = std::round(dest.y);
      // Parts that meet share a rounded edge: one from 10.4 to 15.8 becomes 10 to 16, and its
      // neighbour starts at 16.
      dest = {left, top, std::round(dest.x + dest.w) - left, std::round(dest.y + dest.h) - top};
      if (dest.w <= 0 || dest.h <= 0) continue;
      if (!texture) {
        SDL_RenderFillRectF(renderer_, &dest);
        continue;
      }
      // The part of the picture the quad shows (v runs up, picture rows down);
      // a flipped picture shows the mirrored part, mirrored.
      float u0 = q.u0, u1 = q.u1, v0 = q.v0, v1 = q.v1;
      // With flipX, a quad showing u 0 to 0.25 takes 0.75 to 1 from the texture; the copy then
      // mirrors only within that part.
      if (flipX_) std::tie(u0, u1) = std::pair(1 - q.u1, 1 - q.u0);
      if (flipY_) std::tie(v0, v1) = std::pair(1 - q.v1, 1 - q.v0);
      const int x0 = static_cast<int>(std::lround(u0 * tw)), x1 = static_cast<int>(std::lround(u1 * tw));
      // v1 is the upper edge and so gives the first row: v 0 to 0.25 of a texture 100 high is rows
      // 75 to 100.
      const int y0 = static_cast<int>(std::lround((1 - v1) * th)), y1 = static_cast<int>(std::lround((1 - v0) * th));
      if (x1 <= x0 || y1 <= y0) continue;
      const SDL_Rect source{x0, y0, x1 - x0, y1 - y0};
      if (flip)
        SDL_RenderCopyExF(renderer_, texture, &source, &dest, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
      else
        SDL_RenderCopyF(renderer_, texture, &source, &dest);
    }
    quads_.clear();
    // Puts blending back after an opaque fill: triangles without a texture blend by the renderer's
    // mode, which is not set for them here.
    if (!texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  if (!vertices_.empty())
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

void ImagePainter::Simple(const DrawImage& image, const Rect& rect) {
  const float ou = Frac(image.uvOffset.x), ov = Frac(image.uvOffset.y);
  if (ou == 0 && ov == 0) {
    AddQuad({rect, 0, 0, 1, 1});
    return;
  }
  // A texture offset wraps the picture around: split the rectangle where the
  // sampled coordinate passes 1.
  struct Piece {
    float from, to, t0, t1;
  };
  // An offset of 0.25 makes two pieces: the first 0.75 of the side shows 0.25 to 1, the rest shows
  // 0 to 0.25. Offsets on both axes give four quads.
  auto pieces = [](float offset) {
    std::vector<Piece> out;
    if (offset == 0) return std::vector<Piece>{{0, 1, 0, 1}};
    out.push_back({0, 1 - offset, offset, 1});
    out.push_back({1 - offset, 1, 0, offset});
    return out;
  };
  for (const Piece& pu : pieces(ou))
    for (const Piece& pv : pieces(ov))
      AddQuad({Rect{rect.x + pu.from * rect.width, rect.y + pv.from * rect.height, (pu.to - pu.from) * rect.width,
                    (pv.to - pv.from) * rect.height},
               pu.t0, pv.t0, pu.t1, pv.t1});
}

void ImagePainter::Sliced(const DrawImage& image, const Rect& rect, const Picture& picture, float spriteScale) {
  const SpriteBorder& b = picture.border;
  const float nw = static_cast<float>(picture.naturalWidth), nh = static_cast<float>(picture.naturalHeight);
  if (b.Empty() || nw <= 0 || nh <= 0) {
    Simple(image, rect);
    return;
  }
  // Only the size on the target is scaled; the texture cuts below use the unscaled border over the
  // natural size.
  float left = b.left * spriteScale, right = b.right * spriteScale;
  float bottom = b.bottom * spriteScale, top = b.top * spriteScale;
  // Borders wider than the rectangle shrink together.
  if (left + right > rect.width && left + right > 0) {
    // Borders 30 and 10 in a width of 20 become 15 and 5. The middle column is then empty and
    // AddQuad drops it.
    const float k = rect.width / (left + right);
    left *= k, right *= k;
  }
  if (bottom + top > rect.height && bottom + top > 0) {
    const float k = rect.height / (bottom + top);
    bottom *= k, top *= k;
  }
  const float xs[] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
  const float us[] = {0, b.left / nw, 1 - b.right / nw, 1};
  const float ys[] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
  const float vs[] = {0, b.bottom / nh, 1 - b.top / nh, 1};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (us[i + 1] > us[i] && vs[j + 1] > vs[j])
        AddQuad({Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, us[i], vs[j], us[i + 1], vs[j + 1]});
}

void ImagePainter::Tiled(const DrawImage& image, const Rect& rect, const Picture& picture, float spriteScale) {
  const float tw = picture.naturalWidth * spriteScale, th = picture.naturalHeight * spriteScale;
  // Tiles below 1 in size, or more than kMostTiles of them, fall back to one stretched picture,
  // which bounds the number of quads a command can queue.
  if (tw < 1 || th < 1 || std::ceil(rect.width / tw) * std::ceil(rect.height / th) > kMostTiles) {
    Simple(image, rect);
    return;
  }
  // The margin stops rounding in the running sum from adding a sliver of a tile at the far edge.
  for (float y = rect.y; y < rect.y + rect.height - 0.01f; y += th) {
    const float h = std::min(th, rect.y + rect.height - y);
    for (float x = rect.x; x < rect.x + rect.width - 0.01f; x += tw) {
      const float w = std::min(tw, rect.x + rect.width - x);
      // The last tile is cut, not squeezed: 40 wide tiles in a width of 100 leave 20, which shows
      // u 0 to 0.5.
      AddQuad({Rect{x, y, w, h}, 0, 0, w / tw, h / th});
    }
  }
}

void ImagePainter::Filled(const DrawImage& image, const Rect& rect) {
  const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (f <= 0) return;
  if (f >= 1) {
    AddQuad({rect, 0, 0, 1, 1});
    return;
  }
  // Odd origins fill from the right or the top. The texture is cropped along with the rectangle,
  // so at 0.25 from the right the last quarter of the picture shows in its usual place.
  const bool far = image.fillOrigin % 2 == 1;
  switch (image.fillMethod) {
    case FillMethod::Horizontal:
      if (far)
        AddQuad({Rect{rect.x + rect.width * (1 - f), rect.y, rect.width * f, rect.height}, 1 - f, 0, 1, 1});
      else
        AddQuad({Rect{rect.x, rect.y, rect.width * f, rect.height}, 0, 0, f, 1});
      break;
    case FillMethod::Vertical:
      if (far)
        AddQuad({Rect{rect.x, rect.y + rect.height * (1 - f), rect.width, rect.height * f}, 0, 1 - f, 1, 1});
      else
        AddQuad({Rect{rect.x, rect.y, rect.width, rect.height * f}, 0, 0, 1, f});
      break;
    default:
      // The whole rectangle is passed for the texture, so the polygon uncovers the picture without
      // distorting it.
      AddPolygon(RadialFillPolygon(rect, image.fillMethod, image.fillOrigin, image.fillClockwise, f), rect);
      break;
  }
}

void ImagePainter::Draw(const DrawImage& image, const PixelMapping& map, float spriteScale) {
  if (image.rect.width <= 0 || image.rect.height <= 0 || image.color.a <= 0) return;
  if (image.clip) {
    const SDL_Rect clip = map.ToPixels(*image.clip);
    if (clip.w <= 0 || clip.h <= 0) return;
    // From here on the function must run to its end, where the clip is removed again.
    SDL_RenderSetClipRect(renderer_, &clip);
  }
  map_ = &map;
  centre_ = {image.rect.x + image.rect.width / 2, image.rect.y + image.rect.height / 2};
  cos_ = std::cos(image.rotation * kDegrees);
  sin_ = std::sin(image.rotation * kDegrees);
  // Whole turns such as 360 or -720 count as unrotated and keep the rectangle path.
  turned_ = std::fabs(std::fmod(image.rotation, 360.0f)) > 1e-4f;
  flipX_ = image.flipX;
  flipY_ = image.flipY;
  color_ = SDL_Color{Channel(image.color.r), Channel(image.color.g), Channel(image.color.b), Channel(image.color.a)};

  const Picture* picture = nullptr;
  if (!image.sprite.empty()) {
    const SDL_Rect pixels = map.ToPixels(image.rect);
    picture = &sprites_.Get(image.sprite, pixels.w, pixels.h);
    // The placeholder shows in its own colours, whatever the tint.
    if (picture->placeholder) color_.r = color_.g = color_.b = 255;
  }
  Rect rect = image.rect;
  const bool keepAspect = image.preserveAspect && picture && picture->naturalHeight > 0 &&
                          (image.type == ImageType::Simple || image.type == ImageType::Filled);
  // Fitting keeps the centre, so centre_, taken from the unfitted rectangle, still holds for the
  // rotation.
  if (keepAspect) rect = FitAspect(rect, static_cast<float>(picture->naturalWidth) / picture->naturalHeight);

  // Without a sprite there is nothing to slice or tile, so those types become a plain coloured
  // rectangle too.
  if (!picture) {
    image.type == ImageType::Filled ? Filled(image, rect) : AddQuad({rect, 0, 0, 1, 1});
  } else if (image.type == ImageType::Sliced) {
    Sliced(image, rect, *picture, spriteScale);
  } else if (image.type == ImageType::Tiled) {
    Tiled(image, rect, *picture, spriteScale);
  } else if (image.type == ImageType::Filled) {
    Filled(image, rect);
  } else {
    Simple(image, rect);
  }
  Flush(picture ? picture->texture : nullptr);
  if (image.clip) SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace Engine::Sdl
