/*
 * Saves and loads records and arrays through VxLocalFile and compares the exact JSON left in the
 * test store. A record goes under its type name unless a key is given, and an array is wrapped in
 * an object as dataAr. Load returns an optional that is empty when nothing is stored.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "Vexlo/Stageworks/LocalStore/VxLocalFile.h"

using Vexlo::VxLocalFile;

namespace {
struct ShopLocal {
  // The defaults of count and rate are not zero, so a partial load can tell a kept default from a
  // zeroed field.
  int64_t date = 0;
  int32_t count = 3;
  float rate = 0.05f;
};
BOOST_DESCRIBE_STRUCT(ShopLocal, (), (date, count, rate))
}  // namespace

TEST(VxLocalFile, RecordsByKeyAndByTypeName) {
  EXPECT_FALSE(VxLocalFile::Load<ShopLocal>().has_value());
  VxLocalFile::Save(ShopLocal{20261223, 7, 0.05f});
  EXPECT_EQ(TestSupport::store().Get("ShopLocal"), R"({"date":20261223,"count":7,"rate":0.05})");
  EXPECT_EQ(VxLocalFile::Load<ShopLocal>()->count, 7);

  TestSupport::store().Set("partial", R"({"date":5})");
  const auto partial = VxLocalFile::Load<ShopLocal>("partial");
  EXPECT_EQ(partial->date, 5);
  EXPECT_EQ(partial->count, 3);  // the constructed default
}

TEST(VxLocalFile, ArraysAreWrapped) {
  VxLocalFile::Save("Int64", std::vector<int64_t>{1, 3});
  EXPECT_EQ(TestSupport::store().Get("Int64"), R"({"dataAr":[1,3]})");
  EXPECT_EQ(VxLocalFile::Load<std::vector<int64_t>>("Int64"), (std::vector<int64_t>{1, 3}));
  VxLocalFile::Save("ids", std::vector<std::string>{"2", "5"});
  EXPECT_EQ(TestSupport::store().Get("ids"), R"({"dataAr":["2","5"]})");
  VxLocalFile::Save("empty", std::vector<int64_t>{});
  EXPECT_EQ(TestSupport::store().Get("empty"), R"({"dataAr":[]})");
  const auto empty = VxLocalFile::Load<std::vector<int64_t>>("empty");
  // A stored empty array is a value, distinct from a missing key.
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

TEST(VxLocalFile, RemoveDeleteAllAndBadText) {
  VxLocalFile::Save(ShopLocal{});
  VxLocalFile::Save("Int64", std::vector<int64_t>{1});
  VxLocalFile::Remove("ShopLocal");
  // Removing an absent key is not an error.
  VxLocalFile::Remove("never-there");
  EXPECT_FALSE(VxLocalFile::Load<ShopLocal>().has_value());
  VxLocalFile::DeleteAll();
  EXPECT_FALSE(VxLocalFile::Load<std::vector<int64_t>>("Int64").has_value());

  TestSupport::store().Set("ShopLocal", "{not json");
  // Unreadable text throws instead of passing for an absent record, and it stays in the store.
  EXPECT_THROW(VxLocalFile::Load<ShopLocal>(), Engine::ParseError);
  EXPECT_EQ(TestSupport::store().Get("ShopLocal"), "{not json");  // nothing changed
}
