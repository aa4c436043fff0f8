#pragma once
// AniNewsTicker: a line of text that runs right to left through its box on
// the fixed step, then shows the next queued text (or its own when the queue
// is empty) and raises showEndEvent.
#include <deque>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"

namespace Vexlo {

class AniNewsTicker : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> rtranText;  // the moving text's rectangle
  float fSpeed = 10;                             // canvas units per second
  std::deque<std::string> strList;               // queued texts
  std::string strConstText;                      // the text's own content
  Engine::Ref<Engine::Text> txtContent;
  float fLenX = 0;  // half the ticker's width
  Engine::Vector3 vecEnd{};
  Engine::Event<> showEndEvent;

  void AddText(std::string i_strText) { strList.push_back(std::move(i_strText)); }
  // Shows the next text just right of the box.
  void ResetText();

 protected:
  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace Vexlo
