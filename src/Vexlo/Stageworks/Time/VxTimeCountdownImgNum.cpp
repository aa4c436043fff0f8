/*
 * Shows a countdown's whole seconds on a digit display by handling UpdateTimeEvent, attached
 * before the base Awake runs.
 */
#include "Vexlo/Stageworks/Time/VxTimeCountdown.h"

namespace Vexlo {

void VxTimeCountdownImgNum::Awake() {
  if (!imgNumber) imgNumber = GetComponent<VxImgNumber>();
  Engine::Ref<VxTimeCountdownImgNum> self = this;
  UpdateTimeEvent.Set([self](int32_t totalSec) {
    if (self && self->imgNumber) self->imgNumber->Set(totalSec);
  });
  VxTimeCountdown::Awake();
}

}  // namespace Vexlo
