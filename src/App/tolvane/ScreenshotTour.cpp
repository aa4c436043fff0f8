#include "App/tolvane/ScreenshotTour.h"

#include <filesystem>

#include "Engine/Backend/Sdl/OffscreenBackend.h"
#include "Engine/Backend/Sdl/PngQueue.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PartsInProcesses.h"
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

std::string PngFile(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / (name + ".png")).string();
}

// The shot's file, written by `pngs` while the next shot is drawn.
std::string Save(Engine::Sdl::OffscreenBackend& backend, Engine::Sdl::PngQueue& pngs, const std::string& folder,
                 const std::string& name) {
  const std::string file = PngFile(folder, name);
  pngs.Add(backend.DrawLastFrame(), file);
  return file;
}

// Each shot of `run` in each of its languages, in the order the tour draws them.
struct PlannedShot {
  const Gallery::LanguageSample* sample;
  const Game::TourShot* shot;
  std::string file;
};
std::vector<PlannedShot> Plan(const std::string& folder, const GameTourRun& run,
                              const std::vector<Game::TourShot>& shots) {
  std::vector<PlannedShot> plan;
  for (const Gallery::LanguageSample& sample : Gallery::kLanguageSamples) {
    if (run.language && *run.language != sample.language) continue;
    for (const Game::TourShot& shot : shots) {
      if (run.only && *run.only != shot.save) continue;
      plan.push_back({&sample, &shot, PngFile(folder, shot.name + "_" + sample.code)});
    }
  }
  return plan;
}

// The gallery keeps its volumes and prompts in the store: each language's
// gallery gets an empty store of its own, and the player's save is put back
// after (Restart drops what was read from the tour's stores).
class OwnStores {
 public:
  OwnStores() : before_(Engine::Store::CurrentShared()) {}
  ~OwnStores() {
    Engine::Runtime::Restart();
    Engine::Store::SetCurrent(before_);
  }
  void Fresh() {
    Engine::Runtime::Restart();
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());
  }
  OwnStores(const OwnStores&) = delete;
  OwnStores& operator=(const OwnStores&) = delete;

 private:
  std::shared_ptr<Engine::Store> before_;
};

// Waits for the files of `pngs`; the first that could not be written is the error.
void Written(Engine::Sdl::PngQueue& pngs) {
  if (const std::vector<std::string> failed = pngs.Finish(); !failed.empty())
    throw Engine::Error("Cannot write " + failed.front());
}

std::vector<std::string> GalleryFiles(const std::string& folder) {
  std::vector<std::string> files;
  for (const Gallery::LanguageSample& sample : Gallery::kLanguageSamples)
    files.push_back(PngFile(folder, "gallery_" + std::string(sample.code)));
  return files;
}

std::vector<std::string> GalleryTour(const std::string& folder, int width, int height) {
  std::vector<std::string> written;
  Engine::Sdl::OffscreenBackend backend(width, height);
  OwnStores stores;
  Engine::Sdl::PngQueue pngs;
  for (const Gallery::LanguageSample& sample : Gallery::kLanguageSamples) {
    stores.Fresh();
    Engine::Text::SetLanguage(sample.language);
    Engine::Scene scene;
    Gallery::BuildGallery(scene);
    Engine::FrameLoop loop(scene, backend);
    // Two frames: the first lays out what the first Start calls changed.
    loop.RunFrame(1.0 / 60);
    loop.RunFrame(1.0 / 60);
    written.push_back(Save(backend, pngs, folder, "gallery_" + std::string(sample.code)));
  }
  Written(pngs);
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
  std::unique_ptr<Engine::Sdl::OffscreenBackend> drawing;
  Engine::Sdl::PngQueue pngs;
  const std::vector<Game::TourShot> shots = Game::TourShots();
  try {
    const std::vector<PlannedShot> plan = Plan(folder, run, shots);
    for (const PlannedShot& planned : plan) {
      const Gallery::LanguageSample& sample = *planned.sample;
      const Game::TourShot& shot = *planned.shot;
      // Each language starts with no texts drawn: a text drawn again is
      // copied from its picture, so that a language's shots come out the same
      // whether the languages before it were drawn here or elsewhere.
      if (&planned == &plan.front() || planned.sample != (&planned - 1)->sample) {
        drawing.reset();
        drawing = std::make_unique<Engine::Sdl::OffscreenBackend>(run.width, run.height);
        drawing->SetSafeAreaInsets(run.insets);
      }
      Engine::Sdl::OffscreenBackend& backend = *drawing;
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
      const std::string& file = planned.file;
      pngs.Add(backend.DrawLastFrame(), file);
      if (run.inspect) {
        Written(pngs);  // an inspector may read the picture back
        run.inspect(file, backend.LastFrame());
      }
      written.push_back(file);
    }
    Written(pngs);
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

std::vector<std::string> RunScreenshotTour(const std::string& folder, int width, int height, unsigned processes) {
  MakeFolder(folder);
  GameTourRun usual;
  usual.width = width;
  usual.height = height;
  std::vector<TourVariant> runs = {{"", usual}};
  for (TourVariant& variant : TourVariants()) runs.push_back(std::move(variant));
  // One part for the gallery, one for each run in each language: every shot
  // starts from its own save state, so the parts share nothing but files.
  std::vector<Engine::ProcessPart> parts;
  parts.push_back({"the gallery", [&] { GalleryTour(folder, width, height); }});
  std::vector<std::string> written = GalleryFiles(folder);
  const std::vector<Game::TourShot> shots = Game::TourShots();
  for (const TourVariant& variant : runs) {
    const std::string runFolder = (std::filesystem::path(folder) / variant.folder).string();
    for (const Gallery::LanguageSample& sample : Gallery::kLanguageSamples) {
      GameTourRun part = variant.run;
      part.language = sample.language;
      for (const PlannedShot& planned : Plan(runFolder, part, shots)) written.push_back(planned.file);
      const std::string name = "the tour" + (variant.folder.empty() ? "" : " " + variant.folder) + " in " + sample.code;
      parts.push_back({name, [runFolder, part] { RunGameTour(runFolder, part); }});
    }
  }
  if (processes <= 1) {
    for (const Engine::ProcessPart& p : parts) p.run();
  } else {
    Engine::RunInProcesses(parts, processes);
  }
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
