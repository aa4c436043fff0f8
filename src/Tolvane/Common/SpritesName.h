#pragma once
// The names of the scene's sprite dictionaries; each is equal to its own name.

namespace Tolvane::SpritesName {

inline constexpr const char* ItemDict = "ItemDict";
inline constexpr const char* MapList = "MapList";
inline constexpr const char* NumberList = "NumberList";
inline constexpr const char* ElementList = "ElementList";
inline constexpr const char* EnemyList = "EnemyList";
inline constexpr const char* GainList = "GainList";
inline constexpr const char* ShopBgList = "ShopBgList";
inline constexpr const char* JobCardOn = "JobCardOn";
inline constexpr const char* JobCardOff = "JobCardOff";
inline constexpr const char* CareerRoleDict = "CareerRoleDict";
inline constexpr const char* PercentageDict = "PercentageDict";

}  // namespace Tolvane::SpritesName
