#pragma once
// The shared widgets of the game screens, all in the theme's measures.
//
// Placement: every rectangle is {x, y, width, height} in reference units with
// (x, y) the top-left corner measured from the parent's top-left corner, so a
// builder reads top to bottom like the screen. Under a page root the
// 1080-wide reference column stays centred on wider screens; PinBottom keeps a
// widget at the bottom edge on screens taller than the reference.
//
// Sections: boxes and labels; buttons; pages; panels.
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Scene/Game/Theme.h"
#include "Vexlo/Stageworks/2D/Scrollbar/VxScrollbar.h"

namespace Tolvane::Game {

enum class Pin { Top, Bottom };

// ---- boxes and labels ----
Engine::GameObject& Box(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                        Pin pin = Pin::Top);
// A child that covers its parent, inset by `inset` on every side.
Engine::GameObject& Cover(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, float inset = 0);
Engine::Image& Fill(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                    Engine::Color color, Pin pin = Pin::Top);
// A text that wraps and, when it still does not fit its box, shrinks down to
// the theme's least type size (TextFit).
Engine::Text& Label(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                    const std::string& text, int size = Theme::kTypeBody,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleLeft, Engine::Color color = Theme::kText,
                    Pin pin = Pin::Top);
// A label showing the language text of `key`, following language changes.
Engine::Text& KeyLabel(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                       const std::string& key, int size = Theme::kTypeBody,
                       Engine::TextAnchor alignment = Engine::TextAnchor::MiddleLeft,
                       Engine::Color color = Theme::kText, Pin pin = Pin::Top);
// Gives an existing text its language key (it follows language changes).
void FollowKey(Engine::Text& text, const std::string& key);

// A sliced picture of data/Sprites/UI (a panel, a well) in its rectangle.
Engine::Image& Picture(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                       const std::string& sprite, Pin pin = Pin::Top);
// Makes an image show a sliced UI picture (untinted).
void UseSliced(Engine::Image& image, const std::string& sprite);

// ---- buttons ----
// A button with a centred caption (child "Text"); `key` is a language key
// (empty: no caption text yet). Theme::kButton draws the amber main-action
// picture, Theme::kButtonQuiet the slate one, any other colour a plain
// rectangle of it. Pressed and disabled states tint it. Every click plays
// the Button sound.
Engine::Button& TextButton(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                           const std::string& key, Engine::Color color = Theme::kButton, Pin pin = Pin::Top);
// A large tile: an icon (data/Sprites/UI/icon_<icon>) above its caption.
Engine::Button& IconButton(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                           const std::string& key, const std::string& icon, Engine::Color color = Theme::kButtonQuiet);
// The back button at the top left of every page but the lobby ("btnBack").
Engine::Button& BackButton(Engine::Scene& scene, Engine::GameObject& page);
// A text input with a placeholder keyed by `hintKey` (children "Text" and
// "Placeholder"); typed text is shown as plain text, never as rich text.
Engine::InputField& TextInput(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                              Engine::Rect rect, const std::string& hintKey);

// A horizontal slider (an engine scroll bar with a handle) carrying a
// VxScrollbar over 0..1.
Vexlo::VxScrollbar& Slider(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                           Engine::Rect rect);
// A scroll view whose content is one text that grows with its lines
// (children "Viewport/Content/Text").
Engine::Text& ScrollText(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent, Engine::Rect rect,
                         int size = Theme::kTypeSecondary);

// A row or column that lays its children out (centred, `spacing` apart,
// each at its own size): the container of a menu's items.
Engine::GameObject& ItemRow(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                            Engine::Rect rect, bool vertical = false, float spacing = Theme::kGap);
// A vertical scroll view; its rows go under the returned content object
// (a column that grows with them: give each row a LayoutElement height).
// A scroll view for lines of text (a log), padded as ScrollText's; returns
// the column its lines go into.
Engine::GameObject& TextScrollColumn(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                                     Engine::Rect rect);
Engine::GameObject& ScrollColumn(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                                 Engine::Rect rect, float spacing = 8);
// An inactive object under `parent`: a menu's template and pooled items wait there.
Engine::GameObject& Hidden(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent);

// ---- pages ----
// A root object with a canvas (its enabled flag shows the page), the
// reference scaling and the background; hidden until navigation shows it.
Engine::GameObject& PageRoot(Engine::Scene& scene, const std::string& name, bool shown = false);
// The page's title line below the back button's row.
Engine::Text& PageTitle(Engine::Scene& scene, Engine::GameObject& page, const std::string& key);
// The head of a page under its root: its page component, the back button
// (kept in the component's field `back`) and the title keyed by `titleKey`.
template <class Page>
Page& PageHead(Engine::Scene& scene, Engine::GameObject& page, const std::string& titleKey,
               Engine::Ref<Engine::Button> Page::*back) {
  Page& component = page.AddComponent<Page>();
  component.*back = &BackButton(scene, page);
  PageTitle(scene, page, titleKey);
  return component;
}

// ---- panels ----
// The frame of a modal panel: the dimming background button
// ("btnBackground", covering the screen), the box ("Box") of the given
// height, centred, with its title ("txtTitle") and body ("txtContent").
// The object starts inactive (a hidden panel).
struct PanelFrame {
  Engine::GameObject* root = nullptr;
  Engine::Button* background = nullptr;
  Engine::GameObject* box = nullptr;
  Engine::Text* title = nullptr;
  Engine::Text* content = nullptr;
};
PanelFrame BuildPanelFrame(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                           float boxHeight = 900);

}  // namespace Tolvane::Game
