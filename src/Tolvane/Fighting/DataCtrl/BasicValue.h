#pragma once
// The combat attributes: BasicValue holds the 25 numbers every source of
// strength is expressed in (player, careers, skills, buffers, items, enemies,
// fighters); BufferValue adds seven rates that skill and buffer rows carry.
// The field names are JSON keys of the tables and of the stored player record.
#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tolvane {

// The attributes by number (None = 0, then the fields of BasicValue in order).
enum class BasicValueType : int32_t {
  None = 0,
  hpMax,
  armor,
  physicsAtk,
  physicsDef,
  defRate,
  critRate,
  critHarmRate,
  hitRate,
  missRate,
  roundsPerMinuteRate,
  magazineSpeedRate,
  magazine,
  roundsPerMinute,
  reload,
  atkSpeed,
  fireAtk,
  metalAtk,
  woodAtk,
  soilAtk,
  waterAtk,
  fireDef,
  metalDef,
  woodDef,
  soilDef,
  waterDef,
};
BOOST_DESCRIBE_ENUM(BasicValueType, None, hpMax, armor, physicsAtk, physicsDef, defRate, critRate, critHarmRate,
                    hitRate, missRate, roundsPerMinuteRate, magazineSpeedRate, magazine, roundsPerMinute, reload,
                    atkSpeed, fireAtk, metalAtk, woodAtk, soilAtk, waterAtk, fireDef, metalDef, woodDef, soilDef,
                    waterDef)

// One display line: a localised name, a value, and whether it shows as a percentage.
struct AttributeInfo {
  std::string name;
  float value = 0;
  bool isPer = false;
  // "name: 12.5%" (value × 100) or "name: 7".
  std::string ToString() const;
};

struct BasicValue {
  int32_t hpMax = 0;
  int32_t armor = 0;
  int32_t physicsAtk = 0;
  int32_t physicsDef = 0;
  float defRate = 0;       // percent points
  float critRate = 0;      // fraction
  float critHarmRate = 0;  // fraction
  float hitRate = 0;       // percent points
  float missRate = 0;      // percent points
  float roundsPerMinuteRate = 0;
  float magazineSpeedRate = 0;
  int32_t magazine = 0;
  float roundsPerMinute = 0;
  float reload = 0;
  float atkSpeed = 0;
  int32_t fireAtk = 0;
  int32_t metalAtk = 0;
  int32_t woodAtk = 0;
  int32_t soilAtk = 0;
  int32_t waterAtk = 0;
  int32_t fireDef = 0;
  int32_t metalDef = 0;
  int32_t woodDef = 0;
  int32_t soilDef = 0;
  int32_t waterDef = 0;

  virtual ~BasicValue() = default;
  BasicValue() = default;
  BasicValue(const BasicValue&) = default;
  BasicValue& operator=(const BasicValue&) = default;

  // At least one attack (physical or elemental) above 0.
  bool IsAtkOpponent() const;
  // Copies the 25 attributes; null changes nothing.
  void Set(const BasicValue* data);
  void Set(const BasicValue& data) { Set(&data); }
  // Adds the 25 attributes; null changes nothing.
  void Add(const BasicValue* data);
  void Add(const BasicValue& data) { Add(&data); }
  // A copy with the 25 attributes multiplied by `rate` (see Tolvane::GetMult for
  // a copy of the caller's own record type).
  BasicValue GetMult(int32_t rate) const;
  void Clear();

  virtual std::vector<AttributeInfo> ToAttributes() const;
  // Appends the localised line unless `value` is exactly 0.
  static void AddAttributeToList(std::vector<AttributeInfo>& list, const std::string& key, float value, bool isPer);

  // Multiplies the 25 attributes in place (integers exactly, floats by the float of rate).
  void MultiplyAttributes(int32_t rate);
};
BOOST_DESCRIBE_STRUCT(BasicValue, (),
                      (hpMax, armor, physicsAtk, physicsDef, defRate, critRate, critHarmRate, hitRate, missRate,
                       roundsPerMinuteRate, magazineSpeedRate, magazine, roundsPerMinute, reload, atkSpeed, fireAtk,
                       metalAtk, woodAtk, soilAtk, waterAtk, fireDef, metalDef, woodDef, soilDef, waterDef))

struct BufferValue : BasicValue {
  int32_t hpRate = 0;
  float physicsAtkRate = 0;
  float fireDefRate = 0;
  float metalDefRate = 0;
  float woodDefRate = 0;
  float soilDefRate = 0;
  float waterDefRate = 0;

  using BasicValue::Add;
  // The 25 attributes, then the seven rates; null changes nothing.
  void Add(const BufferValue* value);
  void Add(const BufferValue& value) { Add(&value); }
  // The seven rates are copied unmultiplied.
  BufferValue GetMult(int32_t rate) const;
  // All 32 fields to 0.
  void Clear();
};
BOOST_DESCRIBE_STRUCT(BufferValue, (BasicValue),
                      (hpRate, physicsAtkRate, fireDefRate, metalDefRate, woodDefRate, soilDefRate, waterDefRate))

// A copy of `value` of its own type with the 25 attributes multiplied by `rate`.
template <class T>
T GetMult(const T& value, int32_t rate) {
  T copy(value);
  copy.MultiplyAttributes(rate);
  return copy;
}

}  // namespace Tolvane
