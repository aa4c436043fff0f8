#pragma once
// RectMask: what lies under this object is drawn, and hit by the pointer,
// only inside this object's rectangle (a scroll view's viewport).
#include "Engine/Core/Component.h"

namespace Engine {

class RectMask : public Component {};

}  // namespace Engine
