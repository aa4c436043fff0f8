/*
 * Keeps one shared record of keyboard and pointer state that the query functions read. Apply turns
 * each event into changes of the held sets and notes a down or an up only when a key or button
 * enters or leaves them. BeginFrame drops what belongs to a single frame, so it has to run before
 * that frame's events are applied, or their downs and ups would be lost. No lock is taken here, so
 * calls must not overlap between threads.
 */
#include "Engine/Input/Input.h"

#include <set>

#include "Engine/Core/Runtime.h"

namespace Engine::Input {
namespace {

struct InputState {
  std::set<int> held, down, up;
  std::set<int> buttonsHeld, buttonsDown, buttonsUp;
  std::string typed;
  Vector2 mouse;
  Vector2 scroll;
};

InputState& State() {
  static Lazy<InputState> state;
  return state.Get();
}

int Code(Key key) { return static_cast<int>(key); }
int Code(MouseButton b) { return static_cast<int>(b); }

}  // namespace

bool GetKey(Key key) { return State().held.count(Code(key)) > 0; }
bool GetKeyDown(Key key) { return State().down.count(Code(key)) > 0; }
bool GetKeyUp(Key key) { return State().up.count(Code(key)) > 0; }
bool AnyKey() { return !State().held.empty(); }
bool AnyKeyDown() { return !State().down.empty(); }
const std::string& InputString() { return State().typed; }

Vector2 MousePosition() { return State().mouse; }
bool GetMouseButton(MouseButton b) { return State().buttonsHeld.count(Code(b)) > 0; }
bool GetMouseButtonDown(MouseButton b) { return State().buttonsDown.count(Code(b)) > 0; }
bool GetMouseButtonUp(MouseButton b) { return State().buttonsUp.count(Code(b)) > 0; }
Vector2 MouseScrollDelta() { return State().scroll; }

// Held keys, held buttons and the mouse position carry over, since they last until an event
// changes them.
void BeginFrame() {
  InputState& s = State();
  s.down.clear();
  s.up.clear();
  s.buttonsDown.clear();
  s.buttonsUp.clear();
  s.typed.clear();
  s.scroll = {};
}

void Apply(const InputEvent& event) {
  InputState& s = State();
  if (auto* e = std::get_if<KeyPressed>(&event)) {
    // A press and a release of one key within one frame count as both a down
    // and an up of that frame.
    if (!e->repeat && !s.held.count(Code(e->key))) s.down.insert(Code(e->key));
    // Repeats insert too, so a key still pressed after Clear becomes held again without counting
    // as a new down.
    s.held.insert(Code(e->key));
  } else if (auto* e = std::get_if<KeyReleased>(&event)) {
    // erase returns how many entries it removed, so the release of a key that was not held records
    // no up.
    if (s.held.erase(Code(e->key))) s.up.insert(Code(e->key));
  } else if (auto* e = std::get_if<TextTyped>(&event)) {
    s.typed += e->text;
  } else if (auto* e = std::get_if<PointerMoved>(&event)) {
    s.mouse = e->position;
  } else if (auto* e = std::get_if<PointerPressed>(&event)) {
    s.mouse = e->position;
    if (!s.buttonsHeld.count(Code(e->button))) s.buttonsDown.insert(Code(e->button));
    s.buttonsHeld.insert(Code(e->button));
  } else if (auto* e = std::get_if<PointerReleased>(&event)) {
    s.mouse = e->position;
    if (s.buttonsHeld.erase(Code(e->button))) s.buttonsUp.insert(Code(e->button));
  } else if (auto* e = std::get_if<PointerScrolled>(&event)) {
    s.scroll = s.scroll + e->delta;
  }
}

// The up sets are emptied as well, so what was held ends without an up, and the mouse position
// returns to its default.
void Clear() { State() = InputState{}; }

}  // namespace Engine::Input
