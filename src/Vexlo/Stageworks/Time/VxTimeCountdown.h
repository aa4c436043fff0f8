#pragma once
// VxTimeCountdown: counts seconds down every frame while playing. Each frame
// it raises UpdateTimeEvent with the whole seconds left; when the time runs
// out it either starts again from defaultSec (isLoop) or stops at 0 and
// raises OverTimeEvent once. Play(sec) with 0 or less logs a warning and runs
// 0.01 s. A countdown never plays without time to count: Play() with nothing
// left and Replay() without a length above 0 are refused with an
// ArgumentError, and so is a countdown set playing in the scene without one.
//
// VxTimeCountdownText writes the seconds to its text in a duration format;
// VxTimeCountdownImgNum shows them on a digit display.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Helper/VxDateTime.h"
#include "Vexlo/Helper/VxTimeHelper.h"
#include "Vexlo/Stageworks/2D/Number/VxImgNumber.h"
#include "Vexlo/Stageworks/Animation/VAnimation.h"

namespace Vexlo {

class VxTimeCountdown : public VAnimation {
 public:
  float defaultSec = -1;  // the length of a replay
  bool isPlay = false;
  bool isLoop = false;
  float nowSec = 0;                        // seconds left
  Engine::Event<int32_t> UpdateTimeEvent;  // whole seconds left
  Engine::Event<> OverTimeEvent;

  int32_t NowSec() const { return static_cast<int32_t>(nowSec); }
  bool IsPlaying() const { return isPlay; }

  // Sets the length and the time left without playing; raises UpdateTimeEvent.
  void Set(float sec);
  void Set(TimeSpan duration);
  void Play(float sec);
  void Play(TimeSpan duration);
  void Play() override;
  void Pause() override { isPlay = false; }
  void Stop() override;
  void Replay() override;

 protected:
  void Awake() override;
  void Update() override;
};

class VxTimeCountdownText : public VxTimeCountdown {
 public:
  TimeShowType type = TimeShowType::HH_mm_ss;
  Engine::Ref<Engine::Text> txtTime;  // the own object's when unset

 protected:
  void Awake() override;
};

class VxTimeCountdownImgNum : public VxTimeCountdown {
 public:
  Engine::Ref<VxImgNumber> imgNumber;  // the own object's when unset

 protected:
  void Awake() override;
};

}  // namespace Vexlo
