#include "App/tolvane/GameProgram.h"

#include <filesystem>

#include "App/tolvane/GameOptions.h"
#include "App/tolvane/GameSave.h"
#include "App/tolvane/ScreenshotTour.h"
#include "App/tolvane/TimeServerSetting.h"
#include "Engine/Ads/SimulatedAdNetwork.h"
#include "Engine/Backend/Sdl/SdlBackend.h"
#include "Engine/Backend/Sdl/SoftwareGl.h"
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
#include "Vexlo/Helper/VxTimeHelper.h"

namespace Tolvane::GameProgram {

namespace {
std::string& ProgramFileState() {
  static std::string file;
  return file;
}
}  // namespace

void SetProgramFile(std::string path) { ProgramFileState() = std::move(path); }
namespace {

// The device's language when it is one of the game's seven, else English.
Engine::SystemLanguage StartLanguage() {
  const Engine::SystemLanguage device = Engine::Application::GetSystemLanguage();
  for (const Gallery::LanguageSample& s : Gallery::kLanguageSamples)
    if (s.language == device) return device;
  return Engine::SystemLanguage::English;
}

// The time server's address: the option, else the settings file, else the default.
void UseTimeServer(const GameOptions& o, const std::string& settingsFile, std::ostream& err) {
  std::string problem;
  std::optional<std::string> address = TimeServerFromSettings(settingsFile, problem);
  if (!problem.empty()) err << "tolvane: " << problem << "; the default time server is used.\n";
  if (!o.timeServer.empty()) address = o.timeServer;
  if (address) Vexlo::VxTimeHelper::SetNetDateAddress(*address);
}

int RunWindow(const GameOptions& o, std::ostream& err) {
  std::string reason;
  if (!Engine::Sdl::StartDisplay(&reason)) {
    err << "tolvane: no display to open a window on (" << reason << ").\n"
        << "Headless modes need none: tolvane --screenshot-tour DIR draws every screen to PNG files;\n"
        << "tolvane-sim plays walks, tolvane-save and tolvane-data look after saves and data.\n";
    return kExitUsage;
  }
  const std::string savePath = o.savePath.empty() ? Engine::DefaultSavePath() : o.savePath;
  std::shared_ptr<Engine::Store> store;
  try {
    store = OpenGameSave(savePath, err);
  } catch (const Engine::StoreError& e) {
    err << "tolvane: " << e.what() << '\n';
    return kExitFailed;
  }

  Engine::Sdl::SdlBackendOptions window;
  window.title = Engine::Application::ProductName();
  window.settingsFile = Engine::Sdl::SettingsFileBeside(savePath);
  window.glProbeProgram = ProgramFileState();
  UseTimeServer(o, window.settingsFile, err);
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
    if (o.frames > 0) {
      for (int i = 0; i < o.frames && !loop.Finished(); ++i) loop.RunFrame(1.0 / 60);
    } else {
      loop.Run(60);
    }
  }
  const auto& stats = backend.Stats();
  Engine::Log::Info(Engine::Format("Window: {0} frames, {1} drawn, {2} unchanged and not drawn again", stats.presents,
                                   stats.drawn, stats.skipped));
  return CloseGameSave(*store, err) ? kExitOk : kExitFailed;
}

}  // namespace

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The game run again by its own first start, to name the OpenGL driver.
  if (args.size() == 1 && args[0] == Engine::Sdl::kProbeFlag) return Engine::Sdl::ProbeGlDriverMain();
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
  if (!o.screenshotFile.empty()) {
    Engine::Sdl::UseHeadlessDrivers();
    if (!o.savePath.empty()) Engine::Store::SetCurrent(Engine::OpenSqliteStore(o.savePath));
    Engine::Text::SetLanguage(StartLanguage());
    try {
      RenderGalleryScreenshot(o.screenshotFile);
    } catch (const std::exception& e) {
      err << "tolvane: " << e.what() << '\n';
      return kExitFailed;
    }
    out << o.screenshotFile << '\n';
    return kExitOk;
  }
  return RunWindow(o, err);
}

}  // namespace Tolvane::GameProgram
