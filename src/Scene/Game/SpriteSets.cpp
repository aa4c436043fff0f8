/*
 * Creates the scene's picture sets as named objects under one root, most of them driven by the
 * game tables. Dict stores id and sprite pairs, so gaps between ids cost nothing, while List
 * stores sprites by position. Numbered and ById prepare the paths for List, and ById fills the
 * gaps so that position and id agree. The tables are read while building, so they must be loaded
 * before BuildSpriteSets runs.
 */
#include "Scene/Game/SpriteSets.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Sprite.h"
#include "Tolvane/Common/SpritesName.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"

namespace Tolvane::Game {

using namespace Engine;

namespace {

constexpr const char* kEmpty = "Sprites/Map/0";

// The id is both the key and the file name: career 3 in the folder "Sprites/Career/" loads
// "Sprites/Career/3". Rows are dereferenced without a check, so none may be null.
template <class Rows, class IdOf>
void Dict(Scene& scene, GameObject& root, const char* name, const Rows& rows, IdOf idOf, const std::string& folder) {
  auto& dict = scene.CreateObject(name, &root).AddComponent<Vexlo::VxSpriteDict>();
  for (const auto& row : rows) {
    const int64_t id = idOf(*row);
    dict.idSpriteAr.push_back({id, Sprite::Load(folder + std::to_string(id))});
  }
}

void List(Scene& scene, GameObject& root, const char* name, const std::vector<std::string>& paths) {
  auto& list = scene.CreateObject(name, &root).AddComponent<Vexlo::VxSprites>();
  // One entry is pushed per path, in order, because a skipped one would shift the index of those
  // after it.
  for (const std::string& path : paths) list.spriteAr.push_back(Sprite::Load(path));
}

// Both ends are included: 0 to 9 gives ten paths.
std::vector<std::string> Numbered(const std::string& folder, int first, int last) {
  std::vector<std::string> paths;
  for (int i = first; i <= last; ++i) paths.push_back(folder + std::to_string(i));
  return paths;
}

// Index = id, from 0 to the largest id; ids without a row get the empty picture.
template <class Rows, class IdOf>
std::vector<std::string> ById(const Rows& rows, IdOf idOf, const std::string& folder) {
  int64_t last = 0;
  for (const auto& row : rows) last = std::max(last, idOf(*row));
  // Ids 1, 2 and 4 give five paths, with 0 and 3 left at kEmpty; a table without rows gives just
  // the one at 0. Ids must not be negative, as they are used as indexes.
  std::vector<std::string> paths(static_cast<size_t>(last + 1), kEmpty);
  for (const auto& row : rows) paths[static_cast<size_t>(idOf(*row))] = folder + std::to_string(idOf(*row));
  return paths;
}

}  // namespace

void BuildSpriteSets(GameBuild& build) {
  Scene& scene = build.scene;
  GameObject& root = scene.CreateObject("SpriteSets");
  const auto itemId = [](const ItemTableData& r) { return r.itemId; };
  const auto careerId = [](const CareerTableData& r) { return r.careerId; };
  Dict(scene, root, SpritesName::ItemDict, TableManager::item().Rows(), itemId, "Sprites/Item/");
  Dict(scene, root, SpritesName::JobCardOn, TableManager::career().Rows(), careerId, "Sprites/JobCard/On/");
  Dict(scene, root, SpritesName::JobCardOff, TableManager::career().Rows(), careerId, "Sprites/JobCard/Off/");
  Dict(scene, root, SpritesName::CareerRoleDict, TableManager::career().Rows(), careerId, "Sprites/Career/");
  // No table lists the percentages, so this dictionary is filled by hand, with the percent as key
  // and file name.
  auto& percent = scene.CreateObject(SpritesName::PercentageDict, &root).AddComponent<Vexlo::VxSpriteDict>();
  for (int p : {10, 20, 30, 50})
    percent.idSpriteAr.push_back({p, Sprite::Load("Sprites/Percentage/" + std::to_string(p))});

  List(scene, root, SpritesName::MapList,
       ById(
           TableManager::map().Rows(), [](const MapTableData& r) { return r.mapId; }, "Sprites/Map/"));
  List(scene, root, SpritesName::EnemyList,
       ById(
           TableManager::enemy().Rows(), [](const EnemyTableData& r) { return r.enemyId; }, "Sprites/Enemy/"));
  List(scene, root, SpritesName::NumberList, Numbered("Sprites/Number/", 0, 9));
  List(scene, root, SpritesName::ElementList, Numbered("Sprites/Element/", 0, 7));
  List(scene, root, SpritesName::GainList, Numbered("Sprites/Gain/", 0, 4));
  // The order is the lookup index: 1 is Low, 2 is Mid, 3 is High.
  List(scene, root, SpritesName::ShopBgList,
       {kEmpty, "Sprites/ShopBg/Low", "Sprites/ShopBg/Mid", "Sprites/ShopBg/High"});
}

}  // namespace Tolvane::Game
