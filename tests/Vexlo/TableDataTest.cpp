/*
 * Builds tables from small JSON files and checks which rows they hold and what they report when a
 * file or key is bad. Each test writes its files into a data folder object that lives as long as
 * the test, then constructs a table from the name of the key member and the path. The row structs
 * are described with Boost.Describe, so their members can be reached by name. Loading happens in
 * the constructor, so a log capture has to exist before the table does. The expected texts are
 * exact, which makes any change of wording in the table code show up here.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "Vexlo/Table/TableData.h"

using Vexlo::TableData;

namespace {
// The struct's own name is part of the lookup error ("tableName = RowTableData"). The member
// defaults matter too: a row without a count ends up with 4.
struct RowTableData {
  int64_t rowId = 0;
  std::string label;
  int32_t count = 4;
};
// The macro has to stand in the struct's own namespace. The quoted row in the error for a wrong
// key name has its members in the order of this list.
BOOST_DESCRIBE_STRUCT(RowTableData, (), (rowId, label, count))

struct TextTableData {
  std::string textKey;
  std::string en_us;
};
BOOST_DESCRIBE_STRUCT(TextTableData, (), (textKey, en_us))
}  // namespace

TEST(TableData, LaterRowsWithTheSameKeyReplaceInPlace) {
  TestSupport::DataFolder data;
  data.Write("Json/Rows", R"([{"rowId":1,"label":"a"},{"rowId":2,"label":"b"},{"rowId":1,"label":"c","extra":9}])");
  data.Write("Json/More", R"([{"rowId":2,"label":"d"},{"rowId":3}])");
  TableData<RowTableData> table("rowId", "Json/Rows");
  // The third row has the key of the first and takes its slot, so "c" stands at index 0 and the
  // count is 2. The unknown member "extra" is ignored.
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(table.ToArray()[0].label, "c");
  EXPECT_EQ(table.ToArray()[1].label, "b");
  // Added rows follow the same rule: row 2 is replaced where it stands, and row 3, a new key,
  // raises the count to 3.
  table.AddTable("Json/More");
  EXPECT_EQ(table.Count(), 3);
  EXPECT_EQ(table.ToArray()[1].label, "d");
  EXPECT_EQ(table.Find(3).count, 4);  // missing member keeps its default
  EXPECT_EQ(table[int64_t{1}].label, "c");
  EXPECT_TRUE(table.Exist("2"));
  EXPECT_FALSE(table.Exist(int64_t{7}));
  // A search by predicate returns a pointer, null when nothing matches, whereas a lookup by an
  // unknown key raises an error.
  EXPECT_EQ(table.Find([](const RowTableData& r) { return r.label == "d"; })->rowId, 2);
  EXPECT_EQ(table.Find([](const RowTableData& r) { return r.label == "zz"; }), nullptr);
  EXPECT_EQ(table.FindAll([](const RowTableData& r) { return r.rowId > 1; }).size(), 2u);
  // The result follows the order of the keys asked for, not the order of the table, so index 1 is
  // row 1.
  EXPECT_EQ(table.FindAll(std::vector<int64_t>{3, 1})[1].label, "c");
}

TEST(TableData, ErrorsAndLogLines) {
  TestSupport::DataFolder data;
  data.Write("Json/Empty", "[]");
  data.Write("Json/Broken", "[{\"rowId\":1,");
  data.Write("Json/Object", "{\"rowId\":1}");
  data.Write("Json/BadKind", R"([{"rowId":"one"}])");
  data.Write("Json/Rows", R"([{"rowId":1}])");
  data.Write("Json/Texts", R"([{"textKey":"a","en_us":"A"},{"en_us":"no key"},null,{"textKey":"b"}])");

  {
    Engine::LogCapture log;
    TableData<RowTableData> empty("rowId", "Json/Empty");
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info),
              std::vector<std::string>{"tempAr.Length = 0 無資料, jsonPath = Json/Empty"});
  }
  struct Case {
    std::string path, key, message;
  };
  // The JSON text is wrapped as {"items": ...} before it is parsed, and the errors quote the
  // wrapped text. The cut-off file [{"rowId":1, therefore appears with one closing brace added
  // behind it.
  for (const Case& c : std::vector<Case>{
           {"Json/Missing", "rowId", "Resources load json path fail, TableData::ImportJson jsonPath = Json/Missing"},
           {"Json/Broken", "rowId",
            "JsonEncoder.FromJson fail, TableData::ParseObjectArrayFromJson textJson = {\"items\":[{\"rowId\":1,}"},
           {"Json/Object", "rowId",
            "JsonEncoder.FromJson fail, TableData::ParseObjectArrayFromJson textJson = {\"items\":{\"rowId\":1}}"},
           {"Json/BadKind", "rowId",
            "JsonEncoder.FromJson fail, TableData::ParseObjectArrayFromJson textJson = "
            "{\"items\":[{\"rowId\":\"one\"}]}"},
           {"Json/Rows", "itemId",
            "Can not find type, keyName = itemId data = {\"rowId\":1,\"label\":\"\",\"count\":4}"},
       }) {
    Engine::LogCapture quiet;
    try {
      TableData<RowTableData> table(c.key, c.path);
      ADD_FAILURE() << c.path;
    } catch (const Engine::Error& e) {
      // A table that is there but cannot be read also names its file.
      const std::string file = ", file = " + Engine::Resources::FilePath(c.path);
      // Only parse errors carry the file name. A missing file or a wrong key name gives its
      // message without it.
      const bool named = c.message.starts_with("JsonEncoder");
      EXPECT_EQ(std::string(e.what()), named ? c.message + file : c.message);
    }
  }
  TableData<RowTableData> table("rowId", "Json/Rows");
  try {
    table.Find("7");
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    EXPECT_STREQ(e.what(), "Can not find item, tableName = RowTableData, rowId = 7");
  }

  Engine::LogCapture log;
  TableData<TextTableData> texts("textKey", "Json/Texts");
  // Of four entries two remain. The one without a key is skipped with a warning that quotes it and
  // its index 1, and the null entry is dropped without a warning.
  EXPECT_EQ(texts.Count(), 2);
  const auto warnings = log.Texts(Engine::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("Error = ", 0), 0u);
  EXPECT_NE(warnings[0].find(", jsonPath = Json/Texts, data[1] = {\"textKey\":\"\",\"en_us\":\"no key\"}"),
            std::string::npos);
}

// The 2000 good rows take over 50,000 bytes and the bad one comes last. The message must still
// stay under 300 bytes plus the file name, showing the start of the text and "..." where it was
// cut.
TEST(TableDataErrors, ABrokenTableIsQuotedAsAShortExcerpt) {
  TestSupport::DataFolder data;
  std::string rows = "[";
  for (int i = 0; i < 2000; ++i) rows += "{\"rowId\":" + std::to_string(i) + ",\"label\":\"\xE4\xB8\xAD\"},";
  data.Write("Json/Long", rows + "{\"rowId\":\"broken\"}]");
  Engine::LogCapture quiet;
  try {
    TableData<RowTableData> table("rowId", "Json/Long");
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    const std::string message = e.what();
    const std::string file = ", file = " + Engine::Resources::FilePath("Json/Long");
    EXPECT_LT(message.size(), 300u + file.size());
    EXPECT_EQ(message.rfind("JsonEncoder.FromJson fail, TableData::ParseObjectArrayFromJson textJson = "
                            "{\"items\":[{\"rowId\":0,",
                            0),
              0u);
    EXPECT_TRUE(message.ends_with("..." + file)) << message;
  }
}
