#pragma once
// The guide of a new player's first walk: once the name is given it points
// at Walk in the lobby, then at Start on the map page, then at the walk's
// result; closing the result ends it. The player may dismiss it at any step.
// Once ended or dismissed it never returns (stored under "FirstWalkGuideLocal").
// A start of the program in the middle of the guide takes it up again from
// its first step (the game starts in the lobby).
//
// The steps move on what the screens report (OnPageOpened, OnPanelClosed);
// the pointer on screen (Scene) shows the step's target and hint.
#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"

namespace Tolvane {

struct FirstWalkGuideLocal {
  bool started = false;
  bool done = false;
};
BOOST_DESCRIBE_STRUCT(FirstWalkGuideLocal, (), (started, done))

enum class GuideStep : int32_t { None = 0, Walk = 1, StartWalking = 2, Result = 3 };

class FirstWalkGuide {
 public:
  static constexpr const char* KEY = "FirstWalkGuideLocal";

  // Loads the stored state and starts the guide when the name is given.
  static void Init();
  // None when the guide is not running (not started, ended or dismissed).
  static GuideStep Step();
  static bool IsDone();
  // Starts the guide unless it ran before.
  static void Begin();
  static void Dismiss();
  static void OnPageOpened(const std::string& pageName);
  static void OnPanelClosed(const std::string& panelName);
  // Raised after the step changed.
  static Engine::Event<GuideStep>& stepEvent();
};

}  // namespace Tolvane
