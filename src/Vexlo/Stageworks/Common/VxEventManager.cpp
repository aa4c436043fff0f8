/*
 * Turns the engine's lifecycle callbacks into raises of five shared events and, in a second
 * component, quits the game on Escape. The accessors and the callbacks reach the same Events
 * object through State(), so a listener added through an accessor is heard whichever manager
 * instance receives the callback.
 */
#include "Vexlo/Stageworks/Common/VxEventManager.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Vexlo/Helper/VxHelper.h"

namespace Vexlo {
namespace {

struct Events {
  Engine::Event<> awake, start, exitApp;
  Engine::Event<float> update;
  Engine::Event<bool> pause;
};

// Built on the first call, so a listener can be added before a manager component exists.
Events& State() {
  static Engine::Lazy<Events> events;
  return events.Get();
}

template <class E, class... A>
void RaiseIfHeard(E& event, A... args) {
  if (!event.Empty()) event.Raise(args...);
}

}  // namespace

Engine::Event<>& VxEventManager::awakeEvent() { return State().awake; }
Engine::Event<>& VxEventManager::startEvent() { return State().start; }
Engine::Event<float>& VxEventManager::updateEvent() { return State().update; }
Engine::Event<bool>& VxEventManager::pauseEvent() { return State().pause; }
Engine::Event<>& VxEventManager::exitAppEvent() { return State().exitApp; }

void VxEventManager::Awake() { RaiseIfHeard(State().awake); }
void VxEventManager::Start() { RaiseIfHeard(State().start); }
void VxEventManager::Update() { RaiseIfHeard(State().update, Engine::Time::DeltaTime()); }
void VxEventManager::OnApplicationPause(bool paused) { RaiseIfHeard(State().pause, paused); }
void VxEventManager::OnApplicationQuit() { RaiseIfHeard(State().exitApp); }

void VxAppExit::Update() {
  if (Engine::Input::GetKeyDown(Engine::Key::Escape)) VxHelper::ExitGame();
}

}  // namespace Vexlo
