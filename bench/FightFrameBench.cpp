// One frame of the fight page in the window's drawing, at 540 x 960 on SDL's
// software renderer, against the same picture drawn with bare SDL calls.
//
//  - FightFrame: a whole frame of the game scene during a walk (the fixed
//    steps, the fight service, the panels, layout, the draw list) and its
//    drawing by the engine's renderer.
//  - BareSdlSameList: the draw list of one such frame, drawn the way a small
//    hand-written SDL program would: textures made once (pictures loaded,
//    each text run rendered by SDL_ttf once), then every frame a clear, the
//    fills and copies with their clip rectangles, nothing else.
// The goal is FightFrame at most 1.5 times BareSdlSameList. FightFrameSceneOnly,
// EngineDrawSameList and EngineDrawImagesOnly split FightFrame into the
// scene's frame, the engine's drawing, and that drawing without the texts;
// EngineDrawSameList and BareSdlSameList draw one and the same list.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "Engine/Backend/Sdl/DrawListRenderer.h"
#include "Engine/Backend/Sdl/OffscreenBackend.h"
#include "Engine/Backend/Sdl/OffscreenTarget.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Store/Store.h"
#include "Engine/UI/Scrollbar.h"
#include "Scene/Fight/FightingPage.h"
#include "Scene/Game/GameScene.h"
#include "Tolvane/Fighting/BattleSpeed.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/2D/Panel/VxPage.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr double kFrame = 1.0 / 60;

// The game scene on the offscreen backend, a walk of 100 km under way.
struct FightScene {
  Engine::Sdl::OffscreenBackend backend{kWidth, kHeight};
  std::unique_ptr<Engine::Scene> scene;
  std::unique_ptr<Engine::FrameLoop> loop;

  FightScene() {
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    Engine::Runtime::Restart();
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());
    Vexlo::VxRand::Seed(1);
    Tolvane::PlayerService::EditName("Ayla");
    scene = std::make_unique<Engine::Scene>();
    Tolvane::Game::BuildGameScene(*scene);
    loop = std::make_unique<Engine::FrameLoop>(*scene, backend);
    loop->RunFrame(kFrame);
    Tolvane::FightingService::SetKmMax(100);
    Vexlo::VxPage::NextPage("FightingPage");
    for (int i = 0; i < 90; ++i) loop->RunFrame(kFrame);  // numbers, bars and log lines on the screen
  }
  // Keeps the walk going: a walk that ended starts again.
  void Frame() {
    if (Tolvane::FightingService::isEndFighting()) {
      Vexlo::VxPage::NextPage("MapPage");
      Vexlo::VxPage::NextPage("FightingPage");
    }
    loop->RunFrame(kFrame);
    backend.DrawLastFrame();
  }
};

FightScene& Fight() {
  static FightScene scene;
  return scene;
}

void FightFrame(benchmark::State& state) {
  FightScene& f = Fight();
  for (auto _ : state) f.Frame();
  state.counters["commands"] = static_cast<double>(f.backend.LastFrame().commands.size());
}
BENCHMARK(FightFrame)->Unit(benchmark::kMicrosecond);

// The two halves of FightFrame: the scene's frame without drawing, and the
// engine's drawing of one fixed list.
void FightFrameSceneOnly(benchmark::State& state) {
  FightScene& f = Fight();
  for (auto _ : state) {
    if (Tolvane::FightingService::isEndFighting()) {
      Vexlo::VxPage::NextPage("MapPage");
      Vexlo::VxPage::NextPage("FightingPage");
    }
    f.loop->RunFrame(kFrame);
  }
}
BENCHMARK(FightFrameSceneOnly)->Unit(benchmark::kMicrosecond);

// The same at battle speed 4x: four times the walk's game time and the
// panels' steps in each frame (it must stay far below a frame's 16.7 ms).
void FightFrameSceneOnlyAt4x(benchmark::State& state) {
  FightScene& f = Fight();
  Tolvane::BattleSpeed::SetSpeed(4);
  for (auto _ : state) {
    if (Tolvane::FightingService::isEndFighting()) {
      Vexlo::VxPage::NextPage("MapPage");
      Vexlo::VxPage::NextPage("FightingPage");
    }
    f.loop->RunFrame(kFrame);
  }
  Tolvane::BattleSpeed::SetSpeed(1);
}
BENCHMARK(FightFrameSceneOnlyAt4x)->Unit(benchmark::kMicrosecond);

// The one list both drawings below are measured on: a frame of the walk.
const Engine::DrawList& SameList() {
  static const Engine::DrawList list = [] {
    FightScene& f = Fight();
    f.Frame();
    return f.backend.LastFrame();
  }();
  return list;
}

void EngineDrawSameList(benchmark::State& state) {
  Engine::Sdl::OffscreenTarget target(kWidth, kHeight);
  Engine::Sdl::DrawListRenderer renderer(target.Renderer(), Engine::Sdl::SharedFontStack());
  for (auto _ : state) renderer.Render(SameList(), 1);
  state.counters["commands"] = static_cast<double>(SameList().commands.size());
}
BENCHMARK(EngineDrawSameList)->Unit(benchmark::kMicrosecond);

void EngineDrawImagesOnly(benchmark::State& state) {
  Engine::DrawList list = SameList();
  std::erase_if(list.commands,
                [](const Engine::DrawCommand& c) { return std::holds_alternative<Engine::DrawText>(c); });
  Engine::Sdl::OffscreenTarget target(kWidth, kHeight);
  Engine::Sdl::DrawListRenderer renderer(target.Renderer(), Engine::Sdl::SharedFontStack());
  for (auto _ : state) renderer.Render(list, 1);
}
BENCHMARK(EngineDrawImagesOnly)->Unit(benchmark::kMicrosecond);

// ---- the same list with bare SDL ----

struct BareSdl {
  Engine::Sdl::OffscreenTarget target{kWidth, kHeight};
  Engine::DrawList list;
  std::map<std::string, SDL_Texture*> pictures;
  struct Run {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};
    std::optional<Engine::Rect> clip;
  };
  std::vector<std::variant<const Engine::DrawImage*, Run>> steps;
  std::map<int, TTF_Font*> fonts;

  static std::string FontFile() {
    for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
      if (std::filesystem::exists(f)) return f;
    return "";
  }
  SDL_Rect Flip(const Engine::Rect& r) const {
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(kHeight - r.y - r.height)),
            static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
  }
  SDL_Texture* Picture(const std::string& sprite) {
    auto [it, fresh] = pictures.emplace(sprite, nullptr);
    if (!fresh) return it->second;
    const std::string file = Engine::Resources::DataRoot() + "/" + sprite + ".png";
    SDL_Surface* surface = std::filesystem::exists(file) ? IMG_Load(file.c_str()) : nullptr;
    if (!surface) {  // the engine's placeholder: a magenta checkerboard
      surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
          SDL_Rect px{x, y, 1, 1};
          SDL_FillRect(
              surface, &px,
              (x + y) % 2 ? SDL_MapRGB(surface->format, 150, 0, 150) : SDL_MapRGB(surface->format, 255, 0, 255));
        }
    }
    it->second = SDL_CreateTextureFromSurface(target.Renderer(), surface);
    SDL_FreeSurface(surface);
    return it->second;
  }
  BareSdl() {
    TTF_Init();
    list = SameList();
    const std::string fontFile = FontFile();
    for (const Engine::DrawCommand& c : list.commands) {
      if (const auto* image = std::get_if<Engine::DrawImage>(&c)) {
        if (!image->sprite.empty()) Picture(image->sprite);
        steps.emplace_back(image);
        continue;
      }
      const auto& text = std::get<Engine::DrawText>(c);
      for (const Engine::DrawTextLine& line : text.lines)
        for (const Engine::DrawTextRun& run : line.runs) {
          if (run.text.empty() || fontFile.empty()) continue;
          const int size = std::max(1, static_cast<int>(std::lround(run.fontSize)));
          TTF_Font*& font = fonts[size];
          if (!font) font = TTF_OpenFont(fontFile.c_str(), size);
          const SDL_Color colour{static_cast<Uint8>(run.color.r * 255), static_cast<Uint8>(run.color.g * 255),
                                 static_cast<Uint8>(run.color.b * 255), static_cast<Uint8>(run.color.a * 255)};
          SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), colour) : nullptr;
          if (!s) continue;
          Run r;
          r.texture = SDL_CreateTextureFromSurface(target.Renderer(), s);
          r.rect = {static_cast<int>(run.x), static_cast<int>(kHeight - line.baseline) - TTF_FontAscent(font), s->w,
                    s->h};
          r.clip = text.clip;
          SDL_FreeSurface(s);
          steps.emplace_back(r);
        }
    }
  }
  void SetClip(const std::optional<Engine::Rect>& clip) {
    if (clip) {
      const SDL_Rect c = Flip(*clip);
      SDL_RenderSetClipRect(target.Renderer(), &c);
    } else {
      SDL_RenderSetClipRect(target.Renderer(), nullptr);
    }
  }
  void Draw() {
    SDL_Renderer* r = target.Renderer();
    SDL_SetRenderDrawColor(r, static_cast<Uint8>(list.clearColor.r * 255), static_cast<Uint8>(list.clearColor.g * 255),
                           static_cast<Uint8>(list.clearColor.b * 255), 255);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderClear(r);
    for (const auto& step : steps) {
      if (const auto* image = std::get_if<const Engine::DrawImage*>(&step)) {
        const Engine::DrawImage& d = **image;
        SetClip(d.clip);
        Engine::Rect rect = d.rect;
        if (d.type == Engine::ImageType::Filled && d.fillMethod == Engine::FillMethod::Horizontal)
          rect.width *= d.fillAmount;
        const SDL_Rect dst = Flip(rect);
        const auto c = [](float v) { return static_cast<Uint8>(v * 255); };
        if (d.sprite.empty()) {
          SDL_SetRenderDrawBlendMode(r, d.color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
          SDL_SetRenderDrawColor(r, c(d.color.r), c(d.color.g), c(d.color.b), c(d.color.a));
          SDL_RenderFillRect(r, &dst);
        } else {
          SDL_Texture* t = pictures[d.sprite];
          SDL_SetTextureColorMod(t, c(d.color.r), c(d.color.g), c(d.color.b));
          SDL_SetTextureAlphaMod(t, c(d.color.a));
          if (d.rotation == 0)
            SDL_RenderCopy(r, t, nullptr, &dst);
          else
            SDL_RenderCopyEx(r, t, nullptr, &dst, -d.rotation, nullptr, SDL_FLIP_NONE);
        }
      } else {
        const Run& run = std::get<Run>(step);
        SetClip(run.clip);
        SDL_RenderCopy(r, run.texture, nullptr, &run.rect);
      }
    }
  }
};

void BareSdlSameList(benchmark::State& state) {
  static BareSdl bare;
  for (auto _ : state) bare.Draw();
  state.counters["commands"] = static_cast<double>(bare.list.commands.size());
}
BENCHMARK(BareSdlSameList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
