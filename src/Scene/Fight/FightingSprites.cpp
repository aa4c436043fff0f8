/*
 * Builds picture paths such as Sprites/Map/12 from a folder and an id and loads them; Map answers
 * ids of 0 and below with an empty sprite, MapBackground does not.
 */
#include "Scene/Fight/FightingSprites.h"

#include <string>

namespace Tolvane::Fight::FightingSprites {
namespace {
Engine::Sprite At(const char* folder, int64_t id) {
  return Engine::Sprite::Load(std::string("Sprites/") + folder + "/" + std::to_string(id));
}
}  // namespace

Engine::Sprite Map(int64_t mapId) { return mapId <= 0 ? Engine::Sprite{} : At("Map", mapId); }
Engine::Sprite MapBackground(int64_t mapId) { return At("MapBg", mapId); }
Engine::Sprite Ui(const char* name) { return Engine::Sprite::Load(std::string("Sprites/UI/") + name); }

}  // namespace Tolvane::Fight::FightingSprites
