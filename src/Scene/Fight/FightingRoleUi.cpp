/*
 * Drives one fighter's panel: portrait, gauges, armour badge, floating numbers and two frame
 * effects. The pacer's callbacks bring in attacks, hurts and deaths, and the encounter event
 * resets the panel for a new enemy. These handlers set sprites and start clocks, which Update
 * turns into the portrait's position, tint and alpha. A negative deathTime_ or appearTime_ means
 * that fade is idle, while attackTime_ and hitTime_ count down to zero.
 */
#include "Scene/Fight/FightingRoleUi.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Scene/Fight/FightingSprites.h"
#include "Scene/Fight/HurtItem.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Common/AudioCtrl.h"
#include "Tolvane/Common/ViewSettings.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Fighting/FightingLogText.h"
#include "Tolvane/Fighting/FightingService.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane::Fight {
namespace {

// Sideways places of consecutive damage numbers, so quick hits do not cover
// each other.
constexpr float kNumberOffsets[4] = {0, -110, 110, -55};

}  // namespace

void FightingRoleUi::Awake() {
  Engine::Ref<FightingRoleUi> self = this;
  FightingService::encounterEnemyEvent().Add([self](int64_t enemyId) {
    if (self) self->OnEncounterEnemy(enemyId);
  });
  // One reload sound, whichever player panel was made last.
  if (isPlayer)
    EquipService::reloadShellEvent().Set([self] {
      if (self && self->gameObject().ActiveInHierarchy()) AudioCtrl::PlaySound(SoundType::Reload);
    });
}

// The attack and hurt callbacks are assigned and so replace earlier ones, but the death handler is
// added, so a repeated Bind on one pacer adds another.
void FightingRoleUi::Bind(FightingRolePacer& pacer) {
  Engine::Ref<FightingRoleUi> self = this;
  pacer.onAtkTarget = [self](const FightingActionAtker& a) {
    if (!self) return;
    self->OnAtkTarget(a);
    self->PlaySound();
  };
  pacer.onAddHurts = [self](const FightingActionDefer& d) {
    if (self) self->OnAddHurts(d);
  };
  pacer.deadEvent.Add([self] {
    if (self) self->PlayDeath();
  });
}

// The player's panel refreshes only its portrait and HP, and keeps the portrait as it is while
// IsPlayerTurnInto holds. The enemy's panel starts afresh with a new figure, full HP and no
// armour.
void FightingRoleUi::OnEncounterEnemy(int64_t enemyId) {
  // Update tests the death clock first, so without this reset the arrival fade started below would
  // not run.
  deathTime_ = -1;
  if (imgRole) imgRole->SetAlpha(1);
  if (isPlayer) {
    if (!FightingService::IsPlayerTurnInto()) SetCareerImage(CareerService::CareerUseId());
    if (barHp) barHp->Set(FightingService::GetPlayerInfo().damageTaken->HpPer());
    return;
  }
  SetEnemyImage(enemyId);
  appearTime_ = 0;  // the new enemy fades in where the last one fell
  if (barHp) barHp->SetBarValue(1);
  if (barArmor) barArmor->SetBarValue(0);
  if (imgElement) imgElement->gameObject().SetActive(false);
}

void FightingRoleUi::SetPortrait(Engine::Sprite sprite) {
  if (!imgRole) return;
  imgRole->SetSprite(sprite);
  imgRole->SetPreserveAspect(true);
}

void FightingRoleUi::SetCareerImage(int64_t careerId) { SetPortrait(FightingSprites::Career(careerId)); }

void FightingRoleUi::SetEnemyImage(int64_t enemyId) {
  SetPortrait(FightingSprites::Enemy(enemyId));
  if (txtMonsterName) {
    const EnemyTableData& row = TableManager::enemy().Find(enemyId);
    txtMonsterName->SetText(FightingLogText::EnemyNameText(row.Name(), row.exp));
  }
}

void FightingRoleUi::OnAtkTarget(const FightingActionAtker& action) {
  // Only the picture changes here: SetPortrait leaves the enemy name text alone, which
  // SetEnemyImage would rewrite.
  if (action.turnIntoCareerId > 0)
    SetCareerImage(action.turnIntoCareerId);
  else if (action.turnIntoEnemyId > 0)
    SetPortrait(FightingSprites::Enemy(action.turnIntoEnemyId));
  if (action.restoreHp > 0)
    AddShowTextUpAni(action.restoreHp, static_cast<int32_t>(ElementType::Health));
  else {
    attackTime_ = ATTACK_SECONDS;
    // The player fires (a muzzle flash), an enemy strikes; with less motion
    // neither flashes, and the figures tell the blow.
    if (!ViewSettings::LessMotion()) {
      if (isPlayer)
        atkRun_.Start("muzzle", 4, ATTACK_SECONDS);
      else
        atkRun_.Start("strike", 6, ATTACK_SECONDS + 0.1f);
    }
  }
  UpdatePowerBar(action);
}

// A hurt of 0 still spawns a number item but neither shakes nor tints the portrait.
void FightingRoleUi::OnAddHurts(const FightingActionDefer& action) {
  AddShowTextUpAni(action.hurtNumber, action.elementType);
  UpdatePowerBar(action);
  if (action.hurtNumber > 0) {
    hitTime_ = HIT_SECONDS;
    if (!ViewSettings::LessMotion()) hitRun_.Start("hit", 6, HIT_SECONDS + 0.05f);
    // Read after UpdatePowerBar, so the gauge has already been given this hit's HP when it is
    // compared with zero.
    fadeOnHit_ = barHp && barHp->FillAmount() <= 0;
  }
  if (imgElement) {
    const Engine::Sprite icon = FightingSprites::Bind(action.updateElement);
    imgElement->SetSprite(icon);
    imgElement->gameObject().SetActive(static_cast<bool>(icon));
  }
}

// A negative number is dropped, while 0 goes through. The labels and icon are built and handed to
// HurtItem first, and Play comes last, once its references are set.
void FightingRoleUi::AddShowTextUpAni(int32_t number, int32_t type) {
  if (!numberRoot || number < 0) return;
  Engine::Scene& scene = gameObject().GetScene();
  Engine::GameObject& item = scene.CreateUIObject("HurtItem", &numberRoot->gameObject());
  Engine::RectTransform* r = item.rectTransform();
  r->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  // Room for a five-digit critical hit at the largest text size; the box
  // grows to the right, so the number starts where it always did.
  constexpr float kWidth = 460, kStart = 320;
  r->SetSizeDelta({kWidth, 180});
  // Widening the box from 320 to 460 about its centred pivot would move its left edge from -160 to
  // -230; adding 70 puts it back at -160. The sideways offsets repeat after four numbers.
  r->SetAnchoredPosition({kNumberOffsets[spawned_ % 4] + (kWidth - kStart) / 2, 0});
  ++spawned_;
  auto label = [&](const char* name, int size) -> Engine::Text& {
    Engine::GameObject& o = scene.CreateUIObject(name, &item);
    o.rectTransform()->Stretch({70, 0}, {0, 0});
    Engine::Text& t = o.AddComponent<Engine::Text>();
    t.SetFontSize(size);
    t.SetAlignment(Engine::TextAnchor::MiddleLeft);
    t.SetHorizontalOverflow(Engine::Text::HorizontalWrap::Overflow);
    t.SetRaycastTarget(false);
    return t;
  };
  HurtItem& hurt = item.AddComponent<HurtItem>();
  hurt.txtNumber = &label("txtNumber", 60);
  Engine::Text& miss = label("txtMiss", 52);
  miss.SetText(Vexlo::VxLanguageManager::GetLanguageText("ui_fight_miss"));
  miss.SetColor({0.85f, 0.88f, 0.95f, 1});
  hurt.txtMiss = &miss;
  Engine::GameObject& icon = scene.CreateUIObject("imgElement", &item);
  Engine::RectTransform* ir = icon.rectTransform();
  ir->SetAnchors({0, 0.5f}, {0, 0.5f});
  ir->SetPivot({0, 0.5f});
  ir->SetSizeDelta({60, 60});
  Engine::Image& img = icon.AddComponent<Engine::Image>();
  img.SetPreserveAspect(true);
  img.SetRaycastTarget(false);
  hurt.imgElement = &img;
  hurt.Play(number, type);
}

void FightingRoleUi::UpdatePowerBar(const FightingActionBase& action) {
  if (!action.damageTaken) return;
  const FightingDamageTaken& state = *action.damageTaken;
  if (barHp) barHp->Set(state.HpPer());
  if (barArmor) barArmor->Set(state.ArmorPer());
  if (txtArmor) txtArmor->SetText(FightingLogText::ArmorText(state));
  if (imgArmorTier) {
    // The tier is told by its badge as well as by the figures.
    const int32_t tier = state.armorInx;
    if (tier > 0) imgArmorTier->SetSprite(FightingSprites::Ui(("armor_tier_" + std::to_string(tier)).c_str()));
    imgArmorTier->gameObject().SetActive(tier > 0);
  }
}

void FightingRoleUi::PlaySound() {
  if (isPlayer) {
    AudioCtrl::PlaySound(SoundType::Fire);
    AudioCtrl::PlaySound(SoundType::ShellCase);
  } else {
    AudioCtrl::PlaySound(SoundType::Attack);
  }
}

// Only starts the clock; Update does the fade, and the next encounter ends it.
void FightingRoleUi::PlayDeath() { deathTime_ = 0; }

// Shows the frame for the current time and then advances it, so a fresh run begins on frame 0 and
// the call after the run ends hides the image. Halfway through a 6 frame run, 0.5 * 6 gives frame
// 3; the min keeps rounding from passing the last frame.
void FightingRoleUi::FrameRun::Step(Engine::Image* image, float dt) {
  if (!image) return;
  if (time < 0 || frames <= 0) {
    if (image->gameObject().ActiveSelf()) image->gameObject().SetActive(false);
    return;
  }
  const int frame = std::min(frames - 1, static_cast<int>(time / seconds * static_cast<float>(frames)));
  image->SetSprite(Engine::Sprite::Load(std::string("Sprites/Effect/") + name + "/" + std::to_string(frame)));
  if (!image->gameObject().ActiveSelf()) image->gameObject().SetActive(true);
  time += dt;
  if (time >= seconds) time = -1;
}

void FightingRoleUi::Update() {
  hitRun_.Step(imgHitEffect.Get(), Engine::Time::DeltaTime());
  atkRun_.Step(imgAtkEffect.Get(), Engine::Time::DeltaTime());
  if (!imgRole) return;
  Engine::RectTransform* r = imgRole->rectTransform();
  if (!baseKnown_ && r) {
    // Taken once, before any offset is applied. Positions are written as this base plus an offset,
    // so lunges and shakes do not add up over frames.
    basePosition_ = r->AnchoredPosition();
    baseKnown_ = true;
  }
  const float dt = Engine::Time::DeltaTime();
  // Less motion: the portrait stays where it stands and never flashes; the
  // fades of a death and an arrival stay, as they only change how clear it is.
  const bool still = ViewSettings::LessMotion();
  Engine::Vector2 offset{};
  Engine::Color tint{1, 1, 1, 1};
  if (attackTime_ > 0) {
    attackTime_ = std::max(0.0f, attackTime_ - dt);
    // A lunge toward the opponent and back: the enemy sits above the player.
    const float phase = 1 - attackTime_ / ATTACK_SECONDS;
    // Phase runs from 0 to 1, so the sine starts and ends at rest and peaks at 20 units halfway.
    offset.y += (isPlayer ? 1 : -1) * 20 * std::sin(phase * 3.14159265f);
  }
  if (hitTime_ > 0) {
    hitTime_ = std::max(0.0f, hitTime_ - dt);
    const float phase = 1 - hitTime_ / HIT_SECONDS;
    // Six half waves give three swings that shrink to nothing: at phase 1/12 the offset is 18 * 1
    // * 11/12 = 16.5.
    offset.x += 18 * std::sin(phase * 6 * 3.14159265f) * (1 - phase);
    tint = {1, 0.45f + 0.55f * phase, 0.45f + 0.55f * phase, 1};
  }
  float alpha = 1;
  if (deathTime_ >= 0) {
    // The clock stops at DEATH_SECONDS, so the figure stays at alpha 0.2 and 30 units down until
    // the next encounter.
    deathTime_ = std::min(DEATH_SECONDS, deathTime_ + dt);
    alpha = 1 - 0.8f * deathTime_ / DEATH_SECONDS;
    offset.y -= 30 * deathTime_ / DEATH_SECONDS;
  } else if (appearTime_ >= 0) {
    appearTime_ += dt;
    // Starts near 0.15, with the figure about 25 units high, and settles once 0.85 of
    // DEATH_SECONDS has passed.
    alpha = std::min(1.0f, 0.15f + appearTime_ / DEATH_SECONDS);
    offset.y += 30 * (1 - alpha);
    if (alpha >= 1) appearTime_ = -1;
  } else if (fadeOnHit_ && hitTime_ > 0 && !still) {
    alpha = 0.6f;
  }
  if (still) {
    // Drops the death and arrival slides along with the lunge and shake, but keeps alpha.
    offset = {};
    tint = {1, 1, 1, 1};
  }
  if (r) r->SetAnchoredPosition({basePosition_.x + offset.x, basePosition_.y + offset.y});
  imgRole->SetTint(tint);
  if (imgRole->GetColor().a != alpha) imgRole->SetAlpha(alpha);
}

}  // namespace Tolvane::Fight
