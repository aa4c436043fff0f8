#pragma once
// The scene's picture sets, each an object named by its SpritesName constant
// under "SpriteSets", filled from data/Sprites (paths in docs/art.md):
//   ItemDict, JobCardOn, JobCardOff, CareerRoleDict  VxSpriteDict by table id
//   PercentageDict                                   VxSpriteDict by percent (10, 20, 30, 50)
//   MapList, EnemyList                                VxSprites, index = map id / enemy id
//                                                     (index 0: the empty picture Map/0)
//   NumberList (digits 0..9), ElementList (0..7), GainList (0..4)   VxSprites by index
//   ShopBgList                                        VxSprites by ShopType value (0: empty)
// Look them up by name in Start or later: Vexlo::VxSpriteDict::Get(SpritesName::ItemDict).
#include "Scene/Game/GameScene.h"

namespace Tolvane::Game {

void BuildSpriteSets(GameBuild& build);

}  // namespace Tolvane::Game
