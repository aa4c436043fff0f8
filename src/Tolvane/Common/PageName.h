#pragma once
// The names of the page objects of the game scene. Navigation finds pages by
// the name of their object, so every page object carries one of these.

namespace Tolvane::PageName {

inline constexpr const char* PageLogin = "LoginPage";
inline constexpr const char* PageLobby = "LobbyPage";
inline constexpr const char* PageStore = "StorePage";
inline constexpr const char* PageCareer = "CareerPage";
inline constexpr const char* PageShop = "ShopPage";
inline constexpr const char* PageEquip = "EquipPage";
inline constexpr const char* PageSkill = "SkillPage";
inline constexpr const char* PageQuest = "QuestPage";
inline constexpr const char* PageMap = "MapPage";
inline constexpr const char* PageFighting = "FightingPage";

}  // namespace Tolvane::PageName
