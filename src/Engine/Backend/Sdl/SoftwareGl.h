#pragma once
// Recognises an OpenGL driver that rasterises on the CPU (Mesa's llvmpipe,
// softpipe and swrast, and drivers that call themselves a software
// rasteriser). SDL counts a renderer on such a driver as accelerated, yet SDL's
// own software renderer on the window surface starts sooner (no context, no
// shader compiles, no texture uploads) and draws the game's frames faster.
#include <SDL.h>

#include <string>

namespace Engine::Sdl {

// Whether the GL_RENDERER text names a driver that draws in software.
bool IsSoftwareGlDriver(const std::string& glRenderer);
// The GL_RENDERER text of the renderer's OpenGL context; empty when the
// renderer does not draw with OpenGL (or its context cannot be asked).
std::string GlDriverName(SDL_Renderer* renderer);

}  // namespace Engine::Sdl
