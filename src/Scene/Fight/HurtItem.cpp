/*
 * Shows one hit for 0.9 seconds and then removes itself. Play picks the look, notes the starting
 * height and starts the clock; Update works out rise and fade from the age and destroys the game
 * object at the end. Place the object before calling Play, because the rise is measured from the
 * height found there.
 */
#include "Scene/Fight/HurtItem.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Scene/Fight/FightingSprites.h"
#include "Scene/Game/Theme.h"
#include "Tolvane/Common/ViewSettings.h"
#include "Tolvane/Fighting/DataCtrl/FightingTypes.h"

namespace Tolvane::Fight {
namespace {

// In the palette the player picked.
Engine::Color NumberColor(int32_t type) {
  // The palette slots run metal, wood, soil, water, fire, whatever the enum values are; a type
  // without a case is drawn white.
  const Game::Theme::MeaningColours& colours = Game::Theme::Colours();
  switch (static_cast<ElementType>(type)) {
    case ElementType::Metal:
      return colours.elements[0];
    case ElementType::Wood:
      return colours.elements[1];
    case ElementType::Soil:
      return colours.elements[2];
    case ElementType::Water:
      return colours.elements[3];
    case ElementType::Fire:
      return colours.elements[4];
    case ElementType::Crit:
      return colours.crit;
    case ElementType::Health:
      return colours.heal;
    default:
      return {1, 1, 1, 1};
  }
}

}  // namespace

void HurtItem::Play(int32_t number, int32_t type) {
  if (number != 0) {
    if (type > 0) {
      // The number and miss texts may be unset, but a non-zero number with a type above 0 must
      // have an icon image.
      if (!imgElement)
        throw Engine::Error(
            Engine::Format("obj is null, number = {0}, type = {1}, imgElement = {2}, elementSprites = {3}", number,
                           type, "null", "ElementList"));
      imgElement->SetSprite(FightingSprites::Element(type));
      imgElement->gameObject().SetActive(true);
    } else if (imgElement) {
      imgElement->gameObject().SetActive(false);
    }
    if (txtNumber) {
      const bool crit = type == static_cast<int32_t>(ElementType::Crit);
      // A critical 120 reads "120!" at size 76 instead of 60.
      txtNumber->SetText(crit ? Engine::Format("{0}!", number) : std::to_string(number));
      txtNumber->SetFontSize(crit ? 76 : 60);
      txtNumber->SetColor(NumberColor(type));
      txtNumber->gameObject().SetActive(true);
    }
    if (txtMiss) txtMiss->gameObject().SetActive(false);
  } else {
    if (txtMiss) txtMiss->gameObject().SetActive(true);
    if (txtNumber) txtNumber->gameObject().SetActive(false);
    if (imgElement) imgElement->gameObject().SetActive(false);
  }
  age_ = 0;
  playing_ = true;
  if (Engine::RectTransform* r = rectTransform()) startY_ = r->AnchoredPosition().y;
}

void HurtItem::Update() {
  if (!playing_) return;
  age_ += Engine::Time::DeltaTime();
  const float t = std::min(age_ / LIFE_SECONDS, 1.0f);
  // With less motion the number stays where it appeared and only fades.
  if (Engine::RectTransform* r = rectTransform(); r && !ViewSettings::LessMotion()) {
    // Fast at first, then slowing: at half the life t is 0.5, eased is 0.75 and the number has
    // risen 127.5 of its 170 pixels.
    const float eased = 1 - (1 - t) * (1 - t);
    r->SetAnchoredPosition({r->AnchoredPosition().x, startY_ + RISE_PIXELS * eased});
  }
  // Opaque for the first 0.54 seconds, then a straight fade: t = 0.8 gives an alpha of 0.5.
  const float alpha = t < 0.6f ? 1.0f : 1 - (t - 0.6f) / 0.4f;
  if (txtNumber) txtNumber->SetAlpha(alpha);
  if (txtMiss) txtMiss->SetAlpha(alpha);
  if (imgElement) imgElement->SetAlpha(alpha);
  if (t >= 1) {
    playing_ = false;
    Engine::Destroy(&gameObject());
  }
}

}  // namespace Tolvane::Fight
