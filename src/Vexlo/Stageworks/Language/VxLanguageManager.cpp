/*
 * Answers text lookups and holds the choice of language in one shared state, which the static
 * methods reach through State(), so whichever is called first runs the start-up. A new choice goes
 * through Select, which settles on a language the table provides, stores it and then tells the
 * listeners. Lookups only read that state and pass through a chain of checks, from an empty table
 * down to an empty cell.
 */
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Vexlo/Helper/VxHelper.h"
#include "Vexlo/Helper/VxSTLHelper.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Vexlo {
namespace {

using Engine::SystemLanguage;

struct LanguageState {
  LanguageSchema schema;
  TableData<LanguageTableData> table{"textKey"};
  Engine::OrderedSet<SystemLanguage> useLanguageHashSet;
  Engine::Event<> changeLanguageEvent;
  bool started = false;
};

void CheckUseLanguageAddHashSet(LanguageState& s) {
  for (const auto& row : s.table.Rows()) {
    // Column is dereferenced without a null test, so each entry of kTableLanguages needs its own
    // case in Column.
    for (SystemLanguage language : kTableLanguages)
      if (!row->Column(language)->empty()) s.useLanguageHashSet.Add(language);
    // The limit is tested between rows, so a row is taken whole. Later rows are not looked at once
    // it is reached, and a language that first appears there stays unusable.
    if (static_cast<int>(s.useLanguageHashSet.Size()) >= VxLanguageManager::LanguageCountMax) break;
  }
}

void Select(LanguageState& s, SystemLanguage type) {
  if (s.useLanguageHashSet.Empty())
    throw Engine::Error("Can not find any language, Please confirm whether to read the \"LanguageTable.json\".");
  SystemLanguage chosen = type;
  if (!s.useLanguageHashSet.Contains(chosen)) {
    Engine::Log::Warning(
        Engine::Format("Can not find {0}, set default language is English", Engine::SystemLanguageName(type)));
    chosen = SystemLanguage::English;
  }
  // Second fallback, for a table without English: with only Japanese and Korean in the set, a
  // request for Indonesian becomes English, then Japanese as the first in set order.
  if (!s.useLanguageHashSet.Contains(chosen)) {
    chosen = s.useLanguageHashSet.Items().front();
    Engine::Log::Warning(
        Engine::Format("Can not find English, set language is {0}", Engine::SystemLanguageName(chosen)));
  }
  s.schema.languageType = chosen;
  VxLocalFile::Save("LanguageSchema", s.schema);
  // Raised last, so that listeners asking for their text already get the new language.
  s.changeLanguageEvent.Raise();
}

// Built on first use; the start-up runs once the state exists, so that a
// language selection during start-up sees the table.
LanguageState& State() {
  static Engine::Lazy<LanguageState> state;
  LanguageState& s = state.Get();
  if (!s.started) {
    // Set before the work, so that a nested call to State() during start-up returns the state
    // instead of starting again.
    s.started = true;
    try {
      s.table.AddTable("Json/LanguageTable");
      CheckUseLanguageAddHashSet(s);
      if (auto stored = VxLocalFile::Load<LanguageSchema>("LanguageSchema")) {
        // A stored choice is taken over directly, without a write or a change event.
        s.schema = *stored;
      } else {
        s.schema = LanguageSchema{};
        Select(s, VxHelper::GetSystemLanguage());  // stores the choice
      }
    } catch (...) {
      s.started = false;  // the next use tries again from the start
      // Rows and languages of the failed attempt are dropped, so that the retry does not load on
      // top of them.
      s.table = TableData<LanguageTableData>{"textKey"};
      s.useLanguageHashSet.Clear();
      throw;
    }
  }
  return s;
}

}  // namespace

// Adds rows only; the set of usable languages stays as the start-up found it.
void VxLanguageManager::AddTable(const std::string& path) { State().table.AddTable(path); }
void VxLanguageManager::RegisterChangeLanguage(std::function<void()> action) {
  State().changeLanguageEvent.Add(std::move(action));
}
bool VxLanguageManager::Exist(SystemLanguage language) { return State().useLanguageHashSet.Contains(language); }
void VxLanguageManager::SelectLanguage(SystemLanguage type) { Select(State(), type); }

void VxLanguageManager::NextLanguage() {
  LanguageState& s = State();
  // The schema has already moved when Select runs; Select then checks the result, stores it and
  // raises the event.
  Select(s, s.schema.NextLanguage(s.useLanguageHashSet));
}

std::string VxLanguageManager::GetLanguageText(const std::string& txtKey) {
  return GetLanguageText(txtKey, State().schema.languageType);
}

std::string VxLanguageManager::GetLanguageText(const std::string& txtKey, SystemLanguage type) {
  LanguageState& s = State();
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
  // When the key has no text, the key itself comes back and is used as the format.
  const std::string format = GetLanguageText(txtKey);
  try {
    return Engine::FormatString(format, args);
  } catch (const Engine::FormatError&) {
    Engine::Log::Warning("string.Format() error, txtKey = " + txtKey + ", format = " + format +
                         ", args = " + VxSTLHelper::ToString(args));
    return txtKey;
  }
}

const LanguageSchema& VxLanguageManager::schema() { return State().schema; }
const Engine::OrderedSet<SystemLanguage>& VxLanguageManager::useLanguageHashSet() { return State().useLanguageHashSet; }
const TableData<LanguageTableData>& VxLanguageManager::table() { return State().table; }

}  // namespace Vexlo
