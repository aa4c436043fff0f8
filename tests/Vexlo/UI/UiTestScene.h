#pragma once
// Builders shared by the framework's UI tests: pages with a canvas, and a
// recorder of event names, so that a test reads as the screens it builds.
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UiFixture.h"

namespace VexloTest {

// A page object: a root canvas (shown or not) carrying page type P.
template <class P>
P& MakePage(Engine::Scene& scene, const std::string& name, bool shown) {
  Engine::GameObject& o = EngineTest::MakeCanvas(scene, name);
  o.GetComponent<Engine::Canvas>()->SetEnabled(shown);
  return o.AddComponent<P>();
}

// A box with a raycast-target image, so that the pointer can hit it.
inline Engine::GameObject& MakeHitBox(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                                      float x, float y, float w = 200, float h = 100) {
  Engine::GameObject& o = EngineTest::MakeBox(scene, name, parent, x, y, w, h);
  o.AddComponent<Engine::Image>();
  return o;
}

struct Recorder {
  std::vector<std::string> seen;
  auto Note(std::string what) {
    return [this, what] { seen.push_back(what); };
  }
  auto NoteArg(std::string what) {
    return [this, what](const std::string& arg) { seen.push_back(what + ":" + arg); };
  }
};

}  // namespace VexloTest
