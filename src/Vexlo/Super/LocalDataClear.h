#pragma once
// A maintenance switch: when the flag is set (in the scene), the next frame
// wipes every stored key, logs "Run LocalDataClearAll." and quits.
#include "Engine/Core/Component.h"

namespace Vexlo {

class LocalDataClear : public Engine::Component {
 public:
  bool isLocalDataClearAll = false;

 protected:
  void Update() override;
};

}  // namespace Vexlo
