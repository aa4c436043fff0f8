/*
 * Maps the name of a record set or single entry to a function that decodes its stored text as the
 * matching game type. The two lookups build their decoders from the templates here, and a caller
 * learns of a bad record only through the exception that decoding throws.
 */
#include "App/tolvane-save/RecordTypes.h"

#include "Engine/Json/Record.h"
#include "Tolvane/Career/CareerSchema.h"
#include "Tolvane/Item/ItemSchema.h"
#include "Tolvane/Player/PlayerSchema.h"
#include "Tolvane/Quest/QuestSchema.h"
#include "Tolvane/Shop/ShopSchema.h"
#include "Tolvane/Skill/SkillSchema.h"
#include "Vexlo/Stageworks/Language/LanguageData.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

namespace Tolvane::SaveTool {
namespace {

template <class T>
RecordDecoder Decoder() {
  // The decoded value is dropped at once; only whether decoding throws matters.
  return [](std::string_view text) { (void)Engine::Json::FromJson<T>(text); };
}

// An array stored wrapped as {"dataAr":[...]}.
template <class A>
RecordDecoder ArrayDecoder() {
  return [](std::string_view text) {
    const boost::json::value json = Engine::Json::Parse(text);
    const auto* object = json.if_object();
    // Text that is not an object and an object without the member both leave a null pointer, so
    // both are accepted.
    const auto* member = object ? object->if_contains("dataAr") : nullptr;
    if (!member) return;  // read back as nothing, like a missing entry
    A out;
    Engine::Json::ReadValue(*member, out, "dataAr");
  };
}

}  // namespace

std::optional<RecordDecoder> RecordSetDecoder(std::string_view set) {
  if (set == "CareerSchema") return Decoder<CareerSchema>();
  if (set == "SkillSchema") return Decoder<SkillSchema>();
  if (set == "ItemSchema") return Decoder<ItemSchema>();
  if (set == "QuestSchema") return Decoder<QuestSchema>();
  if (set == "ShopSchema") return Decoder<ShopSchema>();
  return std::nullopt;
}

std::optional<RecordDecoder> EntryDecoder(std::string_view key) {
  if (key == "PlayerSchema") return Decoder<PlayerSchema>();
  if (key == "LanguageSchema") return Decoder<Vexlo::LanguageSchema>();
  if (key == "ShopLocal") return Decoder<ShopLocal>();
  // Despite its name, this entry holds a wrapped list of numbers, not a single one.
  if (key == "Int64") return ArrayDecoder<std::vector<int64_t>>();
  return std::nullopt;
}

}  // namespace Tolvane::SaveTool
