/*
 * Checks the conversion between described structs and JSON text in both directions. The
 * Boost.Describe macros register bases, members and enumerators, and the conversion, the field
 * lookup and the enum names are all exercised through one nested sample record. Writing is
 * compared with exact text, reading with single members, and unsuitable input must end in a
 * ParseError.
 */
#include <gtest/gtest.h>

#include "Engine/Json/Record.h"

namespace JsonTest {
enum class Kind { None = 0, Gun = 3 };
BOOST_DESCRIBE_ENUM(Kind, None, Gun)

struct Base {
  int32_t hp = 0;
  float rate = 0;
};
BOOST_DESCRIBE_STRUCT(Base, (), (hp, rate))

struct Line {
  int64_t id = 0;
  float value = 0;
};
BOOST_DESCRIBE_STRUCT(Line, (), (id, value))

struct Derived : Base {
  int64_t uid = 0;
  std::string name;
  Kind kind = Kind::None;
  bool on = false;
  std::vector<int64_t> ids;
  std::vector<Line> lines;
  // A default other than zero shows whether a missing member was left alone or was overwritten
  // with zero.
  int32_t keep = 9;
};
// A field left out of this list is unknown to Boost.Describe, so a new member must be added here
// as well as to the struct.
BOOST_DESCRIBE_STRUCT(Derived, (Base), (uid, name, kind, on, ids, lines, keep))
}  // namespace JsonTest

using namespace JsonTest;
namespace Json = Engine::Json;

TEST(JsonRecord, WritesCompactFieldsBasesFirst) {
  Derived d;
  d.hp = 5;
  // 0.05f has no exact binary form; widened to double it would print as 0.0500000007..., so the
  // expected 0.05 needs the float's own short form.
  d.rate = 0.05f;
  d.uid = 7;
  d.name = "a\"b";
  d.kind = Kind::Gun;
  d.on = true;
  d.ids = {1, 3};
  d.lines = {{2, 0.5f}};
  EXPECT_EQ(
      Json::ToJson(d),
      R"({"hp":5,"rate":0.05,"uid":7,"name":"a\"b","kind":3,"on":true,"ids":[1,3],"lines":[{"id":2,"value":0.5}],"keep":9})");
}

TEST(JsonRecord, ReadsTolerantly) {
  const auto d = Json::FromJson<Derived>(R"({"uid":12,"unknown":[1,2],"rate":0.25,"lines":[{"id":4}],"name":"x"})");
  EXPECT_EQ(d.uid, 12);
  EXPECT_FLOAT_EQ(d.rate, 0.25f);
  EXPECT_EQ(d.name, "x");
  ASSERT_EQ(d.lines.size(), 1u);
  EXPECT_EQ(d.lines[0].id, 4);
  EXPECT_EQ(d.keep, 9);  // missing member keeps its default
}

TEST(JsonRecord, WrongKindOrBadTextIsAParseError) {
  EXPECT_THROW(Json::FromJson<Derived>("{\"uid\":\"x\"}"), Engine::ParseError);
  EXPECT_THROW(Json::FromJson<Derived>("{\"hp\":1.5}"), Engine::ParseError);
  // 3000000000 is above the int32_t maximum of 2147483647, so it must be refused and not wrapped.
  EXPECT_THROW(Json::FromJson<Derived>("{\"hp\":3000000000}"), Engine::ParseError);
  EXPECT_THROW(Json::FromJson<Derived>("{\"uid\":"), Engine::ParseError);
  EXPECT_THROW(Json::FromJson<Derived>("[1]"), Engine::ParseError);
}

TEST(JsonRecord, NamesAndFields) {
  EXPECT_EQ(Json::ShortName<Derived>(), "Derived");
  EXPECT_EQ(Json::ShortName<int64_t>(), "Int64");
  EXPECT_EQ(Json::ShortName<std::vector<int64_t>>(), "Int64[]");
  EXPECT_EQ(Json::EnumName(Kind::Gun), "Gun");
  EXPECT_EQ(Json::EnumName(static_cast<Kind>(8)), "");
  Derived d;
  d.uid = 42;
  EXPECT_EQ(Json::FieldText(d, "uid"), "42");
  EXPECT_EQ(Json::FieldText(d, "hp"), "0");
  EXPECT_FALSE(Json::FieldText(d, "nope").has_value());
  EXPECT_TRUE(Json::HasField<Derived>("rate"));
}
