#pragma once
// Writes 8-bit RGBA pixels as a PNG file at zlib's fastest level: screenshots
// are written often and read rarely, and the fastest level costs a fraction of
// the default's time for files about a third larger.
#include <cstdint>
#include <string>

namespace Engine::Sdl {

// `pixels` holds `height` rows of `width` RGBA quadruples, rows `pitch` bytes
// apart. False with the reason in `error` when the file cannot be written (no
// partial file is left behind).
bool WritePng(const std::string& path, const uint8_t* pixels, int width, int height, int pitch, std::string& error);

}  // namespace Engine::Sdl
