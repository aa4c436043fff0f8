#include "Scene/Game/GameScene.h"

#include "Engine/Core/Runtime.h"
#include "Engine/UI/Text.h"
#include "Scene/Audio/AudioScene.h"
#include "Scene/Game/Debug/DebugOverlay.h"
#include "Scene/Game/KeyboardFocus.h"
#include "Scene/Game/SaveNoticeShow.h"
#include "Scene/Game/SharedPanels.h"
#include "Scene/Game/SpriteSets.h"
#include "Scene/Game/ViewLook.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

// The engine draws and measures texts in the language the manager chose; the
// manager's change callbacks live until a restart, so this registers once
// per run.
struct FollowLanguage {
  FollowLanguage() {
    Vexlo::VxLanguageManager::RegisterChangeLanguage(
        [] { Text::SetLanguage(Vexlo::VxLanguageManager::schema().languageType); });
  }
};

void UseManagerLanguage() {
  static Lazy<FollowLanguage> follow;
  follow.Get();
  Text::SetLanguage(Vexlo::VxLanguageManager::schema().languageType);
}

}  // namespace

void BuildGameScene(Scene& scene) {
  UseManagerLanguage();
  ViewLook::Apply();
  Scene::Loading loading(scene);
  GameBuild build{scene};
  build.firstStart = !PlayerService::IsEditName();
  SceneAudio::BuildAudioCtrl(scene);
  BuildSpriteSets(build);
  BuildSharedPanels(build);
  build.panels->AddComponent<SaveNoticeShow>();
  build.panels->AddComponent<ViewLook>();
  for (const PageEntry& page : PageList()) page.build(build);
  BuildDebugOverlay(build);
  BuildKeyboardFocus(build);
}

}  // namespace Tolvane::Game
