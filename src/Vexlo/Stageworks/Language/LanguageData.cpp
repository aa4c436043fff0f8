/*
 * Maps a language to its column in a table row, and steps the language choice through an ordered
 * set in memory, leaving the saving to the caller.
 */
#include "Vexlo/Stageworks/Language/LanguageData.h"

namespace Vexlo {

const std::string* LanguageTableData::Column(Engine::SystemLanguage language) const {
  using L = Engine::SystemLanguage;
  switch (language) {
    case L::English:
      return &en_us;
    case L::ChineseTraditional:
      return &zh_tw;
    case L::ChineseSimplified:
      return &zh_cn;
    case L::Japanese:
      return &ja_jp;
    case L::Korean:
      return &ko_kr;
    case L::Portuguese:
      return &pt_br;
    case L::Indonesian:
      return &id_id;
    default:
      return nullptr;
  }
}

Engine::SystemLanguage LanguageSchema::NextLanguage(const Engine::OrderedSet<Engine::SystemLanguage>& languageSet) {
  const std::vector<Engine::SystemLanguage> order = languageSet.Items();
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] == languageType) {
      // The remainder wraps the last place to the first: with 3 languages, index 2 gives (2 + 1) %
      // 3 = 0.
      languageType = order[(i + 1) % order.size()];
      return languageType;
    }
  }
  return Engine::SystemLanguage::English;
}

}  // namespace Vexlo
