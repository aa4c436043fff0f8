#include "App/tolvane/ScreenshotTour.h"

#include <filesystem>

#include "Engine/Backend/Sdl/OffscreenBackend.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Store/Store.h"
#include "Engine/UI/Text.h"
#include "Scene/Gallery/GalleryScene.h"
#include "Scene/Game/GameScene.h"
#include "Tolvane/Common/ViewSettings.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane::GameProgram {

namespace {

void MakeFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw Engine::Error("Cannot make the folder " + folder + ": " + ec.message());
}

std::string Save(Engine::Sdl::OffscreenBackend& backend, const std::string& folder, const std::string& name) {
  const std::string file = (std::filesystem::path(folder) / (name + ".png")).string();
  if (!backend.SavePng(file)) throw Engine::Error("Cannot write " + file);
  return file;
}

std::vector<std::string> GalleryTour(const std::string& folder, int width, int height) {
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
    written.push_back(Save(backend, folder, "gallery_" + std::string(sample.code)));
  }
  return written;
}

}  // namespace

// Every shot starts from the same draws, so that two tours draw the same pictures.
constexpr uint64_t kTourSeed = 20270104;

std::vector<std::string> RunGameTour(const std::string& folder, const GameTourRun& run) {
  MakeFolder(folder);
  const std::shared_ptr<Engine::Store> before = Engine::Store::CurrentShared();
  const Engine::SystemLanguage language = Engine::Text::Language();
  std::vector<std::string> written;
  Engine::Sdl::OffscreenBackend backend(run.width, run.height);
  backend.SetSafeAreaInsets(run.insets);
  const std::vector<Game::TourShot> shots = Game::TourShots();
  try {
    for (const Gallery::LanguageSample& sample : Gallery::kLanguageSamples) {
      for (const Game::TourShot& shot : shots) {
        if (run.only && *run.only != shot.save) continue;
        Engine::Runtime::Restart();
        Engine::Store::SetCurrent(Engine::MakeMemoryStore());
        Vexlo::VxRand::Seed(kTourSeed);  // the same shop, quests and fights on every run
        Game::PrepareSaveState(shot.save);
        if (run.settings) run.settings();
        if (run.playerName && shot.save != Game::SaveState::FirstStart) PlayerService::EditName(*run.playerName);
        Vexlo::VxLanguageManager::SelectLanguage(sample.language);
        Engine::Scene scene;
        Game::BuildGameScene(scene);
        Engine::FrameLoop loop(scene, backend);
        Game::TourStage stage(scene, [&loop](int frames) {
          for (int i = 0; i < frames; ++i) loop.RunFrame(1.0 / 60);
        });
        stage.Step(2);
        if (shot.show) shot.show(stage);
        stage.Step(2);
        const std::string file = Save(backend, folder, shot.name + "_" + sample.code);
        if (run.inspect) run.inspect(file, backend.LastFrame());
        written.push_back(file);
      }
    }
  } catch (...) {
    Engine::Runtime::Restart();
    Engine::Store::SetCurrent(before);
    Engine::Text::SetLanguage(language);
    throw;
  }
  Engine::Runtime::Restart();
  Engine::Store::SetCurrent(before);
  Engine::Text::SetLanguage(language);
  return written;
}

std::vector<std::string> RunScreenshotTour(const std::string& folder, int width, int height) {
  MakeFolder(folder);
  std::vector<std::string> written = GalleryTour(folder, width, height);
  GameTourRun run;
  run.width = width;
  run.height = height;
  for (std::string& file : RunGameTour(folder, run)) written.push_back(std::move(file));
  for (const TourVariant& variant : TourVariants())
    for (std::string& file : RunGameTour((std::filesystem::path(folder) / variant.folder).string(), variant.run))
      written.push_back(std::move(file));
  return written;
}

std::vector<TourVariant> TourVariants() {
  std::vector<TourVariant> variants;
  // A phone's shape: 360 x 780 with a notch and a gesture bar.
  GameTourRun phone;
  phone.width = 360;
  phone.height = 780;
  phone.insets = {32, 24};
  variants.push_back({"phone", phone});
  // The largest text size.
  GameTourRun large;
  large.settings = [] { ViewSettings::SetTextSize(150); };
  variants.push_back({"text150", large});
  // The palette for red-green colour blindness.
  GameTourRun redGreen;
  redGreen.settings = [] { ViewSettings::SetPalette(Palette::RedGreen); };
  variants.push_back({"redgreen", redGreen});
  return variants;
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
