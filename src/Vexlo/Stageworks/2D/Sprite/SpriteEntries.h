#pragma once
// The entry records of the picture and object dictionaries, filled in the
// scene (the builders).
#include <cstdint>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Sprite.h"

namespace Vexlo {

class VxSprites;

struct IdSprite {
  int64_t id = 0;
  Engine::Sprite sprite;
};

struct KeySprite {
  std::string key;
  Engine::Sprite sprite;
};

template <class T>
struct EnumSprite {
  T type{};
  Engine::Sprite sprite;
};

struct IdSprites {
  int64_t id = 0;
  Engine::Ref<VxSprites> sprites;
};

struct IdObject {
  int64_t id = 0;
  Engine::Ref<Engine::GameObject> obj;
};

}  // namespace Vexlo
