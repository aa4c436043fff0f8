#pragma once
// Shows what the player must be told about the save in the message panel:
// the notices raised before this scene was built (a damaged save set aside at
// the start) once it starts, then every new one while it lives. A notice is
// shown once per process, however often a scene is built again.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Store/SaveNotice.h"

namespace Tolvane::Game {

class SaveNoticeShow : public Engine::Component {
 public:
  // The notice in the player's language: what happened, then the details.
  static std::string TextFor(const Engine::SaveNotice& notice);

 protected:
  void Start() override;

 private:
  void ShowWaiting();
};

}  // namespace Tolvane::Game
