#pragma once
// The records of localisation: one row of the language table, and the stored
// choice of language.
#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/OrderedMap.h"

namespace Vexlo {

// One text key with its text in each language (empty: no text in that language).
struct LanguageTableData {
  std::string textKey;
  std::string en_us;
  std::string zh_tw;
  std::string zh_cn;
  std::string ja_jp;
  std::string ko_kr;
  std::string pt_br;
  std::string id_id;

  // The column of a language; nothing for a language the table has no column for.
  const std::string* Column(Engine::SystemLanguage language) const;
};
BOOST_DESCRIBE_STRUCT(LanguageTableData, (), (textKey, en_us, zh_tw, zh_cn, ja_jp, ko_kr, pt_br, id_id))

// The languages of the table's columns, in column order.
inline constexpr Engine::SystemLanguage kTableLanguages[] = {Engine::SystemLanguage::English,
                                                             Engine::SystemLanguage::ChineseTraditional,
                                                             Engine::SystemLanguage::ChineseSimplified,
                                                             Engine::SystemLanguage::Japanese,
                                                             Engine::SystemLanguage::Korean,
                                                             Engine::SystemLanguage::Portuguese,
                                                             Engine::SystemLanguage::Indonesian};

// The chosen language, stored under "LanguageSchema" as {"languageType":41}.
struct LanguageSchema {
  Engine::SystemLanguage languageType = Engine::SystemLanguage::English;

  // Moves to the language after the current one in `languageSet`, wrapping
  // around; English (without moving) when the current one is not in the set.
  Engine::SystemLanguage NextLanguage(const Engine::OrderedSet<Engine::SystemLanguage>& languageSet);
};
BOOST_DESCRIBE_STRUCT(LanguageSchema, (), (languageType))

}  // namespace Vexlo
