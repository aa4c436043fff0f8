#pragma once
// A full-screen page of the game: a root object of the scene with a canvas at
// the page order, whose enabled flag shows it. One page is shown at a time;
// opening a page hides the one shown and remembers it, so that Back returns
// to it. Pages without a ScreenPage component (built by others) take part in
// the same navigation.
//
// The hooks of a ScreenPage follow the page's life: OnInit once when it is
// created, OnStart at its first frame, OnOpen each time it is shown, OnClose
// each time it is hidden, OnUpdate every frame while it is shown.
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

  bool IsShown() const;

 protected:
  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnUpdate() {}

  void Awake() final { OnInit(); }
  void Start() final { OnStart(); }
  void Update() final {
    if (IsShown()) OnUpdate();
  }

 private:
  static void Show(Engine::GameObject& page, bool shown);
};

}  // namespace Tolvane::Pages
