// The record reader over any bytes: a record either reads or raises
// ParseError, and what it reads writes back as text it reads again the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Engine/Core/Error.h"
#include "Engine/Json/Record.h"
#include "FuzzSupport.h"
#include "Tolvane/Item/ItemSchema.h"
#include "Tolvane/Player/PlayerSchema.h"
#include "Tolvane/Quest/QuestSchema.h"

namespace {

// The wrapped form arrays are stored in, as the unlocked maps are.
struct WrappedIds {
  std::vector<int64_t> dataAr;
};
BOOST_DESCRIBE_STRUCT(WrappedIds, (), (dataAr))

template <class T>
void RoundTrip(std::string_view text) {
  T record{};
  try {
    record = Engine::Json::FromJson<T>(text);
  } catch (const Engine::ParseError&) {
    return;
  }
  const std::string written = Engine::Json::ToJson(record);
  const std::string again = Engine::Json::ToJson(Engine::Json::FromJson<T>(written));
  if (again != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  if (size == 0) return 0;
  // The first byte picks the record type, the rest is the stored text.
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      RoundTrip<Tolvane::ItemSchema>(text);
      break;
    case 1:
      RoundTrip<Tolvane::PlayerSchema>(text);
      break;
    case 2:
      RoundTrip<Tolvane::QuestSchema>(text);
      break;
    default:
      RoundTrip<WrappedIds>(text);
      break;
  }
  return 0;
}
