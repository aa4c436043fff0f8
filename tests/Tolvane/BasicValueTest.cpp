/*
 * Checks the arithmetic, the display lines and the JSON form of the fighting values. BasicValue
 * holds 25 attributes, and BufferValue extends it with seven rates that some operations touch and
 * others leave alone. The tests set a few fields, run one operation and compare single fields, or
 * the JSON text where the whole object matters. The display lines take their names from a language
 * table, which has to be written to a data folder before they are asked for.
 */
#include <gtest/gtest.h>

#include "Engine/Json/Record.h"
#include "TestSupport.h"
#include "Tolvane/Fighting/DataCtrl/BasicValue.h"

using Tolvane::AttributeInfo;
using Tolvane::BasicValue;
using Tolvane::BufferValue;

TEST(BasicValue, AddSetAndNull) {
  BasicValue a;
  a.hpMax = 10;
  a.critRate = 0.1f;
  BasicValue b;
  b.hpMax = 5;
  b.critRate = 0.05f;
  b.waterDef = -3;
  a.Add(&b);
  EXPECT_EQ(a.hpMax, 15);
  EXPECT_FLOAT_EQ(a.critRate, 0.15f);
  EXPECT_EQ(a.waterDef, -3);
  // The text covers every field at once, so a null argument that changed any of them would show
  // below.
  const std::string before = Engine::Json::ToJson(a);
  // The casts give the null a pointer type, so that the call can be resolved. Both calls must
  // leave the receiver as it was.
  a.Add(static_cast<const BasicValue*>(nullptr));
  a.Set(static_cast<const BasicValue*>(nullptr));
  EXPECT_EQ(Engine::Json::ToJson(a), before);

  BufferValue buffer;
  buffer.hpRate = 7;
  buffer.Set(b);  // only the 25 attributes are copied
  EXPECT_EQ(buffer.hpMax, 5);
  EXPECT_EQ(buffer.hpRate, 7);
  BufferValue other;
  other.hpRate = 2;
  other.physicsAtkRate = 0.5f;
  other.magazine = 3;
  // Adding a BufferValue includes the rates, unlike Set from a plain BasicValue above: 7 + 2 = 9.
  buffer.Add(&other);
  EXPECT_EQ(buffer.hpRate, 9);
  EXPECT_FLOAT_EQ(buffer.physicsAtkRate, 0.5f);
  EXPECT_EQ(buffer.magazine, 3);
  buffer.Clear();
  EXPECT_EQ(Engine::Json::ToJson(buffer), Engine::Json::ToJson(BufferValue{}));
}

TEST(BasicValue, GetMultScalesTheAttributesOnly) {
  BufferValue v;
  v.physicsAtk = 7;
  v.critRate = 0.1f;
  v.hpRate = 4;
  v.waterDefRate = 0.25f;
  // The 25 attributes are multiplied and the rates are copied over: 7 becomes 21, while hpRate
  // stays 4.
  const BufferValue tripled = v.GetMult(3);
  EXPECT_EQ(tripled.physicsAtk, 21);
  EXPECT_FLOAT_EQ(tripled.critRate, 0.3f);
  EXPECT_EQ(tripled.hpRate, 4);
  EXPECT_FLOAT_EQ(tripled.waterDefRate, 0.25f);
  EXPECT_EQ(v.physicsAtk, 7);  // the receiver is unchanged
  // Through the base type the result has no rates, so a factor of 0 must give the same JSON as a
  // fresh BasicValue.
  const BasicValue zero = static_cast<const BasicValue&>(v).GetMult(0);
  EXPECT_EQ(Engine::Json::ToJson(zero), Engine::Json::ToJson(BasicValue{}));
}

// One attack value above zero is enough, whatever the others are. Defences do not count, nor does
// a negative attack. At the end the attacks add up to -2 + 1 = -1 and the answer is still true, so
// they are not summed.
TEST(BasicValue, IsAtkOpponent) {
  BasicValue v;
  v.physicsDef = 10;
  v.fireDef = 3;
  v.physicsAtk = -2;
  EXPECT_FALSE(v.IsAtkOpponent());
  v.soilAtk = 1;
  EXPECT_TRUE(v.IsAtkOpponent());
}

TEST(BasicValue, ToAttributesListsNonZeroInDisplayOrder) {
  TestSupport::DataFolder data;
  // The rows are deliberately not in display order. The lines below come out as armour, HP, hit,
  // dodge, which is neither the order of this table nor that of the JSON fields.
  data.Write("Json/LanguageTable",
             R"([{"textKey":"bv_miss_rate","en_us":"Dodge","zh_tw":"閃避"},{"textKey":"bv_armor","en_us":"Armour"},
                 {"textKey":"bv_hit_rate","en_us":"Hit"},{"textKey":"bv_hp_max","en_us":"HP"}])");
  BasicValue none;
  EXPECT_TRUE(none.ToAttributes().empty());
  BasicValue v;
  v.missRate = 12.5f;
  auto lines = v.ToAttributes();
  ASSERT_EQ(lines.size(), 1u);
  // A rate is already in percent and is printed as it stands, without multiplying by 100.
  EXPECT_EQ(lines[0].ToString(), "Dodge: 12.5%");
  v.hpMax = 120;
  v.armor = 30;
  v.hitRate = 5;
  lines = v.ToAttributes();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].ToString(), "Armour: 30");
  EXPECT_EQ(lines[1].ToString(), "HP: 120");
  EXPECT_EQ(lines[2].ToString(), "Hit: 5%");
  EXPECT_EQ(lines[3].ToString(), "Dodge: 12.5%");
}

// The comparison is exact, so it also fixes the order of the keys, attributes before rates, and
// the writing of zero fields. The float 0.05f has to appear as 0.05, without its binary rounding
// tail.
TEST(BasicValue, JsonKeysAreTheFieldNames) {
  BufferValue v;
  v.hpMax = 1;
  v.defRate = 0.05f;
  EXPECT_EQ(
      Engine::Json::ToJson(v),
      R"({"hpMax":1,"armor":0,"physicsAtk":0,"physicsDef":0,"defRate":0.05,"critRate":0,"critHarmRate":0,"hitRate":0,)"
      R"("missRate":0,"roundsPerMinuteRate":0,"magazineSpeedRate":0,"magazine":0,"roundsPerMinute":0,"reload":0,)"
      R"("atkSpeed":0,"fireAtk":0,"metalAtk":0,"woodAtk":0,"soilAtk":0,"waterAtk":0,"fireDef":0,"metalDef":0,)"
      R"("woodDef":0,"soilDef":0,"waterDef":0,"hpRate":0,"physicsAtkRate":0,"fireDefRate":0,"metalDefRate":0,)"
      R"("woodDefRate":0,"soilDefRate":0,"waterDefRate":0})");
}
