#include "App/tolvane/ScreenshotTour.h"

#include <filesystem>

#include "Engine/Backend/Sdl/OffscreenBackend.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/UI/Text.h"
#include "Scene/Gallery/GalleryScene.h"

namespace Tolvane::GameProgram {

std::vector<std::string> RunScreenshotTour(const std::string& folder, int width, int height) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw Engine::Error("Cannot make the folder " + folder + ": " + ec.message());
  const Engine::SystemLanguage before = Engine::Text::Language();
  std::vector<std::string> written;
  Engine::Sdl::OffscreenBackend backend(width, height);
  for (const Gallery::LanguageSample& sample : Gallery::kLanguageSamples) {
    Engine::Text::SetLanguage(sample.language);
    Engine::Scene scene;
    Gallery::BuildGallery(scene);
    Engine::FrameLoop loop(scene, backend);
    // Two frames: the first lays out what the first Start calls changed.
    loop.RunFrame(1.0 / 60);
    loop.RunFrame(1.0 / 60);
    const std::string file =
        (std::filesystem::path(folder) / ("gallery_" + std::string(sample.code) + ".png")).string();
    if (!backend.SavePng(file)) throw Engine::Error("Cannot write " + file);
    written.push_back(file);
  }
  Engine::Text::SetLanguage(before);
  return written;
}

void RenderGalleryScreenshot(const std::string& file, int width, int height) {
  Engine::Sdl::OffscreenBackend backend(width, height);
  Engine::Scene scene;
  Gallery::BuildGallery(scene);
  Engine::FrameLoop loop(scene, backend);
  loop.RunFrame(1.0 / 60);
  loop.RunFrame(1.0 / 60);
  if (!backend.SavePng(file)) throw Engine::Error("Cannot write " + file);
}

}  // namespace Tolvane::GameProgram
