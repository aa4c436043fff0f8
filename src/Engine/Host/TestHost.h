#pragma once
// TestHost: runs a scene headless for tests, the way a player would use the
// screen. It owns a scene (current while the host lives), a headless backend
// and a frame loop; each step runs one frame of a fixed length.
//
//   Engine::TestHost host;
//   BuildLobby(host.GetScene());          // make the objects
//   host.Step();                          // first frame: Start
//   host.Click("LobbyPage/buttonStart");  // press and release on its centre
//   EXPECT_EQ(host.PlainTextOf("MapPage/txtContent"), "...");
//
// Objects are found by path as Scene::Find does. Pointer actions aim at the
// centre of the object's rectangle and first check that the object is shown
// and that the pointer there hits it (or something inside it), so a covered
// or hidden button fails the test instead of passing silently. A callback
// that throws during a step makes the step throw (Options::throwOnErrors).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Backend/Headless/HeadlessBackend.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Input/Key.h"

namespace Engine {

class Image;
class Text;

class TestHost {
 public:
  struct Options {
    int screenWidth = 1080;
    int screenHeight = 1920;
    double frameSeconds = 1.0 / 60;
    bool throwOnErrors = true;
  };

  TestHost();
  explicit TestHost(Options options);
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  Scene& GetScene() { return scene_; }
  HeadlessBackend& Backend() { return backend_; }
  FrameLoop& Loop() { return loop_; }
  double FrameSeconds() const { return options_.frameSeconds; }

  // Frames of the fixed length.
  void Step(int frames = 1);
  // As many frames as cover `seconds`.
  void StepSeconds(double seconds);

  GameObject& Find(std::string_view path);
  template <class T>
  T& Get(std::string_view path);
  // Active in the hierarchy and under enabled canvases only.
  bool IsShown(std::string_view path);
  // The screen point at the centre of the object's rectangle.
  Vector2 CenterOf(std::string_view path);
  // The object the pointer would hit at a screen point.
  GameObject* HitAt(Vector2 point);

  // Pointer: each action runs the frames it needs.
  void Click(std::string_view path);
  void ClickAt(Vector2 point);
  void LongPress(std::string_view path, double seconds);
  void Press(std::string_view path);
  void PressAt(Vector2 point);
  void MoveTo(Vector2 point);
  // Moves the pressed pointer by `delta` pixels in `steps` frames.
  void DragBy(Vector2 delta, int steps = 5);
  void Release();
  void Scroll(std::string_view path, Vector2 delta);

  // Touch: fingers through the platform's finger events, as on a phone
  // (TestHostTouch.cpp). `finger` tells the fingers apart.
  void Tap(std::string_view path);  // down and up on the centre, two frames
  void TouchDown(std::string_view path, long long finger = 0);
  void TouchDownAt(Vector2 point, long long finger = 0);
  // Moves a finger that is down by `delta` pixels in `steps` frames.
  void TouchMoveBy(Vector2 delta, int steps = 5, long long finger = 0);
  void TouchUp(long long finger = 0);
  void TouchLongPress(std::string_view path, double seconds);
  // A swipe from the centre of `path` by `delta` in `steps` frames, the
  // finger lifted while still moving.
  void Fling(std::string_view path, Vector2 delta, int steps = 3);

  // Keyboard: a press and release within one frame.
  void PressKey(Key key);
  void HoldKey(Key key);
  void ReleaseKey(Key key);
  // Clicks the text input at `path` to focus it, then types.
  void Type(std::string_view path, std::string_view text);
  // Types into whatever has the keyboard.
  void TypeText(std::string_view text);

  // The string of the Text on the object (or the first under it).
  std::string TextOf(std::string_view path);
  // The same without rich-text tags.
  std::string PlainTextOf(std::string_view path);
  Image& ImageOf(std::string_view path);
  const std::vector<AudioCall>& AudioCalls() { return backend_.AudioRecorder().Calls(); }
  HeadlessAudioDevice& Audio() { return backend_.AudioRecorder(); }
  const DrawList& LastFrame() const { return backend_.LastFrame(); }

  void Resize(int width, int height);
  // A phone's notch and gesture bar, in pixels; runs a frame.
  void SetSafeArea(int top, int bottom);
  void Pause();
  void Resume();

 private:
  Text& TextComponent(std::string_view path);
  void CheckTarget(std::string_view path, Vector2 point);
  Options options_;
  Scene scene_;
  HeadlessBackend backend_;
  FrameLoop loop_;
  Vector2 pointer_;
  bool pressed_ = false;
  std::map<long long, Vector2> fingers_;  // the fingers down, where they are
  Vector2& FingerAt(long long finger);
};

template <class T>
T& TestHost::Get(std::string_view path) {
  GameObject& o = Find(path);
  if (T* t = o.GetComponent<T>()) return *t;
  throw Error("TestHost: the object '" + o.Path() + "' has no " + Demangle(typeid(T).name()) + ".");
}

}  // namespace Engine
