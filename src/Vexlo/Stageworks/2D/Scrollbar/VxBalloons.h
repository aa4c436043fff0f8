#pragma once
// VxBalloons: a tip box shown beside the pointer and kept inside an allowed
// area; a tap on the full-area object closes it. Placement is in canvas units,
// so a tip lands on the same spot of the layout at any screen size.
//
// Open shows the box at the pointer (a second Open while it is shown hides it
// again, a toggle, without running the cancel action); Close hides it and runs
// the cancel action stored by the last Open once.
#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextAnchor.h"
#include "Vexlo/Stageworks/2D/Panel/PanelData.h"

namespace Vexlo {

class VxBalloons : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> panel;  // the box that moves
  Engine::Ref<Engine::Text> txtContent;      // the box's text
  // The side of the pointer the box goes to: 0 upper-left ... 8 lower-right.
  int childAilgnement = static_cast<int>(Engine::TextAnchor::UpperRight);
  Engine::Vector2 showOffset{};          // added to the pointer position, canvas units
  std::function<void()> cancelOneEvent;  // run once at the next Close
  // The area the box's centre may lie in (x-min, y-min, width, height) relative
  // to the own rectangle's centre; a zero size means the own rectangle shrunk by the box.
  Engine::Rect rectLimit{};
  Engine::Ref<Engine::Button> btnClose;  // the own object's button

  // Shows `content` at the pointer; `cancel`, if given, becomes the cancel action.
  void Open(const std::string& content, std::function<void()> cancel = {});
  // The same with a panel record's content and cancelEvent (its other fields are not used).
  void Open(const PanelData& data) { Open(data.content.value_or(""), data.cancelEvent); }
  // Shows the box with its centre at a point given in canvas units from the own
  // rectangle's centre (the step Open takes after reading the pointer).
  void OpenAt(Engine::Vector2 point, const std::string& content, std::function<void()> cancel = {});
  void Close();
  bool IsShown() const;

 protected:
  void Awake() override;

 private:
  void Init();
  bool bound_ = false;
};

}  // namespace Vexlo
