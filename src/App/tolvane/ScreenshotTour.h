#pragma once
// Draws every screen of the program to PNG files without a display: each
// screen is built, run for a few frames on the offscreen backend with the
// real fonts, and drawn by SDL's software renderer. For now the one screen is
// the widget gallery, drawn once in each of the seven languages.
#include <ostream>
#include <string>
#include <vector>

namespace Tolvane::GameProgram {

// The files written, in order; throws Engine::Error when one cannot be.
std::vector<std::string> RunScreenshotTour(const std::string& folder, int width = 1080, int height = 1920);

// Draws the gallery in the current language to the PNG `file`; throws
// Engine::Error when it cannot be written.
void RenderGalleryScreenshot(const std::string& file, int width = 1080, int height = 1920);

}  // namespace Tolvane::GameProgram
