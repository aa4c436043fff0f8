#pragma once
// The one look of every game screen, at the 1080 x 1920 reference: colours,
// type sizes, margins and the sizes of the shared widgets. Screens built by
// different hands take every measure from here so that they read as one game.
#include <vector>

#include "Engine/Core/Math.h"

namespace Tolvane::Game::Theme {

// ---- colours (the art's palette) ----
inline constexpr Engine::Color kBackground{0.067f, 0.090f, 0.149f, 1};    // bg0
inline constexpr Engine::Color kPanel{0.129f, 0.173f, 0.267f, 1};         // panel
inline constexpr Engine::Color kPanelLight{0.184f, 0.243f, 0.373f, 1};    // panel_hi
inline constexpr Engine::Color kTrack{0.102f, 0.137f, 0.212f, 1};         // bg1
inline constexpr Engine::Color kDim{0.043f, 0.059f, 0.098f, 0.72f};       // ink, behind a panel
inline constexpr Engine::Color kAccent{0.949f, 0.702f, 0.251f, 1};        // amber
inline constexpr Engine::Color kButton = kAccent;                         // the main action
inline constexpr Engine::Color kButtonQuiet{0.353f, 0.455f, 0.651f, 1};   // edge: back, cancel, list actions
inline constexpr Engine::Color kDanger{0.886f, 0.314f, 0.290f, 1};        // red
inline constexpr Engine::Color kGood{0.337f, 0.769f, 0.424f, 1};          // green
inline constexpr Engine::Color kText{0.933f, 0.949f, 0.973f, 1};          // text
inline constexpr Engine::Color kTextOnAccent{0.043f, 0.059f, 0.098f, 1};  // ink on amber
inline constexpr Engine::Color kTextDim{0.529f, 0.576f, 0.659f, 1};       // muted
inline constexpr Engine::Color kTextAccent = kAccent;
inline constexpr Engine::Color kExp{0.235f, 0.780f, 0.839f, 1};  // teal
inline constexpr Engine::Color kLife = kDanger;

// ---- colours that carry meaning, in each palette ----
// The player picks a palette (the usual one, or one that keeps every pair
// below apart for red-green or for blue-yellow colour blindness); Colours()
// is the one in use. The pairs that must stay apart are listed once, in
// MeaningPairs(); a test measures each under a simulation of each kind of
// colour blindness.
struct MeaningColours {
  Engine::Color life;     // hit points: the bars, the lives
  Engine::Color armour;   // the armour bar
  Engine::Color trail;    // the part of a bar just lost
  Engine::Color gain;     // a gain, something good to take
  Engine::Color loss;     // a loss, a refusal, a danger
  Engine::Color money;    // coins
  Engine::Color crystal;  // crystals (and experience)
  // Damage numbers: the five elements in ElementType order (metal, wood,
  // soil, water, fire), a critical hit and healing.
  Engine::Color elements[5];
  Engine::Color crit;
  Engine::Color heal;
};

inline constexpr MeaningColours kPaletteUsual{{0.886f, 0.314f, 0.290f, 1},
                                              {0.62f, 0.80f, 0.98f, 1},
                                              {0.98f, 0.90f, 0.70f, 1},
                                              {0.337f, 0.769f, 0.424f, 1},
                                              {0.886f, 0.314f, 0.290f, 1},
                                              {0.949f, 0.702f, 0.251f, 1},
                                              {0.235f, 0.780f, 0.839f, 1},
                                              {{0.86f, 0.88f, 0.95f, 1},
                                               {0.55f, 0.90f, 0.45f, 1},
                                               {0.90f, 0.70f, 0.40f, 1},
                                               {0.45f, 0.75f, 1.00f, 1},
                                               {1.00f, 0.45f, 0.30f, 1}},
                                              {1.00f, 0.90f, 0.10f, 1},   // crit, clear of soil
                                              {0.45f, 1.00f, 0.85f, 1}};  // healing, clear of wood
// Red-green: losses and fire in vermillion, gains and water in blue, the
// rest told apart by lightness along the blue-yellow axis that stays.
inline constexpr MeaningColours kPaletteRedGreen{{0.90f, 0.40f, 0.10f, 1},
                                                 {0.62f, 0.80f, 0.98f, 1},
                                                 {0.98f, 0.92f, 0.75f, 1},
                                                 {0.35f, 0.55f, 0.95f, 1},
                                                 {0.90f, 0.40f, 0.10f, 1},
                                                 {0.949f, 0.702f, 0.251f, 1},
                                                 {0.235f, 0.780f, 0.839f, 1},
                                                 {{0.90f, 0.92f, 0.96f, 1},
                                                  {0.10f, 0.72f, 0.55f, 1},
                                                  {0.62f, 0.45f, 0.30f, 1},
                                                  {0.25f, 0.55f, 1.00f, 1},
                                                  {0.95f, 0.45f, 0.00f, 1}},
                                                 {1.00f, 0.92f, 0.25f, 1},
                                                 {0.55f, 1.00f, 0.75f, 1}};
// Blue-yellow: red against green stays; blue and green are kept apart by
// lightness, yellow and pink by hue.
inline constexpr MeaningColours kPaletteBlueYellow{{0.90f, 0.25f, 0.25f, 1},
                                                   {0.62f, 0.80f, 0.98f, 1},
                                                   {0.98f, 0.92f, 0.75f, 1},
                                                   {0.30f, 0.75f, 0.40f, 1},
                                                   {0.90f, 0.25f, 0.25f, 1},
                                                   {0.949f, 0.702f, 0.251f, 1},
                                                   {0.235f, 0.780f, 0.839f, 1},
                                                   {{0.90f, 0.92f, 0.96f, 1},
                                                    {0.20f, 0.80f, 0.35f, 1},
                                                    {0.70f, 0.50f, 0.30f, 1},
                                                    {0.55f, 0.55f, 1.00f, 1},
                                                    {1.00f, 0.30f, 0.25f, 1}},
                                                   {1.00f, 0.85f, 0.00f, 1},
                                                   {1.00f, 0.55f, 0.85f, 1}};

// The palettes in the order of the setting's values (Tolvane::Palette).
inline constexpr const MeaningColours* kPalettes[3] = {&kPaletteUsual, &kPaletteRedGreen, &kPaletteBlueYellow};

namespace Detail {
inline int& PaletteInUse() {
  static int palette = 0;
  return palette;
}
}  // namespace Detail
// The meaningful colours of the palette in use.
inline const MeaningColours& Colours() { return *kPalettes[Detail::PaletteInUse()]; }
// 0 usual, 1 red-green, 2 blue-yellow; anything else is the usual one.
inline void UsePalette(int palette) { Detail::PaletteInUse() = palette >= 0 && palette < 3 ? palette : 0; }
inline int PaletteInUse() { return Detail::PaletteInUse(); }

// Two colours of a palette that must not be mistaken for each other.
struct MeaningPair {
  const char* first;
  const char* second;
  Engine::Color MeaningColours::*a = nullptr;  // set for the named fields
  Engine::Color MeaningColours::*b = nullptr;
  int elementA = -1, elementB = -1;  // or damage-number colours: 0..4 the elements, 5 crit, 6 heal
};
// Every pair that is shown together and means different things.
inline std::vector<MeaningPair> MeaningPairs() {
  std::vector<MeaningPair> pairs = {
      {"hit points", "armour", &MeaningColours::life, &MeaningColours::armour},
      {"hit points", "lost", &MeaningColours::life, &MeaningColours::trail},
      {"gain", "loss", &MeaningColours::gain, &MeaningColours::loss},
      {"coins", "crystals", &MeaningColours::money, &MeaningColours::crystal},
  };
  static constexpr const char* kNumbers[7] = {"metal", "wood", "soil", "water", "fire", "critical", "healing"};
  for (int i = 0; i < 7; ++i)
    for (int j = i + 1; j < 7; ++j) pairs.push_back({kNumbers[i], kNumbers[j], nullptr, nullptr, i, j});
  return pairs;
}
// The colour of a damage number: 0..4 the elements, 5 crit, 6 heal.
inline Engine::Color NumberColour(const MeaningColours& p, int index) {
  return index < 5 ? p.elements[index] : index == 5 ? p.crit : p.heal;
}

// ---- pictures (data/Sprites/UI, nine-sliced where a .border lies beside) ----
inline constexpr const char* kSpriteButton = "Sprites/UI/button";
inline constexpr const char* kSpriteButtonQuiet = "Sprites/UI/button_secondary";
inline constexpr const char* kSpritePanel = "Sprites/UI/panel";
inline constexpr const char* kSpriteInset = "Sprites/UI/inset";
inline constexpr const char* kSpriteRow = "Sprites/UI/list_row";
inline constexpr const char* kSpriteRowOn = "Sprites/UI/list_row_on";
inline constexpr const char* kSpriteTab = "Sprites/UI/tab";
inline constexpr const char* kSpriteTabOn = "Sprites/UI/tab_on";
inline constexpr const char* kSpriteSliderTrack = "Sprites/UI/slider_track";
inline constexpr const char* kSpriteSliderHandle = "Sprites/UI/slider_handle";
inline constexpr const char* kSpriteBarBack = "Sprites/UI/bar_bg";
inline constexpr const char* kSpriteBarExp = "Sprites/UI/bar_exp";

// ---- type (px at the reference); nothing below kTypeMin ----
inline constexpr int kTypeTitle = 64;
inline constexpr int kTypeBody = 40;
inline constexpr int kTypeSecondary = 32;
inline constexpr int kTypeNumber = 44;  // numbers on bars
inline constexpr int kTypeMin = 32;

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
inline constexpr int kOrderBanner = 50;  // the banner advertisement: over pages, under panels
inline constexpr int kOrderPanels = 100;
inline constexpr int kOrderDebug = 1000;
inline constexpr int kOrderFocus = 1500;  // the keyboard's focus ring, over everything of the game

}  // namespace Tolvane::Game::Theme
