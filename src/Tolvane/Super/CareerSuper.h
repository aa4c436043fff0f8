#pragma once
// Developers' editor of careers: set the fields, tick isEdit, and the next
// frame performs one action and clears the flag. Add gives `exp` more
// experience to the career (making it current, with the usual levels and
// skill points), Update sets its experience to `exp`, Remove deletes its
// stored record. The result is logged and kept in lastResult.
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Tolvane/Super/SuperTypes.h"

namespace Tolvane {

class CareerSuper : public Engine::Component {
 public:
  CtrlType ctrlType = CtrlType::Add;
  int64_t carrerId = 0;
  int32_t exp = 0;
  bool isEdit = false;
  std::string lastResult;

  // One action now (what Update does when isEdit is set).
  void Perform();

 protected:
  void Update() override;
};

}  // namespace Tolvane
