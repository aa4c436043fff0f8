#pragma once
// The command line of `tolvane`.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tolvane::GameProgram {

struct GameOptions {
  bool help = false;
  bool version = false;
  bool gallery = false;
  std::string savePath;        // empty: the default save
  std::string dataPath;        // empty: the data folder found beside the program
  std::string screenshotDir;   // set: render every screen there, no window
  unsigned jobs = 0;           // the tour's processes at once; 0: Engine::DefaultProcessCount()
  std::string timeServer;      // set: the time server's address (http or https)
  std::string screenshotFile;  // set (with gallery): render the gallery to this PNG, no window
  int frames = 0;              // above 0: the window quits after this many frames
  std::string ads;             // set: the simulated advertising network's outcome
  int windowWidth = 0;         // above 0 (with the height): the window's size, remembered
  int windowHeight = 0;
  std::optional<std::pair<int, int>> safeArea;  // set: simulated notch and gesture bar (top, bottom)
  std::optional<std::pair<int, int>> walk;      // set: a walk on this road at this speed begins at once
};

// The options, or the message of what is wrong with the command line.
struct ParsedOptions {
  GameOptions options;
  std::string error;
};

ParsedOptions ParseGameOptions(const std::vector<std::string>& args);
std::string GameUsage();

}  // namespace Tolvane::GameProgram
