/*
 * Turns the real seconds the loop reports into scaled time, running totals and a number of fixed
 * steps owed. One shared state lies behind the getters and the Loop functions: BeginFrame sets the
 * frame's deltas, then each owed step runs between BeginFixedStep and EndFixedStep, which swap the
 * value DeltaTime() reads. Reset replaces that whole state, so a changed fixed step or frame cap
 * goes back to its default too.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Error.h"
#include "Engine/Core/Runtime.h"

namespace Engine::Time {
namespace {

struct ClockState {
  float delta = 0;
  float unscaledDelta = 0;
  float frameDelta = 0;  // the frame's scaled delta, restored after a fixed step
  double elapsed = 0;
  double unscaledElapsed = 0;
  float scale = 1;
  float fixedDelta = 0.02f;
  float maximumDelta = 1.0f / 3.0f;
  double fixedAccumulator = 0;
  int frameCount = 0;
  bool inFixedStep = false;
};

ClockState& State() {
  static Lazy<ClockState> state;
  return state.Get();
}

}  // namespace

float DeltaTime() { return State().delta; }
float UnscaledDeltaTime() { return State().unscaledDelta; }
double ElapsedTime() { return State().elapsed; }
double UnscaledElapsedTime() { return State().unscaledElapsed; }
float TimeScale() { return State().scale; }
void SetTimeScale(float scale) {
  // Written as a negated test so that NaN is refused as well; the other setters do the same.
  if (!(scale >= 0)) throw ArgumentError("The time scale cannot be negative.");
  State().scale = scale;
}
float FixedDeltaTime() { return State().fixedDelta; }
void SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0)) throw ArgumentError("The fixed step must be longer than 0 seconds.");
  State().fixedDelta = seconds;
}
float MaximumDeltaTime() { return State().maximumDelta; }
void SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0)) throw ArgumentError("The maximum frame time must be longer than 0 seconds.");
  State().maximumDelta = seconds;
}
int FrameCount() { return State().frameCount; }
bool InFixedStep() { return State().inFixedStep; }

void Reset() { State() = ClockState{}; }

namespace Loop {

int BeginFrame(double realSeconds) {
  ClockState& s = State();
  const float real = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(s.maximumDelta)));
  s.unscaledDelta = real;
  s.delta = s.frameDelta = real * s.scale;
  s.unscaledElapsed += real;
  s.elapsed += s.delta;
  ++s.frameCount;
  // What is left under one step carries over: a 0.05 s frame at scale 1 owes two steps of 0.02 s
  // and keeps 0.01 s.
  s.fixedAccumulator += s.delta;
  int steps = 0;
  // A small tolerance keeps 0.02 s frames at exactly one step each despite
  // float rounding.
  while (s.fixedAccumulator + 1e-6 >= s.fixedDelta) {
    s.fixedAccumulator -= s.fixedDelta;
    ++steps;
  }
  // The tolerance can grant a step up to 1e-6 s early, which leaves a tiny negative remainder.
  if (s.fixedAccumulator < 0) s.fixedAccumulator = 0;
  return steps;
}

void BeginFixedStep() {
  ClockState& s = State();
  s.inFixedStep = true;
  s.delta = s.fixedDelta;
}

void EndFixedStep() {
  ClockState& s = State();
  s.inFixedStep = false;
  s.delta = s.frameDelta;
}

}  // namespace Loop
}  // namespace Engine::Time
