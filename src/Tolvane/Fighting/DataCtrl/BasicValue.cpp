/*
 * Implements copying, adding, scaling and clearing of the combat attributes by walking the
 * described fields of each struct, and turns the attributes into localised display lines.
 * BasicValue's operations touch its own fields only; BufferValue calls them first and then handles
 * its extra rates. A new field joins the arithmetic once it is in the struct's BOOST_DESCRIBE
 * list, but the display list is written by hand and needs its own line.
 */
#include "Tolvane/Fighting/DataCtrl/BasicValue.h"

#include <boost/mp11.hpp>

#include "Engine/Core/Format.h"
#include "Engine/UI/NumberFormats.h"
#include "Engine/UI/Text.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {
namespace {

// The 25 attributes are exactly BasicValue's own fields; the seven rates are
// exactly BufferValue's own.
template <class T, class F>
void ForOwnFields(F&& f) {
  // Inherited members are not asked for, so walking BufferValue visits its rates alone. With them
  // included, BufferValue::Add would count the base fields twice.
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(f);
}

}  // namespace

// Shown to the player: numbers and the colon in the language's way.
std::string AttributeInfo::ToString() const {
  const Engine::SystemLanguage language = Engine::Text::Language();
  // A percentage is held as a fraction: 0.125 is multiplied by 100 and shown as 12.5%.
  const std::string number = isPer ? Engine::Format("{0}%", value * 100) : Engine::FloatText(value);
  return name + Engine::LabelColon(language) + Engine::LocalNumberText(number, language);
}

bool BasicValue::IsAtkOpponent() const {
  return physicsAtk > 0 || fireAtk > 0 || metalAtk > 0 || woodAtk > 0 || soilAtk > 0 || waterAtk > 0;
}

void BasicValue::Set(const BasicValue* data) {
  if (!data) return;
  // Each descriptor `d` carries a pointer to member, which picks the same field on both sides.
  ForOwnFields<BasicValue>([&](auto d) { this->*d.pointer = data->*d.pointer; });
}

void BasicValue::Add(const BasicValue* data) {
  if (!data) return;
  ForOwnFields<BasicValue>([&](auto d) { this->*d.pointer += data->*d.pointer; });
}

void BasicValue::MultiplyAttributes(int32_t rate) {
  ForOwnFields<BasicValue>([&](auto d) {
    auto& field = this->*d.pointer;
    using F = std::remove_reference_t<decltype(field)>;
    // The fields are a mix of int32_t and float. Integer fields are multiplied as integers, so
    // large values are not rounded through float.
    if constexpr (std::is_same_v<F, float>)
      field *= static_cast<float>(rate);
    else
      field *= rate;
  });
}

// The qualified name is needed because this member hides the free template of the same name.
BasicValue BasicValue::GetMult(int32_t rate) const { return Tolvane::GetMult(*this, rate); }

void BasicValue::Clear() {
  ForOwnFields<BasicValue>([&](auto d) { this->*d.pointer = {}; });
}

void BasicValue::AddAttributeToList(std::vector<AttributeInfo>& list, const std::string& key, float value, bool isPer) {
  // A zero attribute gets no line, so a list built from a cleared value is empty.
  if (value == 0) return;
  list.push_back(AttributeInfo{Vexlo::VxLanguageManager::GetLanguageText(key), value, isPer});
}

std::vector<AttributeInfo> BasicValue::ToAttributes() const {
  std::vector<AttributeInfo> list;
  // The list takes floats, so the integer attributes are converted first; float holds whole
  // numbers exactly up to 16,777,216.
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  AddAttributeToList(list, "bv_armor", f(armor), false);
  AddAttributeToList(list, "bv_hp_max", f(hpMax), false);
  AddAttributeToList(list, "bv_physics_atk", f(physicsAtk), false);
  AddAttributeToList(list, "bv_physics_def", f(physicsDef), false);
  AddAttributeToList(list, "bv_rounds_per_minute_rate", roundsPerMinuteRate, true);
  AddAttributeToList(list, "bv_magazine_speed_rate", magazineSpeedRate, true);
  AddAttributeToList(list, "bv_crit_rate", critRate, true);
  AddAttributeToList(list, "bv_crit_harm_rate", critHarmRate, true);
  // Percent points shown in the unit of the fractions.
  AddAttributeToList(list, "bv_hit_rate", hitRate / 100, true);
  // As with the hit rate, 50 percent points go in as 0.5 and are shown as 50%.
  AddAttributeToList(list, "bv_miss_rate", missRate / 100, true);
  AddAttributeToList(list, "bv_def_rate", defRate / 100, true);
  AddAttributeToList(list, "bv_magazine", f(magazine), false);
  AddAttributeToList(list, "bv_rounds_per_minute", roundsPerMinute, false);
  AddAttributeToList(list, "bv_reload", reload, false);
  AddAttributeToList(list, "bv_atk_speed", atkSpeed, false);
  AddAttributeToList(list, "bv_fire_atk", f(fireAtk), false);
  AddAttributeToList(list, "bv_metal_atk", f(metalAtk), false);
  AddAttributeToList(list, "bv_wood_atk", f(woodAtk), false);
  AddAttributeToList(list, "bv_soid_atk", f(soilAtk), false);
  AddAttributeToList(list, "bv_water_atk", f(waterAtk), false);
  AddAttributeToList(list, "bv_fire_def", f(fireDef), false);
  AddAttributeToList(list, "bv_metal_def", f(metalDef), false);
  AddAttributeToList(list, "bv_wood_def", f(woodDef), false);
  AddAttributeToList(list, "bv_soid_def", f(soilDef), false);
  AddAttributeToList(list, "bv_water_def", f(waterDef), false);
  return list;
}

void BufferValue::Add(const BufferValue* value) {
  if (!value) return;
  // Adds the base attributes through the pointer overload; the rates follow in a pass of their
  // own.
  BasicValue::Add(static_cast<const BasicValue*>(value));
  ForOwnFields<BufferValue>([&](auto d) { this->*d.pointer += value->*d.pointer; });
}

// The template copies the whole BufferValue but scales only the base attributes: with rate 3,
// physicsAtk 10 becomes 30 while hpRate 5 stays 5.
BufferValue BufferValue::GetMult(int32_t rate) const { return Tolvane::GetMult(*this, rate); }

// Clear is not virtual: called through a BasicValue reference it resets the base attributes and
// leaves the rates standing.
void BufferValue::Clear() {
  BasicValue::Clear();
  ForOwnFields<BufferValue>([&](auto d) { this->*d.pointer = {}; });
}

}  // namespace Tolvane
