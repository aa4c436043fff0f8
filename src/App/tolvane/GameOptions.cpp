#include "App/tolvane/GameOptions.h"

#include "Engine/Ads/SimulatedAdNetwork.h"

namespace Tolvane::GameProgram {

std::string GameUsage() {
  return "Usage: tolvane [options]\n"
         "\n"
         "Plays Tolvane in a window: the login page on a first start, the lobby\n"
         "afterwards.\n"
         "\n"
         "Options:\n"
         "  --help                  show this text and exit\n"
         "  --version               show the version and exit\n"
         "  --save PATH             the save file (default: $XDG_DATA_HOME/tolvane/save.db,\n"
         "                          else ~/.local/share/tolvane/save.db); the window's size\n"
         "                          is remembered in settings.json beside it\n"
         "  --data PATH             the data folder (default: the one beside the program)\n"
         "  --gallery               open the developers' widget gallery instead of the game\n"
         "  --screenshot-tour DIR   draw every screen to a PNG file in DIR and exit;\n"
         "                          needs no display\n"
         "  --ads OUTCOME           how the simulated advertising network answers every\n"
         "                          load: fill (default), no-fill, error or slow\n"
         "\n"
         "Without a display, use --screenshot-tour, or the tools tolvane-sim,\n"
         "tolvane-save and tolvane-data, which need none.\n";
}

ParsedOptions ParseGameOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  GameOptions& o = parsed.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        parsed.error = a + " needs a value";
        return false;
      }
      into = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--gallery") {
      o.gallery = true;
    } else if (a == "--save") {
      if (!value(o.savePath)) return parsed;
    } else if (a == "--data") {
      if (!value(o.dataPath)) return parsed;
    } else if (a == "--screenshot-tour") {
      if (!value(o.screenshotDir)) return parsed;
    } else if (a == "--ads") {
      if (!value(o.ads)) return parsed;
      if (!Engine::Ads::ParseAdOutcome(o.ads)) {
        parsed.error = "--ads takes fill, no-fill, error or slow, not " + o.ads;
        return parsed;
      }
    } else {
      parsed.error = "unknown option " + a;
      return parsed;
    }
  }
  return parsed;
}

}  // namespace Tolvane::GameProgram
