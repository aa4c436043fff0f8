#pragma once
// The keyboard and pointer as components read them during a frame: what is
// held, what went down or up during this frame, the text typed in it. The
// frame loop feeds it from the platform's events at the start of each frame.
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Input/Key.h"

namespace Engine::Input {

bool GetKey(Key key);      // held now
bool GetKeyDown(Key key);  // went down during this frame
bool GetKeyUp(Key key);    // went up during this frame
bool AnyKey();
bool AnyKeyDown();
// The text typed during this frame (UTF-8).
const std::string& InputString();

Vector2 MousePosition();  // screen pixels, origin lower-left
bool GetMouseButton(MouseButton button);
bool GetMouseButtonDown(MouseButton button);
bool GetMouseButtonUp(MouseButton button);
Vector2 MouseScrollDelta();  // this frame's wheel turns

// Driven by the frame loop: forgets the last frame's downs and ups, then
// applies this frame's events.
void BeginFrame();
void Apply(const InputEvent& event);
// Releases everything held (focus lost, tests).
void Clear();

}  // namespace Engine::Input
