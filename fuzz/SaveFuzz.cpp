// The whole start of the game's save over damaged records: a played save,
// its records damaged as the input says, is written to a file and started
// as the game starts it. Whatever the damage, the start never crashes, the
// save it plays on passes the whole check, a damaged save is set aside, and
// the services build themselves on what was kept.
//
// The input is a list of edits separated by a zero byte: the first byte picks
// the entry, the second what to do (replace its text with the rest, remove
// it, or cut it to the length the third byte gives).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Store/SaveStart.h"
#include "Engine/Store/Store.h"
#include "FuzzSupport.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Item/ItemService.h"
#include "Tolvane/Map/MapService.h"
#include "Tolvane/Player/PlayerService.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Save/CheckedSave.h"
#include "Tolvane/Save/SaveCheck.h"
#include "Tolvane/Skill/SkillService.h"

namespace {

// A save as the game leaves it after a first walk.
const std::map<std::string, std::string> kPlayedSave = {
    {"CareerSchema", R"({"dataAr":["100000"]})"},
    {"CareerSchema:100000", R"({"careerId":100000,"lastLv":1,"exp":6,"isUse":true,"isOpen":true})"},
    {"CareerSchema:pk", R"({"name":"careerId","numberNext":1})"},
    {"Int64", R"({"dataAr":[1]})"},
    {"ItemSchema", R"({"dataAr":["2","3"]})"},
    {"ItemSchema:2",
     R"({"itemId":608001,"itemCount":0,"itemUid":2,"itemLv":1,"isFighting":false,"isEquip":true,"magazine":0,"attributeList":[{"itemAttributeId":1,"value":6,"skillType":0},{"itemAttributeId":9,"value":3.5,"skillType":0},{"itemAttributeId":5,"value":0.03,"skillType":0}]})"},
    {"ItemSchema:3",
     R"({"itemId":111001,"itemCount":0,"itemUid":3,"itemLv":1,"isFighting":false,"isEquip":false,"magazine":0,"attributeList":[{"itemAttributeId":8,"value":1,"skillType":0},{"itemAttributeId":6,"value":1,"skillType":0}]})"},
    {"ItemSchema:pk", R"({"name":"itemUid","numberNext":3})"},
    {"LanguageSchema", R"({"languageType":10})"},
    {"PlayerSchema",
     R"({"hpMax":100,"armor":0,"physicsAtk":1,"physicsDef":1,"defRate":0,"critRate":0,"critHarmRate":0.05,"hitRate":1,"missRate":0,"roundsPerMinuteRate":0,"magazineSpeedRate":0,"magazine":0,"roundsPerMinute":1,"reload":1,"atkSpeed":1,"fireAtk":0,"metalAtk":0,"woodAtk":0,"soilAtk":0,"waterAtk":0,"fireDef":0,"metalDef":0,"woodDef":0,"soilDef":0,"waterDef":0,"lifeMax":5,"name":"Ann","money":0,"diamond":0,"life":5})"},
    {"QuestSchema", R"({"dataAr":["2","3","4","5"]})"},
    {"QuestSchema:2", R"({"questUid":2,"questId":1005,"costNumber":0,"dateId":20270105,"state":1})"},
    {"QuestSchema:3", R"({"questUid":3,"questId":1008,"costNumber":0,"dateId":20270105,"state":1})"},
    {"QuestSchema:4", R"({"questUid":4,"questId":1009,"costNumber":1,"dateId":20270105,"state":1})"},
    {"QuestSchema:5", R"({"questUid":5,"questId":1001,"costNumber":1,"dateId":20270105,"state":1})"},
    {"QuestSchema:pk", R"({"name":"questUid","numberNext":9})"},
    {"SkillSchema", R"({"dataAr":["2","3","4"]})"},
    {"SkillSchema:2", R"({"skillUid":2,"careerId":100000,"skillId":1000,"skillLv":0})"},
    {"SkillSchema:3", R"({"skillUid":3,"careerId":100000,"skillId":9000,"skillLv":0})"},
    {"SkillSchema:4", R"({"skillUid":4,"careerId":100000,"skillId":7000,"skillLv":0})"},
    {"SkillSchema:pk", R"({"name":"skillUid","numberNext":4})"},
};

// A folder of this process's own, removed when the process ends.
class Workspace {
 public:
  Workspace() {
    // In memory where the machine has it: each input writes and syncs files.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "tolvane-fuzz-save.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) __builtin_trap();
    path_ = pattern;
  }
  ~Workspace() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string Folder() {
  static const Workspace workspace;
  return workspace.Path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  Engine::Resources::SetDataRoot(Engine::BuildInfo::SourceDataDir);
  std::map<std::string, std::string> entries = kPlayedSave;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (size_t at = 0; at + 2 <= input.size();) {
    size_t end = input.find('\0', at);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view edit = input.substr(at, end - at);
    at = end + 1;
    if (edit.size() < 2) continue;
    auto it = entries.begin();
    std::advance(it, static_cast<unsigned char>(edit[0]) % entries.size());
    switch (static_cast<unsigned char>(edit[1]) % 3) {
      case 0:
        it->second = std::string(edit.substr(2));
        break;
      case 1:
        entries.erase(it);
        break;
      default:
        it->second.resize(std::min(it->second.size(), edit.size() > 2 ? static_cast<size_t>(edit[2] & 0x7F) : 0u));
    }
    if (entries.empty()) break;
  }

  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
  std::filesystem::create_directories(Folder(), ec);
  const std::string path = Folder() + "/save.db";
  {
    auto store = Engine::OpenSqliteStore(path);  // written as a stray program would: unchecked
    store->SetFrameMode(true);
    for (const auto& [key, value] : entries) store->Set(key, value);
    if (!store->CommitFrame()) __builtin_trap();
  }
  const bool good = Tolvane::SaveRecords::SaveProblems(*Engine::OpenSqliteStoreReadOnly(path)).empty();
  Engine::SaveStart start = Engine::StartSave(path, Tolvane::SaveRecords::GameStartOptions());
  if (start.WasDamaged() == good) __builtin_trap();  // damaged exactly when the check says so
  if (start.WasDamaged() && !std::filesystem::exists(start.setAsidePath)) __builtin_trap();
  if (!Tolvane::SaveRecords::SaveProblems(*start.store).empty()) __builtin_trap();

  // The services build themselves on what the start kept, as the game's first frame does.
  Engine::Store::SetCurrent(start.store);
  Engine::Runtime::Restart();
  try {
    (void)Tolvane::PlayerService::player();
    (void)Tolvane::CareerService::CareerNow();
    (void)Tolvane::SkillService::skillSet().Count();
    (void)Tolvane::ItemService::Count();
    (void)Tolvane::QuestService::questSet().Count();
    (void)Tolvane::MapService::GetUnlockMapIds();
    Tolvane::EquipService::Init();
  } catch (const std::exception&) {
    // A refusal with a message (a record naming a row the tables lack) is the
    // game's to tell; only a crash is a failure here.
  }
  Engine::Runtime::Restart();
  Engine::Store::SetCurrent(Engine::MakeMemoryStore());
  return 0;
}
