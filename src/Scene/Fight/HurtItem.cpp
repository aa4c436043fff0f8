#include "Scene/Fight/HurtItem.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scene/Game/Theme.h"
#include "Tolvane/Common/SpritesName.h"
#include "Tolvane/Common/ViewSettings.h"
#include "Tolvane/Fighting/DataCtrl/FightingTypes.h"

namespace Tolvane::Fight {
namespace {

// In the palette the player picked.
Engine::Color NumberColor(int32_t type) {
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
  if (!elementSprites) elementSprites = &Vexlo::VxSprites::Get(SpritesName::ElementList);
  if (number != 0) {
    if (type > 0) {
      if (!imgElement || !elementSprites)
        throw Engine::Error(
            Engine::Format("obj is null, number = {0}, type = {1}, imgElement = {2}, elementSprites = {3}", number,
                           type, imgElement ? imgElement->gameObject().Name() : "null",
                           elementSprites ? elementSprites->gameObject().Name() : "null"));
      imgElement->SetSprite(elementSprites->Get(static_cast<int64_t>(type)));
      imgElement->gameObject().SetActive(true);
    } else if (imgElement) {
      imgElement->gameObject().SetActive(false);
    }
    if (imgNumber) {
      imgNumber->gameObject().SetActive(true);
      imgNumber->Set(number);
      for (const auto& digit : imgNumber->imgNumberAr)
        if (digit) digit->SetColor(NumberColor(type));
    }
    if (txtMiss) txtMiss->gameObject().SetActive(false);
  } else {
    if (txtMiss) txtMiss->gameObject().SetActive(true);
    if (imgNumber) imgNumber->gameObject().SetActive(false);
    if (imgElement) imgElement->gameObject().SetActive(false);
  }
  age_ = 0;
  if (aniNumber) {
    // With less motion the number stays where it appeared and only fades.
    aniNumber->constraints.freezePosition.y = ViewSettings::LessMotion();
    aniNumber->Replay();
  }
}

void HurtItem::Update() { age_ += Engine::Time::DeltaTime(); }

}  // namespace Tolvane::Fight
