#pragma once
// Developers' editor of items: Add and Update add a new item of the row
// `itemId`; Remove deletes the stored item whose uid is `itemId`. One action
// per tick of isEdit, logged and kept in lastResult.
#include <cstdint>

#include "Tolvane/Super/SuperEditor.h"

namespace Tolvane {

class ItemSuper : public SuperEditor {
 public:
  int64_t itemId = 0;

  void Perform() override;
};

}  // namespace Tolvane
