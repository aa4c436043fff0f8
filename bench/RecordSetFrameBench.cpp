// One frame of record-set work on the SQLite save: 20 updates of records in a
// set of 100, 1,000 or 10,000 (and the frame's commit), beside the same 20
// upserts of the same texts made with bare SQLite calls in one transaction on a
// table of the same shape, pragmas and size. The set's figure should stay
// within 1.5x of the bare one and flat from 100 to 10,000 records. Also: a set
// filled with 10,000 creates in one frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchItem.h"
#include "BenchSaves.h"
#include "Engine/Store/Store.h"
#include "Vexlo/Stageworks/LocalStore/VxStringSet.h"

namespace {

constexpr int kUpdatesPerFrame = 20;

using Bench::ItemSchema;
using Items = Vexlo::VxStringSet<ItemSchema>;

// A set of `records` items committed to a new save in frame mode.
struct FilledSave {
  Bench::TempFolder folder{"tolvane-set-bench"};
  std::shared_ptr<Engine::Store> store = Engine::OpenSqliteStore(folder.File("save.db"));
  std::unique_ptr<Items> items;
  explicit FilledSave(int records) {
    Engine::Store::SetCurrent(store);
    store->SetFrameMode(true);
    items = std::make_unique<Items>(Vexlo::AStrSetSetting{"ItemSchema", "itemUid"});
    for (int i = 0; i < records; ++i) {
      ItemSchema record;
      record.itemId = 700100 + i % 900;
      items->Create(record);
    }
    store->CommitFrame();
  }
  ~FilledSave() {
    items.reset();
    store->SetFrameMode(false);
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());
  }
};

void BM_RecordSetFrame(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  FilledSave save(records);
  Items& items = *save.items;
  int n = 0;
  for (auto _ : state) {
    for (int k = 0; k < kUpdatesPerFrame; ++k) {
      // Spread over the whole set, as a fight's drops and the equipment touch it.
      auto record = items.FindAt(static_cast<int>((static_cast<int64_t>(n++ % records) * 7919) % records));
      record->itemCount += 1;
      items.Update(record);
    }
    if (!save.store->CommitFrame()) state.SkipWithError("commit failed");
  }
  state.SetItemsProcessed(state.iterations() * kUpdatesPerFrame);
}
BENCHMARK(BM_RecordSetFrame)->Arg(100)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// ---- bare SQLite, the yardstick ----

// The same save contents (the set's own texts, id list included), then 20
// upserts of ready texts per transaction.
void BM_BareSqliteFrame(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  std::vector<std::string> keys, values;
  {
    FilledSave save(records);
    for (const std::string& key : save.store->Keys()) {
      keys.push_back(key);
      values.push_back(save.store->Get(key));
    }
  }
  Bench::TempFolder folder{"tolvane-set-bench"};
  Bench::BareDb db(folder.File("bare.db"));
  db.Begin();
  for (size_t i = 0; i < keys.size(); ++i) db.Upsert(keys[i], values[i]);
  db.Commit();
  // The texts of the updated records, changed as the set changes them.
  std::vector<std::string> updateKeys, updateValues;
  for (int i = 0; i < records * 4 && i < 40000; ++i) {
    const int uid = (i * 7919) % records + 2;
    ItemSchema record;
    record.itemUid = uid;
    record.itemId = 700100 + (uid - 2) % 900;
    record.itemCount = i / records + 1;
    updateKeys.push_back("ItemSchema:" + std::to_string(uid));
    updateValues.push_back(Vexlo::VxLocalFile::Text(record));
  }
  size_t n = 0;
  for (auto _ : state) {
    bool ok = db.Begin();
    for (int k = 0; k < kUpdatesPerFrame; ++k) {
      ok = ok && db.Upsert(updateKeys[n], updateValues[n]);
      if (++n == updateKeys.size()) n = 0;
    }
    if (!(ok && db.Commit())) state.SkipWithError("failed");
  }
  state.SetItemsProcessed(state.iterations() * kUpdatesPerFrame);
}
BENCHMARK(BM_BareSqliteFrame)->Arg(100)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// 10,000 creates into an empty set and the frame's commit, on the save and in memory.
void BM_RecordSetFill10000(benchmark::State& state) {
  const bool sqlite = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    Bench::TempFolder folder{"tolvane-set-bench"};
    auto store = sqlite ? Engine::OpenSqliteStore(folder.File("save.db")) : Engine::MakeMemoryStore();
    Engine::Store::SetCurrent(store);
    store->SetFrameMode(true);
    state.ResumeTiming();
    {
      Items items(Vexlo::AStrSetSetting{"ItemSchema", "itemUid"});
      for (int i = 0; i < 10000; ++i) items.Create(ItemSchema{});
      store->CommitFrame();
    }
    state.PauseTiming();
    store->SetFrameMode(false);
    Engine::Store::SetCurrent(Engine::MakeMemoryStore());
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RecordSetFill10000)->ArgName("sqlite")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
