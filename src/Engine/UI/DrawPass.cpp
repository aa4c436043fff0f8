/*
 * Rebuilds the caller's draw list from scratch for each call. Sprites are projected through the
 * main camera to screen boxes, sorted and appended first; the UI graphics then append their own
 * commands, so UI always lies over sprites. Without a main camera only the UI is drawn, on black.
 */
#include "Engine/UI/DrawPass.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Camera.h"
#include "Engine/Core/SpriteRenderer.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicOrder.h"

namespace Engine {
namespace {

void DrawSprites(Scene& scene, const Camera& camera, DrawList& list) {
  struct Item {
    const SpriteRenderer* renderer;
    DrawImage image;
    float depth;
  };
  std::vector<Item> items;
  for (SpriteRenderer* r : scene.FindComponents<SpriteRenderer>()) {
    if (!r->IsActiveAndEnabled() || !r->GetSprite()) continue;
    const Sprite sprite = r->GetSprite();
    // Half the sprite's size in local units: 200 pixels at 100 pixels per unit give 200 * 0.5 /
    // 100 = 1.
    const Vector2 half = sprite.Size() * (0.5f / sprite.PixelsPerUnit());
    const Matrix4 m = r->transform().LocalToWorld();
    float minX = 0, minY = 0, maxX = 0, maxY = 0, depth = 0;
    bool first = true, visible = true;
    for (Vector3 corner : {Vector3{-half.x, -half.y, 0}, Vector3{half.x, -half.y, 0}, Vector3{half.x, half.y, 0},
                           Vector3{-half.x, half.y, 0}}) {
      const Vector3 s = camera.WorldToScreenPoint(m.MultiplyPoint(corner));
      // One corner outside the near-far range drops the whole sprite; it is not cut at the plane.
      if (s.z < camera.nearClipPlane || s.z > camera.farClipPlane) visible = false;
      // The first corner seeds the bounds; starting from the zeros would stretch every box to the
      // screen origin.
      if (first) {
        minX = maxX = s.x;
        minY = maxY = s.y;
        first = false;
      }
      minX = std::min(minX, s.x);
      maxX = std::max(maxX, s.x);
      minY = std::min(minY, s.y);
      maxY = std::max(maxY, s.y);
      depth = std::max(depth, s.z);
    }
    if (!visible) continue;
    DrawImage d;
    // The upright box around the four projected corners. Rotation stays 0, so a turned sprite is
    // recorded by its bounds.
    d.rect = {minX, minY, maxX - minX, maxY - minY};
    d.color = r->GetColor();
    if (const Material* mat = r->MaterialOrNull()) {
      d.color = d.color * mat->color;
      d.uvOffset = mat->MainTextureOffset();
    }
    d.sprite = sprite.Path();
    d.spriteSize = sprite.Size();
    d.flipX = r->flipX;
    d.flipY = r->flipY;
    d.object = r->gameObject().Path();
    items.push_back({r, std::move(d), depth});
  }
  // A lower sorting order is drawn first, and within one order the greater depth, taken from the
  // farthest corner. The stable sort keeps full ties in the order the scene listed them, so they
  // don't swap between frames.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.renderer->sortingOrder != b.renderer->sortingOrder)
      return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.depth > b.depth;
  });
  for (Item& item : items) list.commands.push_back(std::move(item.image));
}

}  // namespace

void BuildDrawList(Scene& scene, DrawList& list) {
  list.commands.clear();
  list.frame = Time::FrameCount();
  list.screenWidth = Application::ScreenWidth();
  list.screenHeight = Application::ScreenHeight();
  list.clearColor = {0, 0, 0, 1};
  if (Camera* camera = Camera::MainIn(scene)) {
    list.clearColor = camera->backgroundColor;
    DrawSprites(scene, *camera, list);
  }
  for (const OrderedGraphic& g : GraphicsInDrawOrder(scene)) g.graphic->Draw(list, g.clip);
}

}  // namespace Engine
