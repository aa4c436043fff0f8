#pragma once
// How an item differs from the item worn in its slot, attribute by attribute,
// written as a column that stands beside the item's card (ItemSchema::
// ToString) line for line: the first line says what it is compared with;
// then, for each of the card's attribute lines, the change that line would
// make ("▲ +3", "▼ -2", "= 0"); then, on the card's grey "+" lines, what the
// worn item has and this one lacks ("▼ Defense -5"). Up and down are told by
// the arrow's shape and the sign, the colour only repeats them.
#include <string>
#include <vector>

#include "Tolvane/Item/ItemSchema.h"

namespace Tolvane {

struct AttributeChange {
  int64_t itemAttributeId = 0;
  float change = 0;       // this item's value minus the worn item's
  bool wornOnly = false;  // the worn item has it, this one does not
};

class ItemCompare {
 public:
  // The changes for `item` against `worn` (nothing worn: every value is a gain),
  // in the card's order, then the worn-only attributes in the worn item's order.
  static std::vector<AttributeChange> Changes(const ItemSchema& item, const ItemSchema* worn);
  // The rich-text column (lines separated by "\r\n", as the card's).
  static std::string Column(const ItemSchema& item, const ItemSchema* worn);
  // "▲ +3", "▼ -2" or "= 0", the value rounded to three decimals.
  static std::string ChangeText(float change);
};

}  // namespace Tolvane
