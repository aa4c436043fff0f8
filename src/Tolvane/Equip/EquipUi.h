#pragma once
// The equipped items: one slot button and one slot image per item kind, slot
// i holding kind i + 1 (Head ... ReloadShell). Pressing a slot takes its item
// off; the inventory's change event then returns it to the page's list.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Tolvane/Item/ItemSchema.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"

namespace Tolvane {

class EquipUi : public Engine::Component {
 public:
  static constexpr int32_t SLOT_COUNT = 10;
  std::vector<Engine::Ref<Engine::Button>> btnEquips;  // one per slot
  std::vector<Engine::Ref<Engine::Image>> imgItems;    // one per slot
  Engine::Ref<Vexlo::VxSpriteDict> itemSrpiteDict;     // "ItemDict" when unset

  void UnequippedItem(int32_t index);
  void EquipItem(const ItemSchema& item);
  // Shows every slot as the store holds it now.
  void ShowEquipped();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowSlot(int32_t index, int64_t itemId);
  void HideSlot(int32_t index);
};

}  // namespace Tolvane
