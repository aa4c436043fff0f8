// The store's write paths: a single Set (each one its own commit outside frame
// mode), and one frame's commit of 20 record updates in frame mode, next to
// the same 20 upserts made with bare SQLite calls in one transaction on a
// table of the same shape with the same pragmas. The frame commit should stay
// within 1.5x of the bare form.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchSaves.h"
#include "Engine/Store/Store.h"

namespace {

constexpr int kRecords = 200;  // records in the save, updated in turn
constexpr int kUpdatesPerFrame = 20;

// An item record of about 150 bytes, as the game writes them; `count` makes
// each write differ from the last.
std::string RecordText(int uid, long long count) {
  return "{\"itemId\":700" + std::to_string(100 + uid % 900) + ",\"itemCount\":" + std::to_string(count % 1000) +
         ",\"itemUid\":" + std::to_string(uid) +
         ",\"itemLv\":12,\"isEquip\":false,\"isNew\":true,\"physicsAtk\":1250,\"critRate\":0.05,"
         "\"hitRate\":0.9,\"fireAtk\":35}";
}

std::string RecordKey(int uid) { return "ItemSchema:" + std::to_string(uid); }

enum class Kind { Sqlite, Memory };

std::shared_ptr<Engine::Store> OpenStore(Kind kind, const Bench::TempFolder& folder) {
  auto store = kind == Kind::Sqlite ? Engine::OpenSqliteStore(folder.File("save.db")) : Engine::MakeMemoryStore();
  store->SetFrameMode(true);
  for (int uid = 0; uid < kRecords; ++uid) store->Set(RecordKey(uid), RecordText(uid, 0));
  store->SetFrameMode(false);  // commits the records
  return store;
}

// The texts of every write, made before timing so that both sides pay the same.
struct Writes {
  std::vector<std::string> keys, values;
  explicit Writes(int n) {
    for (int i = 0; i < n; ++i) {
      keys.push_back(RecordKey(i % kRecords));
      values.push_back(RecordText(i % kRecords, i / kRecords + 1));
    }
  }
};

void StoreSet(benchmark::State& state, Kind kind) {
  Bench::TempFolder folder{"tolvane-store-bench"};
  auto store = OpenStore(kind, folder);
  const Writes writes(kRecords * 8);
  size_t i = 0;
  for (auto _ : state) {
    store->Set(writes.keys[i], writes.values[i]);
    if (++i == writes.keys.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(writes.values[0].size()));
}

void StoreFrameCommit(benchmark::State& state, Kind kind) {
  Bench::TempFolder folder{"tolvane-store-bench"};
  auto store = OpenStore(kind, folder);
  store->SetFrameMode(true);
  const Writes writes(kRecords * 8);
  size_t i = 0;
  for (auto _ : state) {
    for (int k = 0; k < kUpdatesPerFrame; ++k) {
      store->Set(writes.keys[i], writes.values[i]);
      if (++i == writes.keys.size()) i = 0;
    }
    if (!store->CommitFrame()) state.SkipWithError("commit failed");
  }
  state.SetItemsProcessed(state.iterations() * kUpdatesPerFrame);
}

// ---- bare SQLite, the yardstick ----

// The bare table, filled with the records the store's save starts with.
void FillBare(Bench::BareDb& db) {
  db.Begin();
  for (int uid = 0; uid < kRecords; ++uid) db.Upsert(RecordKey(uid), RecordText(uid, 0));
  db.Commit();
}

// One upsert, committed on its own (what Store::Set does outside frame mode).
void BareSqliteSet(benchmark::State& state) {
  Bench::TempFolder folder{"tolvane-store-bench"};
  Bench::BareDb db(folder.File("bare.db"));
  FillBare(db);
  const Writes writes(kRecords * 8);
  size_t i = 0;
  for (auto _ : state) {
    if (!db.Begin() || !db.Upsert(writes.keys[i], writes.values[i]) || !db.Commit()) state.SkipWithError("failed");
    if (++i == writes.keys.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BareSqliteFrameCommit(benchmark::State& state) {
  Bench::TempFolder folder{"tolvane-store-bench"};
  Bench::BareDb db(folder.File("bare.db"));
  FillBare(db);
  const Writes writes(kRecords * 8);
  size_t i = 0;
  for (auto _ : state) {
    bool ok = db.Begin();
    for (int k = 0; k < kUpdatesPerFrame; ++k) {
      ok = ok && db.Upsert(writes.keys[i], writes.values[i]);
      if (++i == writes.keys.size()) i = 0;
    }
    if (!(ok && db.Commit())) state.SkipWithError("failed");
  }
  state.SetItemsProcessed(state.iterations() * kUpdatesPerFrame);
}

// Wall time: a commit waits on the file system, which CPU time does not see.
BENCHMARK_CAPTURE(StoreSet, Sqlite, Kind::Sqlite)->UseRealTime();
BENCHMARK(BareSqliteSet)->UseRealTime();
BENCHMARK_CAPTURE(StoreSet, Memory, Kind::Memory)->UseRealTime();
BENCHMARK_CAPTURE(StoreFrameCommit, Sqlite, Kind::Sqlite)->UseRealTime();
BENCHMARK(BareSqliteFrameCommit)->UseRealTime();
BENCHMARK_CAPTURE(StoreFrameCommit, Memory, Kind::Memory)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
