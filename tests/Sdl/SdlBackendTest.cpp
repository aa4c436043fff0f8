// The window backend under SDL's offscreen video driver: a real SDL window
// that no display shows, fed with synthetic SDL events.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Engine/Backend/Sdl/SdlBackend.h"
#include "Engine/Backend/Sdl/SdlKeys.h"
#include "Engine/Backend/Sdl/SoftwareGl.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Host/FrameLoop.h"
#include "Engine/Store/Store.h"
#include "TestSupport.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

// Drives SdlBackend through SDL's own event queue and checks what comes out. Push and PushWindow
// put events in, Poll lets the backend translate them, Only picks out one kind of result, and
// Frame supplies something to present. Other tests follow the settings file, which carries the
// window's size, safe area, driver finding and first pictures from one start to the next. The
// question which OpenGL driver there is goes to another process, played here by small shell
// scripts. Where a test needs a second start, the first backend is destroyed before the next one
// opens on the same file.
SdlBackendOptions Options(std::string settings = {}) {
  SdlBackendOptions o;
  o.settingsFile = std::move(settings);
  o.title = "test";
  return o;
}

// SDL copies the event into its queue, so callers may change and push the same variable again. A
// failed ASSERT leaves only this helper; the calling test runs on.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// Only the notice is queued. SDL's window itself is not minimised, uncovered or closed, so the
// tests see the backend's reaction to the event alone.
void PushWindow(SdlBackend& backend, Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(backend.Window());
  e.window.event = what;
  Push(e);
}

std::vector<InputEvent> Poll(SdlBackend& backend) {
  std::vector<InputEvent> events;
  backend.PollEvents(events);
  return events;
}

// std::get_if gives null for the other kinds, which are skipped. The order of arrival is kept, so
// back() is the latest event of its kind.
template <class T>
std::vector<T> Only(const std::vector<InputEvent>& events) {
  std::vector<T> out;
  for (const auto& e : events)
    if (const T* t = std::get_if<T>(&e)) out.push_back(*t);
  return out;
}

// Two calls with the same colour and size give equal frames, which the tests of skipped drawing
// build on. The default size is fixed and does not follow the real window.
DrawList Frame(Color color, int w = 540, int h = 960) {
  DrawList list;
  list.screenWidth = w;
  list.screenHeight = h;
  DrawImage image;
  image.rect = {10, 10, 100, 100};
  image.color = color;
  list.commands.push_back(image);
  return list;
}

}  // namespace

TEST(SdlBackend, OpensAPortraitWindowAndRemembersItsSize) {
  TestSupport::TempDir dir;
  const std::string settings = dir.File("settings.json");
  {
    // 540 x 960 by default, made smaller to fit a smaller display (the
    // offscreen driver's is 1024 x 768), keeping its shape.
    SdlBackend backend(Options(settings));
    // SDL answers this only while its video subsystem is up, so it is asked while the backend is
    // alive.
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_EQ(backend.ScreenHeight(), std::min(960, usable.h));
    // 540 * 16 / 960 is 9; a window cut to a height of 768 would be 432 wide, again 9. One pixel
    // of width is about 0.02 at that height, so the tolerance leaves room for rounding.
    EXPECT_NEAR(backend.ScreenWidth() * 16.0 / backend.ScreenHeight(), 9, 0.05);
    SDL_SetWindowSize(backend.Window(), 300, 500);
    const auto resized = Only<ScreenResized>(Poll(backend));
    // More than one resize may be reported, so only the last has to carry the final size.
    ASSERT_FALSE(resized.empty());
    EXPECT_EQ(resized.back().width, 300);
    EXPECT_EQ(resized.back().height, 500);
    EXPECT_EQ(backend.ScreenWidth(), 300);
  }
  const WindowSettings kept = LoadWindowSettings(settings);
  EXPECT_EQ(kept.width, 300);
  EXPECT_EQ(kept.height, 500);
  EXPECT_FALSE(kept.maximized);
  SdlBackend again(Options(settings));
  // 300 x 500 is not 9:16, so this also shows that a remembered size is taken as it is and not
  // brought back to the default shape.
  EXPECT_EQ(again.ScreenWidth(), 300);
  EXPECT_EQ(again.ScreenHeight(), 500);
}

TEST(SdlBackend, OpensAtAPhonesSizeWithItsSafeAreaAndRemembersBoth) {
  TestSupport::TempDir dir;
  const std::string settings = dir.File("settings.json");
  {
    SdlBackendOptions o = Options(settings);
    // 360 x 700 fits the offscreen display, so nothing is made smaller and the exact numbers can
    // be expected.
    o.width = 360;
    o.height = 700;
    // The pair is the top inset, then the bottom one, as the settings read back below show.
    o.safeArea = std::pair{32, 24};
    SdlBackend backend(o);
    EXPECT_EQ(backend.ScreenWidth(), 360);
    EXPECT_EQ(backend.ScreenHeight(), 700);
    EXPECT_EQ(backend.SafeAreaInsets(), (Engine::Application::SafeInsets{32, 24}));
  }
  const WindowSettings kept = LoadWindowSettings(settings);
  EXPECT_EQ(kept.width, 360);
  EXPECT_EQ(kept.height, 700);
  EXPECT_EQ(kept.safeAreaTop, 32);
  EXPECT_EQ(kept.safeAreaBottom, 24);
  {
    SdlBackend again(Options(settings));  // the next start, without the options
    EXPECT_EQ(again.ScreenWidth(), 360);
    EXPECT_EQ(again.SafeAreaInsets(), (Engine::Application::SafeInsets{32, 24}));
  }
  // 0,0 takes the strips away; a remembered inset beyond a quarter of the
  // height is cut to it.
  {
    SdlBackendOptions o = Options(settings);
    // Zeros given on purpose differ from no option at all: without the option the remembered 32
    // and 24 would come back, as in the start before.
    o.safeArea = std::pair{0, 0};
    SdlBackend none(o);
    EXPECT_EQ(none.SafeAreaInsets(), (Engine::Application::SafeInsets{0, 0}));
  }
  EXPECT_EQ(LoadWindowSettings(settings).safeAreaTop, 0);
  // Written by hand, since these values have to come from the file. A quarter of 700 is 175, so
  // 900 becomes 175, and the negative inset becomes 0.
  std::ofstream(settings) << R"({"windowWidth":360,"windowHeight":700,"safeAreaTop":900,"safeAreaBottom":-4})";
  EXPECT_EQ(LoadWindowSettings(settings).safeAreaTop, 175);
  EXPECT_EQ(LoadWindowSettings(settings).safeAreaBottom, 0);
}

TEST(SdlBackend, FingersArriveAsThemselvesAndTheirMouseImitationIsDropped) {
  SdlBackend backend(Options());
  // Takes away what opening the window has queued, so the next Poll returns the events pushed
  // below.
  Poll(backend);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 7;
  f.tfinger.x = 0.25f;  // fractions of the window, y down
  f.tfinger.y = 0.75f;
  Push(f);
  f.type = SDL_FINGERMOTION;
  f.tfinger.x = 0.5f;
  Push(f);
  f.type = SDL_FINGERUP;
  Push(f);
  // What SDL would make of the same finger for mouse users.
  SDL_Event m{};
  m.type = SDL_MOUSEBUTTONDOWN;
  m.button.windowID = SDL_GetWindowID(backend.Window());
  // SDL marks mouse events it makes from touches with this id. If they were let through, one tap
  // would arrive both as a finger and as a pointer press.
  m.button.which = SDL_TOUCH_MOUSEID;
  m.button.button = SDL_BUTTON_LEFT;
  Push(m);
  const auto events = Poll(backend);
  EXPECT_TRUE(Only<PointerPressed>(events).empty());
  const auto down = Only<FingerDown>(events);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].finger, 7);
  const float w = static_cast<float>(backend.ScreenWidth()), h = static_cast<float>(backend.ScreenHeight());
  // y is turned over: 0.75 of the way down is 0.25 of the way up. In a window of 432 x 768 the
  // finger lands at (108, 192).
  EXPECT_EQ(down[0].position, (Vector2{0.25f * w, 0.25f * h}));
  ASSERT_EQ(Only<FingerMoved>(events).size(), 1u);
  EXPECT_EQ(Only<FingerMoved>(events)[0].position, (Vector2{0.5f * w, 0.25f * h}));
  ASSERT_EQ(Only<FingerUp>(events).size(), 1u);
}

TEST(SdlBackend, TranslatesInputWithTheOriginAtTheLowerLeft) {
  SdlBackend backend(Options());
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(backend.Window());
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;
  Push(e);
  // Press and release share the button part of the SDL event, so the window, button and position
  // set above still hold.
  e.type = SDL_MOUSEBUTTONUP;
  Push(e);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_ESCAPE;
  Push(k);
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  // The character is three bytes in UTF-8 and fits SDL's fixed text buffer with its terminator. It
  // must come out unbroken in TextTyped.
  std::strcpy(t.text.text, "語");
  Push(t);
  const auto events = Poll(backend);
  const auto pressed = Only<PointerPressed>(events);
  ASSERT_EQ(pressed.size(), 1u);
  // SDL counts y from the top and the engine from the bottom: 20 down in a window 768 high becomes
  // 748.
  EXPECT_EQ(pressed[0].position, (Vector2{10, static_cast<float>(backend.ScreenHeight() - 20)}));
  EXPECT_EQ(pressed[0].button, MouseButton::Left);
  EXPECT_EQ(Only<PointerReleased>(events).size(), 1u);
  ASSERT_EQ(Only<KeyPressed>(events).size(), 1u);
  EXPECT_EQ(Only<KeyPressed>(events)[0].key, Key::Escape);
  ASSERT_EQ(Only<TextTyped>(events).size(), 1u);
  EXPECT_EQ(Only<TextTyped>(events)[0].text, "語");
  // Losing the focus lets go of the key still held.
  PushWindow(backend, SDL_WINDOWEVENT_FOCUS_LOST);
  // No key-up was pushed for Escape, so the backend has to remember which keys are down. Otherwise
  // a key let go while another window has the focus would stay pressed for the game.
  const auto released = Only<KeyReleased>(Poll(backend));
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0].key, Key::Escape);
}

TEST(SdlBackend, KeysKeepTheirEngineNames) {
  const struct {
    SDL_Keycode sdl;
    Key key;
  } cases[] = {{SDLK_a, Key::A},           {SDLK_z, Key::Z},
               {SDLK_0, Key::Alpha0},      {SDLK_ESCAPE, Key::Escape},
               {SDLK_RETURN, Key::Return}, {SDLK_BACKSPACE, Key::Backspace},
               {SDLK_UP, Key::UpArrow},    {SDLK_F12, Key::F12},
               {SDLK_AC_BACK, Key::Back},  {SDLK_KP_ENTER, Key::KeypadEnter},
               {SDLK_CAPSLOCK, Key::None}};
  // Caps Lock stands for the keys without an engine name, which must give None. The keypad's Enter
  // stays apart from Return, and SDLK_AC_BACK is what SDL reports for Android's back button.
  for (const auto& c : cases) EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(SdlBackend, DrawsOnlyFramesThatChangeSomething) {
  SdlBackend backend(Options());
  backend.Present(Frame({1, 0, 0, 1}));
  backend.Present(Frame({1, 0, 0, 1}));
  backend.Present(Frame({1, 0, 0, 1}));
  // The first frame has nothing to be compared with and is drawn; the two equal ones after it are
  // only counted as skipped.
  EXPECT_EQ(backend.Stats().drawn, 1);
  EXPECT_EQ(backend.Stats().skipped, 2);
  backend.Present(Frame({0, 1, 0, 1}));
  EXPECT_EQ(backend.Stats().drawn, 2);
  // The window was uncovered: it needs drawing though nothing changed.
  PushWindow(backend, SDL_WINDOWEVENT_EXPOSED);
  // The exposure takes effect when the event is polled. Presenting without this Poll would compare
  // two equal frames and skip the second.
  Poll(backend);
  backend.Present(Frame({0, 1, 0, 1}));
  EXPECT_EQ(backend.Stats().drawn, 3);
}

TEST(SdlBackend, MinimisedWindowsPauseAndDrawNothing) {
  SdlBackend backend(Options());
  PushWindow(backend, SDL_WINDOWEVENT_MINIMIZED);
  const auto paused = Only<ApplicationPaused>(Poll(backend));
  ASSERT_EQ(paused.size(), 1u);
  EXPECT_TRUE(paused[0].paused);
  EXPECT_TRUE(backend.Paused());
  backend.Present(Frame({1, 0, 0, 1}));
  // A frame presented while minimised is dropped and must not be remembered as the one on screen.
  EXPECT_EQ(backend.Stats().drawn, 0);
  PushWindow(backend, SDL_WINDOWEVENT_RESTORED);
  const auto resumed = Only<ApplicationPaused>(Poll(backend));
  ASSERT_EQ(resumed.size(), 1u);
  EXPECT_FALSE(resumed[0].paused);
  // The same red frame as the one dropped above. Had that one been kept as the last frame shown,
  // this would count as unchanged and the restored window would stay without it.
  backend.Present(Frame({1, 0, 0, 1}));
  EXPECT_EQ(backend.Stats().drawn, 1);
}

namespace {
struct LifecycleProbe : Component {
  // Static, because the scene owns the component and is gone when the calls are checked. The list
  // outlives a test, so it has to be cleared before use.
  static inline std::vector<std::string> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override {
    calls.push_back("quit");
    // Writes at the last moment, to show that the store is still saved after the quit callbacks
    // have run.
    Store::Current().Set("probe", "written at quit");
  }
};
}  // namespace

TEST(SdlBackend, PauseAndCloseRunTheApplicationCallbacks) {
  TestSupport::TempDir dir;
  Store::SetCurrent(OpenSqliteStore(dir.File("save.db")));
  LifecycleProbe::calls.clear();
  {
    Scene scene;
    scene.CreateObject("probe").AddComponent<LifecycleProbe>();
    SdlBackend backend(Options(dir.File("settings.json")));
    // The loop works on the scene and the backend, so it is declared last and destroyed first.
    FrameLoop loop(scene, backend);
    // A frame without window events. It must add no callback, since the list at the end holds
    // exactly three.
    loop.RunFrame(1.0 / 60);
    PushWindow(backend, SDL_WINDOWEVENT_MINIMIZED);
    // An event is handled by the frame that polls it, so each push is followed by a frame of its
    // own; this keeps pause, resume and quit apart.
    loop.RunFrame(1.0 / 60);
    PushWindow(backend, SDL_WINDOWEVENT_RESTORED);
    loop.RunFrame(1.0 / 60);
    PushWindow(backend, SDL_WINDOWEVENT_CLOSE);
    loop.RunFrame(1.0 / 60);
    EXPECT_TRUE(loop.Finished());
  }
  EXPECT_EQ(LifecycleProbe::calls, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_FALSE(Store::Current().HasPending());
  // Puts a memory store in place for the tests that follow. The value is then read through a newly
  // opened store, so it has to come from the file.
  Store::SetCurrent(MakeMemoryStore());
  EXPECT_EQ(OpenSqliteStore(dir.File("save.db"))->Get("probe"), "written at quit");
  EXPECT_TRUE(std::filesystem::exists(dir.File("settings.json")));
}

TEST(WindowSettings, DefaultsForWhatCannotBeRead) {
  TestSupport::TempDir dir;
  EXPECT_EQ(LoadWindowSettings(dir.File("absent.json")), WindowSettings{});
  std::ofstream(dir.File("bad.json")) << "{not json";
  LogCapture log;
  EXPECT_EQ(LoadWindowSettings(dir.File("bad.json")), WindowSettings{});
  EXPECT_TRUE(log.Contains(dir.File("bad.json")));
  // Readable JSON with sizes out of range: 5 is raised to 200 and 99999 cut to 8192, while
  // maximized is kept. The volume entry is none of the window's own.
  std::ofstream(dir.File("odd.json")) << R"({"windowWidth":5,"windowHeight":99999,"maximized":true,"volume":3})";
  EXPECT_EQ(LoadWindowSettings(dir.File("odd.json")), (WindowSettings{200, 8192, true, {}, 0, 0, {}, {}}));
  // Writing keeps what else the file holds.
  ASSERT_TRUE(SaveWindowSettings(dir.File("odd.json"), WindowSettings{640, 1136, false, {}, 0, 0, {}, {}}));
  EXPECT_EQ(LoadWindowSettings(dir.File("odd.json")), (WindowSettings{640, 1136, false, {}, 0, 0, {}, {}}));
  std::ifstream in(dir.File("odd.json"));
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The search is for the exact text, so the file must be written without a space after the colon.
  EXPECT_NE(text.find("\"volume\":3"), std::string::npos);
  EXPECT_EQ(SettingsFileBeside("/home/u/.local/share/tolvane/save.db"), "/home/u/.local/share/tolvane/settings.json");
}

TEST(WindowSettings, RemembersASoftwareOpenGlDriverUntilTheEntryIsDeleted) {
  TestSupport::TempDir dir;
  const std::string file = dir.File("settings.json");
  std::ofstream(file) << R"({"timeServer":"time.example:123"})";
  WindowSettings found;
  found.softwareRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)";
  ASSERT_TRUE(SaveWindowSettings(file, found));
  EXPECT_EQ(LoadWindowSettings(file), found);
  // A window opened with the finding uses SDL's software renderer at once,
  // and keeps the finding when it closes.
  {
    // No probe program is given, so the choice of renderer rests on the finding in the file.
    SdlBackend backend(Options(file));
    EXPECT_FALSE(backend.Accelerated());
    EXPECT_EQ(backend.RendererName(), "software");
  }
  EXPECT_EQ(LoadWindowSettings(file).softwareRenderer, found.softwareRenderer);
  // Settings without it (the player deleted the entry) write none back;
  // what else the file holds stays.
  ASSERT_TRUE(SaveWindowSettings(file, WindowSettings{}));
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.find("softwareRenderer"), std::string::npos) << text;
  EXPECT_NE(text.find("timeServer"), std::string::npos) << text;
  // An entry that is not a driver's name is no finding.
  std::ofstream(file) << R"({"softwareRenderer":true})";
  EXPECT_EQ(LoadWindowSettings(file).softwareRenderer, "");
}

TEST(SoftwareGl, TellsCpuRasterisersFromGraphicsCards) {
  const struct {
    const char* glRenderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"GDI Generic Software Rasterizer", true},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},  // LLVM, but a card
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"", false},
  };
  // The word LLVM can't decide, since llvmpipe and a Radeon driver both carry it. A card taken for
  // software would be remembered as such and drawn without acceleration from then on.
  for (const auto& c : cases) EXPECT_EQ(IsSoftwareGlDriver(c.glRenderer), c.software) << c.glRenderer;
}

// The first start asks another process which driver there is: its answer, or
// nothing when it fails, says nothing, or does not answer in time (it is
// stopped, not waited for).
TEST(SoftwareGl, TheDriverIsAskedOfAnotherProcess) {
  TestSupport::TempDir dir;
  // An empty answer and std::nullopt mean different things: the first is a valid reply that names
  // no OpenGL driver, the second is no reply. Other lines of output are passed over, and a
  // non-zero exit code spoils even a well-formed answer.
  const struct {
    const char* script;
    std::optional<std::string> answer;
  } cases[] = {
      {"echo 'SDL says hello'; echo 'gl-renderer: llvmpipe (LLVM 15.0.6, 256 bits)'",
       "llvmpipe (LLVM 15.0.6, 256 bits)"},
      {"echo 'gl-renderer: '", ""},  // an accelerated renderer that is not OpenGL
      {"echo 'gl-renderer: llvmpipe'; exit 3", std::nullopt},
      {"echo 'no answer here'", std::nullopt},
      {"exec sleep 30", std::nullopt},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string program = dir.File("probe" + std::to_string(++n));
    // The script exits with 9 unless its first argument is kProbeFlag, so the cases that expect an
    // answer also prove that the flag is passed. The exec before sleep makes the shell become the
    // sleep, so that stopping the process leaves no child behind.
    std::ofstream(program) << "#!/bin/sh\n[ \"$1\" = " << kProbeFlag << " ] || exit 9\n" << c.script << "\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ProbeGlDriverApart(program, std::chrono::milliseconds(500)), c.answer) << c.script;
    // The sleeping script would take 30 seconds. It is given up after 500 ms, and the 3 seconds
    // leave slack for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << c.script;
  }
  // A program that can't be started counts as no answer, like one that fails.
  EXPECT_EQ(ProbeGlDriverApart(dir.File("no-such-program")), std::nullopt);
}

// An answer that comes later: Done() says so without waiting; a question
// nobody waits for any more is stopped with the other process.
TEST(SoftwareGl, TheDriverQuestionIsAnsweredWhileThisProcessGoesOn) {
  TestSupport::TempDir dir;
  const std::string program = dir.File("probe");
  // The 0.3 seconds matter twice: they keep the first Done() false, and they are longer than the
  // 250 ms allowed to the abandoned question at the end.
  std::ofstream(program) << "#!/bin/sh\nsleep 0.3\necho 'gl-renderer: softpipe'\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  {
    GlDriverProbe probe(program);
    EXPECT_FALSE(probe.Done());
    // The limit makes a probe that never finishes fail the test instead of hanging it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!probe.Done() && std::chrono::steady_clock::now() < until) SDL_Delay(10);
    EXPECT_TRUE(probe.Done());
    EXPECT_EQ(probe.Answer(), "softpipe");
  }
  const auto started = std::chrono::steady_clock::now();
  { GlDriverProbe unanswered(program); }
  // Waiting for the script would take at least 300 ms, so staying under 250 shows that the
  // destructor stops the process.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
}

// A first start draws at once with SDL's software renderer while another
// process names the driver; the finding reaches the settings file when the
// answer is in, or when the window closes before it. Later starts ask no more.
TEST(SdlBackend, AFirstStartDrawsInSoftwareWhileTheDriverIsAsked) {
  TestSupport::TempDir dir;
  const std::string asked = dir.File("asked");
  const std::string program = dir.File("probe");
  // Each run adds one line to the file `asked`, before the pause, so a run is counted even if its
  // answer is never read.
  std::ofstream(program) << "#!/bin/sh\necho >>'" << asked << "'\nsleep 0.2\n"
                         << "echo 'gl-renderer: llvmpipe (LLVM 15.0.6, 256 bits)'\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  // A missing file reads as empty and gives 0, so removing it resets the count.
  auto timesAsked = [&] {
    std::ifstream in(asked);
    return static_cast<int>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
  };
  for (const bool closeAtOnce : {false, true}) {
    SCOPED_TRACE(closeAtOnce ? "closed before the answer" : "answered while drawing");
    const std::string file = dir.File(closeAtOnce ? "closed.json" : "drawn.json");
    std::filesystem::remove(asked);
    SdlBackendOptions o = Options(file);
    o.glProbeProgram = program;
    {
      SdlBackend backend(o);
      EXPECT_EQ(backend.RendererName(), "software");
      EXPECT_FALSE(backend.Accelerated());
      if (!closeAtOnce) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Only Present is called on the backend here, so the answer has to be taken up while
        // frames are drawn, without a poll for events. The loop watches the file, as that is where
        // the finding must arrive.
        while (LoadWindowSettings(file).softwareRenderer.empty() && std::chrono::steady_clock::now() < until) {
          backend.Present(Frame(Color(1, 0, 0, 1)));
          SDL_Delay(20);
        }
        // The answer serves the next starts; the open window keeps the renderer it began with.
        EXPECT_EQ(backend.RendererName(), "software");
      }
    }
    // In the second turn the window closes while the script still sleeps. The finding is in the
    // file right after, so closing waits for the answer here, unlike a GlDriverProbe dropped on
    // its own.
    EXPECT_EQ(LoadWindowSettings(file).softwareRenderer, "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_EQ(timesAsked(), 1);
    { SdlBackend later(o); }
    // The later start has the same probe program in its options, so it is the entry in the file
    // that keeps it from asking again.
    EXPECT_EQ(timesAsked(), 1);
  }
  // A graphics card named once is opened at once by later starts, unasked.
  const std::string file = dir.File("card.json");
  WindowSettings card;
  card.openglRenderer = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
  ASSERT_TRUE(SaveWindowSettings(file, card));
  EXPECT_EQ(LoadWindowSettings(file).openglRenderer, card.openglRenderer);
  std::filesystem::remove(asked);
  SdlBackendOptions o = Options(file);
  o.glProbeProgram = program;
  { SdlBackend backend(o); }
  // The count file was removed before this start, so a single run of the script would show as 1.
  EXPECT_EQ(timesAsked(), 0);
}

// The pictures of the last first frame are kept as resource paths; what is no
// resource path (outside the data folder, not text) is dropped when read.
TEST(WindowSettings, KeepsTheFirstFramePicturesAsResourcePaths) {
  TestSupport::TempDir dir;
  const std::string file = dir.File("settings.json");
  WindowSettings s;
  s.firstPictures = {"Sprites/UI/login_bg", "Sprites/UI/button"};
  ASSERT_TRUE(SaveWindowSettings(file, s));
  EXPECT_EQ(LoadWindowSettings(file).firstPictures, s.firstPictures);
  // One good path among a path that climbs out of the folder, an absolute one, a number, an empty
  // text and a nested list. Bad entries are dropped one by one, so the good one survives.
  std::ofstream(file) << R"({"firstFramePictures":["Sprites/UI/logo","../../etc/passwd","/abs",7,"",["x"]]})";
  EXPECT_EQ(LoadWindowSettings(file).firstPictures, std::vector<std::string>{"Sprites/UI/logo"});
  ASSERT_TRUE(SaveWindowSettings(file, WindowSettings{}));
  // An empty list takes the entry out of the file, where the line written by hand above had left
  // one.
  EXPECT_EQ(TestSupport::Bytes(file).find("firstFramePictures"), std::string::npos);
}
