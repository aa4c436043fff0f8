// The pages of the game scene, one line each (see GameScene.h).
#include "Scene/Game/GameScene.h"
#include "Scene/Game/Pages/CareerPageBuilder.h"
#include "Scene/Game/Pages/EquipPageBuilder.h"
#include "Scene/Game/Pages/FightingPageBuilder.h"
#include "Scene/Game/Pages/LobbyPageBuilder.h"
#include "Scene/Game/Pages/LoginPageBuilder.h"
#include "Scene/Game/Pages/MapPageBuilder.h"
#include "Scene/Game/Pages/QuestPageBuilder.h"
#include "Scene/Game/Pages/ShopPageBuilder.h"
#include "Scene/Game/Pages/SkillPageBuilder.h"
#include "Tolvane/Common/PageName.h"

namespace Tolvane::Game {

namespace {
// One page a line, so that lists grown by different hands merge.
// clang-format off
const PageEntry kPages[] = {
    {PageName::PageLogin, &BuildLoginPage},
    {PageName::PageLobby, &BuildLobbyPage},
    {PageName::PageMap, &BuildMapPage},
    {PageName::PageFighting, &BuildFightingPage},
    {PageName::PageCareer, &BuildCareerPage},
    {PageName::PageSkill, &BuildSkillPage},
    {PageName::PageQuest, &BuildQuestPage},
    {PageName::PageEquip, &BuildEquipPage},
    {PageName::PageShop, &BuildShopPage},
    {PageName::PageStore, &BuildStorePage},
};
// clang-format on
}  // namespace

std::span<const PageEntry> PageList() { return kPages; }

}  // namespace Tolvane::Game
