/*
 * Checks small helpers for versions, JSON, cloning, colours, image rows and list handling. Much of
 * it fixes behaviour at the edges: empty and malformed text, null sources, counts out of range and
 * colour parts beyond 0 to 1. Some of these give an empty result and others raise an error, and
 * callers depend on which.
 */
#include <gtest/gtest.h>

#include "Vexlo/Helper/VxHelper.h"
#include "Vexlo/Helper/VxSTLHelper.h"

using Vexlo::VxHelper;
using Vexlo::VxSTLHelper;

namespace {
struct Pair {
  int64_t id = 0;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(Pair, (), (id, name))

struct FakeImage {
  // Stands in for an image with the one method SetShowImages calls here, so no scene is needed.
  bool active = true;
  void SetActive(bool on) { active = on; }
};
}  // namespace

TEST(VxHelper, VersionAndApplication) {
  EXPECT_EQ(VxHelper::GetVersion("v"), "v" + Engine::Application::Version());
  EXPECT_EQ(VxHelper::GetVersion(""), Engine::Application::Version());
  EXPECT_FALSE(VxHelper::IsRuntimeCellPhone());
  VxHelper::ExitGame();
  EXPECT_TRUE(Engine::Application::QuitRequested());
}

TEST(VxHelper, ToJsonShapes) {
  // Text passes through as it is, without the quotes a JSON string would have.
  EXPECT_EQ(VxHelper::ToJson(std::string("abc")), "abc");
  EXPECT_EQ(VxHelper::ToJson(std::vector<int64_t>{1, 2}), "[1,2]");
  EXPECT_EQ(VxHelper::ToJson(std::vector<int64_t>{}), "[]");
  EXPECT_EQ(VxHelper::ToJson(std::vector<Pair>{{1, "a"}}), R"([{"id":1,"name":"a"}])");
  EXPECT_EQ(VxHelper::ToJson(Pair{3, "b"}), R"({"id":3,"name":"b"})");
}

TEST(VxHelper, FromJsonArraysAndRecords) {
  EXPECT_EQ(VxHelper::FromJson<std::vector<int64_t>>("[5,7]"), (std::vector<int64_t>{5, 7}));
  {
    Engine::LogCapture log;
    // Empty text gives no value rather than an empty list, and logs an error. Malformed text, by
    // contrast, raises a ParseError, as the last check shows.
    EXPECT_FALSE(VxHelper::FromJson<std::vector<int64_t>>("").has_value());
    ASSERT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find(", dataText = \"\""), std::string::npos);
  }
  EXPECT_EQ(VxHelper::FromJson<Pair>(R"({"id":4})")->id, 4);
  EXPECT_FALSE(VxHelper::FromJson<Pair>("").has_value());
  EXPECT_THROW(VxHelper::FromJson<Pair>("{oops"), Engine::ParseError);
}

TEST(VxHelper, DeepCloneSharesNothing) {
  std::vector<Pair> source{{1, "a"}};
  auto copy = VxHelper::DeepClone(source);
  copy[0].name = "changed";
  EXPECT_EQ(source[0].name, "a");
}

TEST(VxHelper, ColourTexts) {
  EXPECT_EQ(VxHelper::ToString(Engine::Color{1, 0, 0, 1}), "FF0000FF");
  EXPECT_EQ(VxHelper::ToString(Engine::Color{0, 0, 1, 0}), "0000FF00");
  // Parts are clamped before scaling, so 2 becomes FF and -1 becomes 00; 0.5 * 255 = 127.5 rounds
  // up to 128, hex 80.
  EXPECT_EQ(VxHelper::ToString(Engine::Color{2, -1, 0.5f, 1}), "FF0080FF");
}

TEST(VxHelper, DistanceAndShowImages) {
  EXPECT_FLOAT_EQ(VxHelper::GetDistance({0, 0, 0}, {3, 4, 0}), 5.0f);
  struct Case {
    int count;
    std::vector<bool> shown;
  };
  // The first count images are shown and the others hidden. Counts outside the row are harmless:
  // -3 hides all five, 9 shows all five.
  for (const Case& c : {Case{-3, {0, 0, 0, 0, 0}}, Case{9, {1, 1, 1, 1, 1}}, Case{2, {1, 1, 0, 0, 0}}}) {
    std::vector<FakeImage> images(5);
    std::vector<FakeImage*> refs;
    for (auto& i : images) refs.push_back(&i);
    VxHelper::SetShowImages(c.count, refs);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(images[i].active, c.shown[i]) << c.count << " at " << i;
  }
}

TEST(VxSTLHelper, MapSubArrayAndTexts) {
  const std::vector<int> source{1, 2, 3};
  std::vector<int> seenIndex;
  auto mapped = VxSTLHelper::Map(
      source, [](const int& v) { return std::to_string(v * 2); },
      [&](const int&, int i, const std::string&) { seenIndex.push_back(i); });
  EXPECT_EQ(mapped, (std::vector<std::string>{"2", "4", "6"}));
  EXPECT_EQ(seenIndex, (std::vector<int>{0, 1, 2}));
  // A null source counts as an empty one.
  EXPECT_TRUE(VxSTLHelper::Map(static_cast<const std::vector<int>*>(nullptr), [](const int& v) { return v; }).empty());

  const std::vector<std::string> abcd{"a", "b", "c", "d"};
  // The count comes before the start index: two items from index 1 are "b" and "c". Asking for
  // more than the list holds raises an error instead of shortening the result.
  EXPECT_EQ(VxSTLHelper::SubArray(abcd, 2, 1), (std::vector<std::string>{"b", "c"}));
  EXPECT_THROW(VxSTLHelper::SubArray(abcd, 5, 0), Engine::ArgumentError);
  EXPECT_THROW(VxSTLHelper::SubArray(abcd, -1, 0), Engine::ArgumentError);

  Engine::OrderedSet<Engine::SystemLanguage> languages;
  languages.Add(Engine::SystemLanguage::English);
  languages.Add(Engine::SystemLanguage::Japanese);
  EXPECT_EQ(VxSTLHelper::ToString(languages), "[English, Japanese]");
  EXPECT_EQ(VxSTLHelper::ToString(std::vector<Pair>{}), "[]");
  // Elements are joined with a comma and a space, unlike VxHelper::ToJson, so the two texts are
  // not interchangeable.
  EXPECT_EQ(VxSTLHelper::ToString(std::vector<Pair>{{1, "x"}, {2, "y"}}),
            R"([{"id":1,"name":"x"}, {"id":2,"name":"y"}])");
  EXPECT_EQ(VxSTLHelper::ToString(std::vector<float>{0.5f, 2}), "[0.5, 2]");
  EXPECT_TRUE(VxSTLHelper::CheckTypeIsClass<Pair>());
  EXPECT_FALSE(VxSTLHelper::CheckTypeIsClass<int>());
}
