#include "Tolvane/Save/RecordTypes.h"

#include "Engine/Core/Error.h"
#include "Engine/Json/FastRead.h"
#include "Engine/Json/Record.h"
#include "Tolvane/Career/CareerSchema.h"
#include "Tolvane/Common/NewDayNotice.h"
#include "Tolvane/Fighting/BattleSpeed.h"
#include "Tolvane/Item/ItemSchema.h"
#include "Tolvane/Item/NewItemService.h"
#include "Tolvane/Lobby/FirstWalkGuide.h"
#include "Tolvane/Player/PlayerSchema.h"
#include "Tolvane/Quest/QuestSchema.h"
#include "Tolvane/Shop/AdsWaitLocal.h"
#include "Tolvane/Shop/PurchaseCredit.h"
#include "Tolvane/Shop/ShopSchema.h"
#include "Tolvane/Skill/SkillSchema.h"
#include "Vexlo/Stageworks/Common/VolumeLocal.h"
#include "Vexlo/Stageworks/Language/LanguageData.h"

namespace Tolvane::SaveRecords {
namespace {

// A stored record is an object: `null` or a bare value would load as a
// record of defaults, a player reset without a word.
template <class T>
RecordDecoder Decoder() {
  return [](const boost::json::value& json) {
    if (!json.is_object()) Engine::Json::KindError(Engine::Json::ShortName<T>(), "an object", json);
    T out{};
    Engine::Json::ReadValue(json, out, Engine::Json::ShortName<T>());
  };
}

template <class T>
bool QuickCheck(std::string_view text, std::string_view keyField, std::string_view id) {
  const int place = Engine::Json::FieldPlace<T>(keyField);
  if (place < 0 || place >= 64) return false;
  T out{};
  uint64_t members = 0;
  if (!Engine::Json::ReadFast(text, out, &members) || !((members >> place) & 1u)) return false;
  const std::optional<std::string> key = Engine::Json::FieldText(out, keyField);
  return key && *key == id;
}

// An array stored wrapped as {"dataAr":[...]}.
template <class A>
RecordDecoder ArrayDecoder() {
  return [](const boost::json::value& json) {
    const auto* object = json.if_object();
    const auto* member = object ? object->if_contains("dataAr") : nullptr;
    if (!member || !member->is_array()) Engine::Json::KindError("dataAr", "an array in {\"dataAr\":[...]}", json);
    A out;
    Engine::Json::ReadValue(*member, out, "dataAr");
  };
}

struct SetType {
  std::string_view set, keyField, what;
  RecordDecoder (*decoder)();
  QuickRecordCheck quick;
};

const SetType kSets[] = {
    {"CareerSchema", "careerId", "a career", Decoder<CareerSchema>, QuickCheck<CareerSchema>},
    {"SkillSchema", "skillUid", "a skill", Decoder<SkillSchema>, QuickCheck<SkillSchema>},
    {"ItemSchema", "itemUid", "an item", Decoder<ItemSchema>, QuickCheck<ItemSchema>},
    {"QuestSchema", "questUid", "a quest", Decoder<QuestSchema>, QuickCheck<QuestSchema>},
    {"ShopSchema", "shopItemId", "a shop offer", Decoder<ShopSchema>, QuickCheck<ShopSchema>},
};

struct EntryType {
  std::string_view key, what;
  RecordDecoder (*decoder)();
};

const EntryType kEntries[] = {
    {"PlayerSchema", "the player's name, money, diamonds and lives", Decoder<PlayerSchema>},
    {"LanguageSchema", "the language chosen", Decoder<Vexlo::LanguageSchema>},
    {"ShopLocal", "the day of the shop's last draw", Decoder<ShopLocal>},
    {"Int64", "the unlocked maps", ArrayDecoder<std::vector<int64_t>>},
    {"BattleSpeedSchema", "the battle speed", Decoder<BattleSpeedSchema>},
    {"AdsWaitLocal", "the advertisement's wait", Decoder<AdsWaitLocal>},
    {"VolumeLocal", "the sound settings", Decoder<Vexlo::VolumeLocal>},
    {"PurchaseCreditLocal", "the purchases already credited", Decoder<PurchaseCreditLocal>},
    {"NewItemsLocal", "the items not yet looked at", Decoder<NewItemsLocal>},
    {"FirstWalkGuideLocal", "whether the first-walk guide was shown", Decoder<FirstWalkGuideLocal>},
    {"NewDayLocal", "the day last announced", Decoder<NewDayLocal>},
};

}  // namespace

std::optional<RecordDecoder> RecordSetDecoder(std::string_view set) {
  for (const SetType& t : kSets)
    if (t.set == set) return t.decoder();
  return std::nullopt;
}

std::optional<QuickRecordCheck> RecordSetQuickCheck(std::string_view set) {
  for (const SetType& t : kSets)
    if (t.set == set) return t.quick;
  return std::nullopt;
}

std::optional<std::string> RecordSetKeyField(std::string_view set) {
  for (const SetType& t : kSets)
    if (t.set == set) return std::string(t.keyField);
  return std::nullopt;
}

std::optional<RecordDecoder> EntryDecoder(std::string_view key) {
  for (const EntryType& t : kEntries)
    if (t.key == key) return t.decoder();
  return std::nullopt;
}

std::optional<std::string> WhatItHolds(std::string_view keyOrSet) {
  for (const SetType& t : kSets)
    if (t.set == keyOrSet) return std::string(t.what);
  for (const EntryType& t : kEntries)
    if (t.key == keyOrSet) return std::string(t.what);
  return std::nullopt;
}

}  // namespace Tolvane::SaveRecords
