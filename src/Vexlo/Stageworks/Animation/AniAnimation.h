#pragma once
// AniAnimation<P>: a frame-by-frame animation of a picture P (a screen image
// or a sprite renderer), one frame of the sprite set every timeCheageMax
// seconds. A one-shot animation raises endOneRunEvent at each step, then at
// its end goes back to frame 0, hides its object and raises endEvent once; a
// looping one starts again from frame 0. With IsStopHide a stopped animation
// hides its object.
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"
#include "Vexlo/Stageworks/Animation/VAnimation.h"

namespace Vexlo {

template <class P>
class AniAnimation : public VAnimation {
 public:
  Engine::Ref<VxSprites> sprites;  // the frames; the own object's set when unset
  float timeCheageMax = 0.2f;      // seconds per frame
  bool IsLoop = false;
  bool IsRun = false;
  bool IsStopHide = false;
  Engine::Ref<P> imgThis;  // the driven picture, the own object's
  float fTimeNow = 0;
  int32_t iIndex = 0;
  Engine::Event<> endOneRunEvent;
  Engine::Event<> endEvent;

  bool IsPlaying() const { return IsRun; }

  void Play() override {
    gameObject().SetActive(true);
    IsRun = true;
  }
  void Pause() override { IsRun = false; }
  void Stop() override {
    IsRun = false;
    ShowFrame(0);
  }
  void Replay() override {
    Play();
    ShowFrame(0);
  }
  // Shows one picture.
  void Set(const Engine::Sprite& sprite) { SetSprite(sprite); }
  // New frames, played from the first.
  void Set(VxSprites* i_sprites) {
    sprites = i_sprites;
    Replay();
  }
  // The same, only when the frames are other than the current ones.
  void CheckSet(VxSprites* i_sprites) {
    if (sprites.Get() != i_sprites) Set(i_sprites);
  }

  // Shows `sprite` on the driven picture (when there is one).
  virtual void SetSprite(const Engine::Sprite& sprite) {
    if (imgThis) imgThis->SetSprite(sprite);
  }

 protected:
  void Awake() override {
    if (!sprites) sprites = GetComponent<VxSprites>();
    if (!imgThis) imgThis = GetComponent<P>();
    fTimeNow = timeCheageMax;
  }

  void Update() override {
    const int32_t count = sprites ? sprites->Length() : 0;
    if (!IsRun) {
      if (IsStopHide && gameObject().ActiveSelf()) gameObject().SetActive(false);
      return;
    }
    if (count == 0) return;
    fTimeNow -= Engine::Time::DeltaTime();
    if (fTimeNow > 0) return;
    fTimeNow += timeCheageMax;  // the remainder carries over
    if (iIndex >= count) {
      ShowFrame(0);
      return;
    }
    ++iIndex;
    if (!IsLoop && iIndex == count) {
      Stop();
      gameObject().SetActive(false);
      endEvent.Raise();
      return;
    }
    endOneRunEvent.Raise();
    if (iIndex < count) SetSprite(sprites->Get(static_cast<int64_t>(iIndex)));
  }

 private:
  void ShowFrame(int32_t index) {
    iIndex = index;
    if (sprites && index < sprites->Length()) SetSprite(sprites->Get(static_cast<int64_t>(index)));
  }
};

}  // namespace Vexlo
