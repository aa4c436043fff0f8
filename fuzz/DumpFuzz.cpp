// The dump reader over any bytes: a dump reads or is refused with a reason,
// and a dump that reads writes back to the same entries.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "App/tolvane-save/SaveDump.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  using namespace Tolvane::SaveTool;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Entries entries;
  std::string why;
  if (!ReadDump(text, entries, why)) {
    if (why.empty() || why.size() > 400) __builtin_trap();  // a reason, and a short one
    return 0;
  }
  auto store = Engine::MakeMemoryStore();
  for (const auto& [key, value] : entries) store->Set(key, value);
  const DumpText dump = MakeDump(*store);
  Entries back;
  if (!ReadDump(dump.text, back, why)) __builtin_trap();
  if (back.size() + dump.unwritable.size() != entries.size()) __builtin_trap();
  return 0;
}
