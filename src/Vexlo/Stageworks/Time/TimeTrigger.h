#pragma once
// TimeTrigger: counts triggerTimeNow down on the fixed step while playing and
// signals when it runs out: it raises timeEndEvent and then either starts
// again from triggerTimeMax (bTriggerLoop) or stops, so a trigger that does
// not loop fires once. SetEndTime counts to a moment instead.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Vexlo/Helper/VxDateTime.h"

namespace Vexlo {

class TimeTrigger : public Engine::Component {
 public:
  float triggerTimeMax = 10;
  bool isPlay = true;
  float triggerTimeNow = 0;  // seconds left
  Engine::Event<> timeEndEvent;
  bool bTriggerLoop = false;

  // Counts from now to `utcAt` (round-trip or date text) or to a moment.
  void SetEndTime(const std::string& utcAt);
  void SetEndTime(const DateTime& endAt);
  void Play() { isPlay = true; }
  void Stop() { isPlay = false; }

 protected:
  virtual void OnAwake() {}
  virtual void OnFixedUpdate() {}
  virtual void RefreshTimeSubNow() {}
  virtual void OnTimeEnd() {}

  void Awake() override { OnAwake(); }
  void FixedUpdate() override;
};

}  // namespace Vexlo
