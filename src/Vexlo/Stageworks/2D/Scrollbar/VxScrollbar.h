#pragma once
// VxScrollbar: a value slider over a range with an optional whole-number
// step, a value label and a change event, on the UI scroll bar (whose own
// value runs 0..1). The settings panel's volume sliders and the map page's
// distance slider are VxScrollbars.
//
// The bar (the scene's, or the one on the own object) is always bound: a drag
// stores the value, updates the label and raises UpdatePointNowEvent once.
// SetScrollPoint moves the bar without the bar's own change notification, so
// it also raises UpdatePointNowEvent exactly once.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Scrollbar/SerollbarSetting.h"

namespace Vexlo {

class VxScrollbar : public Engine::Component {
 public:
  // The label text of a value.
  using OnSetText = std::function<std::string(float)>;

  SerollbarSetting setting;
  Engine::Ref<Engine::Text> txtPointNow;     // optional value label
  Engine::Ref<Engine::Scrollbar> scrollbar;  // the own object's bar when unset
  OnSetText FromatText = DefaultText;        // the value's plain decimal text by default
  Engine::Event<float> UpdatePointNowEvent;  // the new value

  float PointMin() const { return setting.pointMin; }
  float PointMax() const { return setting.pointMax; }
  float PointNow() const { return setting.pointNow; }

  // Stores the value (clamped, truncated when whole numbers), moves the bar,
  // updates the label and raises UpdatePointNowEvent.
  void SetScrollPoint(float point);
  void SetTextFormat(OnSetText format);
  // Colours the bar's handle (the image of its target graphic's object).
  void SetBarColor(Engine::Color color);

  static std::string DefaultText(float value);

  VxScrollbar() = default;
  // A copy binds its own bar when it is created.
  VxScrollbar(const VxScrollbar& other);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ComponentScrollbar();
  void OnValueChanged(float value);
  void ShowLabel();
  void MoveBar();
  Engine::Ref<Engine::Scrollbar> bound_;  // the bar whose change event is ours
  uint64_t binding_ = 0;                  // the handler of that binding
};

}  // namespace Vexlo
