// Buffers: lifetimes on the shared one-second tick, refreshing, the special
// effects and the death block.
#include <gtest/gtest.h>

#include "FightingTestData.h"
#include "Tolvane/Fighting/DataCtrl/FightingBufferCtr.h"

using namespace Tolvane;

namespace {

class FightingBuffers : public ::testing::Test {
 protected:
  TestSupport::DataFolder data;
  // The rows must be written before a test adds its first buffer, because adding looks the id up
  // in them.
  void SetUp() override { FightingTestData::WriteTables(data); }
};

// Counts the notifications of one controller.
struct Counter {
  int values = 0;
  int lists = 0;
  std::vector<int64_t> lastIds;
  // The handlers keep the address of this Counter, so it must not be copied or moved, and no event
  // may fire once it is gone.
  explicit Counter(FightingBufferCtr& ctr) {
    ctr.updateValueEvent.Add([this] { ++values; });
    ctr.updateBufferListEvent.Add([this](const std::vector<int64_t>& ids) {
      ++lists;
      lastIds = ids;
    });
  }
};

}  // namespace

TEST_F(FightingBuffers, LifetimesRunDownOnTicks) {
  // Rows of 0, 1, 2.5 and -1 seconds leave on the 1st, 2nd, 3rd and 1st tick.
  FightingBufferCtr ctr;
  for (int64_t id : {3, 4, 5, 6}) ctr.AddBuffer(id);
  ASSERT_EQ(ctr.BufferIds(), (std::vector<int64_t>{3, 4, 5, 6}));
  // A tick takes one second off and then drops what is below 0: a life of 0 becomes -1 and goes,
  // while 1 becomes 0 and stays for one more tick.
  ctr.OnUpdateBufferTime();
  EXPECT_EQ(ctr.BufferIds(), (std::vector<int64_t>{4, 5}));
  ctr.OnUpdateBufferTime();
  EXPECT_EQ(ctr.BufferIds(), (std::vector<int64_t>{5}));
  EXPECT_FLOAT_EQ(ctr.bufferList[0].lifeSec, 0.5f);
  ctr.OnUpdateBufferTime();
  EXPECT_TRUE(ctr.BufferIds().empty());
}

TEST_F(FightingBuffers, EveryTickRebuildsAndReportsTheList) {
  FightingBufferCtr ctr;
  Counter count(ctr);
  ctr.OnUpdateBufferTime();  // nothing held: still both notifications
  EXPECT_EQ(count.values, 1);
  EXPECT_EQ(count.lists, 1);
  // The count of lists is the real proof of the report, because lastIds starts out empty as well.
  EXPECT_TRUE(count.lastIds.empty());
}

TEST_F(FightingBuffers, AddingTheSameSkillTypeRefreshesInPlaceWithoutNotice) {
  FightingBufferCtr ctr;
  Counter count(ctr);
  ctr.AddBuffer(1);  // Haste Lv1, 2 s
  ctr.AddBuffer(4);
  EXPECT_EQ(count.lists, 2);
  EXPECT_EQ(count.lastIds, (std::vector<int64_t>{1, 4}));
  // The tick brings Haste down to 1 s, so the 5 s checked below can only come from the refresh
  // with row 2.
  ctr.OnUpdateBufferTime();
  // The tick has reported the list too, so the count restarts to isolate the next add.
  count.lists = 0;
  ctr.AddBuffer(2);  // Haste Lv2, the same skill type with another id
  EXPECT_EQ(count.lists, 0);
  ASSERT_EQ(ctr.bufferList.size(), 2u);
  EXPECT_EQ(ctr.bufferList[0].bufferId, 2);  // the first place is kept
  EXPECT_FLOAT_EQ(ctr.bufferList[0].lifeSec, 5.0f);
  EXPECT_EQ(ctr.getValueList()[0]->atkSpeed, 20);
  // Ids of 0 and below are ignored quietly, whereas a positive id without a row throws.
  ctr.AddBuffer(0);
  ctr.AddBuffer(-3);
  EXPECT_EQ(ctr.bufferList.size(), 2u);
  EXPECT_EQ(count.lists, 0);
}

TEST_F(FightingBuffers, AMissingRowAddsNothing) {
  FightingBufferCtr ctr;
  ctr.AddBuffer(1);
  EXPECT_THROW(ctr.AddBuffer(999), Engine::Error);
  // The failed add leaves the list as it was, with the earlier buffer still in it.
  EXPECT_EQ(ctr.BufferIds(), std::vector<int64_t>{1});
}

TEST_F(FightingBuffers, SpecialEffectsBySkillType) {
  struct Case {
    int64_t bufferId;
    bool fullMiss, substitute, turnInto, unable, hurtSelf;
  };
  // Ids 1 and 1101 are the controls: neither Haste nor a death block sets one of the five flags.
  const Case cases[] = {
      {1023, true, false, false, false, false},  {1082, true, false, false, false, false},
      {1024, false, true, false, false, false},  {1087, false, true, false, false, false},
      {1088, false, true, false, false, false},  {1026, false, false, true, false, false},
      {1027, false, false, false, true, false},  {1028, false, false, false, true, false},
      {1029, false, false, false, true, false},  {1030, false, false, false, true, false},
      {1031, false, false, false, true, false},  {1032, false, false, false, true, false},
      {1079, false, false, false, false, true},  {1, false, false, false, false, false},
      {1101, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    // A new controller for each case keeps the effect of one buffer out of the next check.
    FightingBufferCtr ctr;
    ctr.AddBuffer(c.bufferId);
    EXPECT_EQ(ctr.IsFullMiss(), c.fullMiss) << c.bufferId;
    EXPECT_EQ(ctr.IsSubstitute(), c.substitute) << c.bufferId;
    EXPECT_EQ(ctr.IsTurnInto(), c.turnInto) << c.bufferId;
    EXPECT_EQ(ctr.IsUnableAction(), c.unable) << c.bufferId;
    EXPECT_EQ(ctr.IsHurtSelf(), c.hurtSelf) << c.bufferId;
  }
}

TEST_F(FightingBuffers, DeathBlockSavesOncePerTrigger) {
  FightingBufferCtr ctr;
  Counter count(ctr);
  ctr.AddBuffer(1101);  // two triggers
  count.lists = 0;
  EXPECT_FALSE(ctr.CountBlockDead(1));  // alive: nothing used up
  EXPECT_EQ(ctr.bufferList[0].triggerCount, 2);
  EXPECT_TRUE(ctr.CountBlockDead(0));
  EXPECT_EQ(ctr.bufferList[0].triggerCount, 1);
  // Hit points below 0 are as lethal as exactly 0. This save uses the last trigger, and the buffer
  // goes with it.
  EXPECT_TRUE(ctr.CountBlockDead(-5));
  EXPECT_TRUE(ctr.bufferList.empty());
  EXPECT_EQ(count.lists, 2);
  EXPECT_FALSE(ctr.CountBlockDead(0));

  FightingBufferCtr spent;
  spent.AddBuffer(1102);  // no triggers: removed on the first lethal hit without saving
  EXPECT_FALSE(spent.CountBlockDead(0));
  EXPECT_TRUE(spent.bufferList.empty());
}

// A rebuild during the transformation would put the fighter's own values back over those taken
// from the opponent, so the value event waits until the buffer is gone.
TEST_F(FightingBuffers, WhileTransformedTicksDoNotRebuild) {
  FightingBufferCtr ctr;
  Counter count(ctr);
  ctr.AddBuffer(1026);  // 1 s: lasts two ticks
  ctr.OnUpdateBufferTime();
  EXPECT_EQ(count.values, 0);
  ctr.OnUpdateBufferTime();  // the tick that removes it rebuilds
  EXPECT_FALSE(ctr.IsTurnInto());
  EXPECT_EQ(count.values, 1);
}

TEST_F(FightingBuffers, TheSharedTickReachesEveryLiveControllerOncePerSecond) {
  FightingBufferCtr a;
  FightingBufferCtr b;
  Counter ca(a), cb(b);
  {
    FightingBufferCtr gone;  // a controller that no longer lives is not reached
  }
  // One countdown serves all controllers, and the sums below start from a full second.
  EXPECT_FLOAT_EQ(FightingBufferCtr::bufferTriggerSec(), 1.0f);
  FightingBufferCtr::OnBufferUpdate(0.5f);
  EXPECT_EQ(ca.lists, 0);
  // 0.5 - 0.5 reaches 0, which already ticks; the second added back makes it 1 again.
  FightingBufferCtr::OnBufferUpdate(0.5f);
  EXPECT_EQ(ca.lists, 1);
  EXPECT_EQ(cb.lists, 1);
  EXPECT_FLOAT_EQ(FightingBufferCtr::bufferTriggerSec(), 1.0f);

  // A 2.5 s frame ticks once; the next frames tick again until the countdown is positive.
  FightingBufferCtr::OnBufferUpdate(2.5f);
  EXPECT_EQ(ca.lists, 2);
  // One call adds back one second only: 1 - 2.5 + 1 = -0.5. The next frame goes to -0.51, ticks
  // and leaves 0.49; the one after leaves 0.48 without a tick.
  EXPECT_FLOAT_EQ(FightingBufferCtr::bufferTriggerSec(), -0.5f);
  FightingBufferCtr::OnBufferUpdate(0.01f);
  EXPECT_EQ(ca.lists, 3);
  FightingBufferCtr::OnBufferUpdate(0.01f);
  EXPECT_EQ(ca.lists, 3);
  EXPECT_NEAR(FightingBufferCtr::bufferTriggerSec(), 0.48f, 1e-5);
}

TEST_F(FightingBuffers, ValueListFollowsTheListOrder) {
  FightingBufferCtr ctr;
  ctr.AddBuffer(4);
  ctr.AddBuffer(1);
  // The rows match bufferList index by index, so buffer 4 comes first although its id is higher.
  const auto rows = ctr.getValueList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->physicsAtk, 3);
  EXPECT_FLOAT_EQ(rows[1]->atkSpeed, 10);
}
