/*
 * Runs the whole command: it reads the options, loads a save into memory, plays walks or a
 * playthrough on that copy and prints the report. Main makes the memory store current and restarts
 * the runtime on it, and puts the caller's store back before it returns. The save's contents as
 * first read are kept, so that WriteBack can store just the differences. Write-back is the last
 * step of a run, and an exception before it leaves the save as it was. From the end of loading on,
 * a non-null save pointer means that the run is to be written back.
 */
#include "App/tolvane-sim/SimTool.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <random>

#include "App/tolvane-sim/Playthrough.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Json/Record.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Store/SaveFiles.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane::Sim {
namespace {

// The language choice of --lang is for this run's log only: the save keeps its own.
constexpr const char* kLanguageKey = "LanguageSchema";

using Contents = std::map<std::string, std::string>;

// A full copy of the store's keys and values, used as the baseline for WriteBack and as the
// starting point of fresh walks.
Contents Read(Engine::Store& store) {
  Contents contents;
  for (const std::string& key : store.Keys()) contents.emplace(key, store.Get(key));
  return contents;
}

void Fill(Engine::Store& store, const Contents& contents) {
  // Emptied first, so that keys added since the contents were read do not survive.
  store.RemoveAll();
  for (const auto& [key, value] : contents) store.Set(key, value);
}

// Writes what the run changed into the save, in one commit.
void WriteBack(Engine::Store& save, const Contents& before, const Contents& after) {
  save.SetFrameMode(true);
  // With a=1, b=2 before and a=1, c=3 after, b is removed, c is set and a is not touched.
  for (const auto& [key, value] : before)
    if (!after.count(key)) save.Remove(key);
  for (const auto& [key, value] : after) {
    auto it = before.find(key);
    if (it == before.end() || it->second != value) save.Set(key, value);
  }
  const bool committed = save.CommitFrame();
  // Switched off before the result is looked at, so the store leaves frame mode even when the
  // commit was refused.
  save.SetFrameMode(false);
  if (!committed)
    throw Engine::StoreError("nothing was written to the save " + save.Describe() + " (the reason is above)");
}

Engine::SystemLanguage LanguageOf(const std::string& lang) {
  using L = Engine::SystemLanguage;
  if (lang == "zh_tw") return L::ChineseTraditional;
  if (lang == "zh_cn") return L::ChineseSimplified;
  if (lang == "ja_jp") return L::Japanese;
  if (lang == "ko_kr") return L::Korean;
  if (lang == "pt_br") return L::Portuguese;
  if (lang == "id_id") return L::Indonesian;
  // Covers en_us and every code not listed above.
  return L::English;
}

std::string Number(double v) {
  std::string out;
  Engine::Json::WriteValue(out, v);
  return out;
}

// The playthrough and its reports. A new game starts at a fixed moment (a
// Monday morning, UTC), so that a seed replays the same days; a given save
// plays on from now.
void PlayOut(const SimOptions& o, const PlayPolicy& policy, uint64_t seed, bool fresh, std::ostream& out,
             std::ostream& err) {
  // Restores the system clock in its destructor, so that it also happens when Play or the plot
  // throws.
  struct ClockBack {
    ~ClockBack() { Engine::Clock::FollowSystem(); }
  } clockBack;
  Engine::Clock::Set(fresh ? Engine::Clock::FromUtc(2027, 1, 4, 6) : Engine::Clock::UtcNow());
  PlayOptions play;
  play.policy = policy;
  play.hours = o.hours;
  // With --json the progress lines go to err, leaving out with nothing but the JSON document.
  std::ostream& progress = o.json ? err : out;
  if (o.log) play.progress = [&progress](const std::string& line) { progress << line << '\n'; };
  const PlayResult result = Play(play);
  out << (o.json ? TimelineJson(result, policy, seed) : TimelineText(result, policy, seed));
  if (o.plot) {
    std::ofstream file(*o.plot, std::ios::binary | std::ios::trunc);
    file << TimelineSvg(result, policy);
    // Closed before the test, so that a failure to flush the last bytes shows as well. The report
    // is already printed by then, but the exception keeps Main from reaching the write-back.
    file.close();
    if (!file) throw Engine::Error("the plot could not be written to " + *o.plot);
  }
}

}  // namespace

const char* EndTypeName(FightingEndType type) {
  switch (type) {
    case FightingEndType::EndMapLavel:
      return "EndMapLavel";
    case FightingEndType::Dead:
      return "Dead";
    default:
      // Any other end type is reported as BackFighting too.
      return "BackFighting";
  }
}

// Assembled by hand without escaping, which holds because the strings put in are fixed keys and
// the names from EndTypeName. Numbers with fractions and the drop lists go through the JSON
// writer.
std::string WalksJson(const std::vector<WalkResult>& walks, const Summary& s, const SimOptions& o, uint64_t seed) {
  std::string out = "{\"walks\":[";
  for (size_t i = 0; i < walks.size(); ++i) {
    const WalkResult& w = walks[i];
    if (i) out += ',';
    out += "{\"endType\":\"" + std::string(EndTypeName(w.endType)) + "\"";
    out += ",\"kmReached\":" + std::to_string(w.kmReached);
    out += ",\"kills\":" + std::to_string(w.kills);
    out += ",\"exp\":" + std::to_string(w.exp);
    out += ",\"drops\":";
    Engine::Json::WriteValue(out, w.drops);
    out += ",\"simulatedSeconds\":" + Number(w.simulatedSeconds);
    out += std::string(",\"timedOut\":") + (w.timedOut ? "true" : "false") + "}";
  }
  out += "],\"summary\":{";
  out += "\"walks\":" + std::to_string(s.walks);
  out += ",\"mapId\":" + std::to_string(o.mapId);
  out += ",\"km\":" + std::to_string(o.km);
  out += ",\"seed\":" + std::to_string(seed);
  out += ",\"kmReached\":{\"median\":" + Number(s.kmMedian) + ",\"min\":" + Number(s.kmMin) +
         ",\"max\":" + Number(s.kmMax) + ",\"p25\":" + Number(s.kmP25) + ",\"p75\":" + Number(s.kmP75) + "}";
  out += ",\"deathRate\":" + Number(s.deathRate);
  out += ",\"completionRate\":" + Number(s.completionRate);
  out += ",\"exp\":" + std::to_string(s.exp);
  out += ",\"simulatedSeconds\":" + Number(s.simulatedSeconds);
  out += ",\"expPerHour\":" + Number(s.expPerHour);
  out += "}}\n";
  return out;
}

std::string WalksText(const std::vector<WalkResult>& walks, const Summary& s, const SimOptions& o, uint64_t seed) {
  std::string out;
  for (size_t i = 0; i < walks.size(); ++i) {
    const WalkResult& w = walks[i];
    std::string drops;
    // Drops 101 and 205 print as "drops 2: 101 205"; a walk without drops prints "drops 0" and no
    // colon.
    for (int64_t id : w.drops) drops += (drops.empty() ? "" : " ") + std::to_string(id);
    out += Engine::Format("walk {0}: {1}{2}, km {3}/{4}, kills {5}, exp {6}, {7:0.0} s, drops {8}{9}\n", i + 1,
                          EndTypeName(w.endType), w.timedOut ? " (timed out)" : "", w.kmReached, o.km, w.kills, w.exp,
                          w.simulatedSeconds, w.drops.size(), drops.empty() ? "" : ": " + drops);
  }
  out += Engine::Format("map {0}, {1} km, {2} walks, seed {3}\n", o.mapId, o.km, s.walks, seed);
  out += Engine::Format("km reached: median {0:0.#}, spread {1:0.#} to {2:0.#} (quartiles {3:0.#} to {4:0.#})\n",
                        s.kmMedian, s.kmMin, s.kmMax, s.kmP25, s.kmP75);
  // The rates are shares from 0 to 1, so 0.25 prints as 25.0%.
  out += Engine::Format("deaths {0:0.0}%, distance covered {1:0.0}%\n", s.deathRate * 100, s.completionRate * 100);
  out += Engine::Format("exp {0} in {1:0.0} simulated s: {2:0.0} exp per simulated hour\n", s.exp, s.simulatedSeconds,
                        s.expPerHour);
  return out;
}

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const StoreOpener& open) {
  const ParseResult parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    err << "tolvane-sim: " << parsed.error << '\n';
    return kExitUsage;
  }
  const SimOptions& o = parsed.options;
  if (o.help) {
    out << HelpText();
    return kExitOk;
  }
  if (o.version) {
    out << "tolvane-sim " << Engine::Application::Version() << '\n';
    return kExitOk;
  }
  // Stays at its defaults unless a playthrough names a policy.
  PlayPolicy policy;
  if (o.play && !o.policy.empty()) {
    PolicyResult loaded = LoadPolicy(o.policy);
    if (!loaded.error.empty()) {
      err << "tolvane-sim: " << loaded.error << '\n';
      return kExitUsage;
    }
    policy = loaded.policy;
  }
  // Answered before the data folder or the save is touched, so neither has to exist.
  if (o.showPolicy) {
    out << PolicyText(policy);
    return kExitOk;
  }
  if (o.data) {
    if (!std::filesystem::is_directory(*o.data)) {
      err << "tolvane-sim: no data folder at " << *o.data << '\n';
      return kExitFailed;
    }
    // Set before the restart below, from which the services build themselves.
    Engine::Resources::SetDataRoot(*o.data);
  }

  // The save, read into memory; the run never writes to it directly.
  std::shared_ptr<Engine::Store> save;
  Contents before;
  if (o.save) {
    // A missing file is an error only for a read-only run; with --write the path goes on to the
    // opener.
    if (!o.write && !std::filesystem::exists(*o.save)) {
      err << "tolvane-sim: no save at " << *o.save << '\n';
      return kExitFailed;
    }
    try {
      save = open(*o.save, !o.write);
      before = Read(*save);
    } catch (const Engine::StoreDamagedError& e) {
      // Nothing is written over a damaged save: it is set aside, untouched.
      save.reset();
      std::string text = e.what();
      try {
        text += " It was set aside as " + Engine::SaveFiles::SetAside(*o.save) + "; nothing was written.";
      } catch (const std::exception& moved) {
        // A failed move only lengthens the message; the exit code is the same either way.
        text += std::string(" Nothing was written; it could not be set aside: ") + moved.what();
      }
      err << "tolvane-sim: " << text << '\n';
      return kExitFailed;
    } catch (const Engine::StoreError& e) {
      err << "tolvane-sim: " << e.what() << (o.write ? " Nothing was written." : "") << '\n';
      return kExitFailed;
    } catch (const std::exception& e) {
      err << "tolvane-sim: " << e.what() << '\n';
      return kExitFailed;
    }
    // The contents are already copied, so a read-only save is released here. The tests of save
    // further down then skip the write-back.
    if (!o.write) save.reset();
  }
  // Held as a shared pointer so that the caller's store stays alive while another one is current.
  const std::shared_ptr<Engine::Store> previous = Engine::Store::CurrentShared();
  const std::shared_ptr<Engine::Store> memory = Engine::MakeMemoryStore();
  Fill(*memory, before);
  memory->SetFrameMode(true);  // the walks commit at the end of each frame, as the game does
  Engine::Store::SetCurrent(memory);
  Engine::Runtime::Restart();  // every service builds itself from this store

  // Without --seed a random one is drawn. The reports print it, so a run can be repeated by
  // passing it back.
  const uint64_t seed = o.seed ? *o.seed : std::random_device{}();
  Vexlo::VxRand::Seed(seed);
  std::vector<WalkResult> walks;
  int code = kExitOk;
  try {
    std::optional<std::string> saveLanguage;
    if (!o.lang.empty()) {
      (void)Vexlo::VxLanguageManager::schema();  // a new save stores its first choice now
      // Remembered before SelectLanguage changes the record, and put back ahead of either
      // write-back.
      saveLanguage = memory->Get(kLanguageKey);
      Vexlo::VxLanguageManager::SelectLanguage(LanguageOf(o.lang));
    }
    // What the login and fight pages do before a first walk.
    EquipService::Init();
    if (o.play) {
      if (o.character.Any()) ApplyCharacter(o.character);
      // The fixed starting moment applies when there were no records to load and no save to write.
      // An empty save opened with --write therefore plays from the present time.
      PlayOut(o, policy, seed, save == nullptr && before.empty(), out, err);
      if (save) {
        if (saveLanguage && !saveLanguage->empty()) memory->Set(kLanguageKey, *saveLanguage);
        WriteBack(*save, before, Read(*memory));
      }
      // This branch returns from inside the try block, so it does the same restoring as the end of
      // the function.
      Engine::Runtime::Restart();
      Engine::Store::SetCurrent(previous);
      return kExitOk;
    }
    CharacterOptions character = o.character;
    // A player who never named the character (a new save) walks as "Player",
    // but the save keeps the character unnamed, so the game still asks for a name.
    const bool keepUnnamed = !character.name && PlayerService::player().name.empty();
    if (keepUnnamed) character.name = "Player";
    ApplyCharacter(character);
    // Taken after the character is applied, so each fresh walk starts with the same character.
    // Without --fresh-walks no copy is made.
    const Contents start = o.freshWalks ? Read(*memory) : Contents{};
    // A save that is written back walks only what its player could walk.
    if (o.write && TableManager::map().Exist(o.mapId) && !MapService::SelectMapId(o.mapId)) {
      std::string unlocked;
      for (int64_t id : MapService::GetUnlockMapIds()) unlocked += (unlocked.empty() ? "" : ", ") + std::to_string(id);
      throw Engine::Error(Engine::Format("map {0} is not unlocked in this save (unlocked: {1})", o.mapId, unlocked));
    }

    std::ostream& logOut = o.json ? err : out;
    // One runner for the services now running: its display listens to them for good.
    std::unique_ptr<WalkRunner> runner;
    for (int32_t i = 0; i < o.walks; ++i) {
      // The first walk already stands at the start state. The random generator is not seeded
      // again, so walks from the same save can still turn out differently.
      if (o.freshWalks && i > 0) {
        // Dropped before the restart, because its display is bound to the services that are about
        // to be replaced.
        runner.reset();
        Fill(*memory, start);
        Engine::Runtime::Restart();
      }
      // Repeated for every walk, since refilling the store also brings back the map selection it
      // held at the start.
      SelectMap(o.mapId);
      if (!runner) {
        runner = std::make_unique<WalkRunner>();
        if (o.log) runner->logLine = [&logOut](const std::string& line) { logOut << line << '\n'; };
      }
      // The limit is given in hours, so the default of 10 becomes 36000 simulated seconds. A walk
      // that reaches it is still a result and does not change the exit code.
      walks.push_back(runner->RunWalk(o.km, o.maxHours * 3600.0));
    }
    const Summary summary = Summarize(walks);
    // Printed before the save is written, so a failed write still leaves the report on out, with
    // exit code 1.
    out << (o.json ? WalksJson(walks, summary, o, seed) : WalksText(walks, summary, o, seed));
    if (save) {
      if (saveLanguage && !saveLanguage->empty()) memory->Set(kLanguageKey, *saveLanguage);
      if (keepUnnamed) {
        PlayerService::player().name.clear();
        PlayerService::Save();
      }
      WriteBack(*save, before, Read(*memory));
    }
  } catch (const std::exception& e) {
    err << "tolvane-sim: " << e.what() << '\n';
    code = kExitFailed;
  }
  // Reached after success and failure alike. The restart runs while the memory store is still
  // current, and the caller's store comes back after it.
  Engine::Runtime::Restart();
  Engine::Store::SetCurrent(previous);
  return code;
}

}  // namespace Tolvane::Sim
