#pragma once
// One fighter's panel on the fight page: the portrait, the name of the enemy
// with its experience, the hit-point and armour bars, the damage numbers, the
// icon of an immobilising element, the hit, attack and death effects and the
// sounds of an attack. It draws what its paced display (FightingRolePacer)
// shows: the pacer decides when a record is shown and when the fighter died.
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tolvane/Fighting/FightingRolePacer.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSpriteDict.h"
#include "Vexlo/Stageworks/2D/Sprite/VxSprites.h"
#include "Vexlo/Stageworks/Animation/2D/AniCreate.h"
#include "Vexlo/Stageworks/Animation/2D/AniPowerBar.h"

namespace Tolvane::Fight {

class FightingRoleUi : public Engine::Component {
 public:
  static constexpr float HIT_SECONDS = 0.25f;
  static constexpr float ATTACK_SECONDS = 0.18f;
  static constexpr float DEATH_SECONDS = 0.5f;

  // Set by the scene builder.
  bool isPlayer = false;
  Engine::Ref<Engine::Text> txtMonsterName;  // enemy panel only
  Engine::Ref<Engine::Image> imgRole;
  Engine::Ref<Vexlo::AniPowerBar> barHp;
  Engine::Ref<Vexlo::AniPowerBar> barArmor;
  Engine::Ref<Engine::Text> txtArmor;       // optional
  Engine::Ref<Engine::Image> imgArmorTier;  // optional: the tier's badge beside the figures
  Engine::Ref<Engine::RectTransform> numberRoot;
  Engine::Ref<Vexlo::AniCreate> aniHuartNumber;  // spawns and pools the damage numbers (HurtItem)
  Engine::Ref<Engine::Image> imgElement;
  // The picture sets (the scene's named sets "ElementList", "EnemyList" and
  // "CareerRoleDict" when not set): an id outside a set raises the set's error.
  Engine::Ref<Vexlo::VxSprites> elementSprites;
  Engine::Ref<Vexlo::VxSprites> enemySprites;
  Engine::Ref<Vexlo::VxSpriteDict> careerSpriteDict;
  // Frame effects over the portrait (optional): a hit taken, an attack made.
  Engine::Ref<Engine::Image> imgHitEffect;
  Engine::Ref<Engine::Image> imgAtkEffect;
  Engine::Vector2 portraitSize{360, 360};

  // Draws the records `pacer` shows and follows the service's encounters.
  void Bind(FightingRolePacer& pacer);

  // A new enemy met: the player shows its career (unless transformed), the
  // enemy panel its picture with full hit points and no armour.
  void OnEncounterEnemy(int64_t enemyId);
  void SetCareerImage(int64_t careerId);
  void SetEnemyImage(int64_t enemyId);
  void OnAtkTarget(const FightingActionAtker& action);
  void OnAddHurts(const FightingActionDefer& action);
  // A damage number (0: the miss text) of an ElementType over the portrait.
  void AddShowTextUpAni(int32_t number, int32_t type);
  void UpdatePowerBar(const FightingActionBase& action);
  void PlaySound();
  void PlayDeath();

  // For tests: what the effects are doing.
  bool HitPlaying() const { return hitTime_ > 0; }
  bool AttackPlaying() const { return attackTime_ > 0; }
  bool DeathPlayed() const { return deathTime_ >= 0; }
  bool HitEffectShown() const { return imgHitEffect && imgHitEffect->gameObject().ActiveSelf(); }
  int32_t NumbersSpawned() const { return spawned_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Vexlo::VxSprites& Elements();
  Vexlo::VxSprites& Enemies();
  Vexlo::VxSpriteDict& Careers();
  void SetPortrait(Engine::Sprite sprite);
  // A picture sequence of Sprites/Effect/<name>/<0..frames-1> over `seconds`.
  struct FrameRun {
    const char* name = nullptr;
    int frames = 0;
    float seconds = 0, time = -1;
    void Start(const char* n, int count, float length) { name = n, frames = count, seconds = length, time = 0; }
    void Step(Engine::Image* image, float dt);
  };
  FrameRun hitRun_, atkRun_;
  float hitTime_ = 0, attackTime_ = 0, deathTime_ = -1, appearTime_ = -1;
  bool fadeOnHit_ = false;
  Engine::Vector2 basePosition_{};
  bool baseKnown_ = false;
  int32_t spawned_ = 0;
};

}  // namespace Tolvane::Fight
