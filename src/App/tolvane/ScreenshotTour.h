#pragma once
// Draws every screen of the program to PNG files without a display: each
// screen is built, run for a few frames on the offscreen backend with the
// real fonts, and drawn by SDL's software renderer. The tour draws the widget
// gallery and every shot of the game scene's tour, each once in each of the
// seven languages, as <shot>_<language>.png; then the game's shots again for
// each variant (TourVariants) in its folder.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/UI/DrawList.h"
#include "Scene/Game/Tour/TourShots.h"

namespace Tolvane::GameProgram {

// The files written, in order; throws Engine::Error when one cannot be.
// The gallery and each run's languages are drawn in up to `processes` child
// processes at once (Engine::RunInProcesses); 1 draws everything here.
std::vector<std::string> RunScreenshotTour(const std::string& folder, int width = 1080, int height = 1920,
                                           unsigned processes = 1);

// Draws the gallery in the current language to the PNG `file`; throws
// Engine::Error when it cannot be written.
void RenderGalleryScreenshot(const std::string& file, int width = 1080, int height = 1920);

// The game scene's part of the tour. Every shot starts from its save state in
// a fresh in-memory store (the player's own save is never touched).
struct GameTourRun {
  int width = 1080, height = 1920;
  // A phone's notch and gesture bar, in pixels.
  Engine::Application::SafeInsets insets;
  // Run after each shot's save state is made: the player's settings of this
  // run (text size, palette), stored as the game stores them.
  std::function<void()> settings;
  // Only the shots of this save state; all when unset.
  std::optional<Game::SaveState> only;
  // Only this language; the seven when unset.
  std::optional<Engine::SystemLanguage> language;
  // The player's name in the named save states, in place of theirs.
  std::optional<std::string> playerName;
  // Called for each shot after it is drawn, with its file and last frame.
  std::function<void(const std::string& file, const Engine::DrawList& frame)> inspect;
};
std::vector<std::string> RunGameTour(const std::string& folder, const GameTourRun& run = {});

// The tour's further runs after the usual one, each into its own folder of
// the tour's: the phone's shape with its notch and bar ("phone"), and the
// player's settings that change every screen.
struct TourVariant {
  std::string folder;
  GameTourRun run;
};
std::vector<TourVariant> TourVariants();

}  // namespace Tolvane::GameProgram
