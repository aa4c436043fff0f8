#pragma once
// A map of ten 10-kilometre segments: each segment's enemies (a JSON array of
// ids as text), its boss and its drop text, and the maps it unlocks.
#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tolvane {

struct MapTableData {
  int64_t mapId = 0;
  std::string enemyIds01;
  int64_t boosId10 = 0;
  std::string itemDrop10km;
  std::string enemyIds11;
  int64_t boosId20 = 0;
  std::string itemDrop20km;
  std::string enemyIds21;
  int64_t boosId30 = 0;
  std::string itemDrop30km;
  std::string enemyIds31;
  int64_t boosId40 = 0;
  std::string itemDrop40km;
  std::string enemyIds41;
  int64_t boosId50 = 0;
  std::string itemDrop50km;
  std::string enemyIds51;
  int64_t boosId60 = 0;
  std::string itemDrop60km;
  std::string enemyIds61;
  int64_t boosId70 = 0;
  std::string itemDrop70km;
  std::string enemyIds71;
  int64_t boosId80 = 0;
  std::string itemDrop80km;
  std::string enemyIds81;
  int64_t boosId90 = 0;
  std::string itemDrop90km;
  std::string enemyIds91;
  int64_t boosId100 = 0;
  std::string itemDrop100km;
  std::string unlockMapIds;

  std::string Content() const;  // "map_content_" + id

  // The ids of a segment's enemies; nothing (after one error line) for an empty field.
  using Ids = std::optional<std::vector<int64_t>>;
  Ids GetEnemyIds01() const { return GetEnemyIds(1); }
  Ids GetEnemyIds11() const { return GetEnemyIds(2); }
  Ids GetEnemyIds21() const { return GetEnemyIds(3); }
  Ids GetEnemyIds31() const { return GetEnemyIds(4); }
  Ids GetEnemyIds41() const { return GetEnemyIds(5); }
  Ids GetEnemyIds51() const { return GetEnemyIds(6); }
  Ids GetEnemyIds61() const { return GetEnemyIds(7); }
  Ids GetEnemyIds71() const { return GetEnemyIds(8); }
  Ids GetEnemyIds81() const { return GetEnemyIds(9); }
  Ids GetEnemyIds91() const { return GetEnemyIds(10); }
  Ids GetUnlockMapIds() const;

  // Segment 1..10 (kilometres 1-10 ... 91-100).
  Ids GetEnemyIds(int segment) const;
  int64_t BossId(int segment) const;
};
BOOST_DESCRIBE_STRUCT(MapTableData, (),
                      (mapId, enemyIds01, boosId10, itemDrop10km, enemyIds11, boosId20, itemDrop20km, enemyIds21,
                       boosId30, itemDrop30km, enemyIds31, boosId40, itemDrop40km, enemyIds41, boosId50, itemDrop50km,
                       enemyIds51, boosId60, itemDrop60km, enemyIds61, boosId70, itemDrop70km, enemyIds71, boosId80,
                       itemDrop80km, enemyIds81, boosId90, itemDrop90km, enemyIds91, boosId100, itemDrop100km,
                       unlockMapIds))

}  // namespace Tolvane
