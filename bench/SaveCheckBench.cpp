// The whole check a start of the game makes before anything is written, on a
// save of 5,000 items (goal: 20 ms): SQLite's full integrity check and every
// record decoded by its type, read-only; then the same followed by the
// read-write open the game plays on.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSaves.h"
#include "Engine/Json/Record.h"
#include "Engine/Store/Store.h"
#include "Tolvane/Item/ItemSchema.h"
#include "Tolvane/Player/PlayerSchema.h"
#include "Tolvane/Save/SaveCheck.h"

namespace {

constexpr int kItems = 5000;

// A save shaped as a long-played one: the player, 5,000 items with four
// attribute lines each, and their id list and numbering.
void WriteSave(const std::string& path) {
  auto store = Engine::OpenSqliteStore(path);
  store->SetFrameMode(true);
  std::string ids = "{\"dataAr\":[";
  for (int uid = 2; uid < kItems + 2; ++uid) {
    Tolvane::ItemSchema item;
    item.itemUid = uid;
    item.itemId = 100101 + uid % 40;
    item.itemCount = 1;
    item.itemLv = 1 + uid % 12;
    item.magazine = uid % 3 == 0 ? 30 : -1;
    for (int a = 0; a < 4; ++a) {
      Tolvane::ItemAttribute line;
      line.itemAttributeId = 100 + a;
      line.value = 12.5f * static_cast<float>(a + 1);
      item.attributeList.push_back(line);
    }
    store->Set("ItemSchema:" + std::to_string(uid), Engine::Json::ToJson(item));
    ids += (uid > 2 ? ",\"" : "\"") + std::to_string(uid) + "\"";
  }
  store->Set("ItemSchema", ids + "]}");
  store->Set("ItemSchema:pk", "{\"name\":\"itemUid\",\"numberNext\":" + std::to_string(kItems + 1) + "}");
  Tolvane::PlayerSchema player;
  player.name = "Ann";
  store->Set("PlayerSchema", Engine::Json::ToJson(player));
  store->Set("Int64", "{\"dataAr\":[1,2,3]}");
  store->CommitFrame();
}

void BM_WholeCheck(benchmark::State& state) {
  Bench::TempFolder folder("tolvane-bench-check");
  const std::string path = folder.File("save.db");
  WriteSave(path);
  for (auto _ : state) {
    auto store = Engine::OpenSqliteStoreReadOnly(path);
    const std::vector<std::string> problems = Tolvane::SaveRecords::SaveProblems(*store);
    if (!problems.empty()) state.SkipWithError(problems.front().c_str());
    benchmark::DoNotOptimize(problems);
  }
}
BENCHMARK(BM_WholeCheck)->Unit(benchmark::kMillisecond);

// The two halves apart: the file's integrity check, then the records' check
// on a store already open.
void BM_IntegrityCheckOnly(benchmark::State& state) {
  Bench::TempFolder folder("tolvane-bench-check");
  const std::string path = folder.File("save.db");
  WriteSave(path);
  for (auto _ : state) benchmark::DoNotOptimize(Engine::OpenSqliteStoreReadOnly(path));
}
BENCHMARK(BM_IntegrityCheckOnly)->Unit(benchmark::kMillisecond);

void BM_RecordCheckOnly(benchmark::State& state) {
  Bench::TempFolder folder("tolvane-bench-check");
  const std::string path = folder.File("save.db");
  WriteSave(path);
  auto store = Engine::OpenSqliteStoreReadOnly(path);
  for (auto _ : state) benchmark::DoNotOptimize(Tolvane::SaveRecords::SaveProblems(*store));
}
BENCHMARK(BM_RecordCheckOnly)->Unit(benchmark::kMillisecond);

void BM_CheckedOpenForPlay(benchmark::State& state) {
  Bench::TempFolder folder("tolvane-bench-check");
  const std::string path = folder.File("save.db");
  WriteSave(path);
  for (auto _ : state) {
    auto store = Engine::OpenSqliteStore(path, Tolvane::SaveRecords::SaveProblems);
    benchmark::DoNotOptimize(store);
  }
}
BENCHMARK(BM_CheckedOpenForPlay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
