// TestHost's fingers: they go through the platform's finger events, so the
// frame loop's touch path (TouchPointer) is what the tests exercise.
#include "Engine/Host/TestHost.h"

namespace Engine {

// The reference points into the map and stays valid while other fingers come and go, but not once
// this finger is erased.
Vector2& TestHost::FingerAt(long long finger) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) throw Error("TestHost: finger " + std::to_string(finger) + " is not down.");
  return it->second;
}

void TestHost::TouchDownAt(Vector2 point, long long finger) {
  fingers_[finger] = point;
  backend_.Queue(FingerDown{finger, point});
  Step();
}

void TestHost::TouchDown(std::string_view path, long long finger) {
  const Vector2 point = CenterOf(path);
  CheckTarget(path, point);
  TouchDownAt(point, finger);
}

void TestHost::TouchMoveBy(Vector2 delta, int steps, long long finger) {
  if (steps < 1) steps = 1;
  // Writing through the reference keeps the stored position current, so a later move or lift
  // continues from where this one ended.
  Vector2& at = FingerAt(finger);
  const Vector2 start = at;
  for (int i = 1; i <= steps; ++i) {
    at = start + delta * (static_cast<float>(i) / static_cast<float>(steps));
    backend_.Queue(FingerMoved{finger, at});
    Step();
  }
}

void TestHost::TouchUp(long long finger) {
  // Copied, not referenced, because the erase below destroys the entry.
  const Vector2 at = FingerAt(finger);
  fingers_.erase(finger);
  backend_.Queue(FingerUp{finger, at});
  Step();
}

void TestHost::Tap(std::string_view path) {
  TouchDown(path);
  TouchUp();
}

void TestHost::TouchLongPress(std::string_view path, double seconds) {
  TouchDown(path);
  StepSeconds(seconds);
  TouchUp();
}

void TestHost::Fling(std::string_view path, Vector2 delta, int steps) {
  if (steps < 1) steps = 1;
  TouchDown(path);
  const Vector2 start = FingerAt(0);
  for (int i = 1; i <= steps; ++i) {
    const Vector2 at = start + delta * (static_cast<float>(i) / static_cast<float>(steps));
    backend_.Queue(FingerMoved{0, at});
    // The lift shares the frame of the last move, so no motionless frame comes between them;
    // calling TouchUp afterwards would add one. A delta of 90 in 3 steps moves to 30, 60, then 90
    // and lifts there.
    if (i == steps) {
      fingers_.erase(0);
      backend_.Queue(FingerUp{0, at});
    }
    Step();
  }
}

}  // namespace Engine
