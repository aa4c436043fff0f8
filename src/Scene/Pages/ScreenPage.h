#pragma once
// A full-screen page of the game: a root object of the scene whose active flag
// shows it. One page is shown at a time; opening a page hides the one shown
// and remembers it, so that Back returns to it. The hooks follow the page's
// life: OnInit once when it is first shown (or built active), OnStart at its
// first frame, OnOpen each time it is shown, OnClose each time it is hidden,
// OnUpdate every frame while it is shown.
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"

namespace Tolvane::Pages {

class ScreenPage : public Engine::Component {
 public:
  // Shows the page on the root object `name` of the current scene and hides
  // every other page. False (and nothing changes) when there is no such page.
  static bool Open(std::string_view name);
  // Shows the page shown before the current one; the lobby when nothing is left.
  static void Back();
  // The name of the page shown now ("" when none).
  static std::string Current();
  // Forgets the pages remembered for Back (a new home page).
  static void ClearHistory();

 protected:
  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnUpdate() {}

  void Awake() final { OnInit(); }
  void Start() final { OnStart(); }
  void OnEnable() final { OnOpen(); }
  void OnDisable() final { OnClose(); }
  void Update() final { OnUpdate(); }
};

inline constexpr const char* kLobbyPage = "LobbyPage";
inline constexpr const char* kMapPage = "MapPage";
inline constexpr const char* kFightingPage = "FightingPage";

}  // namespace Tolvane::Pages
