/*
 * Runs the static VxLanguageManager through choosing, storing, cycling and looking up the display
 * language. A test first writes Json/LanguageTable and sets the device language, because the first
 * manager call after a start reads both and settles the choice. That choice is kept as JSON under
 * LanguageSchema in the test store, where it outlives Engine::Runtime::Restart(). Fallbacks show
 * up as warnings, so several tests compare the exact captured log as well as the returned text.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "TestSupport.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

using Engine::SystemLanguage;
using Vexlo::VxLanguageManager;

namespace {
// The first row names all seven languages and so fixes the offered set and its order. The later
// rows leave columns out on purpose: "two" has no Japanese, and "only_en" has nothing but English,
// which the lookup fallbacks rely on.
const char* kAllLanguages = R"([
  {"textKey":"title","en_us":"Title","zh_tw":"標題","zh_cn":"标题","ja_jp":"タイトル","ko_kr":"제목","pt_br":"Título","id_id":"Judul"},
  {"textKey":"two","en_us":"{0} and {1}","zh_tw":"{0}與{1}"},
  {"textKey":"only_en","en_us":"English only"}
])";

class Language : public ::testing::Test {
 protected:
  TestSupport::DataFolder data;
  void Device(SystemLanguage language) { Engine::Application::OverrideSystemLanguage(language); }
};
}  // namespace

TEST_F(Language, FirstStartChoosesTheDeviceLanguageAndStoresIt) {
  data.Write("Json/LanguageTable", kAllLanguages);
  Device(SystemLanguage::Japanese);
  EXPECT_EQ(VxLanguageManager::GetLanguageText("title"), "タイトル");
  // The choice is stored as the enum's number, 22 for Japanese. Renumbering the enum would change
  // the meaning of choices already stored.
  EXPECT_EQ(TestSupport::store().Get("LanguageSchema"), R"({"languageType":22})");
  EXPECT_EQ(
      VxLanguageManager::useLanguageHashSet().Items(),
      (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::ChineseTraditional,
                                   SystemLanguage::ChineseSimplified, SystemLanguage::Japanese, SystemLanguage::Korean,
                                   SystemLanguage::Portuguese, SystemLanguage::Indonesian}));
}

TEST_F(Language, AnUnofferedDeviceLanguageFallsBackToEnglish) {
  data.Write("Json/LanguageTable", kAllLanguages);
  Device(SystemLanguage::German);
  Engine::LogCapture log;
  EXPECT_EQ(VxLanguageManager::GetLanguageText("title"), "Title");
  // English is offered here, so one fallback step is enough and just one warning appears.
  EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
            std::vector<std::string>{"Can not find German, set default language is English"});
  EXPECT_EQ(TestSupport::store().Get("LanguageSchema"), R"({"languageType":10})");
}

TEST_F(Language, LanguagesComeFromTheFirstRowsInColumnOrder) {
  // The first row yields Traditional Chinese and Japanese, and the second adds English behind
  // them. English therefore comes last, yet it is still the fallback for Korean, ahead of the
  // first language in the list.
  data.Write("Json/LanguageTable", R"([{"textKey":"a","zh_tw":"甲","ja_jp":"あ"},{"textKey":"b","en_us":"B"}])");
  Device(SystemLanguage::Korean);
  Engine::LogCapture log;
  VxLanguageManager::schema();
  EXPECT_EQ(VxLanguageManager::useLanguageHashSet().Items(),
            (std::vector<SystemLanguage>{SystemLanguage::ChineseTraditional, SystemLanguage::Japanese,
                                         SystemLanguage::English}));
  EXPECT_EQ(VxLanguageManager::schema().languageType, SystemLanguage::English);
}

TEST_F(Language, WithoutEnglishTheFirstLanguageIsUsed) {
  data.Write("Json/LanguageTable", R"([{"textKey":"a","ja_jp":"あ","ko_kr":"가"}])");
  Device(SystemLanguage::German);
  Engine::LogCapture log;
  EXPECT_EQ(VxLanguageManager::GetLanguageText("a"), "あ");
  // The fallback has two steps, each with its own warning: German is not offered, then English is
  // not either, so the first offered language, Japanese, is taken.
  EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
            (std::vector<std::string>{"Can not find German, set default language is English",
                                      "Can not find English, set language is Japanese"}));
}

TEST_F(Language, NextLanguageWrapsStoresAndRedraws) {
  data.Write("Json/LanguageTable", kAllLanguages);
  // Indonesian is the last of the seven languages, so the first step has to wrap round to English
  // and the second moves on to Traditional Chinese.
  Device(SystemLanguage::Indonesian);
  int redraws = 0;
  VxLanguageManager::RegisterChangeLanguage([&] { ++redraws; });
  VxLanguageManager::NextLanguage();
  EXPECT_EQ(VxLanguageManager::schema().languageType, SystemLanguage::English);
  EXPECT_EQ(TestSupport::store().Get("LanguageSchema"), R"({"languageType":10})");
  VxLanguageManager::NextLanguage();
  EXPECT_EQ(VxLanguageManager::schema().languageType, SystemLanguage::ChineseTraditional);
  // Two steps give exactly two redraws, so settling the language on the first start does not run
  // the callback.
  EXPECT_EQ(redraws, 2);
}

TEST_F(Language, TheStoredChoiceSurvivesARestartEvenWhenNoLongerOffered) {
  data.Write("Json/LanguageTable", kAllLanguages);
  Device(SystemLanguage::Korean);
  // Called for its side effect: it stores Korean, which must then win over the Japanese device
  // after the restart.
  VxLanguageManager::schema();
  Engine::Runtime::Restart();
  Device(SystemLanguage::Japanese);
  EXPECT_EQ(VxLanguageManager::GetLanguageText("title"), "제목");

  Engine::Runtime::Restart();
  // 15 is German, which the table does not offer. A stored choice is not replaced by the fallback
  // used on a first start, so the lookup warns and returns the key.
  TestSupport::store().Set("LanguageSchema", R"({"languageType":15})");
  Engine::LogCapture log;
  EXPECT_EQ(VxLanguageManager::GetLanguageText("title"), "title");
  EXPECT_EQ(
      log.Texts(Engine::LogLevel::Warning),
      std::vector<std::string>{"Can not supported languages, SystemLanguage = German, using languages = [English, "
                               "ChineseTraditional, ChineseSimplified, Japanese, Korean, Portuguese, Indonesian]"});
  // An unoffered language has no position to step from, and the next one is the first offered.
  VxLanguageManager::NextLanguage();
  EXPECT_EQ(VxLanguageManager::schema().languageType, SystemLanguage::English);
}

TEST_F(Language, LookupFallbacks) {
  data.Write("Json/LanguageTable", kAllLanguages);
  Device(SystemLanguage::ChineseTraditional);
  VxLanguageManager::schema();
  Engine::LogCapture log;
  EXPECT_EQ(VxLanguageManager::GetLanguageText(""), "");
  EXPECT_EQ(VxLanguageManager::GetLanguageText("missing"), "missing");
  // A key without text in the current language returns the key itself, even though an English text
  // exists. English has to be asked for explicitly, as in the next check.
  EXPECT_EQ(VxLanguageManager::GetLanguageText("only_en"), "only_en");
  EXPECT_EQ(VxLanguageManager::GetLanguageText("only_en", SystemLanguage::English), "English only");
  EXPECT_EQ(VxLanguageManager::GetLanguageText("two", "甲", "乙"), "甲與乙");
  // One argument cannot fill {0} and {1}, so the whole result falls back to the key instead of a
  // half-filled text.
  EXPECT_EQ(VxLanguageManager::GetLanguageText("two", 1), "two");
  EXPECT_EQ(log.Texts(Engine::LogLevel::Warning),
            (std::vector<std::string>{"Can not find text, txtKey = .", "Can not find text, txtKey = missing",
                                      "No language text set, txtKey = only_en, Language = ChineseTraditional",
                                      "string.Format() error, txtKey = two, format = {0}與{1}, args = [1]"}));
}

TEST_F(Language, EmptyOrMissingTables) {
  // A row with a key but no language column offers nothing to choose from, so even the last
  // fallback fails and an error is thrown.
  data.Write("Json/LanguageTable", R"([{"textKey":"a"}])");
  try {
    VxLanguageManager::schema();
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Can not find any language, Please confirm whether to read the \"LanguageTable.json\".");
  }
  // The restart drops what the manager holds from the first half, so that the new table and stored
  // choice are read afresh.
  Engine::Runtime::Restart();
  data.Write("Json/LanguageTable", "[]");
  TestSupport::store().Set("LanguageSchema", R"({"languageType":10})");
  Engine::LogCapture log;
  try {
    // With an empty table the lookup throws. It does not return the key, as it does for a key
    // missing from a filled table.
    VxLanguageManager::GetLanguageText("a", SystemLanguage::English);
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Can not use AddTable(), please use AddTable() in TableManager.");
  }
}
