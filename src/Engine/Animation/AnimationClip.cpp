/*
 * Writes curve values into the objects below an animated root. Sample resolves each binding's
 * path, evaluates its curve and hands the value to the binding's own setter or else to Apply,
 * which picks the target by the property's text. A clip keeps no playing position: the caller
 * passes the time, already wrapped if the clip loops.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"

namespace Engine {

float AnimationClip::Length() const {
  // A set length of zero or less means none is set. Curves ending at 0.5 and 2 then give 2; no
  // curves give 1/60, so the result stays above zero for callers that divide by it.
  if (length_ > 0) return length_;
  float end = 0;
  for (const CurveBinding& b : curves) end = std::max(end, b.curve.EndTime());
  return std::max(end, 1.0f / 60);
}

void AnimationClip::Add(std::string path, std::string property, AnimationCurve curve) {
  curves.push_back({std::move(path), std::move(property), std::move(curve), nullptr});
}

namespace {

void SetAxis(Vector3& v, char axis, float value) {
  if (axis == 'x') v.x = value;
  if (axis == 'y') v.y = value;
  if (axis == 'z') v.z = value;
}

void SetChannel(Color& c, char channel, float value) {
  if (channel == 'r') c.r = value;
  if (channel == 'g') c.g = value;
  if (channel == 'b') c.b = value;
  if (channel == 'a') c.a = value;
}

// Splits at the first dot: "localPosition.x" gives the head "localPosition" and the part 'x',
// while "fillAmount" gives the part '\0'. Only one letter after the dot counts. An unknown head or
// part changes no value.
void Apply(GameObject& target, const std::string& property, float value) {
  const size_t dot = property.find('.');
  const std::string head = property.substr(0, dot);
  const char part = dot == std::string::npos || dot + 1 >= property.size() ? '\0' : property[dot + 1];
  Transform& t = target.transform();
  if (head == "localPosition") {
    // Reads the whole vector and replaces one axis, so separate curves for x and y add up instead
    // of resetting each other.
    Vector3 p = t.LocalPosition();
    SetAxis(p, part, value);
    t.SetLocalPosition(p);
  } else if (head == "localEulerAngles") {
    Vector3 e = t.LocalEulerAngles();
    SetAxis(e, part, value);
    t.SetLocalEulerAngles(e);
  } else if (head == "localScale") {
    Vector3 s = t.LocalScale();
    SetAxis(s, part, value);
    t.SetLocalScale(s);
  } else if (head == "color") {
    if (Graphic* g = target.GetComponent<Graphic>()) {
      Color c = g->GetColor();
      SetChannel(c, part, value);
      g->SetColor(c);
    } else if (SpriteRenderer* r = target.GetComponent<SpriteRenderer>()) {
      Color c = r->GetColor();
      SetChannel(c, part, value);
      r->SetColor(c);
    }
  } else if (head == "fillAmount") {
    if (Image* i = target.GetComponent<Image>()) i->SetFillAmount(value);
  } else if (head == "active") {
    target.SetActive(value >= 0.5f);
  }
}

}  // namespace

// Bindings apply in list order, so a later one wins over an earlier one on the same property.
// Paths are looked up anew on each call, so no object pointers are kept between calls.
void AnimationClip::Sample(GameObject& root, float time) const {
  for (const CurveBinding& b : curves) {
    GameObject* target = b.path.empty() ? &root : root.Find(b.path);
    if (!target) continue;
    const float value = b.curve.Evaluate(time);
    if (b.setter)
      b.setter(*target, value);
    else
      Apply(*target, b.property, value);
  }
}

}  // namespace Engine
