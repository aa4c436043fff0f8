#pragma once
// The screenshot tour of the game scene: a list of shots, each a named save
// state and the steps that bring the freshly built scene to one screen or
// panel. `tolvane --screenshot-tour DIR` draws every shot in every language
// to DIR/<shot>_<language>.png.
//
// Adding shots: write a provider `void AddXxxShots(std::vector<TourShot>&)`
// in its own file and add one line to the list in TourList.cpp.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Scene.h"

namespace Tolvane::Game {

// The save a shot starts from; each is made afresh in an empty store.
enum class SaveState {
  FirstStart,  // nothing stored: the login page asks for a name
  MidGame,     // a named player with money, several careers, skills and quests
};
const char* SaveStateName(SaveState state);
// Writes the save state into the current (empty) store through the services.
void PrepareSaveState(SaveState state);

// What a shot's steps work with: the built scene and its frames.
class TourStage {
 public:
  TourStage(Engine::Scene& scene, std::function<void(int)> runFrames)
      : scene_(scene), runFrames_(std::move(runFrames)) {}
  Engine::Scene& GetScene() { return scene_; }
  void Step(int frames = 2) { runFrames_(frames); }
  // Clicks the button at `path` as a player would (it must be interactable),
  // then runs two frames. Throws Engine::Error when there is no such button.
  void Press(std::string_view path);
  // Clicks a press-sensitive button (a list row's) at `path`, then runs two frames.
  void PressVx(std::string_view path);
  // Types into the input at `path` (replacing its text), then runs a frame.
  void Type(std::string_view path, const std::string& text);

 private:
  Engine::Scene& scene_;
  std::function<void(int)> runFrames_;
};

struct TourShot {
  std::string name;  // the file name's first part: letters, digits and '_'
  SaveState save = SaveState::MidGame;
  std::function<void(TourStage&)> show;  // nothing: the screen as built
};

using TourProvider = void (*)(std::vector<TourShot>&);

// Every shot of every provider, in list order.
std::vector<TourShot> TourShots();

}  // namespace Tolvane::Game
