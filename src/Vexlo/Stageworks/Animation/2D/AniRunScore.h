#pragma once
// AniRunScore: a number that counts towards a new value on the fixed step,
// a tenth of the remainder per step (at least 1) until ten remain, then one
// at a time; the step sound plays on the way up.
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Number/VxImgNumber.h"

namespace Vexlo {

class AniRunScore : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> txtThis;
  Engine::Ref<VxImgNumber> imgNumber;
  float fTimeChang = 0.02f;  // seconds per step
  float fAddScale = 0.1f;
  float fTimeNow = 0;
  int32_t iNumberNow = 0;  // the value shown
  int32_t iNumberAdd = 0;  // still to count
  Engine::Ref<Engine::AudioSource> audioPlay;
  Engine::Event<int32_t> evtChangNum;
  Engine::Event<> evtEndAni;

  // Shows i_iNow and counts i_iAdd on from it.
  void Set(int32_t i_iNow, int32_t i_iAdd);
  // Counts from the value shown now to i_iNow.
  void Set(int32_t i_iNow);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  void OnChangText(int32_t i_iNum);
  int32_t Shown() const;
};

}  // namespace Vexlo
