/*
 * Places a tip box next to a point, clamps its centre into an allowed area and shows it by
 * activating the object. Open turns the pointer position into local units and hands over to
 * OpenAt; Close hides the tip and runs the stored cancel action. Both ways of opening call Init
 * first, so the button and area are set up even before Awake has run.
 */
#include "Vexlo/Stageworks/2D/Scrollbar/VxBalloons.h"

#include <algorithm>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"

namespace Vexlo {

void VxBalloons::Awake() { Init(); }

void VxBalloons::Init() {
  if (!btnClose) btnClose = GetComponent<Engine::Button>();
  // The close button is bound even when the area is set in the scene, or a tip could never be tapped away.
  if (btnClose && !bound_) {
    // Init runs at every opening; the flag keeps the close handler from being added again.
    bound_ = true;
    Engine::Ref<VxBalloons> self = this;
    btnClose->onClick.Add([self] {
      if (self) self->Close();
    });
  }
  if (rectLimit.width != 0 && rectLimit.height != 0) return;
  Engine::RectTransform* own = rectTransform();
  if (!own || !panel) return;
  const Engine::Rect area = own->LocalRect();
  const Engine::Vector2 box = panel->Size();
  // Shrinks the area by half a box on each side, since it limits the centre. An own rectangle of
  // (-400, -300, 800, 600) and a 200 x 100 box give (-300, -250, 600, 500).
  rectLimit = {area.x + box.x / 2, area.y + box.y / 2, area.width - box.x, area.height - box.y};
}

bool VxBalloons::IsShown() const { return gameObject().ActiveSelf(); }

void VxBalloons::Open(const std::string& content, std::function<void()> cancel) {
  Init();
  // When the tip is already showing, the new content and cancel are dropped and the stored action
  // is kept.
  if (IsShown()) {
    gameObject().SetActive(false);
    return;
  }
  // The pointer in the own rectangle's units (canvas units), from its centre.
  Engine::Vector2 point = Engine::Input::MousePosition();
  if (Engine::RectTransform* own = rectTransform()) point = own->WorldToLocalPoint(point);
  OpenAt(point + showOffset, content, std::move(cancel));
}

void VxBalloons::OpenAt(Engine::Vector2 point, const std::string& content, std::function<void()> cancel) {
  Init();
  if (childAilgnement < 0 || childAilgnement > 8)
    throw Engine::Error(Engine::Format("TextAnchor error, childAilgnement = {0}", childAilgnement));
  // A negative size would give std::clamp a lower bound above its upper one, which is undefined.
  if (rectLimit.width < 0 || rectLimit.height < 0)
    throw Engine::ArgumentError(
        Engine::Format("VxBalloons box is larger than its area, nodeObject.name = {0}, width = {1}, height = {2}",
                       gameObject().Name(), rectLimit.width, rectLimit.height));
  const Engine::Vector2 box = panel ? panel->Size() : Engine::Vector2{};
  Engine::Vector2 centre = point;
  // The remainder picks the column and the quotient the row. Upper right is 2: column 2, row 0, so
  // a 200 x 100 box at (0, 0) is centred at (100, 50) before clamping.
  switch (childAilgnement % 3) {
    case 0:
      centre.x = point.x - box.x / 2;
      break;
    case 1:
      break;
    case 2:
      centre.x = point.x + box.x / 2;
      break;
  }
  switch (childAilgnement / 3) {
    case 0:
      centre.y = point.y + box.y / 2;
      break;
    case 1:
      break;
    case 2:
      centre.y = point.y - box.y / 2;
      break;
  }
  centre.x = std::clamp(centre.x, rectLimit.x, rectLimit.x + rectLimit.width);
  centre.y = std::clamp(centre.y, rectLimit.y, rectLimit.y + rectLimit.height);
  if (panel) panel->SetAnchoredPosition(centre);
  if (txtContent) txtContent->SetText(content);
  // Without a new action, one stored earlier stays in place.
  if (cancel) cancelOneEvent = std::move(cancel);
  gameObject().SetActive(true);
}

void VxBalloons::Close() {
  if (!IsShown()) return;
  gameObject().SetActive(false);
  if (auto action = std::move(cancelOneEvent)) {
    // Cleared before the call, so an action that opens the tip again can store a new one without
    // losing it.
    cancelOneEvent = nullptr;
    action();
  }
}

}  // namespace Vexlo
