// Record-set Create and Update per second, on the SQLite file store (each
// write committed at once, as in a program without a frame loop, and in frame
// mode with one commit per 20 changes) and on the in-memory store.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchItem.h"
#include "Engine/Store/Store.h"
#include "Vexlo/Stageworks/LocalStore/VxStringSet.h"

namespace {

using Bench::ItemSchema;

enum Backend { Memory, Sqlite, SqliteFrames };

// The path stays empty for Memory, which tells Finish that there is nothing to delete. The process
// id in the name keeps runs at the same time apart, and a database left under that name is removed
// so that the set starts empty.
std::shared_ptr<Engine::Store> MakeStore(Backend backend, std::filesystem::path& file) {
  if (backend == Memory) return Engine::MakeMemoryStore();
  file = std::filesystem::temp_directory_path() / ("tolvane-bench-set-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  auto store = Engine::OpenSqliteStore(file.string());
  store->SetFrameMode(backend == SqliteFrames);
  return store;
}

// Puts an empty memory store in place as the current one, so that what runs next does not write to
// this benchmark's store. The suffixes cover the database and the two files SQLite keeps beside it
// in WAL mode; removing one that does not exist is no error.
void Finish(std::filesystem::path& file) {
  Engine::Store::SetCurrent(Engine::MakeMemoryStore());
  if (!file.empty()) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  }
}

void BM_RecordSetCreate(benchmark::State& state) {
  std::filesystem::path file;
  auto store = MakeStore(static_cast<Backend>(state.range(0)), file);
  Engine::Store::SetCurrent(store);
  {
    // The enclosing block ends the set's life before Finish changes the current store.
    Vexlo::VxStringSet<ItemSchema> items(Vexlo::AStrSetSetting{"ItemSchema", "itemUid"});
    int n = 0;
    for (auto _ : state) {
      items.Create(ItemSchema{});
      // Runs for all three backends, so that the timed loop is the same for each.
      if (++n % 20 == 0) store->CommitFrame();
      if (items.Count() >= 300) {  // sets stay small in play: keep the id list at play size
        state.PauseTiming();
        items.Clear();
        // Commits the removals while the clock is stopped; otherwise they would be paid for in the
        // next timed commit.
        store->CommitFrame();
        state.ResumeTiming();
      }
    }
    // Up to 19 creates can still be waiting when the loop ends at a count that is not a multiple
    // of 20.
    store->CommitFrame();
  }
  state.SetItemsProcessed(state.iterations());
  Finish(file);
}
// Each Arg is the enum's number, which the benchmark casts back to Backend.
BENCHMARK(BM_RecordSetCreate)->Arg(Memory)->Arg(Sqlite)->Arg(SqliteFrames)->UseRealTime();

void BM_RecordSetUpdate(benchmark::State& state) {
  std::filesystem::path file;
  auto store = MakeStore(static_cast<Backend>(state.range(0)), file);
  Engine::Store::SetCurrent(store);
  {
    Vexlo::VxStringSet<ItemSchema> items(Vexlo::AStrSetSetting{"ItemSchema", "itemUid"});
    for (int i = 0; i < 100; ++i) items.Create(ItemSchema{});
    store->CommitFrame();
    int n = 0;
    for (auto _ : state) {
      // Goes round the 100 records made above, so the 20 changes of one commit fall on 20
      // different records: positions 0 to 19, then 20 to 39, and back to 0 after five commits.
      auto record = items.FindAt(n % 100);
      record->itemCount += 1;
      items.Update(record);
      if (++n % 20 == 0) store->CommitFrame();
    }
    store->CommitFrame();
  }
  state.SetItemsProcessed(state.iterations());
  Finish(file);
}
BENCHMARK(BM_RecordSetUpdate)->Arg(Memory)->Arg(Sqlite)->Arg(SqliteFrames)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
