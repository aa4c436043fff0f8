/*
 * Checks how a locale name becomes a language, which environment variable supplies that name, how
 * the clock is set and moved, and how lazily built objects are dropped on a restart. The
 * environment, the clock and the lazy objects belong to the whole process, not to a test. So the
 * language test puts the variables back, the clock test returns to system time, and the restart
 * test empties its list before it begins.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Runtime.h"

using Engine::SystemLanguage;
namespace App = Engine::Application;

TEST(Application, LanguageFromLocale) {
  struct Case {
    const char* locale;
    SystemLanguage expected;
  };
  // The encoding and the @ part do not affect the result. Chinese is split by region: TW and HK
  // give Traditional, CN or no region gives Simplified. C and POSIX count as English, while a name
  // that is not recognised gives Unknown.
  for (const Case& c : std::vector<Case>{
           {"ja_JP.UTF-8", SystemLanguage::Japanese},
           {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
           {"zh_HK", SystemLanguage::ChineseTraditional},
           {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
           {"zh", SystemLanguage::ChineseSimplified},
           {"ko_KR.UTF-8", SystemLanguage::Korean},
           {"pt_BR.UTF-8", SystemLanguage::Portuguese},
           {"id_ID", SystemLanguage::Indonesian},
           {"en_US.UTF-8", SystemLanguage::English},
           {"C", SystemLanguage::English},
           {"C.UTF-8", SystemLanguage::English},
           {"POSIX", SystemLanguage::English},
           {"de_DE.UTF-8", SystemLanguage::German},
           {"fr_FR@euro", SystemLanguage::French},
           {"xx_YY", SystemLanguage::Unknown},
           {"", SystemLanguage::Unknown},
       })
    EXPECT_EQ(App::LanguageFromLocale(c.locale), c.expected) << c.locale;
  EXPECT_EQ(Engine::SystemLanguageName(SystemLanguage::German), "German");
  EXPECT_EQ(Engine::SystemLanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
  EXPECT_EQ(Engine::SystemLanguageName(static_cast<SystemLanguage>(99)), "");
}

TEST(Application, SystemLanguageReadsLcAllThenLcMessagesThenLang) {
  // Clears any override first, so that the language really is read from the environment.
  App::OverrideSystemLanguage(std::nullopt);
  // Copies the value, because the pointer from getenv may not survive the setenv calls below. An
  // empty optional records that the variable was not set, so the restore can remove it again
  // instead of setting it to nothing.
  const auto keep = [](const char* name) {
    const char* v = std::getenv(name);
    return std::make_pair(std::string(name), v ? std::optional<std::string>(v) : std::nullopt);
  };
  const auto saved = {keep("LC_ALL"), keep("LC_MESSAGES"), keep("LANG")};
  ::unsetenv("LC_ALL");
  ::setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
  ::setenv("LANG", "ja_JP.UTF-8", 1);
  EXPECT_EQ(App::GetSystemLanguage(), SystemLanguage::Korean);
  ::setenv("LC_ALL", "pt_BR.UTF-8", 1);
  EXPECT_EQ(App::GetSystemLanguage(), SystemLanguage::Portuguese);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  EXPECT_EQ(App::GetSystemLanguage(), SystemLanguage::Japanese);
  for (const auto& [name, value] : saved) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
}

TEST(Clock, SetAdvanceAndLocalOffset) {
  const auto midnight = Engine::Clock::FromUtc(2025, 12, 27, 23, 59, 30);
  Engine::Clock::Set(midnight);
  EXPECT_EQ(Engine::Clock::UtcNow(), midnight);
  // 23:59:30 plus 45 seconds is 00:00:15 on the next day, so the carry into the date is covered.
  // The 8 hours set below are added to local time and leave UTC as it was.
  Engine::Clock::Advance(std::chrono::seconds(45));
  EXPECT_EQ(Engine::Clock::UtcNow(), Engine::Clock::FromUtc(2025, 12, 28, 0, 0, 15));
  Engine::Clock::SetLocalOffset(std::chrono::hours(8));
  EXPECT_EQ(Engine::Clock::LocalNow(), Engine::Clock::FromUtc(2025, 12, 28, 8, 0, 15));
  Engine::Clock::FollowSystem();
  EXPECT_GT(Engine::Clock::UtcNow(), midnight);
}

TEST(Runtime, RestartDropsLazyStateNewestFirst) {
  // Static because the destructors of the local structs use it, and a local struct cannot reach
  // its function's ordinary variables.
  static std::vector<std::string> order;
  order.clear();
  struct A {
    ~A() { order.push_back("A"); }
  };
  struct B {
    ~B() { order.push_back("B"); }
  };
  static Engine::Lazy<A> a;
  static Engine::Lazy<B> b;
  // The order of these Get calls decides the result: a is built first and b second, so B must be
  // destroyed before A.
  a.Get();
  b.Get();
  EXPECT_TRUE(a.Built());
  Engine::Runtime::Restart();
  EXPECT_FALSE(a.Built());
  EXPECT_FALSE(b.Built());
  EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
  a.Get();  // builds again after a restart
  EXPECT_TRUE(a.Built());
}
