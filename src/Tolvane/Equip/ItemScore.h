#pragma once
// An item's strength for the player, to compare items of one kind: "equip
// best" on the gear page and the simulated player both choose by it.
#include <memory>

#include "Tolvane/Item/ItemSchema.h"

namespace Tolvane {

// A weighted sum of the item's attribute values, each weight bringing a unit
// to about one point of attack (1 attack or defence = 1, 5 hit points or
// armour = 1, one percent point of a rate = 2, 1 % of crit or fire rate = 2,
// one round of magazine = 0.5).
double ItemScore(const ItemSchema& item);

// Stronger first by ItemScore; the higher level breaks a tie, then the older item.
bool StrongerItem(const std::shared_ptr<ItemSchema>& a, const std::shared_ptr<ItemSchema>& b);

}  // namespace Tolvane
