/*
 * Turns test actions into queued backend events, then has Step run the frames that deliver them.
 * Path-based presses resolve the object with Find, take its CenterOf, pass CheckTarget and only
 * then reach PressAt. The last pointer position is kept in pointer_, which Release and DragBy
 * start from, so a press, move or scroll has to set it first. Errors gathered by the scene surface
 * as an exception from Step, so an action can throw after its event was already queued and run.
 */
#include "Engine/Host/TestHost.h"

#include <cmath>

#include "Engine/Core/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine {

TestHost::TestHost() : TestHost(Options{}) {}

// The loop is built from the scene and the backend, so both must stay declared before loop_ in the
// class: members are constructed in declaration order and destroyed in reverse.
TestHost::TestHost(Options options)
    : options_(options), backend_(options.screenWidth, options.screenHeight), loop_(scene_, backend_) {}

TestHost::~TestHost() = default;

void TestHost::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    loop_.RunFrame(options_.frameSeconds);
    // With throwing off, the errors stay in the scene for the test to take itself.
    if (!options_.throwOnErrors) continue;
    std::vector<std::string> errors = scene_.TakeErrors();
    if (errors.empty()) continue;
    std::string message = "TestHost: errors in a frame:";
    for (const std::string& e : errors) message += "\n  " + e;
    // The first frame with errors ends the call, so the remaining frames do not run.
    throw Error(message);
  }
}

void TestHost::StepSeconds(double seconds) {
  // Rounds up to whole frames. The small subtraction absorbs floating-point error: at 1/60, 0.1
  // seconds may divide to slightly over 6 and would otherwise cost a seventh frame, while 0.11
  // gives 6.6 and so 7.
  const int frames = static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-9));
  Step(frames > 0 ? frames : 0);
}

GameObject& TestHost::Find(std::string_view path) {
  if (GameObject* o = scene_.Find(path)) return *o;
  // Say how far the path got.
  std::string found;
  std::string_view rest = path;
  // Retries ever longer prefixes for the message. For "A/B/C" where only A/B exists, A and A/B are
  // found, the third lookup fails, and the error reports "A/B".
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string candidate =
        found.empty() ? std::string(rest.substr(0, slash)) : found + "/" + std::string(rest.substr(0, slash));
    if (!scene_.Find(candidate)) break;
    found = candidate;
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  throw Error("TestHost: no object at '" + std::string(path) + "'" +
              (found.empty() ? std::string(" (no first step)") : " (found up to '" + found + "')") + ".");
}

bool TestHost::IsShown(std::string_view path) {
  GameObject& o = Find(path);
  if (!o.ActiveInHierarchy()) return false;
  // The walk starts at the object itself, so a disabled canvas on it hides it just as one on an
  // ancestor does.
  for (const GameObject* p = &o; p; p = p->Parent())
    for (Canvas* c : p->GetComponents<Canvas>())
      if (!c->Enabled()) return false;
  // A graphic has the final say on its own visibility; an object without one counts as shown once
  // the checks above pass.
  if (Graphic* g = o.GetComponent<Graphic>()) return g->IsShown();
  return true;
}

Vector2 TestHost::CenterOf(std::string_view path) {
  GameObject& o = Find(path);
  RectTransform* r = o.rectTransform();
  if (!r) throw Error("TestHost: '" + o.Path() + "' is not a UI object.");
  const Rect w = r->WorldRect();
  return {w.x + w.width / 2, w.y + w.height / 2};
}

GameObject* TestHost::HitAt(Vector2 point) { return EventSystem::Raycast(scene_, point); }

void TestHost::CheckTarget(std::string_view path, Vector2 point) {
  GameObject& target = Find(path);
  if (!IsShown(path)) throw Error("TestHost: '" + target.Path() + "' is not shown.");
  GameObject* hit = HitAt(point);
  // Climbs from the hit object to the root, so hitting a label inside a button counts as hitting
  // the button, but hitting the button's parent does not.
  for (GameObject* o = hit; o; o = o->Parent())
    if (o == &target) return;
  throw Error("TestHost: the pointer at the centre of '" + target.Path() + "' (" + std::to_string(point.x) + ", " +
              std::to_string(point.y) + ") hits " + (hit ? "'" + hit->Path() + "'" : std::string("nothing")) + ".");
}

void TestHost::MoveTo(Vector2 point) {
  pointer_ = point;
  backend_.Queue(PointerMoved{point});
  Step();
}

void TestHost::PressAt(Vector2 point) {
  pointer_ = point;
  // The move goes ahead of the press in the same frame, so the pointer is already at the point
  // when the button goes down.
  backend_.Queue(PointerMoved{point});
  backend_.Queue(PointerPressed{point, MouseButton::Left});
  pressed_ = true;
  Step();
}

void TestHost::Press(std::string_view path) {
  const Vector2 point = CenterOf(path);
  CheckTarget(path, point);
  PressAt(point);
}

void TestHost::Release() {
  backend_.Queue(PointerReleased{pointer_, MouseButton::Left});
  pressed_ = false;
  Step();
}

// Press and release each run their own frame, so the button is seen held between them.
void TestHost::ClickAt(Vector2 point) {
  PressAt(point);
  Release();
}

void TestHost::Click(std::string_view path) {
  Press(path);
  Release();
}

void TestHost::LongPress(std::string_view path, double seconds) {
  Press(path);
  // These frames come on top of the one Press ran: 0.5 seconds at 1/60 adds 30 before the release.
  StepSeconds(seconds);
  Release();
}

void TestHost::DragBy(Vector2 delta, int steps) {
  if (steps < 1) steps = 1;
  const Vector2 start = pointer_;
  for (int i = 1; i <= steps; ++i) {
    // Each position is computed from the fixed start, so rounding does not build up and the last
    // step lands on the full delta. A delta of 100 in 5 steps visits 20, 40, 60, 80 and 100.
    pointer_ = start + delta * (static_cast<float>(i) / static_cast<float>(steps));
    backend_.Queue(PointerMoved{pointer_});
    Step();
  }
}

void TestHost::Scroll(std::string_view path, Vector2 delta) {
  const Vector2 point = CenterOf(path);
  pointer_ = point;
  backend_.Queue(PointerMoved{point});
  backend_.Queue(PointerScrolled{point, delta});
  Step();
}

void TestHost::PressKey(Key key) {
  backend_.Queue(KeyPressed{key, false});
  backend_.Queue(KeyReleased{key});
  Step();
}

void TestHost::HoldKey(Key key) {
  backend_.Queue(KeyPressed{key, false});
  Step();
}

void TestHost::ReleaseKey(Key key) {
  backend_.Queue(KeyReleased{key});
  Step();
}

void TestHost::Type(std::string_view path, std::string_view text) {
  // The click runs both its frames before the text is queued, so focus can settle first.
  Click(path);
  TypeText(text);
}

void TestHost::TypeText(std::string_view text) {
  backend_.Queue(TextTyped{std::string(text)});
  Step();
}

Text& TestHost::TextComponent(std::string_view path) {
  GameObject& o = Find(path);
  if (Text* t = o.GetComponentInChildren<Text>(true)) return *t;
  throw Error("TestHost: no Text on or under '" + o.Path() + "'.");
}

std::string TestHost::TextOf(std::string_view path) { return TextComponent(path).GetText(); }
std::string TestHost::PlainTextOf(std::string_view path) { return TextComponent(path).PlainText(); }

Image& TestHost::ImageOf(std::string_view path) { return Get<Image>(path); }

void TestHost::Resize(int width, int height) {
  backend_.Resize(width, height);
  Step();
}

void TestHost::SetSafeArea(int top, int bottom) {
  backend_.SetSafeAreaInsets({top, bottom});
  Step();
}

void TestHost::Pause() {
  backend_.Queue(ApplicationPaused{true});
  Step();
}

void TestHost::Resume() {
  backend_.Queue(ApplicationPaused{false});
  Step();
}

}  // namespace Engine
