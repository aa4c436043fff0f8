// tolvane-sim --play: a seeded whole game on the real content reaches what
// docs/content.md promises, leaves a consistent save, never lets a currency go
// below zero nor pays an item twice; policy files are read strictly.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <boost/json.hpp>
#include <fstream>
#include <sstream>

#include "App/tolvane-sim/PlayPolicy.h"
#include "App/tolvane-sim/SimTool.h"
#include "Engine/Core/BuildInfo.h"
#include "TestSupport.h"
#include "Tolvane/Save/SaveCheck.h"

using namespace Tolvane;

namespace {

class Playthrough : public ::testing::Test {
 protected:
  TestSupport::TempDir dir;
  std::ostringstream out, err;

  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    args.insert(args.begin(), {"--data", Engine::BuildInfo::SourceDataDir, "--play"});
    return Sim::Main(args, out, err, Engine::OpenSave);
  }
  boost::json::object Json() { return boost::json::parse(out.str()).as_object(); }
};

// The hours at which an event of the timeline happened, or -1.
double HoursOf(const boost::json::object& play, const std::string& event) {
  for (const auto& row : play.at("timeline").as_array())
    if (row.at("event").as_string() == event) return row.at("hours").to_number<double>();
  return -1;
}

}  // namespace

TEST_F(Playthrough, MergeEverythingOpensTheSecondMapEarlyAndLeavesAConsistentSave) {
  const std::string save = dir.File("play.db");
  ASSERT_EQ(Run({"--seed", "1", "--hours", "3", "--json", "--save", save, "--write"}), 0) << err.str();
  const auto play = Json();
  const double unlocked = HoursOf(play, "map 2 unlocked");
  EXPECT_GT(unlocked, 0);
  EXPECT_LE(unlocked, 2.0);  // docs/content.md: a merging player leaves the first road within two hours
  EXPECT_GT(HoursOf(play, "first boss beaten"), 0);
  // docs/content.md: the first boss falls within ten minutes of play, and the
  // time of its fall is inside the walk that beat it (before the walk's row).
  const double boss = play.at("firstBossHours").to_number<double>();
  EXPECT_GT(boss, 0);
  EXPECT_LE(boss * 60, 10.0);
  EXPECT_LE(boss, HoursOf(play, "first boss beaten"));
  EXPECT_GT(play.at("actions").at("itemsMerged").as_int64(), 0);

  auto store = Engine::OpenSqliteStore(save);
  const SaveRecords::CheckReport report = SaveRecords::CheckStore(*store);
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  EXPECT_NE(std::find(report.sets.begin(), report.sets.end(), "ItemSchema"), report.sets.end());
  // The written save holds what the timeline reports at its end.
  const auto& last = play.at("timeline").as_array().back().as_object();
  const auto player = boost::json::parse(store->Get("PlayerSchema")).as_object();
  EXPECT_EQ(player.at("money").as_int64(), last.at("money").as_int64());
}

TEST_F(Playthrough, ASellerNeverGoesBelowZeroAndPaysNothingTwice) {
  ASSERT_EQ(Run({"--seed", "2", "--hours", "20", "--policy", "seller", "--json"}), 0) << err.str();
  const auto play = Json();
  EXPECT_GE(play.at("lowestMoney").as_int64(), 0);
  EXPECT_GE(play.at("lowestDiamonds").as_int64(), 0);
  EXPECT_EQ(play.at("itemsPaidTwice").as_int64(), 0);
  const auto& actions = play.at("actions").as_object();
  EXPECT_GT(actions.at("itemsSold").as_int64(), 0);
  EXPECT_EQ(actions.at("itemsMerged").as_int64(), 0);
  // Every row's balance is what was earned less what was spent.
  for (const auto& row : play.at("timeline").as_array()) {
    const auto& r = row.as_object();
    EXPECT_EQ(r.at("money").as_int64(), r.at("moneyEarned").as_int64() - r.at("moneySpent").as_int64());
  }
  // Twenty hours cross a UTC day: the quests of the new day were drawn and some turned in.
  EXPECT_GT(actions.at("questsTurnedIn").as_int64(), 0);
}

TEST_F(Playthrough, TheTimelineAndItsPlot) {
  const std::string plot = dir.File("play.svg");
  ASSERT_EQ(Run({"--seed", "1", "--hours", "2", "--plot", plot}), 0) << err.str();
  EXPECT_NE(out.str().find("policy merge-all, seed 1"), std::string::npos);
  EXPECT_NE(out.str().find("stopped: 2 simulated hours passed on map"), std::string::npos) << out.str();
  std::ifstream in(plot);
  std::stringstream svg;
  svg << in.rdbuf();
  EXPECT_EQ(svg.str().rfind("<svg", 0), 0u);
  EXPECT_NE(svg.str().find("maps unlocked"), std::string::npos);
  EXPECT_NE(svg.str().find("</svg>"), std::string::npos);
}

TEST_F(Playthrough, TheSameSeedPlaysTheSameGame) {
  ASSERT_EQ(Run({"--seed", "5", "--hours", "1", "--json"}), 0);
  const std::string first = out.str();
  ASSERT_EQ(Run({"--seed", "5", "--hours", "1", "--json"}), 0);
  EXPECT_EQ(out.str(), first);
}

TEST_F(Playthrough, AMergingPlayerSpendsItsMoneyOnOffersToMerge) {
  // The same game with and without buying offers to merge: buying spends
  // money and merges what it bought; the money spent is what left the balance.
  const auto spent = [](const boost::json::object& play) {
    return play.at("timeline").as_array().back().at("moneySpent").as_int64();
  };
  const std::string file = dir.File("no-shop-merge.txt");
  std::ofstream(file) << "shop_merge_share = 0\n";
  ASSERT_EQ(Run({"--seed", "3", "--hours", "16", "--json", "--policy", file}), 0) << err.str();
  const auto without = Json();
  ASSERT_EQ(Run({"--seed", "3", "--hours", "16", "--json"}), 0) << err.str();
  const auto with = Json();
  EXPECT_GT(with.at("actions").at("itemsBought").as_int64(), without.at("actions").at("itemsBought").as_int64());
  EXPECT_GT(spent(with), spent(without));
  EXPECT_GE(with.at("lowestMoney").as_int64(), 0);
  EXPECT_EQ(with.at("itemsPaidTwice").as_int64(), 0);
}

TEST_F(Playthrough, WalkOptionsAndBadPoliciesAreRefused) {
  const std::string file = dir.File("policy.txt");
  struct Case {
    std::string policy;  // written to the file when not a name
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {"", {"--map", "2"}, "tolvane-sim: --map chooses walks of one map, which --play chooses itself\n"},
      {"", {"--walks", "3"}, "tolvane-sim: --walks chooses walks of one map, which --play chooses itself\n"},
      {"km = 50\nfrobnicate = 1\n", {}, "tolvane-sim: " + file + ":2: unknown key 'frobnicate'\n"},
      {"km = 500\n", {}, "tolvane-sim: " + file + ":1: km needs a whole number from 1 to 100, not '500'\n"},
      {"merge = maybe\n", {}, "tolvane-sim: " + file + ":1: merge needs true or false, not 'maybe'\n"},
      {"# a comment\nkm = 20\nkm = 30\n", {}, "tolvane-sim: " + file + ":3: km is given twice\n"},
      {"km 20\n", {}, "tolvane-sim: " + file + ":1: a line needs the form key = value\n"},
      {"km = 20\nbase = casual\n", {}, "tolvane-sim: " + file + ":2: base must come before the other keys\n"},
      {"career_line = sideways\n", {}, "tolvane-sim: " + file + ":1: career_line needs tree or stay, not 'sideways'\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    if (!c.policy.empty()) {
      std::ofstream(file, std::ios::trunc) << c.policy;
      args.insert(args.end(), {"--policy", file});
    }
    EXPECT_EQ(Run(args), Sim::kExitUsage) << c.message;
    EXPECT_EQ(err.str(), c.message);
  }
  EXPECT_EQ(Run({"--policy", "/nonexistent/policy"}), Sim::kExitUsage);
  EXPECT_NE(err.str().find("no policy named '/nonexistent/policy' (merge-all, casual, seller)"), std::string::npos);
  // A policy that is no regular file is refused at once, never read.
  const std::string fifo = dir.File("policy.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(Run({"--policy", fifo}), Sim::kExitUsage);
  EXPECT_EQ(err.str(), "tolvane-sim: cannot read the policy: " + fifo + " is not a regular file (it is a FIFO)\n");
  EXPECT_EQ(Run({"--policy", "/dev/zero"}), Sim::kExitUsage);
  EXPECT_EQ(err.str(),
            "tolvane-sim: cannot read the policy: /dev/zero is not a regular file (it is a character device)\n");
}

TEST(PlayPolicy, AShownPolicyReadsBackTheSame) {
  for (const std::string& name : Sim::PolicyNames()) {
    const auto policy = Sim::NamedPolicy(name);
    ASSERT_TRUE(policy);
    const Sim::PolicyResult again = Sim::ParsePolicy(Sim::PolicyText(*policy), name);
    ASSERT_EQ(again.error, "");
    EXPECT_EQ(Sim::PolicyText(again.policy), Sim::PolicyText(*policy));
  }
  const Sim::PolicyResult based = Sim::ParsePolicy("base = casual\nkm = 70\n", "f");
  ASSERT_EQ(based.error, "");
  EXPECT_EQ(based.policy.km, 70);
  EXPECT_EQ(based.policy.sellEvery, Sim::NamedPolicy("casual")->sellEvery);
}
