#pragma once
// VxPage: one full screen of the game. The page's object carries a Canvas;
// the page is shown by enabling it and hidden by disabling it, while the
// object stays active, so every page's OnUpdate runs whether shown or not.
//
// Pages register themselves (in their scene) when created and are found by
// the name of their object. The navigation history is a record of visits
// (its last element the top): NextPage pushes, BackPage pops, the Escape key
// goes back one step per frame however many pages are shown, but only when no
// panel is shown over the pages (VxModalStack): then it cancels the top panel. The home page
// (the lobby) calls SetHomePageIsThis() from its OnStart; until a home page
// is set, Open fails.
//
// The registry, history, current page and the two navigation events belong
// to the scene (Engine::Scene::Service), read through the static accessors
// below on the current scene; a destroyed page drops out of them.
//
// Writing a page: derive, override the hooks (set-up in OnInit, never in
// Awake, which VxPage keeps for registering):
//
//   class LobbyPage : public Vexlo::VxPage {
//    protected:
//     void OnInit() override { ... find widgets, bind buttons ... }
//     void OnStart() override { SetHomePageIsThis(); }
//     void OnOpen() override { ... refresh texts ... }
//   };
//   // builder: auto& go = scene.CreateUIObject("LobbyPage");
//   //          go.AddComponent<Engine::Canvas>(); go.AddComponent<LobbyPage>();
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Canvas.h"

namespace Vexlo {

class VxPage : public Engine::Component {
 public:
  // Raised when this page is closed.
  Engine::Event<> closeEvent;

  // Shown: initialised and its canvas enabled.
  bool isPageActive() const;
  // The canvas on the page's own object (empty until the page initialised).
  Engine::Canvas* cavThis() const { return cavThis_.Get(); }

  // Shows the page and pushes it onto the history unless it is the top
  // already (raising openPageEvent when pushed). Throws before any hook runs
  // when no home page is set.
  void Open();
  // Hides the page and raises closeEvent and closePageEvent; the history
  // and the current page stay as they are.
  void Close();
  // Whether the page is shown (initialising it first if needed).
  bool IsOpen();

  // Goes to the page whose object is named `objectName`; throws for an
  // unknown name, changing nothing.
  static void NextPage(const std::string& objectName, bool isCloseNowPage = true);
  // One step back in the history; on a history of one page only logs.
  static void BackPage();

  // The current scene's navigation state.
  static VxPage* pageCurrent();
  static std::string PageNameCurrent();       // empty when there is no current page
  static std::vector<VxPage*> pageList();     // living pages in order of initialisation
  static std::vector<VxPage*> pageUseList();  // the history, top last
  static Engine::Event<std::string>& openPageEvent();
  static Engine::Event<std::string>& closePageEvent();

 protected:
  // Hooks, empty here, in this order.
  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnUpdate() {}
  // The back key went down while this page is shown: true when the page took
  // it itself (no step back then). The fight page ends its walk first.
  virtual bool OnBackKey() { return false; }

  // Makes this page the current one and appends it to the history.
  void SetHomePageIsThis();

  void Awake() final;
  void Start() final;
  void Update() final;

 private:
  bool Init();
  static VxPage* GetOpeningPage();

  Engine::Ref<Engine::Canvas> cavThis_;
};

}  // namespace Vexlo
