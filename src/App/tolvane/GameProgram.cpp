#include "App/tolvane/GameProgram.h"

#include <filesystem>

#include "App/tolvane/GameOptions.h"
#include "App/tolvane/GameSave.h"
#include "App/tolvane/ScreenshotTour.h"
#include "App/tolvane/TimeServerSetting.h"
#include "Engine/Ads/SimulatedAdNetwork.h"
#include "Engine/Backend/Sdl/SdlBackend.h"
#include "Engine/Backend/Sdl/SoftwareGl.h"
#include "Engine/Backend/Sdl/StartErrorBox.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PartsInProcesses.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Purchase/SimulatedStore.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Store/Store.h"
#include "Engine/UI/Text.h"
#include "Scene/Gallery/GalleryScene.h"
#include "Scene/Game/GameScene.h"
#include "Scene/Game/WatchedWalk.h"
#include "Tolvane/Save/CheckedSave.h"
#include "Tolvane/Shop/PurchaseCredit.h"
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

StartErrorSink& ErrorSink() {
  static StartErrorSink sink = Engine::Sdl::ShowStartErrorBox;
  return sink;
}

// An error that ends the game before its window opens: one line on the terminal
// and the same words in a box, for a player who started the game from a menu.
int StopBeforeWindow(std::ostream& err, const std::string& text, int code) {
  err << "tolvane: " << text << '\n';
  ErrorSink()(text);
  return code;
}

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

// The save a headless drawing runs on (none given: a fresh one in memory).
// A save that fails its check is refused, and left as it is.
bool UseSave(const std::string& path, std::ostream& err) {
  if (path.empty()) return true;
  try {
    Engine::Store::SetCurrent(SaveRecords::OpenCheckedSave(path, false));
  } catch (const Engine::StoreError& e) {
    err << "tolvane: " << e.what() << " Nothing was written.\n";
    return false;
  }
  return true;
}

int RunWindow(const GameOptions& o, std::ostream& err) {
  std::string reason;
  if (!Engine::Sdl::StartDisplay(&reason)) {
    return StopBeforeWindow(err,
                            "no display to open a window on (" + reason +
                                ").\n"
                                "Headless modes need none: tolvane --screenshot-tour DIR draws every screen to PNG "
                                "files;\n"
                                "tolvane-sim plays walks, tolvane-save and tolvane-data look after saves and data.",
                            kExitUsage);
  }
  std::error_code ec;
  const std::string dataRoot = Engine::Resources::DataRoot();
  if (!std::filesystem::is_directory(std::filesystem::path(dataRoot) / "Json", ec)) {
    return StopBeforeWindow(err,
                            "the game's data folder is missing: " + dataRoot +
                                " has no Json folder. Reinstall the game, or name the folder with --data PATH.",
                            kExitFailed);
  }
  const std::string savePath = o.savePath.empty() ? Engine::DefaultSavePath() : o.savePath;
  std::shared_ptr<Engine::Store> store;
  try {
    store = OpenGameSave(savePath, err);
  } catch (const Engine::StoreError& e) {
    return StopBeforeWindow(err, e.what(), kExitFailed);
  }

  // The simulated payment service keeps its unfinished purchases beside the
  // save; those a closed game had not credited are credited now.
  if (auto* store = Engine::Purchase::Simulation())
    store->UseJournal((std::filesystem::path(savePath).parent_path() / "purchase-journal.json").string());
  PurchaseCredit::CreditUnfinished();

  Engine::Sdl::SdlBackendOptions window;
  window.title = Engine::Application::ProductName();
  window.settingsFile = Engine::Sdl::SettingsFileBeside(savePath);
  window.glProbeProgram = ProgramFileState();
  window.width = o.windowWidth;
  window.height = o.windowHeight;
  window.safeArea = o.safeArea;
  UseTimeServer(o, window.settingsFile, err);
  Engine::Sdl::SdlBackend backend(window);
  // The screens are built for the window as it is (the canvases choose their
  // match when they are made), not for the reference size.
  Engine::Application::SetScreenSize(backend.ScreenWidth(), backend.ScreenHeight());
  Engine::Scene scene;
  if (o.gallery) {
    Engine::Text::SetLanguage(StartLanguage());
    Gallery::BuildGallery(scene);
  } else {
    Game::BuildGameScene(scene);  // the language manager chooses the language
  }
  {
    Engine::FrameLoop loop(scene, backend);
    if (o.walk && !o.gallery) {
      loop.RunFrame(1.0 / 60);  // the pages start
      try {
        Game::StartWatchedWalk(o.walk->first, o.walk->second);
      } catch (const std::exception& e) {
        err << "tolvane: " << e.what() << '\n';
        CloseGameSave(*store, err);
        return kExitFailed;
      }
    }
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
  const bool windowed = o.screenshotDir.empty() && o.screenshotFile.empty();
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
      const std::string text = o.dataPath + " is not a data folder (it has no Json folder)";
      if (windowed) return StopBeforeWindow(err, text, kExitFailed);
      err << "tolvane: " << text << '\n';
      return kExitFailed;
    }
    Engine::Resources::SetDataRoot(std::filesystem::absolute(o.dataPath, ec).string());
  }
  if (!o.ads.empty())
    Engine::Ads::SetNetwork(std::make_unique<Engine::Ads::SimulatedAdNetwork>(*Engine::Ads::ParseAdOutcome(o.ads)));
  if (!o.screenshotDir.empty()) {
    Engine::Sdl::UseHeadlessDrivers();
    if (!UseSave(o.savePath, err)) return kExitFailed;
    const unsigned jobs = o.jobs > 0 ? o.jobs : Engine::DefaultProcessCount();
    for (const std::string& file : RunScreenshotTour(o.screenshotDir, 1080, 1920, jobs)) out << file << '\n';
    return kExitOk;
  }
  if (!o.screenshotFile.empty()) {
    Engine::Sdl::UseHeadlessDrivers();
    if (!UseSave(o.savePath, err)) return kExitFailed;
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
  try {
    return RunWindow(o, err);
  } catch (const std::exception& e) {
    return StopBeforeWindow(err, e.what(), kExitFailed);
  }
}

void SetStartErrorSink(StartErrorSink sink) {
  ErrorSink() = sink ? std::move(sink) : StartErrorSink(Engine::Sdl::ShowStartErrorBox);
}

}  // namespace Tolvane::GameProgram
