/*
 * Turns the command line into a GameOptions record and holds the help text. ParseGameOptions walks
 * the words once, and each branch checks its own value before going on, so the first bad word ends
 * the parse with a message in ParsedOptions::error. Rules that tie two options together are
 * checked after the walk. Nothing is opened or drawn here: Main looks at the error first and acts
 * on the options only when it is empty.
 */
#include "App/tolvane/GameOptions.h"

#include <exception>
#include <string>

#include "App/tolvane/TimeServerSetting.h"
#include "Engine/Ads/SimulatedAdNetwork.h"
#include "Engine/Core/ArgReader.h"

namespace Tolvane::GameProgram {
namespace {

// Two whole numbers of 0 or more around one separator ("360x780", "30,20").
std::optional<std::pair<int, int>> ParsePair(const std::string& text, char separator) {
  // The split is at the first separator, so "30,20,5" leaves "20,5" as the second part, and its
  // comma makes the pair fail.
  const size_t at = text.find(separator);
  if (at == std::string::npos) return std::nullopt;
  auto whole = [](const std::string& part) -> std::optional<int> {
    // Digits only, so signs and spaces are refused. The limit of five digits keeps the number at
    // 99999 or below, which fits an int, so std::stoi cannot throw here.
    if (part.empty() || part.size() > 5 || part.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    return std::stoi(part);
  };
  const auto a = whole(text.substr(0, at)), b = whole(text.substr(at + 1));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

}  // namespace

std::string GameUsage() {
  // This text is written by hand and nothing ties it to the parser: a new option, default or
  // accepted value has to be changed in both places.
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
         "  --time-server URL       the time server's address (http:// or https://); also\n"
         "                          \"timeServer\" in settings.json beside the save\n"
         "  --screenshot-tour DIR   draw every screen to a PNG file in DIR and exit;\n"
         "                          needs no display\n"
         "  --jobs N                the screenshot tour draws in N processes at once\n"
         "                          (default: half the cores, at most 8)\n"
         "  --gallery --screenshot FILE\n"
         "                          draw the gallery to the PNG FILE and exit; needs\n"
         "                          no display (the game's screens: --screenshot-tour)\n"
         "  --frames N              quit after N frames (to time the start)\n"
         "  --walk MAP,SPEED        begin a walk of 100 km on road MAP watched at SPEED\n"
         "                          (1, 2 or 4) at once (to measure a fight)\n"
         "  --ads OUTCOME           how the simulated advertising network answers every\n"
         "                          load: fill (default), no-fill, error or slow\n"
         "  --window WxH            open the window at this size, e.g. 360x780 for a\n"
         "                          phone's shape; remembered in settings.json\n"
         "  --safe-area TOP,BOTTOM  simulate a phone's notch and gesture bar this many\n"
         "                          points high (nothing is drawn there); remembered in\n"
         "                          settings.json, 0,0 takes them away\n"
         "\n"
         "Without a display, use --screenshot-tour, or the tools tolvane-sim,\n"
         "tolvane-save and tolvane-data, which need none.\n"
         "\n"
         "An error that stops the game before its window opens (no display, the save in\n"
         "use by another copy, no data folder) is also shown in a message box, unless\n"
         "the environment sets TOLVANE_NO_DIALOGS (for scripts).\n";
}

// On an error the options read so far stay in the result, so a caller must test `error` before
// using them. A repeated option overwrites its earlier value. --help does not stop the walk, so a
// bad word after it is still reported.
ParsedOptions ParseGameOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  GameOptions& o = parsed.options;
  // Only the plain forms: no "--name=value", and "--" is no end of options.
  Engine::ArgReader r(args, {.endOfOptions = false, .attachedValues = false});
  while (r.Next()) {
    const std::string a = r.Word();
    // Reads the current option's value into `into`. On false the error is already set and the
    // branch only has to return. An empty value counts as missing, because an empty string in
    // GameOptions means the option was not given.
    auto value = [&](std::string& into) {
      const std::optional<std::string> v = r.Value();
      if (!v || v->empty()) {
        parsed.error = a + " needs a value";
        return false;
      }
      into = *v;
      return true;
    };
    if (r.IsFlag("--help") || r.IsFlag("-h")) {
      o.help = true;
    } else if (r.IsFlag("--version")) {
      o.version = true;
    } else if (r.IsFlag("--gallery")) {
      o.gallery = true;
    } else if (r.IsFlag("--save")) {
      if (!value(o.savePath)) return parsed;
    } else if (r.IsFlag("--data")) {
      if (!value(o.dataPath)) return parsed;
    } else if (r.IsFlag("--screenshot-tour")) {
      if (!value(o.screenshotDir)) return parsed;
    } else if (r.IsFlag("--jobs")) {
      std::string count;
      if (!value(count)) return parsed;
      size_t used = 0;
      int jobs = 0;
      try {
        jobs = std::stoi(count, &used);
      } catch (const std::exception&) {
        // A used count of 0 can never equal the size of `count`, which is not empty here, so text
        // that is no number or overflows an int fails the test below.
        used = 0;
      }
      // std::stoi stops at the first character it cannot use: "12x" gives 12 with 2 of 3
      // characters used, and is refused. Zero is refused too, since 0 in `jobs` stands for the
      // default.
      if (used != count.size() || jobs < 1 || jobs > 64) {
        parsed.error = "--jobs needs a count from 1 to 64";
        return parsed;
      }
      o.jobs = static_cast<unsigned>(jobs);
    } else if (r.IsFlag("--time-server")) {
      if (!value(o.timeServer)) return parsed;
      // An empty answer means the address is accepted; otherwise it is the reason shown to the
      // user.
      if (const std::string why = TimeServerProblem(o.timeServer); !why.empty()) {
        parsed.error = "--time-server " + o.timeServer + ": " + why;
        return parsed;
      }
    } else if (r.IsFlag("--screenshot")) {
      if (!value(o.screenshotFile)) return parsed;
    } else if (r.IsFlag("--frames")) {
      std::string count;
      if (!value(count)) return parsed;
      size_t used = 0;
      try {
        o.frames = std::stoi(count, &used);
      } catch (const std::exception&) {
        used = 0;
      }
      // When std::stoi throws, o.frames keeps its earlier value, perhaps a good one from a
      // previous --frames, so the used count must be compared as well.
      if (used != count.size() || o.frames < 1) {
        parsed.error = "--frames needs a count of 1 or more";
        return parsed;
      }
    } else if (r.IsFlag("--window")) {
      std::string size;
      if (!value(size)) return parsed;
      const auto wh = ParsePair(size, 'x');
      // ParsePair lets 0 and numbers up to 99999 through, so the range is checked here, after the
      // test that there is a pair at all.
      if (!wh || wh->first < 200 || wh->second < 200 || wh->first > 8192 || wh->second > 8192) {
        parsed.error = "--window takes WIDTHxHEIGHT, each 200 to 8192 (e.g. 360x780), not " + size;
        return parsed;
      }
      o.windowWidth = wh->first;
      o.windowHeight = wh->second;
    } else if (r.IsFlag("--safe-area")) {
      std::string insets;
      if (!value(insets)) return parsed;
      // "0,0" gives a pair of zeros, which differs from no pair: it takes remembered insets away,
      // while an unset value means the option was not given.
      o.safeArea = ParsePair(insets, ',');
      if (!o.safeArea) {
        parsed.error = "--safe-area takes TOP,BOTTOM in points (e.g. 30,20), not " + insets;
        return parsed;
      }
    } else if (r.IsFlag("--walk")) {
      std::string walk;
      if (!value(walk)) return parsed;
      o.walk = ParsePair(walk, ',');
      // Only the road's lower bound is checked here. "8,4" passes; "8,3" fails on its speed and
      // "0,4" on its road.
      if (!o.walk || o.walk->first < 1 || (o.walk->second != 1 && o.walk->second != 2 && o.walk->second != 4)) {
        parsed.error = "--walk takes MAP,SPEED: a road from 1 and a speed of 1, 2 or 4 (e.g. 8,4), not " + walk;
        return parsed;
      }
    } else if (r.IsFlag("--ads")) {
      if (!value(o.ads)) return parsed;
      // The text is kept as it is and parsed again in Main, which uses the result without a test
      // and so relies on this check.
      if (!Engine::Ads::ParseAdOutcome(o.ads)) {
        parsed.error = "--ads takes fill, no-fill, error or slow, not " + o.ads;
        return parsed;
      }
    } else {
      parsed.error = "unknown option " + a;
      return parsed;
    }
  }
  // Checked after the loop so that the options may come in either order. If both this rule and the
  // next are broken, as with "--jobs 4 --screenshot a.png", the second message replaces the first.
  if (o.jobs > 0 && o.screenshotDir.empty())
    parsed.error = "--jobs is for the screenshot tour: give --screenshot-tour DIR too";
  if (!o.screenshotFile.empty() && !o.gallery)
    parsed.error = "--screenshot draws the gallery: give --gallery too (the game's screens: --screenshot-tour DIR)";
  return parsed;
}

}  // namespace Tolvane::GameProgram
