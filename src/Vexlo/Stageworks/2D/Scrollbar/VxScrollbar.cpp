/*
 * Keeps a ranged value, a 0..1 bar and a label in step. A drag goes from the bar through the
 * setting to the label and the event; SetScrollPoint starts at the setting and moves the bar as
 * well. Binding is retried on these paths, so a bar assigned later is picked up at the next use.
 */
#include "Vexlo/Stageworks/2D/Scrollbar/VxScrollbar.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"

namespace Vexlo {

// Leaves bound_ and binding_ at their defaults; copying them would make the new slider take the
// bar for already bound.
VxScrollbar::VxScrollbar(const VxScrollbar& other)
    : Component(other),
      setting(other.setting),
      txtPointNow(other.txtPointNow),
      scrollbar(other.scrollbar),
      FromatText(other.FromatText),
      UpdatePointNowEvent(other.UpdatePointNowEvent) {}

std::string VxScrollbar::DefaultText(float value) { return Engine::FloatText(value); }

void VxScrollbar::Awake() {
  // An empty or reversed range set in the scene fails here, before the bar is bound.
  setting.CheckRange();
  ComponentScrollbar();
}

void VxScrollbar::Start() {
  MoveBar();
  ShowLabel();
}

void VxScrollbar::ComponentScrollbar() {
  if (!scrollbar) scrollbar = GetComponent<Engine::Scrollbar>();
  // A bar set in the scene is bound as well as the own one; each bar once.
  if (scrollbar && bound_ != scrollbar) {
    // Shared by all sliders and counted from 1, so each binding gets its own number and 0 means
    // not bound yet.
    static uint64_t lastBinding = 0;
    bound_ = scrollbar;
    binding_ = ++lastBinding;
    Engine::Ref<VxScrollbar> self = this;
    const uint64_t binding = binding_;
    scrollbar->onValueChanged.Add([self, binding](float value) {
      // Only this binding: a copied handler (Instantiate) or a replaced bar is left out.
      if (self && self->binding_ == binding) self->OnValueChanged(value);
    });
  }
}

void VxScrollbar::OnValueChanged(float value) {
  ComponentScrollbar();
  // The bar is not moved back to the stored value: for whole numbers in 0..10, a drag to 0.37
  // stores 3 and leaves the bar at 0.37.
  setting.SetPointFromValue(value);
  ShowLabel();
  UpdatePointNowEvent.Raise(setting.pointNow);
}

void VxScrollbar::SetScrollPoint(float point) {
  setting.SetPoint(point);
  MoveBar();
  ShowLabel();
  UpdatePointNowEvent.Raise(setting.pointNow);
}

void VxScrollbar::SetTextFormat(OnSetText format) {
  FromatText = std::move(format);
  ShowLabel();
}

void VxScrollbar::SetBarColor(Engine::Color color) {
  ComponentScrollbar();
  if (!scrollbar) return;
  Engine::Graphic* target = scrollbar->TargetGraphic();
  if (!target) return;
  if (auto* image = target->gameObject().GetComponent<Engine::Image>()) image->SetColor(color);
}

void VxScrollbar::MoveBar() {
  ComponentScrollbar();
  // Setting the value with notification would run OnValueChanged and raise the event a second
  // time.
  if (scrollbar) scrollbar->SetValueWithoutNotify(setting.GetNowRate());
}

void VxScrollbar::ShowLabel() {
  if (txtPointNow && FromatText) txtPointNow->SetText(FromatText(setting.pointNow));
}

}  // namespace Vexlo
