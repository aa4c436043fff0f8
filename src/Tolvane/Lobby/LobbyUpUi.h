#pragma once
// The lobby's top bar: the character's name, money, diamonds, lives and the
// experience of the career in use, kept current by the player service's and
// the fight's events. Its store button goes to the store page.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Tolvane {

class LobbyUpUi : public Engine::Component {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Text> textUser;
  Engine::Ref<Engine::Text> textExp;
  Engine::Ref<Engine::Text> textExpPer;
  Engine::Ref<Engine::Image> barExpNow;
  Engine::Ref<Engine::Text> textMoney;
  Engine::Ref<Engine::Text> textCrystal;
  Engine::Ref<Engine::Button> btnGotoStroePage;
  std::vector<Engine::Ref<Engine::GameObject>> lifeAr;  // one icon per life

  void OnUpdateExp(const std::string& enemyName, int32_t expAdd, int32_t expNow);
  void OnSetExp(int64_t exp);
  void OnSetMoney(int32_t money);
  void OnSetCrystal(int32_t crystal);
  void OnSetLife(int32_t life);
  void OnGotoStroePage();
  // Shows the player's record and the career in use as they are now (at the
  // first activation, and each time the lobby opens: the career in use may
  // have changed meanwhile).
  void Refresh();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnSetName(const std::string& name);
};

}  // namespace Tolvane
