/*
 * Turns the words of the command line into a SimOptions, or into one error message. A reader takes
 * the words in order and stores each value as it goes; a profile file is read by a nested reader
 * that fills the same options, so its words act at the place where the file was named. An empty
 * string means success throughout, and the first error ends the reading. Rules that involve two
 * options are checked once all words are read, so their order does not matter. The help text is
 * kept by hand beside all this.
 */
#include "App/tolvane-sim/SimOptions.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "Engine/Core/ArgReader.h"
#include "Engine/Core/FileRead.h"

namespace Tolvane::Sim {
namespace {

// The whole text as a number of T, nothing else around it.
template <class T>
bool ReadNumber(const std::string& text, T& out) {
  // An empty text holds no number; refusing it here covers cases such as the gap in "5,,6".
  if (text.empty()) return false;
  const char* last = text.data() + text.size();
  // from_chars does not skip leading spaces or accept a plus sign, and it reports a value outside
  // the range of T as an error. The check that it stopped at the very end refuses "12x", although
  // out may already hold 12 by then, so callers must not use out after a false.
  auto [ptr, ec] = std::from_chars(text.data(), last, out);
  return ec == std::errc() && ptr == last;
}

// An empty text gives no parts, and a separator at the very end adds none: "5,6," gives two. An
// empty part in the middle is kept and left for the caller to refuse.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

// The words of a profile file, comments dropped.
bool ReadProfile(const std::string& path, std::vector<std::string>& words, std::string& error) {
  std::string why;
  const std::optional<std::string> text = Engine::ReadRegularFile(path, Engine::kPolicyFileMax, why);
  if (!text) {
    // The reader's reason is used when there is one, otherwise the path.
    error = "cannot read the profile " + (why.empty() ? path : why);
    return false;
  }
  std::istringstream in(*text);
  std::string line;
  while (std::getline(in, line)) {
    // A # cuts the line wherever it stands, even inside a word: "--name A#1" leaves the name A.
    // Going line by line is what ends the comment at the line break.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // Words are split at white space with no quoting, so a value from a profile cannot contain a
    // space.
    std::istringstream words_in(line);
    std::string word;
    while (words_in >> word) words.push_back(word);
  }
  return true;
}

// Reads one list of words into options owned by the caller. A nested reader for a profile has its
// own words but shares those options.
class Reader {
 public:
  // Every word is an option (no operands, no "--name=value" forms).
  Reader(std::vector<std::string> args, SimOptions& o)
      : args_(std::move(args), {.endOfOptions = false, .attachedValues = false}), o_(o) {}

  // Returns the first error, or an empty string. For a single value the last mention wins, while
  // skills and items to equip add up. depth counts the profiles around this one and is 0 for the
  // command line.
  std::string Run(int depth = 0) {
    while (args_.Next()) {
      const std::string a = args_.Word();
      std::string err;
      if (a == "-h" || a == "--help") {
        o_.help = true;
      } else if (a == "--version") {
        o_.version = true;
      } else if (a == "--map") {
        err = Int(a, o_.mapId);
        // Notes that a walk option was given, so that ParseOptions can refuse it together with
        // --play.
        Walk(a);
      } else if (a == "--km" || a == "--distance") {
        err = Int(a, o_.km);
        Walk(a);
      } else if (a == "--walks") {
        Walk(a);
        err = Int(a, o_.walks);
        if (err.empty() && o_.walks < 1) err = "--walks needs a count of 1 or more";
      } else if (a == "--seed") {
        // Being unsigned, the seed cannot take a minus sign: --seed -1 is an error and does not
        // wrap round to a large number.
        uint64_t seed = 0;
        err = Int(a, seed);
        o_.seed = seed;
      } else if (a == "--max-hours") {
        err = Real(a, o_.maxHours);
        // Written as a negated comparison so that NaN, which from_chars accepts as a number, is
        // refused too; a test for 0 or less would let it through.
        if (err.empty() && !(o_.maxHours > 0)) err = "--max-hours needs a number above 0";
      } else if (a == "--fresh-walks") {
        o_.freshWalks = true;
        Walk(a);
      } else if (a == "--play") {
        o_.play = true;
      } else if (a == "--hours") {
        err = Real(a, o_.hours);
        // The accepted range is above 0 and up to 100000, which also keeps out NaN and infinity.
        if (err.empty() && !(o_.hours > 0 && o_.hours <= 100000)) err = "--hours needs a number above 0";
      } else if (a == "--policy") {
        err = Value(a, o_.policy);
      } else if (a == "--plot") {
        std::string v;
        err = Value(a, v);
        // ParseOptions asks whether a plot was given at all; for the policy, by contrast, an empty
        // string means not given.
        o_.plot = v;
      } else if (a == "--show-policy") {
        o_.showPolicy = true;
      } else if (a == "--career") {
        int64_t id = 0;
        err = Int(a, id);
        o_.character.careerId = id;
      } else if (a == "--career-level") {
        int32_t lv = 0;
        err = Int(a, lv);
        if (err.empty() && lv < 1) err = "--career-level needs a level of 1 or more";
        o_.character.careerLevel = lv;
      } else if (a == "--skills") {
        err = Skills(a);
      } else if (a == "--equip") {
        err = Equip(a);
      } else if (a == "--ammo") {
        int32_t n = 0;
        err = Int(a, n);
        if (err.empty() && n < 0) err = "--ammo needs a count of 0 or more";
        o_.character.ammo = n;
      } else if (a == "--name") {
        std::string v;
        err = Value(a, v);
        o_.character.name = v;
      } else if (a == "--profile") {
        std::string path;
        err = Value(a, path);
        if (err.empty()) {
          // Stops a profile that names itself, directly or through others. The command line is
          // depth 0, so five files can be nested: the fifth is opened from depth 4 and runs at
          // depth 5, where a further --profile is refused.
          if (depth > 4) return "profiles nest too deeply at " + path;
          std::vector<std::string> words;
          // Returned without the prefix added below, because the message from ReadProfile already
          // says what could not be read.
          if (!ReadProfile(path, words, err)) return err;
          // The words act at this point, so in "--profile f --km 20" the 20 replaces a distance
          // set in f, while in "--km 20 --profile f" the file's distance wins.
          Reader inner(words, o_);
          err = inner.Run(depth + 1);
          // Each level puts its own path in front, so an error in a nested profile shows the chain
          // of files that led to it.
          if (!err.empty()) err = path + ": " + err;
        }
      } else if (a == "--log") {
        o_.log = true;
      } else if (a == "--lang") {
        err = Value(a, o_.lang);
        if (err.empty() && !IsLanguage(o_.lang))
          err = "unknown language " + o_.lang + " (en_us, zh_tw, zh_cn, ja_jp, ko_kr, pt_br, id_id)";
      } else if (a == "--json") {
        o_.json = true;
      } else if (a == "--data") {
        std::string v;
        err = Value(a, v);
        o_.data = v;
      } else if (a == "--save") {
        std::string v;
        err = Value(a, v);
        o_.save = v;
      } else if (a == "--write") {
        o_.write = true;
      } else {
        // Also reached by a plain word without dashes, as the program takes no operands.
        err = "unknown option " + a + " (see --help)";
      }
      if (!err.empty()) return err;
    }
    return {};
  }

  // An exact match in lower case, so "EN_US" is refused. The same list stands in the error message
  // of --lang and in HelpText; a new language has to be added in all three places.
  static bool IsLanguage(const std::string& lang) {
    for (const char* l : {"en_us", "zh_tw", "zh_cn", "ja_jp", "ko_kr", "pt_br", "id_id"})
      if (lang == l) return true;
    return false;
  }

 private:
  void Walk(const std::string& name) {
    // Keeps the first one alone, which is enough for the message: "--play --km 20 --walks 2" is
    // answered with --km.
    if (o_.walkOption.empty()) o_.walkOption = name;
  }
  // Fetches the value that goes with an option. When there is none, out keeps what it had and the
  // message names the option.
  std::string Value(const std::string& name, std::string& out) {
    const std::optional<std::string> value = args_.Value();
    if (!value) return name + " needs a value";
    out = *value;
    return {};
  }
  // The type of out sets the range: for a 32-bit count such as --ammo, 3000000000 is refused as
  // not fitting. Limits such as "1 or more" are left to Run.
  template <class T>
  std::string Int(const std::string& name, T& out) {
    std::string text;
    if (auto err = Value(name, text); !err.empty()) return err;
    if (!ReadNumber(text, out)) return name + " needs a whole number, not " + text;
    return {};
  }
  // Takes fractions and exponents, so 1e2 reads as 100. NaN and infinity get through here, which
  // is why the callers check the range.
  std::string Real(const std::string& name, double& out) {
    std::string text;
    if (auto err = Value(name, text); !err.empty()) return err;
    if (!ReadNumber(text, out)) return name + " needs a number, not " + text;
    return {};
  }
  // all:N, or ID:N,ID:N...
  std::string Skills(const std::string& name) {
    std::string text;
    if (auto err = Value(name, text); !err.empty()) return err;
    for (const std::string& part : Split(text, ',')) {
      const auto colon = part.find(':');
      int32_t lv = 0;
      // The test for a missing colon has to come first: npos + 1 wraps to 0, and the whole part
      // would then be read as the level. A second colon, as in "7:3:2", fails because "3:2" is not
      // a number.
      if (colon == std::string::npos || !ReadNumber(part.substr(colon + 1), lv) || lv < 0 || lv > 10)
        return name + " takes all:LEVEL or SKILL:LEVEL,... with levels 0 to 10, not " + part;
      const std::string id = part.substr(0, colon);
      // The common level and the single skills are stored apart, so "all:3,7:5" fills both;
      // nothing is merged here.
      if (id == "all") {
        o_.character.allSkills = lv;
      } else {
        int64_t skillId = 0;
        if (!ReadNumber(id, skillId)) return name + " takes all:LEVEL or SKILL:LEVEL,..., not " + part;
        o_.character.skills.emplace_back(skillId, lv);
      }
    }
    return {};
  }
  std::string Equip(const std::string& name) {
    std::string text;
    if (auto err = Value(name, text); !err.empty()) return err;
    for (const std::string& part : Split(text, ',')) {
      int64_t id = 0;
      if (!ReadNumber(part, id)) return name + " takes item ids separated by commas, not " + part;
      // Order and repeats are kept, since the last item of a kind is the one that ends up
      // equipped. The ids are not looked up here.
      o_.character.equip.push_back(id);
    }
    return {};
  }

  Engine::ArgReader args_;
  SimOptions& o_;
};

}  // namespace

// Reports one problem at a time: each check below runs only while no error is set, so a bad word
// hides a bad combination. On an error the options hold whatever was read up to that point.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Reader reader(args, result.options);
  result.error = reader.Run();
  const SimOptions& o = result.options;
  // Checked after the reading, so --write may stand before --save, and either may come from a
  // profile.
  if (result.error.empty() && o.write && !o.save) result.error = "--write needs --save PATH";
  if (result.error.empty() && o.play && !o.walkOption.empty())
    result.error = o.walkOption + " chooses walks of one map, which --play chooses itself";
  // These choose or show how a playthrough goes, so without --play they are refused and not
  // silently ignored.
  if (result.error.empty() && !o.play && (!o.policy.empty() || o.plot || o.showPolicy))
    result.error = "--policy, --plot and --show-policy need --play";
  return result;
}

// One raw string, printed as it stands, which ends at the first closing parenthesis followed
// directly by a double quote; the text itself must not contain that pair. Option names, defaults
// and limits are typed in by hand, so a change in Reader has to be repeated here.
std::string HelpText() {
  return R"(tolvane-sim: plays walks of a map headless at full speed, with the game's own
services and data, frame by frame (60 frames a second of game time, fixed step
0.02 s), and reports how they went.

Usage: tolvane-sim [options]

What to walk
  --map ID             the map to walk (default 1); a map the save has not
                       unlocked yet is unlocked for the run, except with --write
  --km N, --distance N the distance in kilometres, 1 to 100 (default 100)
  --walks N            how many walks, one after the other (default 1)
  --seed S             seed of the random source, to replay a run (default: a new
                       one, printed in the summary)
  --max-hours H        simulated hours after which a walk is left (default 10);
                       such a walk ends as BackFighting and is marked timedOut
  --fresh-walks        start every walk from the same save (by default each walk
                       keeps what the ones before it won, as a player would)

The character (applied to the save before the walks)
  --career ID          make the career ID the career in use, opened
  --career-level N     the level of the career in use
  --skills all:N       every skill of the career in use at level N (0 to 10)
  --skills ID:N,...    the named skills of the career in use at their levels
  --equip ID,ID,...    add these items and equip them, in order (the last of a
                       kind is the one equipped)
  --ammo N             rounds in the equipped ammunition's stock
  --name NAME          the character's name (an unnamed one walks as "Player"
                       and stays unnamed in the save)
  --profile FILE       more options from a file, separated by white space; # starts
                       a comment

Output
  --log                print the combat log (to standard error with --json)
  --lang LANG          language of the log: en_us, zh_tw, zh_cn, ja_jp, ko_kr,
                       pt_br, id_id (default: the save's)
  --json               one JSON object instead of text:
                       {"walks":[{"endType","kmReached","kills","exp","drops",
                       "simulatedSeconds","timedOut"}...],"summary":{...}}

A whole playthrough
  --play               play the whole game from the save (or a new one) as a
                       sensible player would: walk the newest map, then turn in
                       quests, equip the best item of each kind, merge and sell
                       spares, buy ammunition and shop upgrades, open careers and
                       spend skill points, every action through the game's
                       services; the clock follows the game time, and each new
                       UTC day starts the game again (new shop, quest roll-over).
                       Stops when the last map is covered or after --hours
  --hours H            simulated hours the play may last (default 100)
  --policy NAME|FILE   the player's choices: merge-all (default), casual,
                       seller, or a file of key = value lines (see --show-policy)
  --show-policy        print the policy as such a file, with every key, and stop
  --plot FILE          write the timeline as an SVG picture
  With --json the timeline is one JSON object; --map, --km, --walks and
  --fresh-walks do not go with --play

Store and data
  --data PATH          the data folder (default: the game's search)
  --save PATH          play on a copy of this save (default: a new save in memory)
  --write              write the save back after the walks (needs --save); the
                       save is never touched otherwise, nor when a walk cannot
                       be played

Other
  --help, -h           show this text and exit
  --version            show the version and exit

Per walk: the end type (EndMapLavel: distance covered, Dead, BackFighting), the
kilometre reached, kills, experience, the items dropped and the simulated
seconds. Over the walks: the median and spread of the kilometres reached, the
death rate and the experience per simulated hour.

Exit status: 0 done; 1 a walk could not be played (a map without a row, a
distance of 0 or below or above 100, a data error) or the save could not be
used; 2 the command line could not be read.
)";
}

}  // namespace Tolvane::Sim
