#pragma once
// Shows one keyed text in the text widget of its own object and follows
// language changes. An empty keyName means the object's name is the key.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace Vexlo {

class VxLanguageText : public Engine::Component {
 public:
  std::string keyName;

  void OnChangeLanguage();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::Text> txtLanguage;
};

}  // namespace Vexlo
