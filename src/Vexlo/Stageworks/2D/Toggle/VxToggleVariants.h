#pragma once
// The four ways a toggle shows its state. Each takes its widget from its own
// object when the field is not set, at creation.
//
//   VxToggleColor   the image's colour: onColor / offColor
//   VxToggleImage   the image's picture: onSprite / offSprite (the image is
//                   enabled exactly when it has a picture)
//   VxToggleObject  objOpen active while on, objClose active while off
//                   (objOpen defaults to the toggle's own object, so such a
//                   toggle hides itself while off)
//   VxToggleText    the text and its colour: onText / offText, onColor / offColor
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/2D/Toggle/VxToggleBase.h"

namespace Vexlo {

class VxToggleColor : public VxToggleBase {
 public:
  Engine::Ref<Engine::Image> imgThis;
  Engine::Color offColor{1, 1, 1, 1};
  Engine::Color onColor{0, 1, 0, 1};
  void Set(Engine::Color color);

 protected:
  void OnAwake() override;
  void OnSetSwitch(bool on) override { Set(on ? onColor : offColor); }
};

class VxToggleImage : public VxToggleBase {
 public:
  Engine::Ref<Engine::Image> imgThis;
  Engine::Sprite offSprite;
  Engine::Sprite onSprite;
  void Set(const Engine::Sprite& sprite);

 protected:
  void OnAwake() override;
  void OnSetSwitch(bool on) override { Set(on ? onSprite : offSprite); }
};

class VxToggleObject : public VxToggleBase {
 public:
  Engine::Ref<Engine::GameObject> objOpen;  // default: the toggle's own object
  Engine::Ref<Engine::GameObject> objClose;
  void Set(bool on);

 protected:
  void OnAwake() override;
  void OnSetSwitch(bool on) override { Set(on); }
};

class VxToggleText : public VxToggleBase {
 public:
  Engine::Ref<Engine::Text> textThis;
  std::string offText;
  std::string onText;
  Engine::Color offColor{1, 1, 1, 1};
  Engine::Color onColor{0, 1, 0, 1};
  void Set(const std::string& text);

 protected:
  void OnAwake() override;
  void OnSetSwitch(bool on) override;
};

}  // namespace Vexlo
