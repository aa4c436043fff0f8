// Test entry: every test starts from a fresh in-memory store, the system
// clock, a restarted runtime, tables and texts read afresh on first use, and
// English as the device language.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Store/Store.h"

namespace {
class FreshWorld : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Engine::Runtime::Restart();
    Engine::Runtime::ReloadData();  // rows a test added to a table go with it
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());
    Engine::Clock::FollowSystem();
    Engine::Clock::SetLocalOffset(std::nullopt);
    Engine::Application::OverrideSystemLanguage(Engine::SystemLanguage::English);
    Engine::Application::ClearQuitRequest();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { Engine::Runtime::Restart(); }
};
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld);
  return RUN_ALL_TESTS();
}
