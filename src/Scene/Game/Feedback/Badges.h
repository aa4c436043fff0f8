#pragma once
// Where the badges go: the lobby's buttons (quests to claim, skill points to
// spend, careers to open, new items) and the quest page's day and week tabs.
#include "Scene/Game/GameScene.h"
#include "Tolvane/Lobby/LobbyPage.h"
#include "Tolvane/Quest/QuestScreen.h"

namespace Tolvane::Game {

void BuildLobbyBadges(Engine::Scene& scene, LobbyPage& lobby);
void BuildQuestTabBadges(Engine::Scene& scene, QuestPage& quest);

}  // namespace Tolvane::Game
