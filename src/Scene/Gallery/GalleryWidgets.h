#pragma once
// Small builders for the gallery's widgets: everything placed by its lower-
// left corner and size in the parent's canvas units, so that the page reads
// as the screen it builds.
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Text.h"

namespace Tolvane::Gallery {

namespace Theme {
inline constexpr Engine::Color kBackground{0.10f, 0.11f, 0.15f, 1};
inline constexpr Engine::Color kPanel{0.17f, 0.19f, 0.25f, 1};
inline constexpr Engine::Color kTrack{0.25f, 0.28f, 0.36f, 1};
inline constexpr Engine::Color kAccent{0.96f, 0.73f, 0.25f, 1};
inline constexpr Engine::Color kButton{0.28f, 0.46f, 0.80f, 1};
inline constexpr Engine::Color kText{0.93f, 0.94f, 0.97f, 1};
inline constexpr Engine::Color kDim{0.62f, 0.65f, 0.72f, 1};
inline constexpr int kTitleSize = 56;
inline constexpr int kHeadingSize = 34;
inline constexpr int kBodySize = 34;
}  // namespace Theme

Engine::GameObject& Box(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect);
Engine::Image& Panel(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                     Engine::Color color);
Engine::Text& Label(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                    const std::string& text, int size = Theme::kBodySize,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleLeft, Engine::Color color = Theme::kText);
// A coloured button with a centred caption (its child "Text").
Engine::Button& TextButton(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                           const std::string& caption, Engine::Color color = Theme::kButton);
// A text input with a placeholder (children "Text" and "Placeholder").
Engine::InputField& TextInput(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                              Engine::Rect rect, const std::string& placeholder);
// A scroll bar: its track, and a handle inside a sliding area.
Engine::Scrollbar& Bar(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                       Engine::Scrollbar::Direction direction);
// A scroll view: a masked viewport with a content column that grows with its
// rows, and a vertical scroll bar at its right edge. Rows go under Content().
Engine::ScrollRect& ScrollList(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                               Engine::Rect rect);

}  // namespace Tolvane::Gallery
