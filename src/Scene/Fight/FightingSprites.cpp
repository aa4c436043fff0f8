#include "Scene/Fight/FightingSprites.h"

#include <string>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"

namespace Tolvane::Fight::FightingSprites {
namespace {
Engine::Sprite At(const char* folder, int64_t id) {
  return Engine::Sprite::Load(std::string("Sprites/") + folder + "/" + std::to_string(id));
}
}  // namespace

Engine::Sprite Enemy(int64_t enemyId) { return At("Enemy", enemyId); }
Engine::Sprite Career(int64_t careerId) { return At("Career", careerId); }

Engine::Sprite Element(int32_t index) {
  if (index < 0 || index > 7)
    throw Engine::Error(
        Engine::Format("Index value overflow error, tableName = {0}, index = {1}", "ElementList", index));
  if (index == 0) return {};
  return At("Element", index);
}

Engine::Sprite Bind(int32_t updateElement) {
  if (updateElement < 0 || updateElement > 6)
    throw Engine::Error(
        Engine::Format("Index value overflow error, tableName = {0}, index = {1}", "ElementList", updateElement));
  if (updateElement == 0) return {};
  return Element(updateElement == 6 ? 3 : updateElement);
}

Engine::Sprite Item(int64_t itemId) { return At("Item", itemId); }
Engine::Sprite Map(int64_t mapId) { return mapId <= 0 ? Engine::Sprite{} : At("Map", mapId); }
Engine::Sprite MapBackground(int64_t mapId) { return At("MapBg", mapId); }
Engine::Sprite Ui(const char* name) { return Engine::Sprite::Load(std::string("Sprites/UI/") + name); }

}  // namespace Tolvane::Fight::FightingSprites
