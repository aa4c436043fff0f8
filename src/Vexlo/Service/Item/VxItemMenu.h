#pragma once
// The framework's ready-made item list: rows of an icon (from a
// VxSpriteDict by item id) and a "{id} x{count}" name, over item records.
// Game lists with their own rows derive their item class and override SetText
// or OnSet.
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Service/Item/VxItem.h"
#include "Vexlo/Stageworks/2D/Menu/VxMenu.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"

namespace Vexlo {

using VxItemPtr = std::shared_ptr<VxItem>;

class VxItemMenuItem : public VxMenuItem<VxItemPtr> {
 public:
  Engine::Ref<Engine::Image> imgIcon;
  Engine::Ref<Engine::Text> txtName;
  Engine::Ref<VxSpriteDict> itemSpriteDict;

 protected:
  // The icon of data->itemId (an unknown id raises the dictionary's error), then SetText.
  void OnSet(const VxItemPtr& data) override;
  // txtName = "{0} x{1}" with the item id and count.
  virtual void SetText(const VxItemPtr& data);
};

class VxItemMenu : public VxMenu<VxItemMenuItem, VxItemPtr> {};

}  // namespace Vexlo
