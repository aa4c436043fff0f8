#pragma once
// Developers' editor of careers: Add gives `exp` more experience to the
// career (making it current, with the usual levels and skill points), Update
// sets its experience to `exp`, Remove deletes its stored record.
#include <cstdint>

#include "Tolvane/Super/SuperEditor.h"

namespace Tolvane {

class CareerSuper : public SuperEditor {
 public:
  int64_t carrerId = 0;
  int32_t exp = 0;

  void Perform() override;
};

}  // namespace Tolvane
