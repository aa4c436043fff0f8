#pragma once
// VxSpriteEnum<T>: pictures by the values of an enumeration (the quest-period
// title), read by value or by position (entry order) and put into the image
// on its own object with Set. A repeated value in the scene entries is an
// error. An enumeration described with BOOST_DESCRIBE_ENUM is named by its
// member names in errors, any other by its number.
#include <boost/describe/enum_to_string.hpp>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Vexlo/Stageworks/2D/Sprite/SpriteEntries.h"

namespace Vexlo {

template <class T>
class VxSpriteEnum : public Engine::Component {
  static_assert(std::is_enum_v<T>, "VxSpriteEnum<T> is keyed by an enumeration");

 public:
  std::vector<EnumSprite<T>> typeSpriteAr;  // set in the scene
  Engine::Ref<Engine::Image> imgThis;       // default: the image on its own object

  // Throws "Can not find key, nodeObject.name = {0}, key = {1}" for a value without a picture.
  const Engine::Sprite& Get(T type) const {
    auto it = spriteDict_.find(type);
    if (it == spriteDict_.end())
      throw Engine::Error(
          Engine::Format("Can not find key, nodeObject.name = {0}, key = {1}", gameObject().Name(), NameOf(type)));
    return it->second;
  }
  const Engine::Sprite& operator[](T type) const { return Get(type); }
  // Throws an ArgumentError "index = {0}" outside the entries.
  const Engine::Sprite& Get(int32_t index) const {
    if (index < 0 || index >= Length()) throw Engine::ArgumentError(Engine::Format("index = {0}", index));
    return typeSpriteAr[static_cast<size_t>(index)].sprite;
  }
  const Engine::Sprite& operator[](int32_t index) const { return Get(index); }
  int32_t Length() const { return static_cast<int32_t>(typeSpriteAr.size()); }
  std::vector<Engine::Sprite> ToArray() const {
    std::vector<Engine::Sprite> out;
    for (const auto& e : typeSpriteAr) out.push_back(e.sprite);
    return out;
  }
  void Set(T type) { Show(Get(type)); }
  void Set(int32_t index) { Show(Get(index)); }

  static std::string NameOf(T type) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      const char* name = boost::describe::enum_to_string(type, nullptr);
      if (name) return name;
    }
    return std::to_string(static_cast<long long>(type));
  }

 protected:
  void Awake() override {
    if (!imgThis) imgThis = GetComponent<Engine::Image>();
    for (const auto& e : typeSpriteAr)
      if (!spriteDict_.emplace(e.type, e.sprite).second)
        throw Engine::Error(Engine::Format("The key is in the dictionary already, nodeObject.name = {0}, key = {1}",
                                           gameObject().Name(), NameOf(e.type)));
  }

 private:
  void Show(const Engine::Sprite& s) {
    if (imgThis) imgThis->SetSprite(s);
  }
  std::map<T, Engine::Sprite> spriteDict_;
};

}  // namespace Vexlo
