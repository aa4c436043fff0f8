/*
 * Keeps keys in time order and evaluates the curve between them. Evaluate first maps the time into
 * the key range through Wrap, then finds the surrounding keys by binary search, which relies on
 * that order; the constructor and AddKey keep it.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The sort is stable, so keys at equal times keep their given order. Evaluate uses the last of
  // them at that exact time, which allows a jump.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so the slope is then 0. Linear(0, 0, 2, 10) gets slope 5 and
  // gives 5 at time 1.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
  auto it =
      std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  // Replacing takes over the new key's tangents as well as its value. An insertion moves the
  // indices of later keys up by one.
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    it = keys_.insert(it, key);
  }
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < static_cast<int>(keys_.size())) keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents() {
  for (size_t i = 0; i < keys_.size(); ++i) {
    float slope = 0;
    if (i > 0 && i + 1 < keys_.size()) {
      const float dt = keys_[i + 1].time - keys_[i - 1].time;
      // Values 0, 3, 4 at times 0, 1, 2 give the middle key (4 - 0) / 2 = 2. Infinite tangents are
      // overwritten too, so steps are lost.
      slope = dt != 0 ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0;
    }
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

// Needs at least one key; Evaluate checks that first.
float AnimationCurve::Wrap(float time) const {
  const float start = keys_.front().time, end = keys_.back().time, length = end - start;
  const bool before = time < start;
  if ((!before && time <= end) || length <= 0) return std::clamp(time, start, end);
  const WrapMode mode = before ? preWrapMode : postWrapMode;
  if (mode == WrapMode::Clamp) return before ? start : end;
  float offset = std::fmod(time - start, mode == WrapMode::Loop ? length : 2 * length);
  // fmod keeps the sign of its first argument, so times before the start are moved up by one
  // period. With keys from 1 to 3 and Loop, time 0 gives -1, then 1, and so maps to 2.
  if (offset < 0) offset += mode == WrapMode::Loop ? length : 2 * length;
  if (mode == WrapMode::Loop) return start + offset;
  // The second half of a PingPong period runs backwards: with keys from 1 to 3, time 4 has offset
  // 3 and maps to 1 + 4 - 3 = 2.
  return offset <= length ? start + offset : start + 2 * length - offset;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  const float t = Wrap(time);
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  // One infinite tangent on either side makes the whole segment a step; in the formula below it
  // would give infinity or NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (t - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Hermite weights for s from 0 to 1. The tangents are slopes per second, so they are multiplied
  // by dt to fit that range.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine
