/*
 * Turns text keys into the current language's text and keeps the choice of language. Data() holds
 * the table and the languages found in it, State() the choice and its listeners, and starting
 * State() builds Data() first. Changes of language go through Select, which settles on a language
 * the table has, stores it and then raises the change event. Text lookups start the manager when
 * needed and give back the key, with a warning, when there is no text.
 */
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/NumberFormats.h"
#include "Vexlo/Helper/VxHelper.h"
#include "Vexlo/Helper/VxSTLHelper.h"
#include "Vexlo/Stageworks/Language/KoreanParticles.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Vexlo {
namespace {

using Engine::SystemLanguage;

// What the data folder holds: kept across restarts (Engine::DataCache).
struct LanguageData {
  TableData<LanguageTableData> table{"textKey"};
  Engine::OrderedSet<SystemLanguage> useLanguageHashSet;
  LanguageData();
};

// What a start builds from the store, and the listeners of this run.
struct LanguageState {
  LanguageSchema schema;
  Engine::Event<> changeLanguageEvent;
  bool started = false;
};

LanguageData& Data() {
  static Engine::DataCache<LanguageData> data;
  return data.Get();
}

// Column is dereferenced unchecked because kTableLanguages holds just the languages that have a
// column. The limit is tested between rows, so a first row with all seven texts enters seven
// languages and ends the scan.
void CheckUseLanguageAddHashSet(LanguageData& s) {
  for (const auto& row : s.table.Rows()) {
    for (SystemLanguage language : kTableLanguages)
      if (!row->Column(language)->empty()) s.useLanguageHashSet.Add(language);
    if (static_cast<int>(s.useLanguageHashSet.Size()) >= VxLanguageManager::LanguageCountMax) break;
  }
}

LanguageData::LanguageData() {
  table.AddTable("Json/LanguageTable");
  CheckUseLanguageAddHashSet(*this);
}

// Takes the state as a parameter because the start-up calls it from inside State(). An absent
// language gives way to English, then to the first one entered: with only Japanese and Korean in
// the set, a request for Indonesian ends at Japanese.
void Select(LanguageState& s, SystemLanguage type) {
  const Engine::OrderedSet<SystemLanguage>& useLanguageHashSet = Data().useLanguageHashSet;
  if (useLanguageHashSet.Empty())
    throw Engine::Error("Can not find any language, Please confirm whether to read the \"LanguageTable.json\".");
  SystemLanguage chosen = type;
  if (!useLanguageHashSet.Contains(chosen)) {
    Engine::Log::Warning(
        Engine::Format("Can not find {0}, set default language is English", Engine::SystemLanguageName(type)));
    chosen = SystemLanguage::English;
  }
  if (!useLanguageHashSet.Contains(chosen)) {
    chosen = useLanguageHashSet.Items().front();
    Engine::Log::Warning(
        Engine::Format("Can not find English, set language is {0}", Engine::SystemLanguageName(chosen)));
  }
  // Set before the event is raised, since listeners such as VxLanguageText read the current
  // language back through the manager. The event is raised even when the language stays the same.
  s.schema.languageType = chosen;
  VxLocalFile::Save("LanguageSchema", s.schema);
  s.changeLanguageEvent.Raise();
}

// Built on first use (and after each restart); the start-up runs once the
// state exists, so that a language selection during start-up sees the table.
LanguageState& State() {
  static Engine::Lazy<LanguageState> state;
  LanguageState& s = state.Get();
  if (!s.started) {
    // Marked before the work is done, so that a nested State() call returns this state instead of
    // running the start-up again.
    s.started = true;
    try {
      (void)Data();
      // A stored choice is taken over as it is; only the first start goes through Select.
      if (auto stored = VxLocalFile::Load<LanguageSchema>("LanguageSchema")) {
        s.schema = *stored;
      } else {
        s.schema = LanguageSchema{};
        Select(s, VxHelper::GetSystemLanguage());  // stores the choice
      }
    } catch (...) {
      s.started = false;  // the next use tries again from the start
      throw;
    }
  }
  return s;
}

}  // namespace

// Languages are collected once, when the data is built, so rows added here bring new keys but no
// new languages.
void VxLanguageManager::AddTable(const std::string& path) { Data().table.AddTable(path); }
void VxLanguageManager::RegisterChangeLanguage(std::function<void()> action) {
  // State() completes the start-up before the listener is added, so the listener does not hear the
  // choice made at a first start.
  State().changeLanguageEvent.Add(std::move(action));
}
bool VxLanguageManager::Exist(SystemLanguage language) {
  (void)State();
  return Data().useLanguageHashSet.Contains(language);
}
void VxLanguageManager::SelectLanguage(SystemLanguage type) { Select(State(), type); }

void VxLanguageManager::NextLanguage() {
  LanguageState& s = State();
  // The schema has already moved on when Select runs; Select checks the result against the table,
  // stores it and tells the listeners.
  Select(s, s.schema.NextLanguage(Data().useLanguageHashSet));
}

std::string VxLanguageManager::GetLanguageText(const std::string& txtKey) {
  return GetLanguageText(txtKey, State().schema.languageType);
}

std::string VxLanguageManager::GetLanguageText(const std::string& txtKey, SystemLanguage type) {
  (void)State();
  LanguageData& s = Data();
  if (s.table.Count() == 0) throw Engine::Error("Can not use AddTable(), please use AddTable() in TableManager.");
  if (txtKey.empty()) {
    Engine::Log::Warning("Can not find text, txtKey = " + txtKey + ".");
    return {};
  }
  if (!s.table.Exist(txtKey)) {
    Engine::Log::Warning("Can not find text, txtKey = " + txtKey);
    return txtKey;
  }
  if (!s.useLanguageHashSet.Contains(type)) {
    Engine::Log::Warning(std::string("Can not supported languages,") +
                         Engine::Format(" SystemLanguage = {0},", Engine::SystemLanguageName(type)) +
                         " using languages = " + VxSTLHelper::ToString(s.useLanguageHashSet));
    return txtKey;
  }
  const std::string* text = s.table.Find(txtKey).Column(type);
  if (text && !text->empty()) return *text;
  Engine::Log::Warning("No language text set, txtKey = " + txtKey + ", Language = " + Engine::SystemLanguageName(type));
  return txtKey;
}

std::string VxLanguageManager::GetLanguageTextArgs(const std::string& txtKey,
                                                   const std::vector<Engine::FormatArg>& args) {
  // For a key without a text this is the key itself, which is then formatted like any other text.
  std::string format = GetLanguageText(txtKey);
  try {
    const SystemLanguage language = State().schema.languageType;
    // Must come before the filling, because a particle pair is found by the placeholder in front
    // of it: "{0}을(를)" with 4 becomes "{0}를" and then "4를".
    if (language == SystemLanguage::Korean) format = ResolveKoreanParticles(format, args);
    // Numbers in the language's way: these texts are shown, never stored.
    return Engine::FormatString(format, args, [language](const Engine::FormatArg& arg, std::string_view item) {
      return Engine::LocalArgText(arg, item, language);
    });
  } catch (const Engine::FormatError&) {
    Engine::Log::Warning("string.Format() error, txtKey = " + txtKey + ", format = " + format +
                         ", args = " + VxSTLHelper::ToString(args));
    return txtKey;
  }
}

const LanguageSchema& VxLanguageManager::schema() { return State().schema; }
const Engine::OrderedSet<SystemLanguage>& VxLanguageManager::useLanguageHashSet() {
  (void)State();
  return Data().useLanguageHashSet;
}
const TableData<LanguageTableData>& VxLanguageManager::table() {
  (void)State();
  return Data().table;
}

}  // namespace Vexlo
