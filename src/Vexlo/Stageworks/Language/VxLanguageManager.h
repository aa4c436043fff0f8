#pragma once
// Every displayed text is looked up by key in one language table and shown in
// the current language. The manager starts on first use: it loads
// "Json/LanguageTable", finds which languages the table provides (from its first
// rows, in column order), and reads the stored choice or, at the very first
// start, chooses from the device language and stores it. A missing text never
// stops the game: the key itself is shown, with a warning.
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/OrderedMap.h"
#include "Vexlo/Stageworks/Language/LanguageData.h"
#include "Vexlo/Table/TableData.h"

namespace Vexlo {

class VxLanguageManager {
 public:
  static constexpr int32_t LanguageCountMax = 6;

  // Adds a file's rows to the language table: data only, the manager's
  // start-up (the language choice read or stored) waits for its first use,
  // so this may run on another thread while nothing else uses the manager.
  static void AddTable(const std::string& path);
  // The callback stays for the whole run (until a restart).
  static void RegisterChangeLanguage(std::function<void()> action);
  static bool Exist(Engine::SystemLanguage language);
  static void SelectLanguage(Engine::SystemLanguage type);
  static void NextLanguage();

  static std::string GetLanguageText(const std::string& txtKey);
  static std::string GetLanguageText(const std::string& txtKey, Engine::SystemLanguage type);
  // The current-language text used as a composite format; the key when formatting fails.
  static std::string GetLanguageTextArgs(const std::string& txtKey, const std::vector<Engine::FormatArg>& args);
  template <class A, class... Rest>
  requires(!(sizeof...(Rest) == 0 && std::is_same_v<std::remove_cvref_t<A>, Engine::SystemLanguage>)) static std::string
      GetLanguageText(const std::string& txtKey, A&& first, Rest&&... rest) {
    return GetLanguageTextArgs(
        txtKey, {Engine::FormatArg(std::forward<A>(first)), Engine::FormatArg(std::forward<Rest>(rest))...});
  }

  static const LanguageSchema& schema();
  static const Engine::OrderedSet<Engine::SystemLanguage>& useLanguageHashSet();
  static const TableData<LanguageTableData>& table();
};

}  // namespace Vexlo
