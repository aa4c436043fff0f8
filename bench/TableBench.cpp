// Loading a 1,000-row table asset through the table store, next to the bare
// floor any loader pays: reading the same file and parsing it with Boost.JSON
// with the same settings (default options, one arena for the whole text).
#include <benchmark/benchmark.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Resources/Resources.h"
#include "Tolvane/Table/Data/ItemTableData.h"
#include "Vexlo/Table/TableData.h"

namespace {

// Builds a JSON array of rows that differ only in itemId, counting up from 101001, so 1,000 rows
// end at 102000 and a count of zero gives an empty array.
std::string MakeRows(int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) {
    if (i) text += ",";
    text += "{\"itemId\":" + std::to_string(101001 + i) +
            ",\"type\":1,\"moneyBuy\":120,\"diamondBuy\":3,\"lowItemLv\":1,\"midItemLv\":2,\"hiItemLv\":3,"
            "\"itemAttributeIds\":[1,5,8],\"itemAttributeIValues\":[12,0.05,3.5]}";
  }
  return text + "]";
}

struct Asset {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "tolvane-bench-table";
  std::string text = MakeRows(1000);
  Asset() {
    std::filesystem::create_directories(root / "Json");
    // The unnamed stream closes at the end of this statement, so the rows are in the file before a
    // benchmark reads them.
    std::ofstream(root / "Json" / "ItemTableData.json") << text;
    Engine::Resources::SetDataRoot(root.string());
  }
};

Asset& TheAsset() {
  // Built on the first call and then kept, so both benchmarks read one file whichever runs first.
  static Asset asset;
  return asset;
}

void BM_TableDataLoad1000Rows(benchmark::State& state) {
  // Called for its side effect, outside the timed loop: the file and the data root must be in
  // place before the table is built.
  TheAsset();
  for (auto _ : state) {
    Vexlo::TableData<Tolvane::ItemTableData> table("itemId", "Json/ItemTableData");
    benchmark::DoNotOptimize(table.Count());
  }
}
BENCHMARK(BM_TableDataLoad1000Rows)->Unit(benchmark::kMicrosecond);

void BM_BareReadAndParse1000Rows(benchmark::State& state) {
  const std::string file = (TheAsset().root / "Json" / "ItemTableData.json").string();
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Declared before the value it backs, so it is destroyed after it; a new arena each pass keeps
    // memory from piling up across iterations.
    boost::json::monotonic_resource arena;
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(text.str(), ec, &arena);
    if (ec) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_BareReadAndParse1000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
