/*
 * Round-trips structs described with Boost.Describe through the JSON writer and two readers, and
 * checks that the readers agree. Derived, its Base and Line cover an inherited part, an enum, a
 * flag, numbers and nested lists. FromJson reports a text it rejects by throwing ParseError, while
 * ReadFast returns false. The agreement test therefore runs both on one text and compares the
 * values with SameValue.
 */
#include <gtest/gtest.h>

#include "Engine/Json/FastRead.h"
#include "Engine/Json/Record.h"

namespace JsonTest {
// Gun is 3 although it is second in the list, so the "kind":3 expected below can only be the
// enumerator's value, not its position.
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
  // The default is not zero, so a reader that cleared missing members would be noticed.
  int32_t keep = 9;
};
// Naming Base here brings in hp and rate. The writer follows this list, so adding or moving a
// field changes the exact text expected below.
BOOST_DESCRIBE_STRUCT(Derived, (Base), (uid, name, kind, on, ids, lines, keep))
}  // namespace JsonTest

using namespace JsonTest;
namespace Json = Engine::Json;

TEST(JsonRecord, WritesCompactFieldsBasesFirst) {
  Derived d;
  d.hp = 5;
  // 0.05f is really about 0.0500000007; the text expected below is the short form, not the digits
  // of the float widened to a double.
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
  // The members come in another order than declared, an unknown one holds a whole array, and the
  // line leaves out its value.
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
  // 3000000000 is a whole number but lies above 2147483647, the largest int32_t.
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
  // An unknown field gives no value at all, which keeps it apart from a field whose text is "0" or
  // empty.
  EXPECT_FALSE(Json::FieldText(d, "nope").has_value());
  EXPECT_TRUE(Json::HasField<Derived>("rate"));
}

// Reading straight from the text and reading through the tree agree on every
// text: where the quick way takes a text, the value is the tree's; where the
// tree would raise or convert, the quick way gives up. The column says whether
// the quick way is expected to take the text.
TEST(JsonRecord, ReadingStraightFromTheTextAgreesWithTheTree) {
  Derived written;
  written.hp = -5;
  written.rate = 0.05f;
  // This is 2^53 + 1, which a double cannot hold: a reader passing through double would return
  // 9007199254740992.
  written.uid = 9007199254740993;
  written.name = "a\"b \u00e9";
  written.kind = Kind::Gun;
  written.on = true;
  written.ids = {1, 3};
  written.lines = {{2, 0.5f}, {3, -1.25f}};
  const struct {
    std::string text;
    bool quick;
  } cases[] = {
      {Json::ToJson(written), true},
      {Json::ToJson(Derived{}), true},
      {R"({"uid":12,"unknown":[1,{"a":[true,null]}],"rate":3,"lines":[{"id":4,"x":1}],"name":"x"})", true},
      {R"( {"ids":null,"name":null,"lines":[null,{}]} )", true},
      {R"({"rate":1e3,"keep":4294967295,"hp":-2147483648})", false},  // keep out of range
      {R"({"hp":2147483647,"uid":18446744073709551615})", false},     // uid out of range
      {R"({"hp":1.0})", false},                                       // an integer written as a fraction
      {R"({"hp":1.5})", false},
      {R"({"on":null})", false},
      {R"({"on":1})", false},
      {R"({"uid":"12"})", false},
      {R"({"uid":1,"uid":2})", false},
      {R"({"lines":[{"id":1,"id":2}]})", false},
      {R"({"unknown":1,"unknown":2,"hp":3})", true},
      {R"({"kind":3,"lines":{"id":1}})", false},
      {R"({"uid":)", false},
      {R"({"uid":1} x)", false},
      {R"([1])", false},
      {R"(null)", true},
  };
  for (const auto& c : cases) {
    // Made anew for each case, since members missing from a text keep what the object already
    // held.
    Derived quick;
    const bool took = Json::ReadFast(c.text, quick);
    EXPECT_EQ(took, c.quick) << c.text;
    std::optional<Derived> tree;
    try {
      tree = Json::FromJson<Derived>(c.text);
    } catch (const Engine::ParseError&) {
    }
    // Only texts the quick way takes are compared; where it gives up, the tree's result is not
    // checked.
    if (took) {
      ASSERT_TRUE(tree.has_value()) << c.text;
      EXPECT_TRUE(Json::SameValue(quick, *tree)) << c.text << "\n"
                                                 << Json::ToJson(quick) << "\n"
                                                 << Json::ToJson(*tree);
    }
  }
  // A long text the parser hands over in parts.
  Derived big;
  big.name = std::string(20000, 'n');
  big.lines.assign(2000, Line{7, 0.25f});
  Derived quick;
  ASSERT_TRUE(Json::ReadFast(Json::ToJson(big), quick));
  EXPECT_TRUE(Json::SameValue(quick, big));
}
