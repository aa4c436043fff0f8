// The `tolvane` program's command line, its headless screenshot tour, and
// what it says when there is no display.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "App/tolvane/GameOptions.h"
#include "App/tolvane/GameProgram.h"
#include "App/tolvane/ScreenshotTour.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Store/Store.h"
#include "Scene/Game/Tour/TourShots.h"
#include "TestSupport.h"

using namespace Tolvane::GameProgram;

namespace {

// What one run of the program leaves behind: its exit code and the texts it wrote to its two
// streams.
struct Outcome {
  int code;
  std::string out, err;
};

// Runs the program's Main inside the test's own process, with the arguments alone and no program
// name before them. Being no child process, it sees what the test did to the environment, the log
// and the error sink, and what it sets itself, such as the current store, is still set when it
// returns.
Outcome Call(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = Main(args, out, err);
  return {code, out.str(), err.str()};
}

// Hides the display (and the test's own driver choice) while it lives.
class NoDisplay {
 public:
  NoDisplay() {
    for (const char* name : kNames) {
      // getenv's pointer may not outlive the unsetenv below, so the text is copied first. A
      // nullopt keeps a variable that was not set apart from one set to empty text.
      const char* v = std::getenv(name);
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
      ::unsetenv(name);
    }
  }
  // Sets again only what was set before; a name that had no value gets no call.
  ~NoDisplay() {
    for (size_t i = 0; i < saved_.size(); ++i)
      if (saved_[i]) ::setenv(kNames[i], saved_[i]->c_str(), 1);
  }

 private:
  // SDL_VIDEODRIVER is among them because a driver named there, such as the offscreen one, serves
  // as a display without the other two.
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  // Runs parallel to kNames: entry i is the old value of kNames[i], so both loops must keep the
  // same order.
  std::vector<std::optional<std::string>> saved_;
};

}  // namespace

TEST(GameProgram, ParsesItsOptions) {
  const ParsedOptions all =
      ParseGameOptions({"--save", "/tmp/s.db", "--data", "/tmp/d", "--gallery", "--screenshot-tour", "/tmp/shots"});
  EXPECT_TRUE(all.error.empty());
  EXPECT_EQ(all.options.savePath, "/tmp/s.db");
  EXPECT_EQ(all.options.dataPath, "/tmp/d");
  EXPECT_TRUE(all.options.gallery);
  EXPECT_EQ(all.options.screenshotDir, "/tmp/shots");
  // The option is the last word here, so there is nothing left to take as its value.
  EXPECT_EQ(ParseGameOptions({"--save"}).error, "--save needs a value");
  const ParsedOptions shot = ParseGameOptions({"--gallery", "--screenshot", "/tmp/g.png", "--frames", "3"});
  EXPECT_EQ(shot.options.screenshotFile, "/tmp/g.png");
  EXPECT_EQ(shot.options.frames, 3);
  EXPECT_NE(ParseGameOptions({"--screenshot", "/tmp/g.png"}).error.find("give --gallery too"), std::string::npos);
  // "3x" begins with a good number: the whole word must be one, not just its start.
  for (const char* bad : {"0", "-2", "3x", "many"})
    EXPECT_EQ(ParseGameOptions({"--frames", bad}).error, "--frames needs a count of 1 or more") << bad;
  EXPECT_EQ(ParseGameOptions({"--frobnicate"}).error, "unknown option --frobnicate");
  EXPECT_EQ(ParseGameOptions({"--screenshot-tour", "/tmp/shots", "--jobs", "3"}).options.jobs, 3u);
  // 0 stands for "not given". It cannot be mistaken for a typed count, since a typed 0 is refused
  // just below.
  EXPECT_EQ(ParseGameOptions({"--screenshot-tour", "/tmp/shots"}).options.jobs, 0u);
  for (const char* bad : {"0", "-1", "65", "2x", "all"})
    EXPECT_EQ(ParseGameOptions({"--screenshot-tour", "/tmp/shots", "--jobs", bad}).error,
              "--jobs needs a count from 1 to 64")
        << bad;
  EXPECT_NE(ParseGameOptions({"--jobs", "2"}).error.find("give --screenshot-tour DIR too"), std::string::npos);
}

TEST(GameProgram, WindowAndSafeAreaOptions) {
  const ParsedOptions phone = ParseGameOptions({"--window", "360x780", "--safe-area", "32,24"});
  ASSERT_TRUE(phone.error.empty()) << phone.error;
  EXPECT_EQ(phone.options.windowWidth, 360);
  EXPECT_EQ(phone.options.windowHeight, 780);
  EXPECT_EQ(phone.options.safeArea, (std::pair{32, 24}));
  // Without the option the safe area is absent, which is not the same as a given one of 0,0.
  EXPECT_FALSE(ParseGameOptions({}).options.safeArea);
  // "100x780" and "360x9000" are well formed and are refused for their size: beside the accepted
  // 360x780, one differs only in its width and the other only in its height.
  for (const char* bad : {"360", "360x", "x780", "100x780", "360x9000", "-360x780", "360 x 780", "axb"})
    EXPECT_NE(ParseGameOptions({"--window", bad}).error.find("--window takes WIDTHxHEIGHT"), std::string::npos) << bad;
  EXPECT_EQ(ParseGameOptions({"--walk", "8,4"}).options.walk, (std::pair{8, 4}));
  // "8,3" differs from the accepted "8,4" only in the speed, so the speed's value is checked too,
  // not just that it is a number.
  for (const char* bad : {"8", "8,3", "0,1", "8,", "a,4"})
    EXPECT_NE(ParseGameOptions({"--walk", bad}).error.find("--walk takes MAP,SPEED"), std::string::npos) << bad;
  for (const char* bad : {"32", "32;24", "-1,3", "a,b", ",24"})
    EXPECT_NE(ParseGameOptions({"--safe-area", bad}).error.find("--safe-area takes TOP,BOTTOM"), std::string::npos)
        << bad;
}

TEST(GameProgram, AdsOptionTakesOnlyTheFourOutcomes) {
  for (const char* outcome : {"fill", "no-fill", "error", "slow"})
    EXPECT_EQ(ParseGameOptions({"--ads", outcome}).options.ads, outcome);
  // A wrong word gets the option's own message, which repeats the word; a missing value gets the
  // general one that --save gives as well.
  EXPECT_EQ(ParseGameOptions({"--ads", "always"}).error, "--ads takes fill, no-fill, error or slow, not always");
  EXPECT_EQ(ParseGameOptions({"--ads"}).error, "--ads needs a value");
}

TEST(GameProgram, HelpVersionAndBadCommandLines) {
  const Outcome help = Call({"--help"});
  EXPECT_EQ(help.code, kExitOk);
  for (const char* flag : {"--help", "--version", "--save PATH", "--data PATH", "--gallery", "--screenshot-tour DIR"})
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
  EXPECT_NE(help.out.find("widget gallery"), std::string::npos);
  const Outcome version = Call({"--version"});
  EXPECT_EQ(version.out, "tolvane " + Engine::Application::Version() + "\n");
  const Outcome bad = Call({"--frobnicate"});
  EXPECT_EQ(bad.code, kExitUsage);
  EXPECT_NE(bad.err.find("tolvane --help"), std::string::npos);
  TestSupport::TempDir dir;
  // The temporary folder is new, so "nowhere" cannot exist in it. The command line itself is well
  // formed, hence kExitFailed here and not the kExitUsage of the unknown option above.
  const Outcome noData = Call({"--data", dir.Path() + "/nowhere", "--screenshot-tour", dir.Path()});
  EXPECT_EQ(noData.code, kExitFailed);
  EXPECT_NE(noData.err.find("not a data folder"), std::string::npos);
}

TEST(GameProgram, WithoutADisplayItPointsToTheHeadlessModes) {
  TestSupport::TempDir dir;
  NoDisplay hidden;
  const Outcome run = Call({"--save", dir.File("save.db")});
  // A missing display ends with the code of a bad command line, not with kExitFailed.
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_NE(run.err.find("no display"), std::string::npos);
  EXPECT_NE(run.err.find("--screenshot-tour"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.File("save.db")));  // nothing was opened
}

TEST(GameProgram, AGalleryScreenshotIsDrawnWithoutADisplay) {
  TestSupport::TempDir dir;
  NoDisplay hidden;
  const std::string file = dir.File("gallery.png");
  const Outcome run = Call({"--gallery", "--screenshot", file, "--save", dir.File("save.db")});
  ASSERT_EQ(run.code, kExitOk) << run.err;
  // On success the picture's path is all that stands on the output, one path to a line; the tour's
  // test below reads its list of files the same way.
  EXPECT_EQ(run.out, file + "\n");
  SDL_Surface* picture = IMG_Load(file.c_str());
  ASSERT_NE(picture, nullptr) << file;
  // Twice the default window of 540 x 960 points in each direction.
  EXPECT_EQ(picture->w, 1080);
  EXPECT_EQ(picture->h, 1920);
  SDL_FreeSurface(picture);
  // A file that cannot be written is a failure with its reason.
  std::ofstream(dir.File("plain")) << "a file, not a folder";
  // "plain" is a file, so no path can lead through it. This fails for every user, where a folder
  // without write permission would not stop root.
  const Outcome bad = Call({"--gallery", "--screenshot", dir.File("plain/g.png")});
  EXPECT_EQ(bad.code, kExitFailed);
  EXPECT_NE(bad.err.find("Cannot write"), std::string::npos) << bad.err;
}

TEST(GameProgram, TheScreenshotTourDrawsEveryScreenWithoutADisplay) {
  TestSupport::TempDir dir;
  NoDisplay hidden;
  const Outcome run = Call({"--screenshot-tour", dir.File("shots"), "--save", dir.File("save.db")});
  ASSERT_EQ(run.code, kExitOk) << run.err;
  // The tour plays on saves of its own: the given one holds nothing of it.
  if (std::filesystem::exists(dir.File("save.db"))) {
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());  // lets go of the program's save
    EXPECT_EQ(Engine::OpenSqliteStoreReadOnly(dir.File("save.db"))->Keys(), std::vector<std::string>{});
  }
  std::vector<std::string> files;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) files.push_back(line);
  // The gallery, then every game shot, each in the seven languages; then the
  // game shots again for each variant, in its folder.
  const size_t shots = Tolvane::Game::TourShots().size();
  const auto variants = Tolvane::GameProgram::TourVariants();
  // With 10 shots and 2 variants, say, this is 7 * 11 + 2 * 7 * 10 = 217 files.
  ASSERT_EQ(files.size(), 7u * (1 + shots) + variants.size() * 7 * shots);
  EXPECT_EQ(files[0], dir.File("shots") + "/gallery_en_us.png");
  // Seven files on from the first: a screen's languages stand together, and the next screen
  // follows them.
  EXPECT_EQ(files[7], dir.File("shots") + "/" + Tolvane::Game::TourShots().front().name + "_en_us.png");
  for (size_t i = 0; i < files.size(); ++i) {
    // variants.size() means "no variant", the plain pictures at the front. With 10 shots those are
    // files 0 to 76; file 77 gives 0 / 70 = 0, the first variant, file 146 still 69 / 70 = 0, and
    // file 147 gives 70 / 70 = 1, the second.
    const size_t variant = i < 7 * (1 + shots) ? variants.size() : (i - 7 * (1 + shots)) / (7 * shots);
    const int width = variant < variants.size() ? variants[variant].run.width : 1080;
    const int height = variant < variants.size() ? variants[variant].run.height : 1920;
    if (variant < variants.size()) {
      EXPECT_NE(files[i].find("/shots/" + variants[variant].folder + "/"), std::string::npos) << files[i];
    }
    SDL_Surface* picture = IMG_Load(files[i].c_str());
    ASSERT_NE(picture, nullptr) << files[i];
    EXPECT_EQ(picture->w, width) << files[i];
    EXPECT_EQ(picture->h, height) << files[i];
    SDL_FreeSurface(picture);
  }
}

// The window's size is known before the screens are built: the canvases'
// match is logged for that size, never for the reference size first.
TEST(GameProgram, TheCanvasMatchIsLoggedForTheWindowsOwnSize) {
  TestSupport::TempDir dir;
  // Must stand before the call, since the lines looked for are logged while the program starts.
  Engine::LogCapture log;
  // --frames 2 ends the run by itself, so that Main returns. The display is not hidden here: this
  // test needs a window.
  const Outcome run = Call({"--save", dir.File("save.db"), "--frames", "2"});
  ASSERT_EQ(run.code, kExitOk) << run.err;
  // Built from the pixels, not the points: a window of 540 x 960 points and 1080 x 1920 pixels
  // gives "height = 1920, width = 1080".
  std::string size;  // "height = H, width = W" of the window
  for (const std::string& line : log.Texts(Engine::LogLevel::Info))
    if (int w = 0, h = 0, pw = 0, ph = 0;
        std::sscanf(line.c_str(), "Window: %d x %d points, %d x %d pixels", &w, &h, &pw, &ph) == 4)
      size = "height = " + std::to_string(ph) + ", width = " + std::to_string(pw);
  // An empty text is found in every line, so without this check the loop below would pass even if
  // the window's line had never been logged.
  ASSERT_FALSE(size.empty());
  for (const std::string& line : log.Texts(Engine::LogLevel::Info))
    if (line.starts_with("VxAutoCanvasMatch::ChageMatch()")) {
      EXPECT_NE(line.find(size), std::string::npos) << line;
    }
}

// An error that stops the game before its window opens also goes to the box a
// player who started it from a menu sees; the headless modes never show one.
TEST(GameProgram, ErrorsBeforeTheWindowAreShownInABoxToo) {
  std::vector<std::string> shown;
  // The sink outlives a single call, so `shown` grows through the whole test and each step below
  // checks the count so far as well as the newest text.
  SetStartErrorSink([&shown](const std::string& text) { shown.push_back(text); });
  TestSupport::TempDir dir;
  {
    NoDisplay hidden;
    const Outcome run = Call({"--save", dir.File("save.db")});
    EXPECT_EQ(run.code, kExitUsage);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown.back().find("no display"), std::string::npos) << shown.back();
    EXPECT_NE(run.err.find(shown.back()), std::string::npos);  // the same words on the terminal
  }
  // The display is back by now, so it is the data folder that stops this start.
  const Outcome noData = Call({"--data", dir.File("nowhere"), "--save", dir.File("save.db")});
  EXPECT_EQ(noData.code, kExitFailed);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown.back().find("not a data folder"), std::string::npos) << shown.back();
  {
    // A second copy on the same save (the offscreen driver stands for a display).
    const std::shared_ptr<Engine::Store> first = Engine::OpenSqliteStore(dir.File("busy.db"));
    first->Set("k", "v");
    // `first` still holds the save open during this call; closing it earlier would let the second
    // copy start.
    const Outcome second = Call({"--save", dir.File("busy.db"), "--frames", "1"});
    EXPECT_EQ(second.code, kExitFailed);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown.back().find("in use by another running copy"), std::string::npos) << shown.back();
  }
  const Outcome headless = Call({"--data", dir.File("nowhere"), "--screenshot-tour", dir.File("shots")});
  EXPECT_EQ(headless.code, kExitFailed);
  // The same missing folder put up a box above; with the tour asked for, the count stays at 3.
  EXPECT_EQ(shown.size(), 3u);
  // The sink refers to `shown`, which ends with this test, so it must not stay set for a later
  // one.
  SetStartErrorSink(nullptr);
}
