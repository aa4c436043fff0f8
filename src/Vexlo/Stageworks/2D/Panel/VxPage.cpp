/*
 * Moves between full-screen pages by switching their canvases, and keeps the scene's page registry
 * and visit history in step. Init registers a page once; Open and Close show and hide it, while
 * NextPage and BackPage choose the pages and call those two. The history must hold a home page
 * before Open is used, and State removes destroyed pages whenever the data is fetched.
 */
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

#include <algorithm>

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Vexlo/Stageworks/2D/Panel/VxModalStack.h"

namespace Vexlo {

namespace {

// The navigation state of one scene.
struct PageState {
  std::vector<Engine::Ref<VxPage>> pageList;
  std::vector<Engine::Ref<VxPage>> pageUseList;
  Engine::Ref<VxPage> pageCurrent;
  // Frame in which Escape was last handled, shared by all pages of the scene.
  int frameCount = -1;
  Engine::Event<std::string> openPageEvent;
  Engine::Event<std::string> closePageEvent;

  // Destroyed pages leave the lists.
  void Prune() {
    std::erase_if(pageList, [](const Engine::Ref<VxPage>& p) { return !p; });
    std::erase_if(pageUseList, [](const Engine::Ref<VxPage>& p) { return !p; });
  }
};

PageState& State() {
  PageState& s = Engine::Scene::Current().Service<PageState>();
  s.Prune();
  return s;
}

std::vector<VxPage*> Living(const std::vector<Engine::Ref<VxPage>>& refs) {
  std::vector<VxPage*> out;
  for (const auto& r : refs)
    if (r) out.push_back(r.Get());
  return out;
}

}  // namespace

bool VxPage::isPageActive() const { return cavThis_ && cavThis_->Enabled(); }

// The stored canvas doubles as the mark that the page is initialised, so Awake, Open, Close and
// IsOpen can all call this and the work runs once. It is set before OnInit, so a call back into
// this page from that hook does not start over.
bool VxPage::Init() {
  if (cavThis_) return false;
  Engine::Canvas* canvas = GetComponent<Engine::Canvas>();
  if (!canvas) throw Engine::Error("A page needs a Canvas on its own object, objectName = " + gameObject().Name());
  PageState& s = State();
  // The page initialised last is the current one until navigation or SetHomePageIsThis changes it.
  s.pageCurrent = this;
  s.pageList.emplace_back(this);
  cavThis_ = canvas;
  OnInit();
  return true;
}

void VxPage::Awake() { Init(); }

void VxPage::Start() {
  OnStart();
  // A page whose canvas is enabled from the start gets its OnOpen here without going through Open,
  // so this adds nothing to the history.
  if (isPageActive()) OnOpen();
}

void VxPage::Update() {
  if (isPageActive() && Engine::Input::GetKeyDown(Engine::Key::Escape)) {
    PageState& s = State();
    if (s.frameCount != Engine::Time::FrameCount()) {
      // Stamped before acting, so a page that becomes visible through this step and updates later
      // in the frame does not step back again.
      s.frameCount = Engine::Time::FrameCount();
      // A panel (or overlay) over the page takes the key first: it closes as its
      // cancel would, and the page stays.
      if (VxModalStack::Cancel()) return;
      if (OnBackKey()) return;
      Engine::Log::Warning("BackPage() name = " + gameObject().Name());
      BackPage();
    }
    // A shown page skips OnUpdate on the frame Escape goes down.
    return;
  }
  OnUpdate();
}

void VxPage::SetHomePageIsThis() {
  PageState& s = State();
  s.pageCurrent = this;
  s.pageUseList.emplace_back(this);
}

void VxPage::Open() {
  if (State().pageUseList.empty()) throw Engine::Error("Please set SetHomePageIsThis() to the start page on OnStart()");
  if (Init()) Engine::Log::Warning(gameObject().Name() + "::Open() is trigger Init(), Please operate in OnStart()");
  // The hook runs before the canvas is switched on, so a hidden page can refresh its contents
  // before they appear.
  OnOpen();
  cavThis_->SetEnabled(true);
  PageState& s = State();
  if (!s.pageUseList.empty() && s.pageUseList.back() == this) return;
  s.pageUseList.emplace_back(this);
  s.openPageEvent.Raise(gameObject().Name());
}

void VxPage::Close() {
  if (Init()) Engine::Log::Warning(gameObject().Name() + "::Close() is trigger Init(), Please operate in OnStart()");
  cavThis_->SetEnabled(false);
  closeEvent.Raise();
  OnClose();
  State().closePageEvent.Raise(gameObject().Name());
}

bool VxPage::IsOpen() {
  Init();
  return cavThis_->Enabled();
}

VxPage* VxPage::GetOpeningPage() {
  for (VxPage* p : Living(State().pageList))
    if (p->isPageActive()) return p;
  return nullptr;
}

void VxPage::NextPage(const std::string& objectName, bool isCloseNowPage) {
  VxPage* target = nullptr;
  for (VxPage* p : Living(State().pageList))
    if (p->gameObject().Name() == objectName) {
      target = p;
      break;
    }
  if (!target)
    throw Engine::Error(
        "Can not find page object,Confirmation page cannot use Awake(), Please use OnInit() instead of Awake(), "
        "objectName = " +
        objectName);
  PageState& s = State();
  // When the target is hidden, the first shown page in order of initialisation counts as the one
  // to leave; it is null when nothing is shown.
  if (!target->isPageActive()) s.pageCurrent = GetOpeningPage();
  // Equal only when the target is already both shown and current, so there is nothing to do.
  if (s.pageCurrent == target) return;
  if (isCloseNowPage && s.pageCurrent) s.pageCurrent->Close();
  // The target may be the top of the history while hidden (closed directly):
  // it is opened itself, which pushes nothing, rather than stepping back past
  // it to the page below.
  s.pageCurrent = target;
  target->Open();
  Engine::Log::Info("go to page, name = " + objectName);
}

void VxPage::BackPage() {
  PageState& s = State();
  if (s.pageList.empty() || s.pageUseList.size() < 2) {
    Engine::Log::Info("Can not back page.");
    return;
  }
  if (s.pageCurrent) s.pageCurrent->Close();
  VxPage* previous = s.pageUseList[s.pageUseList.size() - 2].Get();
  s.pageCurrent = previous;
  previous->Open();
  // Open appended the page again: drop that entry, then the page that was left.
  PageState& after = State();
  // From the history Lobby, Bag, Fight the step reopens Bag, giving Lobby, Bag, Fight, Bag; the
  // two pops leave Lobby, Bag.
  after.pageUseList.pop_back();
  // One entry has to stay, since Open throws on an empty history.
  if (after.pageUseList.size() > 1) after.pageUseList.pop_back();
  Engine::Log::Info("back page, name = " + previous->gameObject().Name());
}

VxPage* VxPage::pageCurrent() { return State().pageCurrent.Get(); }

std::string VxPage::PageNameCurrent() {
  VxPage* p = pageCurrent();
  return p ? p->gameObject().Name() : std::string();
}

std::vector<VxPage*> VxPage::pageList() { return Living(State().pageList); }
std::vector<VxPage*> VxPage::pageUseList() { return Living(State().pageUseList); }
Engine::Event<std::string>& VxPage::openPageEvent() { return State().openPageEvent; }
Engine::Event<std::string>& VxPage::closePageEvent() { return State().closePageEvent; }

}  // namespace Vexlo
