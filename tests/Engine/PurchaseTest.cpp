// The simulated store: a confirmation panel with the price marked as
// simulated; each purchase ends exactly once, as bought, cancelled or failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Host/TestHost.h"
#include "Engine/Purchase/SimulatedStore.h"
#include "Engine/UI/Button.h"
#include "TestSupport.h"

namespace {

using namespace Engine;
using namespace Engine::Purchase;

// Gives each test its own store, installed as the provider, and a host to show the panel. Results
// are gathered in the order they arrive, so their count shows whether a purchase was answered
// twice.
class PurchaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<SimulatedStore>();
    // The plain pointer is taken before the move, because owned is empty afterwards. It lets tests
    // reach calls such as Script and Confirm on the store itself.
    store = owned.get();
    SetProvider(std::move(owned));
    host.Step();
  }
  // Runs while host and results still exist, so the provider is replaced before the things its
  // callbacks write to are gone.
  void TearDown() override { SetProvider(nullptr); }

  void Buy(const std::string& id = "pack1") {
    // The callback holds this, so it must not be called after the fixture is gone. The step that
    // follows gives the panel a frame to appear before a test looks for it.
    Provider().Buy({id, "600 diamonds", "US$4.99"}, [this](const PurchaseResult& r) { results.push_back(r); });
    host.Step();
  }

  TestHost host;
  SimulatedStore* store = nullptr;
  std::vector<PurchaseResult> results;
};

TEST_F(PurchaseTest, PanelShowsTheProductAndItsPriceMarkedSimulated) {
  Buy();
  EXPECT_TRUE(host.IsShown("PurchaseLayer/PurchasePanel"));
  EXPECT_EQ(host.TextOf("PurchaseLayer/PurchasePanel/Box/txtProduct"), "600 diamonds");
  EXPECT_EQ(host.TextOf("PurchaseLayer/PurchasePanel/Box/txtPrice"), "US$4.99 (simulated: nothing is charged)");
  // Showing the panel is not an answer: the purchase stays open until a button or the store ends
  // it.
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(store->InProgress());
}

TEST_F(PurchaseTest, EachAnswerEndsThePurchaseOnce) {
  struct Case {
    const char* button;
    std::vector<PurchaseOutcome> script;
    PurchaseState state;
  };
  // With an empty script the confirm button buys; with Decline scripted the same button ends in
  // Failed.
  for (const Case& c :
       {Case{"btnConfirm", {}, PurchaseState::Purchased}, Case{"btnCancel", {}, PurchaseState::Cancelled},
        Case{"btnConfirm", {PurchaseOutcome::Decline}, PurchaseState::Failed}}) {
    SCOPED_TRACE(c.button);
    // The three cases share one fixture, so earlier results are dropped to let each case count its
    // own.
    results.clear();
    store->Script(c.script);
    Buy();
    host.Click(std::string("PurchaseLayer/PurchasePanel/Box/") + c.button);
    host.Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].state, c.state);
    EXPECT_EQ(results[0].productId, "pack1");
    // Compares two truth values: the id must be present when the purchase was bought and empty
    // when it was cancelled or failed.
    EXPECT_EQ(results[0].transactionId.empty(), c.state != PurchaseState::Purchased);
    EXPECT_FALSE(store->InProgress());
    EXPECT_EQ(host.GetScene().Find("PurchaseLayer"), nullptr);
  }
}

TEST_F(PurchaseTest, ConfirmPressedTwiceInOneFrameCompletesOnce) {
  Buy();
  Button& confirm = host.Get<Button>("PurchaseLayer/PurchasePanel/Box/btnConfirm");
  // Two presses and a direct Confirm come before the next step, so three answers meet one purchase
  // and only one may count. The reference must stay valid through the second press.
  confirm.Press();
  confirm.Press();
  store->Confirm();
  host.Step();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].state, PurchaseState::Purchased);
  EXPECT_EQ(store->Completed(), 1);
}

TEST_F(PurchaseTest, SecondPurchaseWhileOneIsOpenFailsAndLeavesTheFirst) {
  Buy("pack1");
  Buy("pack2");
  // The refusal of pack2 arrives while pack1 is still waiting, so it comes first in results.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].state, PurchaseState::Failed);
  EXPECT_EQ(results[0].productId, "pack2");
  host.Click("PurchaseLayer/PurchasePanel/Box/btnConfirm");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].productId, "pack1");
  EXPECT_EQ(results[1].state, PurchaseState::Purchased);
}

TEST_F(PurchaseTest, TransactionIdsDiffer) {
  Buy();
  store->Confirm();
  Buy();
  store->Confirm();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_NE(results[0].transactionId, results[1].transactionId);
}

TEST_F(PurchaseTest, AScriptedOutcomeServesOnePurchase) {
  // One scripted outcome for two purchases: the first uses up Decline, and the second is bought as
  // if there were no script.
  store->Script({PurchaseOutcome::Decline});
  Buy();
  store->Confirm();
  Buy();
  store->Confirm();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].state, PurchaseState::Failed);
  EXPECT_EQ(results[1].state, PurchaseState::Purchased);
}

TEST_F(PurchaseTest, AConfirmedPurchaseIsDeliveredAgainUntilItIsFinished) {
  TestSupport::TempDir dir;
  const std::string journal = dir.File("purchase-journal.json");
  // Set before the first purchase, so that the purchase is recorded in the file.
  store->UseJournal(journal);
  Buy("pack1");
  store->Confirm();
  Buy("pack2");
  store->Cancel();  // only what was bought is kept
  ASSERT_EQ(results.size(), 2u);
  ASSERT_EQ(store->Unfinished().size(), 1u);
  EXPECT_EQ(store->Unfinished()[0].transactionId, results[0].transactionId);

  // The next start of the program finds it in the journal, until it is finished.
  SimulatedStore restarted;
  restarted.UseJournal(journal);
  ASSERT_EQ(restarted.Unfinished().size(), 1u);
  EXPECT_EQ(restarted.Unfinished()[0].productId, "pack1");
  EXPECT_EQ(restarted.Unfinished()[0].state, PurchaseState::Purchased);
  // Finishing must reach the file and not just this object's memory, since the next store knows
  // only what the journal holds.
  restarted.Finish(results[0].transactionId);
  SimulatedStore again;
  again.UseJournal(journal);
  EXPECT_TRUE(again.Unfinished().empty());

  // A journal that cannot be read is kept aside, never taken for an empty one silently.
  std::ofstream(journal) << "[{\"transactionId\":";
  // Capturing starts before UseJournal, which is where the unreadable text is met and logged.
  Engine::LogCapture log;
  SimulatedStore broken;
  broken.UseJournal(journal);
  EXPECT_TRUE(broken.Unfinished().empty());
  EXPECT_TRUE(std::filesystem::exists(journal + ".unreadable"));
  EXPECT_TRUE(log.Contains("cannot be read"));
}

}  // namespace

namespace {

// Uses no fixture because it needs two hosts in turn under one store, so it installs and removes
// the provider itself.
TEST(PurchaseAbandoned, APanelGoneWithItsSceneEndsAsCancelledAndTheStoreTakesTheNextPurchase) {
  auto owned = std::make_unique<Engine::Purchase::SimulatedStore>();
  Engine::Purchase::SimulatedStore* store = owned.get();
  Engine::Purchase::SetProvider(std::move(owned));
  std::vector<Engine::Purchase::PurchaseState> states;
  auto record = [&](const Engine::Purchase::PurchaseResult& r) { states.push_back(r.state); };
  {
    // This host ends with the block, taking its scene and the unanswered panel with it.
    Engine::TestHost first;
    Engine::Purchase::Provider().Buy({"pack1", "60", "US$0.99"}, record);
    first.Step();
  }
  Engine::TestHost second;
  Engine::Purchase::Provider().Buy({"pack2", "330", "US$4.99"}, record);
  second.Step();
  // Exactly one state so far: pack1 has been cancelled, and pack2 is open rather than refused.
  EXPECT_EQ(states, std::vector<Engine::Purchase::PurchaseState>{Engine::Purchase::PurchaseState::Cancelled});
  second.Click("PurchaseLayer/PurchasePanel/Box/btnConfirm");
  EXPECT_EQ(states.back(), Engine::Purchase::PurchaseState::Purchased);
  // Completed counts ended purchases, not just bought ones: the cancelled pack1 and the bought
  // pack2 make 2.
  EXPECT_EQ(store->Completed(), 2);
  // The provider is dropped while states, which record refers to, still exists.
  Engine::Purchase::SetProvider(nullptr);
}

}  // namespace
