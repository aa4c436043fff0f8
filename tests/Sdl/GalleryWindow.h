#pragma once
// The widget gallery in English in an offscreen window of the program's
// default size (540x960), with the real fonts and pictures, run frame by
// frame at 60 frames a second.
#include <memory>

#include "Engine/Backend/Sdl/OffscreenBackend.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/UI/Text.h"
#include "Scene/Gallery/GalleryScene.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

namespace SdlTest {

struct GalleryWindow {
  static constexpr int kWidth = 540, kHeight = 960;

  Engine::Sdl::OffscreenBackend backend{kWidth, kHeight};
  Engine::Scene scene;
  std::unique_ptr<Engine::FrameLoop> loop;

  GalleryWindow() {
    Engine::Text::SetLanguage(Engine::SystemLanguage::English);
    Tolvane::Gallery::BuildGallery(scene);
    loop = std::make_unique<Engine::FrameLoop>(scene, backend);
  }

  // Runs `frames` frames, opening the page `page` (when given) after the
  // first, and draws the last of them.
  const Engine::Sdl::OffscreenTarget& Draw(int frames, const char* page = nullptr) {
    loop->RunFrame(1.0 / 60);
    if (page) Vexlo::VxPage::NextPage(page);
    for (int i = 1; i < frames; ++i) loop->RunFrame(1.0 / 60);
    return backend.DrawLastFrame();
  }
};

}  // namespace SdlTest
