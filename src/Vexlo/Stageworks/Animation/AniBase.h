#pragma once
// AniBase: an animation of an element by keyframed curves over time (seconds):
// a position offset, a size change, a rotation (in turns) and an alpha. Every
// frame while running, each curve that has keys is sampled at the time since
// the start and applied on the axes that are not frozen (a frozen axis keeps
// its rest value). A one-shot animation stops on the first frame after the
// last key of all its curves: it restores the element's rest pose and raises
// endAniEvent with its object. An animation without keys never runs.
//
// Subclasses say what the element is (a layout rectangle, a transform, a
// text, a digit display, an image...) by overriding the hooks.
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Vexlo/Stageworks/Animation/VAnimation.h"

namespace Vexlo {

struct FreezeVector3 {
  bool x = false, y = false, z = false;
};

struct Constraints {
  FreezeVector3 freezePosition;
  FreezeVector3 freezeSizeZoom;
  FreezeVector3 freezeRotate;
};

class AniBase : public VAnimation {
 public:
  // ---- scene fields ----
  Engine::AnimationCurve movePosCurve;     // added to the rest position
  Engine::AnimationCurve sizeZoomCurve;    // added to the rest size; a factor for texts and digits
  Engine::AnimationCurve colorAlphaCurve;  // the alpha
  Engine::AnimationCurve rotateCurve;      // turns added to the rest rotation
  Constraints constraints;
  bool bLoop = false;
  bool bRun = false;  // may be set in the scene to start at once

  // ---- state ----
  float timeNow = 0;
  float timeEnd = 0;  // the latest last key over the curves that have keys
  float posOriginal_x = 0, posOriginal_y = 0, posOriginal_z = 0;
  float sizeOriginal_x = 0, sizeOriginal_y = 0, sizeOriginal_z = 0;
  float rotationOriginal_x = 0, rotationOriginal_y = 0, rotationOriginal_z = 0;
  Engine::Event<Engine::GameObject*> endAniEvent;  // raised by Stop with the own object

  float Size() const { return size_; }
  float Alpha() const { return alpha_; }
  float GetAlphaNow() const { return alpha_; }

  void Play() override { bRun = true; }
  void Pause() override { bRun = false; }
  // Resets, then raises endAniEvent.
  void Stop() override;
  // From time 0 again.
  void Replay() override;
  // Time 0 and the rest pose, without stopping.
  void Reset();
  // Shows a number on the element (texts and digit displays).
  virtual void SetShowNumber(int32_t num) { (void)num; }
  // Recomputes timeEnd from the curves (after changing them in code).
  void RefreshTimeEnd();

 protected:
  virtual void OnStop() {}
  virtual void OnAwake() {}
  virtual Engine::Vector3 GetPosOriginal() { return {}; }
  virtual Engine::Vector3 GetSizeOriginal() { return {}; }
  virtual Engine::Vector3 GetRotationOriginal() { return {}; }
  virtual void SetLocalPosition(Engine::Vector3 vecNew) { (void)vecNew; }
  virtual void SetSize(Engine::Vector3 vecSize) { (void)vecSize; }
  // Values are turns: the angle in degrees is value x 360.
  virtual void SetRotate(Engine::Vector3 vecRotation);
  virtual void UpdateSizeChild(float sizeRate) { (void)sizeRate; }
  virtual void UpdateAlphaChild(float alphaNow) { (void)alphaNow; }
  virtual void ResetChild() {}

  void Awake() override;
  void Update() override;

 private:
  float size_ = 0;
  float alpha_ = 0;
};

}  // namespace Vexlo
