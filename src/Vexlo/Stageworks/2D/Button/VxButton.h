#pragma once
// VxButton: a press-sensitive button. Besides a click it reports a long
// press (held longDownSec: longDownEvent while held, longUpEvent on release,
// no click) and a double click (a press within doubleClickSec of released
// time after the previous press). A release more than 10 world units from
// the press, or after the pointer left the button, is no click. The first
// press after the button is created is never a double click.
//
// It needs a raycast-target graphic on its object (or under it) to receive
// the pointer. Builder: go.AddComponent<Engine::Image>();
// auto& b = go.AddComponent<VxButton>(); b.clickEvent += ...;
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/PointerEvent.h"

namespace Vexlo {

class VxButton : public Engine::Component,
                 public Engine::PointerEnterHandler,
                 public Engine::PointerExitHandler,
                 public Engine::PointerDownHandler,
                 public Engine::PointerUpHandler,
                 public Engine::PointerMoveHandler {
 public:
  // How far (world units) the pointer may move between press and release.
  static constexpr float kMoveTolerance = 10.0f;

  float longDownSec = 0.5f;
  float doubleClickSec = 0.3f;

  Engine::Event<> downEvent;
  Engine::Event<> enterEvent;
  Engine::Event<> exitEvent;
  Engine::Event<> longDownEvent;
  Engine::Event<> longUpEvent;
  Engine::Event<> clickEvent;
  Engine::Event<> doubleClickEvent;
  Engine::Event<const Engine::PointerEvent&> moveEvent;

  // Held now.
  bool bDownState() const { return bDownState_; }
  // Seconds left until a held press counts as long.
  float longDownNow() const { return longDownNow_; }
  // Seconds of released time left in which a press is a double click.
  float doubleClickNow() const { return doubleClickNow_; }

  void OnPointerEnter(const Engine::PointerEvent& e) override;
  void OnPointerExit(const Engine::PointerEvent& e) override;
  void OnPointerDown(const Engine::PointerEvent& e) override;
  void OnPointerUp(const Engine::PointerEvent& e) override;
  void OnPointerMove(const Engine::PointerEvent& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  bool bDownState_ = false;
  float longDownNow_ = 0.5f;
  float doubleClickNow_ = 0;
  Engine::Vector3 vecDown_;
};

}  // namespace Vexlo
