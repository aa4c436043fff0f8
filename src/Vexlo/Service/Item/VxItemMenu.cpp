/*
 * Fills one inventory row: OnSet ignores a null record, sets the icon when image and dictionary
 * are both present, then calls the overridable SetText.
 */
#include "Vexlo/Service/Item/VxItemMenu.h"

#include "Engine/Core/Format.h"

namespace Vexlo {

void VxItemMenuItem::OnSet(const VxItemPtr& data) {
  if (!data) return;
  if (imgIcon && itemSpriteDict) imgIcon->SetSprite(itemSpriteDict->Get(data->itemId));
  SetText(data);
}

void VxItemMenuItem::SetText(const VxItemPtr& data) {
  if (txtName) txtName->SetText(Engine::Format("{0} x{1}", data->itemId, data->itemCount));
}

}  // namespace Vexlo
