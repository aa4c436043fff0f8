#pragma once
// The command line of tolvane-sim: what to walk, how often, with which
// character, and how to report it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tolvane::Sim {

// The character to fight with, set up on the store before the walks.
struct CharacterOptions {
  std::optional<int64_t> careerId;                  // the career in use (opened)
  std::optional<int32_t> careerLevel;               // that career's level
  std::optional<int32_t> allSkills;                 // every skill of the career in use at this level
  std::vector<std::pair<int64_t, int32_t>> skills;  // skill id and level
  std::vector<int64_t> equip;                       // item ids to add and equip, in order
  std::optional<int32_t> ammo;                      // rounds in the equipped ammunition's stock
  std::optional<std::string> name;                  // the character's name

  bool Any() const { return careerId || careerLevel || allSkills || !skills.empty() || !equip.empty() || ammo || name; }
};

struct SimOptions {
  bool help = false;
  bool version = false;
  int64_t mapId = 1;
  int32_t km = 100;
  int32_t walks = 1;
  std::optional<uint64_t> seed;
  double maxHours = 10;     // simulated hours after which a walk is left
  bool freshWalks = false;  // every walk from the same starting save
  CharacterOptions character;
  bool log = false;
  std::string lang;  // en_us, zh_tw, ...; empty: the save's language
  bool json = false;
  std::optional<std::string> data;
  std::optional<std::string> save;
  bool write = false;
  // A whole playthrough instead of walks of one map (--play).
  bool play = false;
  double hours = 100;               // simulated hours the play may last
  std::string policy;               // a shipped policy's name or a policy file; empty: merge-all
  std::optional<std::string> plot;  // an SVG of the timeline to write
  bool showPolicy = false;          // print the policy as a file and stop
  std::string walkOption;           // the first of --map, --km, --walks, --fresh-walks given
};

// Reads the arguments (without the program name). A profile file
// (--profile FILE) holds further options, whitespace-separated, `#` starting
// a comment to the end of its line. Returns the message of the first problem
// instead when the command line cannot be read.
struct ParseResult {
  SimOptions options;
  std::string error;  // empty when the command line was read
};
ParseResult ParseOptions(const std::vector<std::string>& args);

std::string HelpText();

}  // namespace Tolvane::Sim
