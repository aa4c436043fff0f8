#pragma once
// The one look of every game screen, at the 1080 x 1920 reference: colours,
// type sizes, margins and the sizes of the shared widgets. Screens built by
// different hands take every measure from here so that they read as one game.
#include "Engine/Core/Math.h"

namespace Tolvane::Game::Theme {

// ---- colours ----
inline constexpr Engine::Color kBackground{0.09f, 0.10f, 0.14f, 1};
inline constexpr Engine::Color kPanel{0.16f, 0.18f, 0.24f, 1};
inline constexpr Engine::Color kPanelLight{0.22f, 0.25f, 0.33f, 1};
inline constexpr Engine::Color kTrack{0.26f, 0.29f, 0.37f, 1};
inline constexpr Engine::Color kDim{0, 0, 0, 0.62f};  // behind a panel
inline constexpr Engine::Color kAccent{0.96f, 0.73f, 0.25f, 1};
inline constexpr Engine::Color kButton{0.28f, 0.46f, 0.80f, 1};
inline constexpr Engine::Color kButtonQuiet{0.30f, 0.33f, 0.42f, 1};
inline constexpr Engine::Color kDanger{0.80f, 0.30f, 0.28f, 1};
inline constexpr Engine::Color kGood{0.36f, 0.72f, 0.42f, 1};
inline constexpr Engine::Color kText{0.94f, 0.95f, 0.97f, 1};
inline constexpr Engine::Color kTextDim{0.66f, 0.69f, 0.76f, 1};
inline constexpr Engine::Color kTextAccent = kAccent;
inline constexpr Engine::Color kExp{0.40f, 0.78f, 0.96f, 1};
inline constexpr Engine::Color kLife{0.92f, 0.32f, 0.38f, 1};

// ---- type (px at the reference); nothing below kTypeMin ----
inline constexpr int kTypeTitle = 64;
inline constexpr int kTypeBody = 40;
inline constexpr int kTypeSecondary = 32;
inline constexpr int kTypeNumber = 44;  // numbers on bars
inline constexpr int kTypeMin = 28;

// ---- measures ----
inline constexpr float kWidth = 1080;
inline constexpr float kHeight = 1920;
inline constexpr float kMargin = 48;   // safe margin at every edge
inline constexpr float kGap = 24;      // between neighbouring widgets
inline constexpr float kTopBar = 200;  // the hub screens' top bar
inline constexpr float kTouch = 120;   // the least side of a touch target
inline constexpr float kButtonHeight = 132;
inline constexpr float kRowHeight = 140;  // the least height of a list row
inline constexpr float kPadding = 24;     // inside boxes and panels
inline constexpr float kPanelWidth = 900;

// Canvas sort orders: pages, then the shared panels, then the debug overlay.
inline constexpr int kOrderPage = 0;
inline constexpr int kOrderPanels = 100;
inline constexpr int kOrderDebug = 1000;

}  // namespace Tolvane::Game::Theme
