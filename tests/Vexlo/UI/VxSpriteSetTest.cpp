// Picture and object dictionaries: merge order, look-ups by name, id, key,
// enumeration value and position, random draws without repeats, and the
// errors of missing entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe.hpp>
#include <map>
#include <set>

#include "Engine/Host/TestHost.h"
#include "Vexlo/Helper/VxRand.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteEnum.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteKey.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpritesDict.h"
#include "Vexlo/Stageworks/Common/VxNodeDict.h"
#include "Vexlo/UI/UiTestScene.h"

using namespace Vexlo;

namespace {

// None has no picture in the tests, which gives a valid enumeration value that is missing from the
// table.
enum class Period { None, Day, Week };
// Describing the enumeration makes the names of its values available at run time, so an error can
// say key = None instead of a number.
BOOST_DESCRIBE_ENUM(Period, None, Day, Week)

Engine::Sprite Pic(const std::string& name) { return Engine::Sprite::Create("Sprites/Test/" + name, {8, 8}); }

// Returns the text of the error a call raises, so that it can be compared in one line. A call that
// succeeds gives a text no test expects, and an exception of another type passes through and fails
// the test.
std::string Msg(const std::function<void()>& call) {
  try {
    call();
  } catch (const Engine::Error& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace

TEST(VxSpriteDict, MergesInOrderAndIsFoundByName) {
  Engine::TestHost host;
  {
    Engine::Scene::Loading loading(host.GetScene());
    auto& extra = host.GetScene().CreateUIObject("Extra").AddComponent<VxSpriteDict>();
    // Id 102 is in both dictionaries with different pictures, which shows which one survives the
    // merge.
    extra.idSpriteAr = {{102, Pic("102b")}, {103, Pic("103")}};
    auto& dict = host.GetScene().CreateUIObject("ItemDict").AddComponent<VxSpriteDict>();
    dict.idSpriteAr = {{101, Pic("101")}, {102, Pic("102")}};
    // The own entries come first and those of the listed dictionaries after them, giving 101, 102,
    // 102 and 103 before repeats are folded.
    dict.spriteDictAr = {&extra};
  }
  host.Step();
  VxSpriteDict& dict = VxSpriteDict::Get("ItemDict");
  EXPECT_EQ(dict.Length(), 3);
  EXPECT_EQ(dict.Get(102), Pic("102b"));  // the merged picture wins
  EXPECT_EQ(dict[int32_t{101}], Pic("101"));
  // The later picture for 102 replaces the earlier one but keeps its place, so the order is still
  // 101, 102, 103.
  EXPECT_EQ(dict.ToArray(), (std::vector<Engine::Sprite>{Pic("101"), Pic("102b"), Pic("103")}));
  EXPECT_EQ(dict.IdSpriteAr().size(), 4u);  // repeats included
  EXPECT_EQ(Msg([&] { dict.Get(999); }), "Can not find key, nodeObject.name = ItemDict, key = 999");
  EXPECT_EQ(Msg([] { VxSpriteDict::Get("JobCardOn"); }),
            "Please use it in Start() not in Awake(), objName = JobCardOn");
  // Random draws pick entries by position (ids are not positions): two
  // draws in the first round, then every picture once in each round.
  std::map<std::string, int> drawn;
  // That is 14 draws: 2 in the shortened first round and 4 full rounds of 3. Each picture comes up
  // 4 times in the full rounds, and two of them once more at the start, hence 4, 5, 5.
  for (int i = 0; i < 2 + 3 * 4; ++i) ++drawn[dict.GetRand().Path()];
  std::vector<int> counts;
  for (const auto& [path, n] : drawn) counts.push_back(n);
  // Which picture misses the first round depends on the shuffle, so the counts are sorted and
  // compared without their names.
  std::sort(counts.begin(), counts.end());
  EXPECT_EQ(counts, (std::vector<int>{4, 5, 5}));
}

TEST(VxSpriteDict, ASecondDictionaryOfTheSameNameIsAnErrorInItsScene) {
  // With throwing switched off, the error raised during start-up is collected in the scene, where
  // the test can read it.
  Engine::TestHost host(Engine::TestHost::Options{.throwOnErrors = false});
  {
    Engine::Scene::Loading loading(host.GetScene());
    host.GetScene().CreateUIObject("ItemDict").AddComponent<VxSpriteDict>().idSpriteAr = {{1, Pic("a")}};
    host.GetScene().CreateUIObject("ItemDict").AddComponent<VxSpriteDict>().idSpriteAr = {{1, Pic("b")}};
  }
  host.Step();
  // An ASSERT, because the next line reads element 0 and must not run on an empty list.
  ASSERT_EQ(host.GetScene().Errors().size(), 1u);
  EXPECT_NE(host.GetScene().Errors()[0].find("objName = ItemDict"), std::string::npos);
  // The refused dictionary does not replace the one that holds the name.
  EXPECT_EQ(VxSpriteDict::Get("ItemDict").Get(1), Pic("a"));
}

TEST(VxSprites, DrawsWithoutRepeatsInShuffledRounds) {
  // A fixed seed makes the shuffles the same on each run. The checks below count distinct pictures
  // and do not depend on a particular order.
  VxRand::Seed(7);
  Engine::TestHost host;
  VxSprites* set;
  {
    Engine::Scene::Loading loading(host.GetScene());
    set = &host.GetScene().CreateUIObject("MapList").AddComponent<VxSprites>();
    set->spriteAr = {Pic("0"), Pic("1"), Pic("2")};
    // Unlike VxSpriteDict, a second set of the same name is accepted here and the look-up simply
    // stays with the first.
    auto& second = host.GetScene().CreateUIObject("MapList").AddComponent<VxSprites>();
    second.spriteAr = {Pic("other")};
  }
  host.Step();
  EXPECT_EQ(&VxSprites::Get("MapList"), set);  // the first of a name wins
  // Right after creation: positions 1 and 2 of the first order, then a new
  // round begins at position 0 of a fresh order.
  std::set<std::string> round1;
  round1.insert(set->GetRand().Path());
  round1.insert(set->GetRand().Path());
  EXPECT_EQ(round1.size(), 2u);
  std::set<std::string> round2;
  // Starting a new round after the two draws above, three draws must give three different
  // pictures. A round that began late or reused the old position would repeat one.
  for (int i = 0; i < 3; ++i) round2.insert(set->GetRand().Path());
  EXPECT_EQ(round2.size(), 3u);
  // After five draws position 2 still holds its own picture, so shuffling does not reorder
  // spriteAr.
  EXPECT_EQ(set->Get(int64_t{2}), Pic("2"));
  EXPECT_EQ(Msg([&] { set->Get(int64_t{3}); }), "MapList index is fail, Length = 3, index = 3");
  EXPECT_EQ(Msg([] { VxSprites::Get("ElementList"); }),
            "Please use it in Start() not in Awake(), Except MenuItem, objName = ElementList");
}

TEST(VxSprites, EmptySetsFailClearlyInsteadOfDrawing) {
  Engine::TestHost host;
  VxSprites* sprites;
  VxSpriteDict* dict;
  VxNodeDict* nodes;
  {
    Engine::Scene::Loading loading(host.GetScene());
    // The three components get no entries at all, and start-up has to accept that. The failure
    // comes only when something is asked of them.
    sprites = &host.GetScene().CreateUIObject("EmptySprites").AddComponent<VxSprites>();
    dict = &host.GetScene().CreateUIObject("EmptyDict").AddComponent<VxSpriteDict>();
    nodes = &host.GetScene().CreateUIObject("EmptyNodes").AddComponent<VxNodeDict>();
  }
  host.Step();
  EXPECT_EQ(Msg([&] { sprites->GetRand(); }),
            "The sprite set is empty, nothing to draw, nodeObject.name = EmptySprites");
  EXPECT_EQ(Msg([&] { dict->GetRand(); }),
            "The sprite dictionary is empty, nothing to draw, nodeObject.name = EmptyDict");
  EXPECT_EQ(Msg([&] { nodes->GetRand(); }),
            "The object dictionary is empty, nothing to draw, nodeObject.name = EmptyNodes");
  // A look-up by position reports the index and a length of 0, not the message about drawing from
  // an empty set.
  EXPECT_EQ(Msg([&] { sprites->Get(int64_t{0}); }), "EmptySprites index is fail, Length = 0, index = 0");
}

TEST(VxSpriteKeyAndEnum, LookUpsAndTheImage) {
  Engine::TestHost host;
  VxSpriteKey* keys;
  VxSpriteEnum<Period>* title;
  {
    Engine::Scene& scene = host.GetScene();
    Engine::Scene::Loading loading(scene);
    Engine::GameObject& page = EngineTest::MakeCanvas(scene, "Page");
    keys = &VexloTest::MakeHitBox(scene, "Keys", page, 0, 0).AddComponent<VxSpriteKey>();
    keys->keySpriteAr = {{"gold", Pic("gold")}, {"gem", Pic("gem")}};
    title = &VexloTest::MakeHitBox(scene, "QuestTitle", page, 0, 300).AddComponent<VxSpriteEnum<Period>>();
    // Day sits at position 0 and Week at position 1, one less than their enumeration values, so
    // the two kinds of look-up give different results.
    title->typeSpriteAr = {{Period::Day, Pic("day")}, {Period::Week, Pic("week")}};
  }
  host.Step();
  EXPECT_EQ(keys->Get("gem"), Pic("gem"));
  // Get with a text goes by key, while the index operator with a number goes by position in
  // keySpriteAr.
  EXPECT_EQ((*keys)[1], Pic("gem"));
  // Set looks the key up and puts the picture on the Image of the same object.
  keys->Set("gold");
  EXPECT_EQ(host.ImageOf("Page/Keys").GetSprite(), Pic("gold"));
  title->Set(Period::Week);
  EXPECT_EQ(host.ImageOf("Page/QuestTitle").GetSprite(), Pic("week"));
  // A plain number is a position. Taken as an enumeration value, 0 would be None and the call
  // would fail.
  EXPECT_EQ(title->Get(0), Pic("day"));
  EXPECT_EQ(Msg([&] { keys->Get("ruby"); }), "Can not find key, nodeObject.name = Keys, key = ruby");
  EXPECT_EQ(Msg([&] { keys->Get(2); }), "index = 2");
  EXPECT_EQ(Msg([&] { title->Get(Period::None); }), "Can not find key, nodeObject.name = QuestTitle, key = None");
  // The length is 2, so 2 is the first position past the end.
  EXPECT_EQ(Msg([&] { title->Get(title->Length()); }), "index = 2");
  EXPECT_THROW(title->Get(-1), Engine::ArgumentError);
}

TEST(VxNodeDictAndSetsOfSets, ObjectsAndPictureSetsById) {
  Engine::TestHost host;
  Engine::GameObject *a, *b;
  VxSpritesDict* sets;
  {
    Engine::Scene& scene = host.GetScene();
    Engine::Scene::Loading loading(scene);
    a = &scene.CreateUIObject("Slot7");
    // Only this object gets an Image, so that the typed look-up below has a component to find.
    a->AddComponent<Engine::Image>();
    b = &scene.CreateUIObject("Slot9");
    auto& nodes = scene.CreateUIObject("SlotDict").AddComponent<VxNodeDict>();
    nodes.idObjectAr = {{7, a}, {9, b}};
    auto& fire = scene.CreateUIObject("FireFrames").AddComponent<VxSprites>();
    fire.spriteAr = {Pic("f0"), Pic("f1")};
    sets = &scene.CreateUIObject("Frames").AddComponent<VxSpritesDict>();
    sets->idSpritesAr = {{5, &fire}};
  }
  host.Step();
  EXPECT_EQ(&VxNodeDict::GetObject("SlotDict", 9), b);
  EXPECT_NE(&VxNodeDict::GetObject<Engine::Image>("SlotDict", 7), nullptr);
  VxNodeDict& nodes = VxNodeDict::Get("SlotDict");
  // Adds a third id for an object that is already listed. Ids are unique, the objects behind them
  // need not be.
  nodes.Set(11, a);
  EXPECT_EQ(nodes.Length(), 3);
  EXPECT_EQ(&nodes[int64_t{11}], a);
  // The entry for 9 is not removed by hand. Once the object is destroyed and the scene has
  // stepped, the dictionary treats that id as missing.
  Engine::Destroy(b);
  host.Step();
  EXPECT_EQ(Msg([&] { nodes.Get(9); }), "Can not find key, nodeObject.name = SlotDict, key = 9");
  // Ids 7 and 11 remain, both leading to the same object, so the two entries count separately.
  EXPECT_EQ(nodes.Get().size(), 2u);
  // The first call picks a set by its id, the second a picture by its position within that set.
  EXPECT_EQ(sets->Get(5).Get(int64_t{1}), Pic("f1"));
  EXPECT_EQ(Msg([&] { sets->Get(6); }), "Can not find key, nodeObject.name = Frames, key = 6");
  // Draws pick by position whatever the ids; only the living object remains.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(&nodes.GetRand(), a);
}

TEST(VxSpriteDict, ANameIsFreeAgainOnceItsDictionaryIsGone) {
  for (int round = 0; round < 2; ++round) {  // a scene built again
    Engine::TestHost host;
    {
      Engine::Scene::Loading loading(host.GetScene());
      host.GetScene().CreateUIObject("ItemDict").AddComponent<VxSpriteDict>().idSpriteAr = {{1, Pic("a")}};
    }
    host.Step();
    EXPECT_TRUE(host.GetScene().Errors().empty());
    EXPECT_EQ(VxSpriteDict::Get("ItemDict").Get(1), Pic("a"));
    // The name becomes free when the destroyed object is really gone, so the step has to come
    // before the next look-up.
    Engine::Destroy(host.GetScene().Find("ItemDict"));
    host.Step();
    EXPECT_THROW(VxSpriteDict::Get("ItemDict"), Engine::Error);
    // Outside a Loading scope the component starts as soon as it is added, so it can be found
    // below without another step.
    auto& again = host.GetScene().CreateUIObject("ItemDict").AddComponent<VxSpriteDict>();  // the same scene
    EXPECT_TRUE(host.GetScene().Errors().empty());
    EXPECT_EQ(&VxSpriteDict::Get("ItemDict"), &again);
  }
}
