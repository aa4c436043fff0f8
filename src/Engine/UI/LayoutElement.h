#pragma once
// The layout system's two roles. A LayoutSource says how big its object would
// like to be (Text, Image, LayoutElement, the layout groups); a
// LayoutController sets sizes and positions (layout groups set their
// children, a ContentSizeFitter its own object). Sizes are per axis:
// 0 horizontal, 1 vertical.
//
// LayoutElement is the component that overrides the sizes of its object for
// the group it is in; a value below 0 leaves that size to the others.
#include "Engine/Core/Component.h"

namespace Engine {

class RectTransform;

class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  // Called child first, horizontal before vertical (the vertical sizes may
  // depend on the widths just set, as wrapped text does).
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return 0; }
  virtual float PreferredWidth() const { return 0; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return 0; }
  virtual float PreferredHeight() const { return 0; }
  virtual float FlexibleHeight() const { return -1; }
  // Among an object's sources, the highest priority decides each size.
  virtual int LayoutPriority() const { return 0; }
};

class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class LayoutElement : public Component, public LayoutSource {
 public:
  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool v);
  void SetMinWidth(float v) { Set(minWidth_, v); }
  void SetMinHeight(float v) { Set(minHeight_, v); }
  void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
  void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
  void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
  void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }

  float MinWidth() const override { return minWidth_; }
  float PreferredWidth() const override { return preferredWidth_; }
  float FlexibleWidth() const override { return flexibleWidth_; }
  float MinHeight() const override { return minHeight_; }
  float PreferredHeight() const override { return preferredHeight_; }
  float FlexibleHeight() const override { return flexibleHeight_; }
  int LayoutPriority() const override { return 1; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(float& field, float value);
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1, preferredWidth_ = -1, preferredHeight_ = -1, flexibleWidth_ = -1,
        flexibleHeight_ = -1;
};

namespace Layout {
// The sizes the layout system uses for an object: over its enabled sources,
// the highest priority's value (values below 0 do not count; equal
// priorities take the largest). The preferred size is at least the minimum;
// the flexible size is 0 when no source gives one.
float MinSize(const RectTransform& rect, int axis);
float PreferredSize(const RectTransform& rect, int axis);
float FlexibleSize(const RectTransform& rect, int axis);
// Children that a group lays out: active, and not marked IgnoreLayout.
bool TakesPartInLayout(const RectTransform& rect);
}  // namespace Layout

}  // namespace Engine
