#pragma once
// VxGotoUrlButton: a VxButton whose click opens websiteURL in the desktop's
// browser through Engine::Application::OpenURL, which refuses (with a
// warning) anything but a plain http or https address.
#include <string>

#include "Vexlo/Stageworks/2D/Button/VxButton.h"

namespace Vexlo {

class VxGotoUrlButton : public VxButton {
 public:
  std::string websiteURL;  // set in the scene
  // Whether the last click's address was accepted.
  bool LastOpened() const { return lastOpened_; }

 protected:
  void Awake() override;

 private:
  bool lastOpened_ = false;
};

}  // namespace Vexlo
