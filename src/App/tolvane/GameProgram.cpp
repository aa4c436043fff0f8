#include "App/tolvane/GameProgram.h"

#include <filesystem>

#include "App/tolvane/GameOptions.h"
#include "App/tolvane/ScreenshotTour.h"
#include "Engine/Ads/SimulatedAdNetwork.h"
#include "Engine/Backend/Sdl/SdlBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Store/Store.h"
#include "Engine/UI/Text.h"
#include "Scene/Gallery/GalleryScene.h"
#include "Scene/Game/GameScene.h"

namespace Tolvane::GameProgram {
namespace {

// The device's language when it is one of the game's seven, else English.
Engine::SystemLanguage StartLanguage() {
  const Engine::SystemLanguage device = Engine::Application::GetSystemLanguage();
  for (const Gallery::LanguageSample& s : Gallery::kLanguageSamples)
    if (s.language == device) return device;
  return Engine::SystemLanguage::English;
}

int RunWindow(const GameOptions& o, std::ostream& err) {
  std::string reason;
  if (!Engine::Sdl::DisplayAvailable(&reason)) {
    err << "tolvane: no display to open a window on (" << reason << ").\n"
        << "Headless modes need none: tolvane --screenshot-tour DIR draws every screen to PNG files;\n"
        << "tolvane-sim plays walks, tolvane-save and tolvane-data look after saves and data.\n";
    return kExitFailed;
  }
  const std::string savePath = o.savePath.empty() ? Engine::DefaultSavePath() : o.savePath;
  Engine::Store::SetCurrent(Engine::OpenSqliteStore(savePath));

  Engine::Sdl::SdlBackendOptions window;
  window.settingsFile = Engine::Sdl::SettingsFileBeside(savePath);
  Engine::Sdl::SdlBackend backend(window);
  Engine::Scene scene;
  if (o.gallery) {
    Engine::Text::SetLanguage(StartLanguage());
    Gallery::BuildGallery(scene);
  } else {
    Game::BuildGameScene(scene);  // the language manager chooses the language
  }
  {
    Engine::FrameLoop loop(scene, backend);
    loop.Run(60);
  }
  const auto& stats = backend.Stats();
  Engine::Log::Info(Engine::Format("Window: {0} frames, {1} drawn, {2} unchanged and not drawn again", stats.presents,
                                   stats.drawn, stats.skipped));
  return kExitOk;
}

}  // namespace

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedOptions parsed = ParseGameOptions(args);
  if (!parsed.error.empty()) {
    err << "tolvane: " << parsed.error << "\nTry tolvane --help.\n";
    return kExitUsage;
  }
  const GameOptions& o = parsed.options;
  if (o.help) {
    out << GameUsage();
    return kExitOk;
  }
  if (o.version) {
    out << "tolvane " << Engine::Application::Version() << '\n';
    return kExitOk;
  }
  if (!o.dataPath.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::path(o.dataPath) / "Json", ec)) {
      err << "tolvane: " << o.dataPath << " is not a data folder (it has no Json folder)\n";
      return kExitFailed;
    }
    Engine::Resources::SetDataRoot(std::filesystem::absolute(o.dataPath, ec).string());
  }
  if (!o.ads.empty())
    Engine::Ads::SetNetwork(std::make_unique<Engine::Ads::SimulatedAdNetwork>(*Engine::Ads::ParseAdOutcome(o.ads)));
  if (!o.screenshotDir.empty()) {
    Engine::Sdl::UseHeadlessDrivers();
    if (!o.savePath.empty()) Engine::Store::SetCurrent(Engine::OpenSqliteStore(o.savePath));
    for (const std::string& file : RunScreenshotTour(o.screenshotDir)) out << file << '\n';
    return kExitOk;
  }
  return RunWindow(o, err);
}

}  // namespace Tolvane::GameProgram
