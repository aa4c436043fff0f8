/*
 * Holds the player's sort order and slot filter in one lazily built state and applies such a
 * choice to a list of items. The first access to the state loads the stored choice, and each
 * change goes through one checked setter that updates memory before the store. Stepping to the
 * next order or slot reads the current choice, moves one field and uses that setter. Filtering and
 * sorting never look at the state: they work on the choice handed in.
 */
#include "Tolvane/Equip/GearOrder.h"

#include <algorithm>
#include <exception>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane {
namespace {

// The slots the filter steps through: every kind items drop for.
constexpr int32_t kSlots[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};

bool IsSlot(int32_t slot) { return std::find(std::begin(kSlots), std::end(kSlots), slot) != std::end(kSlots); }
bool IsSort(int32_t sort) { return sort >= 0 && sort < kGearSortCount; }

struct State {
  GearOrderSchema choice;
  State() {
    try {
      if (auto stored = Vexlo::VxLocalFile::Load<GearOrderSchema>()) {
        // Both fields must be known or the pair is dropped whole: sort 2 with slot 7 is read as
        // order 0 over slot 0, not as order 2 over every slot.
        if (IsSort(stored->sort) && IsSlot(stored->slot))
          choice = *stored;
        else
          Engine::Log::Warning(Engine::Format("GearOrder: stored order {0} over slot {1} is unknown; by level",
                                              stored->sort, stored->slot));
      }
    } catch (const std::exception& e) {
      // The exception ends here with `choice` still at its defaults, so an unreadable store does
      // not stop the state from being built.
      Engine::Log::Warning(std::string("GearOrder: the stored order cannot be read, by level: ") + e.what());
    }
  }
};

Engine::Lazy<State> state;

}  // namespace

GearOrderSchema GearOrder::Current() { return state->choice; }

bool GearOrder::Set(GearOrderSchema choice) {
  // Checked before anything changes, so a refused choice leaves both memory and store as they
  // were.
  if (!IsSort(choice.sort) || !IsSlot(choice.slot)) return false;
  state->choice = choice;
  Vexlo::VxLocalFile::Save(choice);
  return true;
}

GearOrderSchema GearOrder::NextSort() {
  GearOrderSchema c = Current();
  // Wraps after the last order: 3 becomes (3 + 1) % 4 = 0.
  c.sort = (c.sort + 1) % kGearSortCount;
  Set(c);
  return c;
}

GearOrderSchema GearOrder::NextSlot() {
  GearOrderSchema c = Current();
  const auto* at = std::find(std::begin(kSlots), std::end(kSlots), c.slot);
  // Steps by position in kSlots, not by number: 6 goes to 8, and 9 wraps to 0. The end test comes
  // first because at + 1 may not be formed from the end.
  c.slot = (at == std::end(kSlots) || at + 1 == std::end(kSlots)) ? kSlots[0] : *(at + 1);
  Set(c);
  return c;
}

int32_t GearOrder::Rarity(const ItemSchema& item) {
  for (const ItemAttribute& line : item.attributeList)
    if (line.itemAttributeId > 9) return 1;
  return 0;
}

// Dividing by 1000 drops n and the remainder by 100 drops the kind: 314005 gives 314, then 14,
// which is tier 4.
int32_t GearOrder::MaterialTier(int64_t itemId) {
  // Map items are kind * 100000 + (10 + map) * 1000 + n; the Wayguild line's material is 21.
  const int64_t material = (itemId / 1000) % 100;
  if (material >= 11 && material <= 18) return static_cast<int32_t>(material - 10);
  if (material == 21) return 9;
  return 0;
}

std::vector<ItemPtr> GearOrder::Apply(std::vector<ItemPtr> items, const GearOrderSchema& choice) {
  // Null entries go here because the comparators below dereference both sides unchecked.
  std::erase_if(items, [&](const ItemPtr& i) {
    return !i || (choice.slot != 0 && static_cast<int32_t>(i->Type()) != choice.slot);
  });
  const auto byLevel = [](const ItemPtr& a, const ItemPtr& b) { return a->itemLv > b->itemLv; };
  switch (static_cast<GearSort>(choice.sort)) {
    case GearSort::Slot:
      std::stable_sort(items.begin(), items.end(), [&](const ItemPtr& a, const ItemPtr& b) {
        if (a->Type() != b->Type()) return a->Type() < b->Type();
        return byLevel(a, b);
      });
      break;
    case GearSort::Rarity:
      std::stable_sort(items.begin(), items.end(), [&](const ItemPtr& a, const ItemPtr& b) {
        // Tier outranks level: of two rare items, material 12 comes before material 11 even at a
        // lower level.
        if (Rarity(*a) != Rarity(*b)) return Rarity(*a) > Rarity(*b);
        const int32_t ta = MaterialTier(a->itemId), tb = MaterialTier(b->itemId);
        if (ta != tb) return ta > tb;
        return byLevel(a, b);
      });
      break;
    case GearSort::Newest:
      std::stable_sort(items.begin(), items.end(),
                       [](const ItemPtr& a, const ItemPtr& b) { return a->itemUid > b->itemUid; });
      break;
    case GearSort::Level:
    // The order is not validated here, so an unknown number sorts by level.
    default:
      std::stable_sort(items.begin(), items.end(), byLevel);
      break;
  }
  return items;
}

std::string GearOrder::SortKey(int32_t sort) {
  static const char* const keys[kGearSortCount] = {"ui_gear_sort_level", "ui_gear_sort_slot", "ui_gear_sort_rarity",
                                                   "ui_gear_sort_newest"};
  // An unknown order falls back to index 0, which keeps the lookup inside the array.
  return keys[IsSort(sort) ? sort : 0];
}

std::string GearOrder::SlotKey(int32_t slot) {
  return IsSlot(slot) && slot != 0 ? "ui_gear_slot_" + std::to_string(slot) : "ui_gear_slot_all";
}

}  // namespace Tolvane
