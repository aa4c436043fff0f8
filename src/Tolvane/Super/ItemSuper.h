#pragma once
// Developers' editor of items: Add and Update add a new item of the row
// `itemId`; Remove deletes the stored item whose uid is `itemId`. One action
// per tick of isEdit, logged and kept in lastResult.
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Tolvane/Super/SuperTypes.h"

namespace Tolvane {

class ItemSuper : public Engine::Component {
 public:
  CtrlType ctrlType = CtrlType::Add;
  int64_t itemId = 0;
  bool isEdit = false;
  std::string lastResult;

  void Perform();

 protected:
  void Update() override;
};

}  // namespace Tolvane
