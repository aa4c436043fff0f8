// The record reader and writer against hostile input: integers at the edges
// of their range, text that is not UTF-8, numbers JSON has no text for.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Json/Record.h"

namespace {

struct Wide {
  int64_t big = 0;
  int32_t small = 0;
  uint8_t tiny = 0;
};
BOOST_DESCRIBE_STRUCT(Wide, (), (big, small, tiny))

struct Measured {
  std::string label;
  float ratio = 0;
  double exact = 0;
};
BOOST_DESCRIBE_STRUCT(Measured, (), (label, ratio, exact))

struct RangeCase {
  const char* json;
  bool accepted;
};

}  // namespace

TEST(RecordHardening, IntegerRangesAreExactAtBothEnds) {
  const RangeCase cases[] = {
      {R"({"big":9223372036854775807})", true},
      {R"({"big":9223372036854775808})", false},
      {R"({"big":9223372036854775808.0})", false},  // 2^63 as a double: one past the largest int64
      {R"({"big":9.3e18})", false},
      {R"({"big":-9223372036854775808})", true},
      {R"({"big":-9223372036854775808.0})", true},  // -2^63 is an int64
      {R"({"big":-9.3e18})", false},
      {R"({"small":2147483647.0})", true},
      {R"({"small":2147483648.0})", false},
      {R"({"small":-2147483648.0})", true},
      {R"({"small":-2147483649.0})", false},
      {R"({"tiny":255.0})", true},
      {R"({"tiny":256.0})", false},
      {R"({"tiny":-1})", false},
      {R"({"big":1.5})", false},
  };
  for (const RangeCase& c : cases) {
    bool accepted = true;
    try {
      (void)Engine::Json::FromJson<Wide>(c.json);
    } catch (const Engine::ParseError&) {
      accepted = false;
    }
    EXPECT_EQ(accepted, c.accepted) << c.json;
  }
  EXPECT_EQ(Engine::Json::FromJson<Wide>(R"({"big":-9223372036854775808.0})").big, INT64_MIN);
}

TEST(RecordHardening, TextIsWrittenAsUtf8ItsOwnReaderAccepts) {
  Engine::LogCapture log;
  Measured m;
  m.label = std::string("ok \xC3\xA9 bad \xFF cut \xE2\x82 over \xC0\xAF surrogate \xED\xA0\x80 end");
  const std::string json = Engine::Json::ToJson(m);
  const Measured back = Engine::Json::FromJson<Measured>(json);
  EXPECT_EQ(back.label,
            "ok \xC3\xA9 bad \xEF\xBF\xBD cut \xEF\xBF\xBD\xEF\xBF\xBD over \xEF\xBF\xBD\xEF\xBF\xBD surrogate "
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end");
  (void)Engine::Json::ToJson(m);  // told once, not at every write
  size_t told = 0;
  for (const auto& line : log.Lines()) told += line.text.find("not valid UTF-8") != std::string::npos;
  EXPECT_LE(told, 1u);  // once per run: an earlier test may have told it already
  // Valid text, four-byte forms included, passes unchanged.
  m.label = "\xF0\x9F\x98\x80 \xE4\xB8\xAD";
  EXPECT_EQ(Engine::Json::FromJson<Measured>(Engine::Json::ToJson(m)).label, m.label);
}

TEST(RecordHardening, ANumberWithoutJsonTextIsWrittenAsZeroAndTold) {
  Engine::LogCapture log;
  Measured m;
  m.ratio = std::numeric_limits<float>::quiet_NaN();
  m.exact = -std::numeric_limits<double>::infinity();
  EXPECT_EQ(Engine::Json::ToJson(m), R"({"label":"","ratio":0,"exact":0})");
  EXPECT_TRUE(log.Contains("not finite (NaN) is written as 0 in \"ratio\""));
  EXPECT_TRUE(log.Contains("not finite (-inf) is written as 0 in \"exact\""));
  // Negative zero is written 0, so that written text reads back to the same text.
  m.ratio = -0.0f;
  m.exact = -0.0;
  EXPECT_EQ(Engine::Json::ToJson(m), R"({"label":"","ratio":0,"exact":0})");
}
