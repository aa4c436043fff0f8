// The table loader over any bytes: a table loads or raises Engine::Error,
// never anything worse.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Engine/Core/Error.h"
#include "FuzzSupport.h"
#include "Tolvane/Table/Data/ItemTableData.h"
#include "Tolvane/Table/Data/MapTableData.h"
#include "Tolvane/Table/Data/QuestTableData.h"
#include "Vexlo/Table/TableData.h"

namespace {

// A table whose asset text is the fuzzer's input.
template <class T>
class InputTable : public Vexlo::TableData<T> {
 public:
  InputTable(std::string key, std::string text) : Vexlo::TableData<T>(std::move(key)), text_(std::move(text)) {}

 protected:
  // The path argument is ignored, so the name given to AddTable opens nothing through this
  // override and the fuzzer's bytes take the place of the asset.
  std::string ImportJson(const std::string&) override { return text_; }

 private:
  std::string text_;
};

template <class T>
void Load(const char* key, const std::string& text) {
  // Engine::Error is the one exception accepted as an answer; any other type escapes to the
  // fuzzer.
  try {
    InputTable<T> table(key, text);
    table.AddTable("Json/Fuzz");
    (void)table.Count();
  } catch (const Engine::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  if (size == 0) return 0;
  // The first byte picks the table and the rest is its text: 4 % 3 is 1, the map table. The
  // empty-input return above keeps size - 1 from wrapping.
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      Load<Tolvane::ItemTableData>("itemId", text);
      break;
    case 1:
      Load<Tolvane::MapTableData>("mapId", text);
      break;
    default:
      Load<Tolvane::QuestTableData>("questId", text);
      break;
  }
  return 0;
}
