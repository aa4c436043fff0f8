#pragma once
// Whether two draw lists would draw the same pixels: same screen, clear
// colour and commands (the drawing object's path and the frame number do not
// count). The window redraws only when its next frame is not the same frame.
#include "Engine/UI/DrawList.h"

namespace Engine::Sdl {

bool SameFrame(const DrawList& a, const DrawList& b);
bool SameCommand(const DrawImage& a, const DrawImage& b);
bool SameCommand(const DrawText& a, const DrawText& b);

}  // namespace Engine::Sdl
