#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "Engine/Core/Runtime.h"
#include "TestSupport.h"
#include "Vexlo/ErrorCases.h"
#include "Vexlo/Stageworks/LocalStore/VxStringSet.h"

using Vexlo::AStrSetSetting;
using Vexlo::VxStringSet;

namespace {
struct SkillSchema {
  int64_t skillUid = 0;
  int64_t careerId = 0;
  int64_t skillId = 0;
  int64_t skillLv = 0;
};
BOOST_DESCRIBE_STRUCT(SkillSchema, (), (skillUid, careerId, skillId, skillLv))

struct ItemSchema {
  int64_t itemId = 0;
  int32_t itemCount = 0;
  int64_t itemUid = 0;
  std::string note;
  bool isNew = false;
  float rate = 0;
  std::vector<int64_t> lines;
};
// Together the fields cover the types that SetValue converts (integers, text, bool and float) plus
// an array, which it refuses. The order listed here is the order in the stored JSON.
BOOST_DESCRIBE_STRUCT(ItemSchema, (), (itemId, itemCount, itemUid, note, isNew, rate, lines))

struct Plain {
  int32_t value = 0;
};
BOOST_DESCRIBE_STRUCT(Plain, (), (value))

using Skills = VxStringSet<SkillSchema>;
using Items = VxStringSet<ItemSchema>;
std::string Get(const std::string& key) { return TestSupport::store().Get(key); }
// The second value names the field that Create fills with the new number.
AStrSetSetting Skill() { return {"", "skillUid"}; }
AStrSetSetting Item() { return {"", "itemUid"}; }

std::vector<int64_t> Uids(const Items& set) {
  std::vector<int64_t> out;
  // A listed id may have no record behind it, in which case the pointer is null and -1 stands in.
  for (const auto& r : set.ToArray()) out.push_back(r ? r->itemUid : -1);
  return out;
}
}  // namespace

TEST(VxStringSet, StoredTextsOfTheSkillExample) {
  Skills skills(Skill());
  skills.Create(SkillSchema{0, 110000, 1001, 1});
  skills.Create(SkillSchema{0, 110000, 1002, 1});
  // numberNext holds the last number given out, not the next one. It starts at 1 and is raised
  // before use, so the first record gets 2.
  EXPECT_EQ(Get("SkillSchema"), R"({"dataAr":["2","3"]})");
  EXPECT_EQ(Get("SkillSchema:pk"), R"({"name":"skillUid","numberNext":3})");
  EXPECT_EQ(Get("SkillSchema:2"), R"({"skillUid":2,"careerId":110000,"skillId":1001,"skillLv":1})");
  EXPECT_EQ(Get("SkillSchema:3"), R"({"skillUid":3,"careerId":110000,"skillId":1002,"skillLv":1})");
}

TEST(VxStringSet, FirstCreateOfAFreshItemSet) {
  Items items(Item());
  EXPECT_EQ(Get("ItemSchema:pk"), R"({"name":"itemUid","numberNext":1})");  // construction writes :pk
  auto created = items.Create(ItemSchema{});
  EXPECT_EQ(created->itemUid, 2);
  EXPECT_EQ(Get("ItemSchema:pk"), R"({"name":"itemUid","numberNext":2})");
  EXPECT_EQ(Get("ItemSchema"), R"({"dataAr":["2"]})");
  EXPECT_EQ(Get("ItemSchema:2"),
            R"({"itemId":0,"itemCount":0,"itemUid":2,"note":"","isNew":false,"rate":0,"lines":[]})");
}

TEST(VxStringSet, NumberingSkipsTakenIdsAndNeverReuses) {
  Items items(Item());
  // Update on an unknown id adds the record and sets its key field, which occupies 9 ahead of the
  // numbering.
  items.Update("9", std::make_shared<ItemSchema>());
  // Seven of the eight creates take 2 to 8. The last would get 9, finds it taken and moves on to
  // 10.
  for (int i = 0; i < 8; ++i) items.Create(ItemSchema{});
  EXPECT_EQ(Uids(items), (std::vector<int64_t>{9, 2, 3, 4, 5, 6, 7, 8, 10}));
  items.Remove(int64_t{10});
  items.Clear();
  EXPECT_EQ(items.Count(), 0);
  EXPECT_EQ(Get("ItemSchema"), "");
  EXPECT_EQ(Get("ItemSchema:2"), "");
  EXPECT_NE(Get("ItemSchema:pk"), "");  // Clear keeps the numbering state
  // Number 10 was removed and the set cleared, yet numbering goes on at 11. Ids are not reused, so
  // an old id cannot come to mean a new record.
  EXPECT_EQ(items.Create(ItemSchema{})->itemUid, 11);
}

TEST(VxStringSet, ARecordAddedAfterARemovalTakesItsPlace) {
  Items items(Item());
  for (int i = 0; i < 3; ++i) items.Create(ItemSchema{});  // 2, 3, 4
  items.Remove(int64_t{3});
  EXPECT_EQ(Get("ItemSchema"), R"({"dataAr":["2","4"]})");
  items.Create(ItemSchema{});  // 5, between 2 and 4
  EXPECT_EQ(Uids(items), (std::vector<int64_t>{2, 5, 4}));
  EXPECT_EQ(Get("ItemSchema"), R"({"dataAr":["2","5","4"]})");

  Engine::Runtime::Restart();
  Items reloaded(Item());
  // The order comes from the stored id list, so 5 stays between 2 and 4. The next number comes
  // from :pk, hence 6 below.
  EXPECT_EQ(Uids(reloaded), (std::vector<int64_t>{2, 5, 4}));
  EXPECT_EQ(reloaded.Create(ItemSchema{})->itemUid, 6);
}

TEST(VxStringSet, ErrorsWithTheirTexts) {
  Items items(Item());
  items.Create(ItemSchema{});
  const std::vector<VexloTest::ErrorCase> cases = {
      {[&] {
         ItemSchema keyed;
         keyed.itemUid = 7;
         items.Create(keyed);
       },
       "VxStringSet::Create() Duplicate conflict number, tableName = ItemSchema, pkName = itemUid, key = 7"},
      {[&] { items.Update("0", std::make_shared<ItemSchema>()); }, "Update() strId is error value, strId = 0"},
      {[&] { items.Update("", std::make_shared<ItemSchema>()); }, "Update() strId is error value, strId = "},
      {[&] { items.FindAt(-1); }, "Index value overflow error, tableName = ItemSchema, index = -1"},
      {[&] { items.FindAt(1); }, "Index value overflow error, tableName = ItemSchema, index = 1"},
      {[&] { items.Find(int64_t{42}); }, "Can not find item, tableName = ItemSchema, itemUid = 42"},
      {[&] { items.SetValue(int64_t{2}, "nope", 1); },
       R"(Can not set value, field = nope, data = {"itemId":0,"itemCount":0,"itemUid":2,"note":"","isNew":false,"rate":0,"lines":[]})"},
      {[&] { items.SetValue(int64_t{2}, "lines", "[1]"); }, "Field error, Type = Int64[] val = [1]"},
      {[&] { items.AddValue(int64_t{2}, "itemId", 1); }, "Field error, Type = Int64 val = 1"},
      {[&] { items.AddValue(int64_t{2}, "nope", 1); },
       "Can not find data,tableName = ItemSchema, itemUid = 2, field = nope"},
      {[&] { items.Save("77"); }, "The given key 'ItemSchema:77' was not present in the dictionary."},
  };
  VexloTest::ExpectErrors(cases);
  VxStringSet<Plain> plain(AStrSetSetting{"Plain", "value2"});
  try {
    plain.Create(Plain{});
    ADD_FAILURE();
  } catch (const Engine::Error& e) {
    EXPECT_EQ(std::string(e.what()), R"(Can not set value, primaryKey.name = value2, data = {"value":0})");
  }
}

TEST(VxStringSet, SetValueAndAddValueConvertAndWrite) {
  Items items(Item());
  items.Create(ItemSchema{});
  items.SetValue(int64_t{2}, "note", "hello");
  // Bool texts are read without regard to case, but words other than true and false, such as "yes"
  // below, are parse errors.
  items.SetValue(int64_t{2}, "isNew", "TRUE");
  items.SetValue(int64_t{2}, "rate", 0.25f);
  items.SetValue(int64_t{2}, "itemId", 608001);
  items.SetValue(int64_t{2}, "itemCount", 3);
  // 3 + (-5) gives -2: AddValue does not stop at zero.
  items.AddValue(int64_t{2}, "itemCount", -5);
  EXPECT_EQ(Get("ItemSchema:2"),
            R"({"itemId":608001,"itemCount":-2,"itemUid":2,"note":"hello","isNew":true,"rate":0.25,"lines":[]})");
  EXPECT_THROW(items.SetValue(int64_t{2}, "itemCount", "x12"), Engine::ParseError);
  EXPECT_THROW(items.SetValue(int64_t{2}, "isNew", "yes"), Engine::ParseError);
}

TEST(VxStringSet, RemoveFindAllAndChangeArrayIndex) {
  Items items(Item());
  items.Create(ItemSchema{});
  items.Create(ItemSchema{});
  const std::string before = Get("ItemSchema");
  // An unknown id is no error for Remove: it returns null and leaves the stored list as it was.
  EXPECT_EQ(items.Remove(int64_t{99}), nullptr);
  EXPECT_EQ(Get("ItemSchema"), before);

  // For the unknown id 6, FindAll returns a new record carrying that key but does not add it to
  // the set, as the checks on Exist and Count show.
  auto found = items.FindAll(std::vector<int64_t>{2, 6});
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], items.Find(int64_t{2}));
  EXPECT_EQ(found[1]->itemUid, 6);
  EXPECT_FALSE(items.Exist(int64_t{6}));
  EXPECT_EQ(items.Count(), 2);

  auto a = items.FindAt(0), b = items.FindAt(1);
  // This swaps two records in the array order only. The Update below rebuilds the array from the
  // set, which undoes the swap.
  EXPECT_TRUE(items.ChangeArrayIndex(a, b));
  EXPECT_EQ(items.FindAt(0), b);
  // A record that is not in the set cannot be swapped, and the call reports false.
  EXPECT_FALSE(items.ChangeArrayIndex(a, std::make_shared<ItemSchema>()));
  items.Update(int64_t{2}, a);  // a rebuild restores set order
  EXPECT_EQ(items.FindAt(0), a);
  EXPECT_EQ(items.FindAll([](const ItemSchema& r) { return r.itemUid > 2; }).size(), 1u);
  EXPECT_TRUE(items.Exist([](const ItemSchema& r) { return r.itemUid == 3; }));
}

TEST(VxStringSet, TryCreate) {
  Items items(Item());
  std::shared_ptr<ItemSchema> value;
  EXPECT_TRUE(items.TryCreate(std::make_shared<ItemSchema>(), value));
  EXPECT_EQ(value->itemUid, 2);
  auto again = std::make_shared<ItemSchema>();
  again->itemUid = 2;
  // On a key already in use the call returns false and hands back the existing record through
  // value, not the one passed in.
  EXPECT_FALSE(items.TryCreate(again, value));
  EXPECT_EQ(value, items.Find(int64_t{2}));
  // This form takes the key from its argument and writes it into the record, bypassing the
  // numbering.
  EXPECT_TRUE(items.TryCreate(int64_t{40}, std::make_shared<ItemSchema>(), value));
  EXPECT_EQ(value->itemUid, 40);
  EXPECT_FALSE(items.TryCreate(int64_t{40}, std::make_shared<ItemSchema>(), value));
}

TEST(VxStringSet, ListedIdWithoutRecordAndCorruptRecord) {
  // The list names 2 and 3, but only 2 has a record. Id 3 still counts and Find returns null for
  // it, whereas FindAt throws; an id that is not listed makes Find throw too.
  TestSupport::store().Set("ItemSchema", R"({"dataAr":["2","3"]})");
  TestSupport::store().Set("ItemSchema:2", R"({"itemUid":2,"itemId":5})");
  {
    Items items(Item());
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Find(int64_t{3}), nullptr);
    EXPECT_FALSE(items.ExistAt(1));
    try {
      items.FindAt(1);
      ADD_FAILURE();
    } catch (const Engine::Error& e) {
      EXPECT_STREQ(e.what(), "Can not find item, tableName = ItemSchema, index = 1");
    }
  }
  TestSupport::store().Set("ItemSchema:2", "{broken");
  // Records are parsed during construction, so one broken record keeps the whole set from opening.
  // Its text is left as it was.
  EXPECT_THROW(Items{Item()}, Engine::ParseError);
  EXPECT_EQ(Get("ItemSchema:2"), "{broken");
}

// A large set, read on several threads, loads as a small one does: every
// record in the stored order, the texts the program did not write itself
// read the usual way, and a broken record named (the first of several).
TEST(VxStringSet, ALargeSetLoadsInStoredOrderAndNamesItsFirstBrokenRecord) {
  std::string list;
  for (int id = 3000; id >= 2; --id) {
    list += (list.empty() ? "\"" : ",\"") + std::to_string(id) + "\"";
    const std::string text = id % 500 == 7 ? R"({ "itemUid" : )" + std::to_string(id) + R"(, "itemId": 4.0, "x": [1] })"
                                           : R"({"itemUid":)" + std::to_string(id) + R"(,"itemId":)" +
                                                 std::to_string(id * 10) + R"(,"note":"n","lines":[1,2]})";
    TestSupport::store().Set("ItemSchema:" + std::to_string(id), text);
  }
  TestSupport::store().Set("ItemSchema", R"({"dataAr":[)" + list + "]}");
  {
    Items items(Item());
    ASSERT_EQ(items.Count(), 2999);
    for (int i = 0; i < items.Count(); ++i) {
      const auto record = items.FindAt(i);
      const int64_t id = 3000 - i;
      ASSERT_EQ(record->itemUid, id);
      ASSERT_EQ(record->itemId, id % 500 == 7 ? 4 : id * 10) << id;
      ASSERT_EQ(record->lines, (id % 500 == 7 ? std::vector<int64_t>{} : std::vector<int64_t>{1, 2})) << id;
    }
  }
  TestSupport::store().Set("ItemSchema:2100", R"({"itemUid":2100,"itemId":"x"})");
  TestSupport::store().Set("ItemSchema:900", "{broken");
  try {
    Items items(Item());
    ADD_FAILURE() << "no error";
  } catch (const Engine::ParseError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Stored record ItemSchema:2100 is not valid:")) << e.what();
  }
}

TEST(VxStringSet, KeyFieldIdIsOptional) {
  VxStringSet<Plain> plain;  // key field "id", which Plain lacks
  auto created = plain.Create(Plain{5});
  EXPECT_EQ(created->value, 5);
  EXPECT_EQ(Get("Plain"), R"({"dataAr":["2"]})");
  // The number 2 lives only in the id list and the entry's name, because the record has no field
  // to hold it. Only the default key name may be missing; a key field named explicitly must exist.
  EXPECT_EQ(Get("Plain:2"), R"({"value":5})");
}

namespace {
// An in-memory store that counts the writes of each key (to see what a frame
// costs), in frame mode like the game's.
class CountingStore final : public Engine::Store {
 public:
  std::map<std::string, int, std::less<>> writes;
  std::string Get(std::string_view key) override {
    WriteDeferred();
    auto it = data_.find(key);
    return it == data_.end() ? std::string{} : it->second;
  }
  bool Has(std::string_view key) override {
    WriteDeferred();
    return data_.find(key) != data_.end();
  }
  void Set(std::string_view key, std::string_view value) override {
    WriteDeferredBefore(key);
    ++writes[std::string(key)];
    data_.insert_or_assign(std::string(key), std::string(value));
  }
  void Remove(std::string_view key) override {
    WriteDeferredBefore(key);
    if (auto it = data_.find(key); it != data_.end()) data_.erase(it);
  }
  void RemoveAll() override {
    WriteDeferred();
    data_.clear();
  }
  std::vector<std::string> Keys(std::string_view) override {
    WriteDeferred();
    std::vector<std::string> keys;
    for (const auto& [k, v] : data_) keys.push_back(k);
    return keys;
  }
  void SetFrameMode(bool on) override {
    if (!on) WriteDeferred();
    frameMode_ = on;
  }
  bool FrameMode() const override { return frameMode_; }
  bool CommitFrame() override {
    WriteDeferred();
    return true;
  }
  bool HasPending() const override { return HasDeferred(); }
  std::string Describe() const override { return "counting"; }

 private:
  std::map<std::string, std::string, std::less<>> data_;
  bool frameMode_ = true;
};

std::map<std::string, std::string> Contents(Engine::Store& store) {
  std::map<std::string, std::string> out;
  for (const std::string& key : store.Keys()) out.emplace(key, store.Get(key));
  return out;
}

ItemSchema Made(int64_t itemId, int32_t itemCount) {
  ItemSchema record;
  record.itemId = itemId;
  record.itemCount = itemCount;
  return record;
}

// One frame of changes, the same for the same frame number: creates, updates
// in place, removals, a freed place taken again, a swap undone by an update,
// and now and then a clear.
// A shot: the record's count changed and stored at the commit, or at once for
// the reference the texts are compared with.
void Shoot(Items& items, const std::shared_ptr<ItemSchema>& record, bool atCommit, bool whole = false) {
  record->itemCount += 10;
  if (!atCommit)
    items.Update(record->itemUid, record);
  else if (whole)
    items.UpdateAtCommit(record->itemUid, record);
  else
    items.UpdateAtCommit(record->itemUid, record, &ItemSchema::itemCount);
}

// A shot at the third record, whose note each frame changes.
void ShootThird(Items& items, bool atCommit) {
  if (items.Count() > 2) Shoot(items, items.ToArray()[2], atCommit);
}

// Returns the uid of the record shot at; `atCommit`: shots are stored at the commit.
int64_t PlayFrame(Items& items, int frame, bool atCommit) {
  for (int i = 0; i < 5; ++i) items.Create(Made(100 + frame, i + 1));
  int64_t shotUid = 0;
  {
    // Rounds changed shot after shot are written at the commit, as the record
    // stood when it was last stored; a change never stored is not written.
    // The count is the changing member; one write gives the whole record.
    auto shot = items.ToArray().back();
    for (int s = 0; s < 3; ++s) Shoot(items, shot, atCommit, s == 1);
    shot->note = "never stored";
    shotUid = shot->itemUid;
  }
  ShootThird(items, atCommit);
  const auto& held = items.ToArray();
  if (held.size() > 3) {
    auto first = held.front(), third = held[2];
    items.SetValue(first->itemUid, "itemCount", frame);
    third->note = "frame " + std::to_string(frame);
    items.Update(third->itemUid, third);
    items.Remove(held[1]->itemUid);
    items.Create(Made(900 + frame, 0));  // takes the freed place
  }
  if (frame % 3 == 2 && held.size() > 4) {
    items.ChangeArrayIndex(held[0], held[3]);
    items.Update(held[0]->itemUid, held[0]);  // restores set order
  }
  if (frame == 4) items.Clear();
  ShootThird(items, atCommit);  // after its note changed: the text written is never the older one's
  return shotUid;
}
}  // namespace

// A frame's changes write the id list once, at the commit, and leave exactly the
// texts that writing each change at once leaves; a read in mid-frame and a set
// loaded in mid-frame see every change already.
TEST(VxStringSet, InFrameModeTheIdListIsWrittenOncePerCommitWithTheSameTexts) {
  const auto previous = Engine::Store::CurrentShared();
  const auto atOnce = Engine::MakeMemoryStore();  // not in frame mode: each write at once
  const auto framed = std::make_shared<CountingStore>();
  Engine::Store::SetCurrent(atOnce);
  Items reference(Item());
  Engine::Store::SetCurrent(framed);
  Items items(Item());
  for (int frame = 0; frame < 8; ++frame) {
    Engine::Store::SetCurrent(atOnce);
    PlayFrame(reference, frame, false);
    Engine::Store::SetCurrent(framed);
    framed->writes.clear();
    const int64_t shot = PlayFrame(items, frame, true);
    if (frame != 4) {  // (a clear removes the list: what waited is written before it goes)
      EXPECT_EQ(framed->writes["ItemSchema"], 0) << "frame " << frame;  // nothing before the commit
      EXPECT_TRUE(framed->HasPending());
    }
    if (frame == 5) {
      // A set built in mid-frame (as after a restart) reads the whole list.
      Items loaded(Item());
      EXPECT_EQ(Uids(loaded), Uids(items));
      framed->writes.clear();
    }
    ASSERT_TRUE(framed->CommitFrame());
    EXPECT_LE(framed->writes["ItemSchema"], 1) << "frame " << frame;
    // The record shot three times: written when made, then once at the commit.
    EXPECT_LE(framed->writes["ItemSchema:" + std::to_string(shot)], 2) << "frame " << frame;
    EXPECT_FALSE(framed->HasPending());
    EXPECT_EQ(Contents(*framed), Contents(*atOnce)) << "frame " << frame;
    // The live array changed in place is the array a fresh load builds.
    EXPECT_EQ(Uids(items), Uids(reference));
    Items loaded(Item());
    EXPECT_EQ(Uids(loaded), Uids(items)) << "frame " << frame;
  }
  Engine::Store::SetCurrent(previous);
}

// A record stored at the commit with a changing member is written as it stood
// when last stored, whatever else of it changed since its previous such write.
TEST(VxStringSet, ARecordStoredAtTheCommitIsWrittenAsItStood) {
  const auto previous = Engine::Store::CurrentShared();
  const auto framed = std::make_shared<CountingStore>();
  Engine::Store::SetCurrent(framed);
  Items items(Item());
  auto record = items.Create(Made(7, 1));
  auto other = items.Create(Made(8, 1));  // shot in turn with it (a gun and its ammunition)
  const std::string key = "ItemSchema:" + std::to_string(record->itemUid);
  const std::string otherKey = "ItemSchema:" + std::to_string(other->itemUid);
  ASSERT_TRUE(framed->CommitFrame());
  struct Step {
    const char* what;
    std::function<void()> change;  // before the shots
    int shots;
  };
  const Step steps[] = {
      {"shots only", [] {}, 3},
      {"another member changed in memory", [&] { record->note = "changed"; }, 1},
      {"the other's member changed", [&] { other->rate = 0.5f; }, 2},
      {"a list member grown", [&] { record->lines.push_back(4); }, 2},
      {"the same again", [] {}, 1},
  };
  for (const Step& step : steps) {
    framed->writes.clear();
    step.change();
    for (int i = 0; i < step.shots; ++i) {
      record->itemCount += 5;
      items.UpdateAtCommit(record->itemUid, record, &ItemSchema::itemCount);
      other->itemCount += 1;
      items.UpdateAtCommit(other->itemUid, other, &ItemSchema::itemCount);
    }
    const std::string stood = Engine::Json::ToJson(*record), otherStood = Engine::Json::ToJson(*other);
    record->itemCount = -1;  // after the last store: never written
    ASSERT_TRUE(framed->CommitFrame());
    EXPECT_EQ(framed->writes[key], 1) << step.what;
    EXPECT_EQ(framed->Get(key), stood) << step.what;
    EXPECT_EQ(framed->Get(otherKey), otherStood) << step.what;
    record->itemCount = 1;
  }
  Engine::Store::SetCurrent(previous);
}
