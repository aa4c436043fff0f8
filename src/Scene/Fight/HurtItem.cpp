#include "Scene/Fight/HurtItem.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Tolvane/Common/SpritesName.h"
#include "Tolvane/Fighting/DataCtrl/FightingTypes.h"

namespace Tolvane::Fight {
namespace {

Engine::Color NumberColor(int32_t type) {
  switch (static_cast<ElementType>(type)) {
    case ElementType::Metal:
      return {0.86f, 0.88f, 0.95f, 1};
    case ElementType::Wood:
      return {0.55f, 0.90f, 0.45f, 1};
    case ElementType::Soil:
      return {0.90f, 0.70f, 0.40f, 1};
    case ElementType::Water:
      return {0.45f, 0.75f, 1.00f, 1};
    case ElementType::Fire:
      return {1.00f, 0.45f, 0.30f, 1};
    case ElementType::Crit:
      return {1.00f, 0.80f, 0.20f, 1};
    case ElementType::Health:
      return {0.40f, 1.00f, 0.55f, 1};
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
  if (aniNumber) aniNumber->Replay();
}

}  // namespace Tolvane::Fight
