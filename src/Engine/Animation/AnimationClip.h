#pragma once
// AnimationClip: curves that drive properties of an object and its
// descendants over time; an animator state plays one. Each binding names an
// object by a path relative to the animated object ("" for itself) and a
// property:
//
//   localPosition.x|y|z   localEulerAngles.x|y|z   localScale.x|y|z
//   color.r|g|b|a         (the object's Graphic, else its SpriteRenderer)
//   fillAmount            (the object's Image)
//   active                (the object is active while the value is 0.5 or more)
//
// or carries its own setter for anything else.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"

namespace Engine {

class GameObject;

struct CurveBinding {
  std::string path;
  std::string property;
  AnimationCurve curve;
  // Used instead of `property` when set.
  std::function<void(GameObject& target, float value)> setter;
};

class AnimationClip {
 public:
  std::string name;
  bool loop = false;
  std::vector<CurveBinding> curves;

  // The set length, or else the end of the latest curve; at least 1/60 s.
  float Length() const;
  void SetLength(float seconds) { length_ = seconds; }
  void Add(std::string path, std::string property, AnimationCurve curve);

  // Applies every curve at `time` (seconds into the clip) under `root`.
  // Bindings whose object or component is missing are skipped.
  void Sample(GameObject& root, float time) const;

 private:
  float length_ = 0;
};

}  // namespace Engine
