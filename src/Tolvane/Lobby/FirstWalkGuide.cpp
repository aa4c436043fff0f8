/*
 * Runs the first-walk guide as a small state machine over a stored pair of flags. The name event
 * calls Begin, the page and panel reports move the step on, and Go is the one place that saves and
 * raises stepEvent. Reaching None through Go, by the end or by Dismiss, marks the guide done for
 * good.
 */
#include "Tolvane/Lobby/FirstWalkGuide.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Tolvane/Common/PageName.h"
#include "Tolvane/Fighting/WalkResultPanel.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane {
namespace {

struct State {
  FirstWalkGuideLocal local;
  GuideStep step = GuideStep::None;
  Engine::Event<GuideStep> stepEvent;

  State() {
    try {
      if (auto stored = Vexlo::VxLocalFile::Load<FirstWalkGuideLocal>(FirstWalkGuide::KEY)) local = *stored;
    } catch (const std::exception& e) {
      // A guide state that cannot be read counts as seen: it never gets in the way.
      Engine::Log::Warning(std::string("FirstWalkGuide: the stored state cannot be read: ") + e.what());
      local = {.started = true, .done = true};
    }
    // Set directly and not through Go: nothing stored has changed, and nobody can be listening to
    // the event yet.
    if (local.started && !local.done) step = GuideStep::Walk;
    // The event also comes for later name changes, which Begin ignores once started is set.
    PlayerService::updateNameEvent().Add([](const std::string&) { FirstWalkGuide::Begin(); });
  }

  void Go(GuideStep next) {
    if (step == next) return;
    step = next;
    // The early return above keeps a guide that has not started from being marked done here.
    if (next == GuideStep::None) local.done = true;
    Vexlo::VxLocalFile::Save(FirstWalkGuide::KEY, local);
    stepEvent.Raise(step);
  }
};

State& Get() {
  static Engine::Lazy<State> state;
  return state.Get();
}

}  // namespace

void FirstWalkGuide::Init() { Get(); }
GuideStep FirstWalkGuide::Step() { return Get().step; }
bool FirstWalkGuide::IsDone() { return Get().local.done; }

void FirstWalkGuide::Begin() {
  State& s = Get();
  if (s.local.started || s.local.done) return;
  // Set before Go, because Go saves the flags; without it a restart in mid-guide would not resume
  // at Walk.
  s.local.started = true;
  s.Go(GuideStep::Walk);
}

void FirstWalkGuide::Dismiss() {
  State& s = Get();
  if (s.step == GuideStep::None) return;
  s.Go(GuideStep::None);
}

void FirstWalkGuide::OnPageOpened(const std::string& pageName) {
  State& s = Get();
  switch (s.step) {
    case GuideStep::Walk:
      if (pageName == PageName::PageMap) s.Go(GuideStep::StartWalking);
      break;
    case GuideStep::StartWalking:
      // From StartWalking the fight page leads to Result and the lobby back to Walk; other pages
      // leave the step alone.
      if (pageName == PageName::PageFighting) s.Go(GuideStep::Result);
      if (pageName == PageName::PageLobby) s.Go(GuideStep::Walk);  // back without walking
      break;
    default:
      break;
  }
}

void FirstWalkGuide::OnPanelClosed(const std::string& panelName) {
  if (Get().step == GuideStep::Result && panelName == WalkResultPanel::kName) Get().Go(GuideStep::None);
}

Engine::Event<GuideStep>& FirstWalkGuide::stepEvent() { return Get().stepEvent; }

}  // namespace Tolvane
