#pragma once
// Relays the engine's lifecycle moments as static events. Each event is raised
// only when it has a listener; listeners are called in the order they were
// added. Nothing in the game listens: it is a relay for whoever needs one.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Vexlo {

class VxEventManager : public Engine::Component {
 public:
  static Engine::Event<>& awakeEvent();
  static Engine::Event<>& startEvent();
  static Engine::Event<float>& updateEvent();  // the frame's scaled elapsed seconds
  static Engine::Event<bool>& pauseEvent();    // true when pausing, false when resuming
  static Engine::Event<>& exitAppEvent();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

// Quits at once, without asking, when the back key (Escape) went down this frame.
class VxAppExit : public Engine::Component {
 protected:
  void Update() override;
};

}  // namespace Vexlo
