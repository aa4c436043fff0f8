#pragma once
// What the developers' editors share: set the fields, tick isEdit, and the
// next frame performs one action and clears the flag. The result is logged
// and kept in lastResult.
#include <string>

#include "Engine/Core/Component.h"
#include "Tolvane/Super/SuperTypes.h"

namespace Tolvane {

class SuperEditor : public Engine::Component {
 public:
  CtrlType ctrlType = CtrlType::Add;
  bool isEdit = false;
  std::string lastResult;

  // One action now (what Update does when isEdit is set).
  virtual void Perform() = 0;

 protected:
  void Update() override;
};

}  // namespace Tolvane
