/*
 * Turns `key = value` text into a PlayPolicy and back, driven by one table of keys. Each entry
 * pairs a reader that checks and stores a value with a writer that prints it, so parsing and
 * printing share the same key names. LoadPolicy tries the shipped names first and then a file;
 * both routes end in ParsePolicy, which starts from the struct's defaults and stops at the first
 * problem. A `base` line goes back through NamedPolicy, so a file can start from a shipped player
 * and override single keys.
 */
#include "App/tolvane-sim/PlayPolicy.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "Engine/Core/FileRead.h"
#include "Engine/Json/Record.h"

namespace Tolvane::Sim {
namespace {

// Carriage returns count as blanks, so files with Windows line endings parse too. Text of nothing
// but blanks gives an empty string.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// PolicyText relies on this text reading back to the same number. std::to_string would not do: it
// stops at six decimals, so 0.0000001 would become 0.000000.
std::string Real(double v) {
  std::string out;
  Engine::Json::WriteValue(out, v);
  return out;
}

// One key of the file: how to read it into a policy (an error text, empty
// when read) and how to write it back.
struct Key {
  const char* name;
  std::function<std::string(PlayPolicy&, const std::string&)> read;
  std::function<std::string(const PlayPolicy&)> write;
};

// Both bounds are allowed values. The lambdas keep only the pointer `name`, so it must outlive the
// table, as a string literal does.
Key IntKey(const char* name, int PlayPolicy::*field, int lo, int hi) {
  return {name,
          [=](PlayPolicy& p, const std::string& v) -> std::string {
            int n = 0;
            auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // from_chars stops at the first character it can't use, so "12x" yields 12 with `ptr`
            // short of the end; the end check refuses it. Empty text and numbers too big for an
            // int come back through `ec`. The field is written only after all checks pass.
            if (ec != std::errc() || ptr != v.data() + v.size() || n < lo || n > hi)
              return std::string(name) + " needs a whole number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", not '" + v + "'";
            p.*field = n;
            return "";
          },
          [=](const PlayPolicy& p) { return std::to_string(p.*field); }};
}

Key RealKey(const char* name, double PlayPolicy::*field, double lo, double hi) {
  return {name,
          [=](PlayPolicy& p, const std::string& v) -> std::string {
            double n = 0;
            auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // from_chars also accepts "nan" and "inf". A NaN compares false with both bounds, so
            // without isfinite it would pass the range check.
            if (ec != std::errc() || ptr != v.data() + v.size() || !std::isfinite(n) || n < lo || n > hi)
              return std::string(name) + " needs a number from " + Real(lo) + " to " + Real(hi) + ", not '" + v + "'";
            p.*field = n;
            return "";
          },
          [=](const PlayPolicy& p) { return Real(p.*field); }};
}

// The words are case-sensitive. The writer knows only true and false, so a value read as "yes" is
// printed as "true".
Key BoolKey(const char* name, bool PlayPolicy::*field) {
  return {name,
          [=](PlayPolicy& p, const std::string& v) -> std::string {
            if (v == "true" || v == "yes" || v == "on") {
              p.*field = true;
            } else if (v == "false" || v == "no" || v == "off") {
              p.*field = false;
            } else {
              return std::string(name) + " needs true or false, not '" + v + "'";
            }
            return "";
          },
          [=](const PlayPolicy& p) { return std::string(p.*field ? "true" : "false"); }};
}

template <class E>
Key ChoiceKey(const char* name, E PlayPolicy::*field, std::vector<std::pair<const char*, E>> choices) {
  return {name,
          [=](PlayPolicy& p, const std::string& v) -> std::string {
            // Collects the choices passed over so far; it is complete only when none matched, as
            // in "skill_order needs cheapest or active, not 'fast'".
            std::string names;
            for (const auto& [text, value] : choices) {
              if (v == text) {
                p.*field = value;
                return "";
              }
              names += (names.empty() ? "" : " or ") + std::string(text);
            }
            return std::string(name) + " needs " + names + ", not '" + v + "'";
          },
          [=](const PlayPolicy& p) {
            for (const auto& [text, value] : choices)
              if (p.*field == value) return std::string(text);
            return std::string();
          }};
}

// Built once, on the first call. The order here is the order of PolicyText's lines; a new policy
// field needs an entry here to be readable and printed.
const std::vector<Key>& Keys() {
  static const std::vector<Key> keys = {
      IntKey("km", &PlayPolicy::km, 1, 100),
      IntKey("fallback_walks", &PlayPolicy::fallbackWalks, 1, 100),
      IntKey("fallback_km", &PlayPolicy::fallbackKm, 0, 100),
      BoolKey("merge", &PlayPolicy::merge),
      IntKey("sell_every", &PlayPolicy::sellEvery, 0, 100),
      IntKey("ammo_target", &PlayPolicy::ammoTarget, 0, 1000000),
      BoolKey("shop_upgrades", &PlayPolicy::shopUpgrades),
      RealKey("upgrade_factor", &PlayPolicy::upgradeFactor, 1.0, 100.0),
      RealKey("shop_merge_share", &PlayPolicy::shopMergeShare, 0.0, 100.0),
      IntKey("money_reserve", &PlayPolicy::moneyReserve, 0, 1000000000),
      IntKey("diamond_reserve", &PlayPolicy::diamondReserve, 0, 1000000000),
      ChoiceKey("career_line", &PlayPolicy::careerLine,
                std::vector<std::pair<const char*, CareerLine>>{
                    {"tree", CareerLine::Tree}, {"gain", CareerLine::Gain}, {"stay", CareerLine::Stay}}),
      ChoiceKey("skill_order", &PlayPolicy::skillOrder,
                std::vector<std::pair<const char*, SkillOrder>>{{"cheapest", SkillOrder::Cheapest},
                                                                {"active", SkillOrder::Active}}),
      IntKey("skill_reserve", &PlayPolicy::skillReserve, 0, 1000),
      BoolKey("quests", &PlayPolicy::quests),
      RealKey("pause_minutes", &PlayPolicy::pauseMinutes, 0.0, 24.0 * 60.0),
  };
  return keys;
}

// The shipped players, as files would say them.
const std::vector<std::pair<const char*, const char*>>& Shipped() {
  // Each text lists only what differs from the struct's defaults. It must parse without error,
  // because NamedPolicy drops the error text, and it must not name itself as `base`, which would
  // recurse without end.
  static const std::vector<std::pair<const char*, const char*>> shipped = {
      {"merge-all",
       "# every spare drop but one in three merged into the equipped item; four minutes on the screens\n"
       "# between walks (some fifty merges, two dozen sales and the bazaar's bundles each time)\n"
       "pause_minutes = 4\n"},
      {"casual",
       "# half-length walks, one spare in two sold, fewer shop upgrades, long breaks\n"
       "km = 50\nfallback_walks = 2\nsell_every = 2\nupgrade_factor = 1.6\nmoney_reserve = 1000\n"
       "skill_order = active\npause_minutes = 20\n"},
      {"seller",
       "# sells every spare drop and upgrades from the shop instead of merging\n"
       "merge = false\nsell_every = 1\nupgrade_factor = 1.1\nmoney_reserve = 0\nshop_merge_share = 0\n"},
  };
  return shipped;
}

}  // namespace

std::vector<std::string> PolicyNames() {
  std::vector<std::string> names;
  for (const auto& [name, text] : Shipped()) names.emplace_back(name);
  return names;
}

std::optional<PlayPolicy> NamedPolicy(const std::string& name) {
  for (const auto& [shipped, text] : Shipped()) {
    if (name != shipped) continue;
    return ParsePolicy(text, name).policy;
  }
  return std::nullopt;
}

// On an error the returned policy may already hold the values of earlier lines, so check `error`
// before using it.
PolicyResult ParsePolicy(const std::string& text, const std::string& source) {
  PolicyResult result;
  result.policy.name = source;
  std::istringstream in(text);
  std::string line;
  std::set<std::string> seen;
  // Blank and comment lines are counted too, so the number in a message matches the file.
  for (int number = 1; std::getline(in, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (line.empty()) continue;
    const std::string where = source + ":" + std::to_string(number) + ": ";
    // The first `=` splits the line; any later one stays in the value.
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      result.error = where + "a line needs the form key = value";
      return result;
    }
    const std::string key = Trim(line.substr(0, eq));
    const std::string value = Trim(line.substr(eq + 1));
    if (!seen.insert(key).second) {
      result.error = where + key + " is given twice";
      return result;
    }
    if (key == "base") {
      // `base` itself is already in `seen`, so a size of 1 means that no other key came before it.
      if (seen.size() != 1) {
        result.error = where + "base must come before the other keys";
        return result;
      }
      auto base = NamedPolicy(value);
      if (!base) {
        result.error = where + "no policy is named '" + value + "'";
        return result;
      }
      // This replaces every field, which is why earlier keys are refused; the name is then set
      // back to the source.
      result.policy = *base;
      result.policy.name = source;
      continue;
    }
    const Key* found = nullptr;
    for (const Key& k : Keys())
      if (key == k.name) found = &k;
    if (!found) {
      result.error = where + "unknown key '" + key + "'";
      return result;
    }
    if (std::string e = found->read(result.policy, value); !e.empty()) {
      result.error = where + e;
      return result;
    }
  }
  return result;
}

PolicyResult LoadPolicy(const std::string& nameOrFile) {
  // A shipped name wins over a file of the same name; "./casual" still reaches the file.
  if (auto named = NamedPolicy(nameOrFile)) return {*named, ""};
  std::string why;
  const std::optional<std::string> text = Engine::ReadRegularFile(nameOrFile, Engine::kPolicyFileMax, why);
  if (!text) {
    // An empty `why` is taken to mean that there is no such file, and the message then lists the
    // shipped names as well.
    if (!why.empty()) return {PlayPolicy{}, "cannot read the policy: " + why};
    std::string names;
    for (const std::string& n : PolicyNames()) names += (names.empty() ? "" : ", ") + n;
    return {PlayPolicy{}, "no policy named '" + nameOrFile + "' (" + names + ") and no file of that name"};
  }
  return ParsePolicy(*text, nameOrFile);
}

std::string PolicyText(const PlayPolicy& p) {
  // The name goes out as a comment, which ParsePolicy skips; on reading back, the name comes from
  // `source`.
  std::string out = "# policy " + p.name + "\n";
  for (const Key& k : Keys()) out += std::string(k.name) + " = " + k.write(p) + "\n";
  return out;
}

}  // namespace Tolvane::Sim
