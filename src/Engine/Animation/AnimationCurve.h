#pragma once
// AnimationCurve: a float that changes over time, given by keys with tangents
// as an editor's curves are. Between two keys the value follows the cubic
// Hermite spline of their values and the out-tangent of the first and the
// in-tangent of the second (slopes in value per second); an infinite tangent
// holds the first key's value up to the next key (a step). Outside the keys
// the wrap modes decide: Clamp holds the end value, Loop repeats the keys,
// PingPong goes back and forth.
#include <cstddef>
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  AnimationCurve() = default;
  // The keys are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat at both ends: eases in and out.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // 0 without keys; the key's value with one key.
  float Evaluate(float time) const;

  // Inserts a key (flat tangents) in time order; returns its index. A key at
  // the same time as an existing one replaces it.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  void RemoveKey(int index);
  // Smooth tangents for every key: inner keys take the slope between their
  // neighbours, the end keys stay flat.
  void SmoothTangents();

  const std::vector<Keyframe>& Keys() const { return keys_; }
  std::size_t Length() const { return keys_.size(); }
  bool Empty() const { return keys_.empty(); }
  float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  float Wrap(float time) const;
  std::vector<Keyframe> keys_;
};

}  // namespace Engine
