// The framework's scene components driven by the headless host.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Host/TestHost.h"
#include "Engine/UI/Text.h"
#include "TestSupport.h"
#include "Vexlo/Stageworks/Common/VxEventManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageText.h"
#include "Vexlo/Super/LocalDataClear.h"

using namespace Vexlo;

// The events are static, so the handlers can be attached before a component exists, and they must
// be, or "awake" would be missed. The list outlives the inner block because the handlers hold a
// reference to it while the host shuts down.
TEST(VxEventManager, RelaysTheLifecycleInOrder) {
  std::vector<std::string> seen;
  VxEventManager::awakeEvent().Add([&] { seen.push_back("awake"); });
  VxEventManager::startEvent().Add([&] { seen.push_back("start"); });
  VxEventManager::updateEvent().Add([&](float dt) { seen.push_back(dt > 0 ? "update" : "update0"); });
  VxEventManager::pauseEvent().Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  VxEventManager::exitAppEvent().Add([&] { seen.push_back("exit"); });
  {
    Engine::TestHost host;
    host.GetScene().CreateObject("events").AddComponent<VxEventManager>();
    host.Step();
    host.Pause();
    host.Resume();
    // Quit is a request; the Step after it gives the host a chance to act on it.
    Engine::Application::Quit();
    host.Step();
  }
  // Stops the test here if too few entries came in, since the indexing below would read past the
  // end.
  ASSERT_GE(seen.size(), 5u);
  EXPECT_EQ(seen[0], "awake");
  EXPECT_EQ(seen[1], "start");
  EXPECT_EQ(seen[2], "update");
  // Looked up by value rather than position, so additional updates in between do no harm.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "pause"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "resume"), seen.end());
  EXPECT_EQ(seen.back(), "exit");
}

TEST(VxAppExit, TheBackKeyQuitsAtOnce) {
  Engine::TestHost host;
  host.GetScene().CreateObject("exit").AddComponent<VxAppExit>();
  host.Step();
  EXPECT_FALSE(Engine::Application::QuitRequested());
  host.PressKey(Engine::Key::Escape);
  // Accepts either sign of quitting: the request still pending, or the loop already finished.
  EXPECT_TRUE(Engine::Application::QuitRequested() || host.Loop().Finished());
}

TEST(VxLanguageText, ShowsItsKeyAndFollowsTheLanguage) {
  TestSupport::DataFolder data;
  data.Write("Json/LanguageTable", R"([{"textKey":"title_text","en_us":"Tolvane","ja_jp":"トルヴァン"}])");
  Engine::TestHost host;
  // The object's name doubles as the text key; nothing else in the test ties the label to its
  // table row.
  auto& object = host.GetScene().CreateUIObject("title_text");
  object.AddComponent<Engine::Text>();
  object.AddComponent<VxLanguageText>();
  host.Step();
  EXPECT_EQ(host.TextOf("title_text"), "Tolvane");
  VxLanguageManager::NextLanguage();
  // No Step lies between the switch and this check, so the label has to follow the change at once.
  EXPECT_EQ(host.TextOf("title_text"), "トルヴァン");
  EXPECT_EQ(TestSupport::store().Get("LanguageSchema"), R"({"languageType":22})");
}

TEST(VxLanguageText, NeedsATextWidget) {
  TestSupport::DataFolder data;
  data.Write("Json/LanguageTable", R"([{"textKey":"a","en_us":"A"}])");
  Engine::TestHost::Options options;
  // Lets the missing widget show up as a log line that can be checked, instead of an exception out
  // of Step.
  options.throwOnErrors = false;
  Engine::TestHost host(options);
  Engine::LogCapture log;
  host.GetScene().CreateUIObject("bare").AddComponent<VxLanguageText>();
  host.Step();
  EXPECT_TRUE(log.Contains("Can not find txtLanguage, nodeObject.name = bare"));
}

TEST(LocalDataClear, WipesTheStoreLogsAndQuits) {
  TestSupport::store().Set("PlayerSchema", "{}");
  Engine::TestHost host;
  auto& clear = host.GetScene().CreateObject("clear").AddComponent<LocalDataClear>();
  host.Step();
  EXPECT_EQ(TestSupport::store().Get("PlayerSchema"), "{}");  // not set: nothing happens
  // The component looks at this flag during a Step, so setting it has no effect until the next
  // one.
  clear.isLocalDataClearAll = true;
  Engine::LogCapture log;
  host.Step();
  // The flag is reset by the run, so one request clears the store once.
  EXPECT_FALSE(clear.isLocalDataClearAll);
  EXPECT_TRUE(TestSupport::store().Keys().empty());
  EXPECT_EQ(log.Texts(Engine::LogLevel::Info), std::vector<std::string>{"Run LocalDataClearAll."});
  EXPECT_TRUE(Engine::Application::QuitRequested() || host.Loop().Finished());
}
