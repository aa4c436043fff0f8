#include "Tolvane/Fighting/DataCtrl/FightingRole.h"

#include <algorithm>

#include "Engine/Core/Error.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Json/Record.h"
#include "Tolvane/Career/CareerService.h"
#include "Tolvane/Equip/EquipService.h"
#include "Tolvane/Player/PlayerSchema.h"
#include "Tolvane/Quest/QuestService.h"
#include "Tolvane/Skill/SkillType.h"
#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Helper/VxRand.h"

namespace Tolvane {
namespace {

// The icon an immobilising skill puts on the defender's record.
int32_t UpdateElementOf(SkillType type) {
  switch (type) {
    case SkillType::SoilBoundCoffin:
      return 6;
    case SkillType::Dungeon:
      return 5;
    case SkillType::GoldTie:
      return 1;
    case SkillType::FourPillarPrison:
      return 2;
    case SkillType::RockPillar:
      return 3;
    case SkillType::WaterPrison:
      return 4;
    default:
      return 0;
  }
}

// The plain attack: id 0, one attack, always attacks.
const SkillTableData& NormalAttack() {
  static const SkillTableData normal;
  return normal;
}

}  // namespace

FightingRole::FightingRole() : damageTaken(std::make_shared<FightingDamageTaken>()) {
  bufferCtr.updateValueEvent.Add([this] { UpdateBaseValue(); });
}

void FightingRole::Init(const EnemyTableData& data) {
  EnemyTableData::Set(data);
  originalValue = std::make_shared<BasicValue>(static_cast<const BasicValue&>(data));
  damageTaken->Init(data.hpMax, false);
  if (Engine::Log::Wants(Engine::LogLevel::Debug))
    Engine::Log::Debug(Engine::Format("FightingRole::Set enemyId = {0}, this = {1}", enemyId, ToJson()));
}

void FightingRole::Init(const PlayerSchema& data) {
  BasicValue::Set(&data);
  originalValue = std::make_shared<BasicValue>(static_cast<const BasicValue&>(data));
  careerId = CareerService::CareerUseId();
  damageTaken->Init(data.hpMax, true);
  originalValue->armor = damageTaken->ArmorNow();
  EquipService::LoadAmmunition();
  weaponType = EquipService::UseWeapon(UseWeaponType::Gun);
  const BufferValue& equip = EquipService::GetTotalEquipValues(weaponType);
  BasicValue::Add(&equip);
  if (Engine::Log::Wants(Engine::LogLevel::Debug))
    Engine::Log::Debug("FightingRole::Set()data = " + Engine::Json::ToJson(data) +
                       "\nequipVal = " + Engine::Json::ToJson(equip) + "\nthis = " + ToJson());
}

void FightingRole::EncounterBoss() {
  // Switched before the rebuild, because UpdateBaseValue picks the equipment values by weaponType.
  weaponType = UseWeaponType::Special;
  EquipService::StartUseSpecialWeapon();
  UpdateBaseValue();
}

// Starts over from the snapshot, so repeated calls do not accumulate: a player's base of 10 with 5
// from equipment and 3 from a buffer is 18 each time.
void FightingRole::UpdateBaseValue() {
  BasicValue::Set(originalValue.get());
  if (IsPlayer()) {
    BasicValue::Add(&EquipService::GetTotalEquipValues(weaponType));
    EquipService::UseWeapon(weaponType);
  }
  for (const BufferValue* row : bufferCtr.getValueList()) BasicValue::Add(row);
}

void FightingRole::OnUpdate(float deltaTime) {
  // Immobilising freezes the countdown rather than resetting it: 0.4 s left is still 0.4 s when
  // the fighter is freed.
  if (bufferCtr.IsUnableAction()) return;
  if (actionSubSec < 0) return;
  actionSubSec -= deltaTime;
  if (actionSubSec > 0) return;
  // The overshoot is dropped, so one call performs at most one action, however long the frame.
  actionSubSec = 0;
  int64_t skillId = 0;
  if (!skillIds.empty()) {
    // From a count of 3, two normal attacks bring it down to 1 and the third action uses a skill.
    --atkCount;
    if (atkCount <= 0) {
      atkCount = ATK_COUNT;
      std::vector<int64_t> usable;
      for (int64_t id : skillIds)
        if (id > 0) usable.push_back(id);
      skillId = Vexlo::VxRand::Next(usable);
    }
  }
  const int32_t attacks = OnActiveSkill(skillId);
  actionSubSec = GetNextActionSec(attacks);
}

int32_t FightingRole::OnActiveSkill(int64_t skillId) {
  BufferValue v;
  v.BasicValue::Set(this);
  const SkillTableData* skill = &NormalAttack();
  if (skillId > 0) {
    skill = &TableManager::skill().Find(skillId);
    bufferCtr.AddBuffer(skill->selfBufferId);
    v.Add(static_cast<const BufferValue&>(*skill));
  }
  FightingActionAtker record;
  if (IsTurnInto() && opponentRole) {
    BasicValue::Set(opponentRole);
    record.turnIntoEnemyId = std::max<int64_t>(opponentRole->enemyId, 0);
    record.turnIntoCareerId = std::max<int64_t>(opponentRole->careerId, 0);
  }
  FightingAttack attack;
  attack.damageTaken = damageTaken;
  attack.CountAtk(*skill, v);
  if (IsPlayer() && attack.isCrit) QuestService::AddCritical();
  if (hpMax <= 0)
    throw Engine::Error(Engine::Format("FightingRole::OnActiveSkill() careerId = {0}, enemyId = {1}, hpMax = {2}",
                                       careerId, enemyId, hpMax));
  record.skillId = attack.skillId;
  record.damageTaken = damageTaken;
  Emit(record);
  if (!skill->IsAtkOpponent()) return 0;

  const bool hurtSelf = bufferCtr.IsHurtSelf();
  for (int32_t i = 0; i < skill->triggerCount; ++i) {
    if (hurtSelf)
      OnHurt(attack);
    else
      attackEvent.Raise(attack);
  }
  // A row with no repetitions (a passive row in an enemy's list) made no attack
  // and must not be counted as rounds fired.
  return std::max<int32_t>(skill->triggerCount, 0);
}

void FightingRole::OnHurt(FightingAttack& attack) {
  FightingActionDefer tmpl;
  tmpl.hurtType = static_cast<int32_t>(HurtType::Hurt);
  const SkillTableData* skill = nullptr;
  if (attack.skillId > 0) {
    skill = &TableManager::skill().Find(attack.skillId);
    tmpl.skillId = attack.skillId;
    tmpl.updateElement = UpdateElementOf(skill->skillType);
    // Given before the miss tests: a dodged skill still leaves its buffer.
    if (skill->opponentBufferId > 0) bufferCtr.AddBuffer(skill->opponentBufferId);
  }
  if (bufferCtr.IsFullMiss()) {
    FightingActionDefer record = tmpl;
    record.Set(HurtType::FullMiss, damageTaken);
    Emit(record);
    return;
  }
  const int r = Vexlo::VxRand::Next(100);
  if (missRate - attack.hitRate > static_cast<float>(r)) {
    FightingActionDefer record = tmpl;
    record.Set(HurtType::Miss, damageTaken);
    Emit(record);
    QuestService::AddMiss();
    return;
  }
  DeferList deferList;
  CountDeferDataIntoList(deferList, tmpl, attack.physicsAtk, physicsDef,
                         attack.isCrit ? ElementType::Crit : ElementType::Null);
  CountDeferDataIntoList(deferList, tmpl, attack.fireAtk, fireDef, ElementType::Fire);
  CountDeferDataIntoList(deferList, tmpl, attack.metalAtk, metalDef, ElementType::Metal);
  CountDeferDataIntoList(deferList, tmpl, attack.woodAtk, woodDef, ElementType::Wood);
  CountDeferDataIntoList(deferList, tmpl, attack.soilAtk, soilDef, ElementType::Soil);
  CountDeferDataIntoList(deferList, tmpl, attack.waterAtk, waterDef, ElementType::Water);
  // The skill's values stay on the defender until its values are next rebuilt.
  if (skill) BasicValue::Add(skill);
  if (bufferCtr.CountBlockDead(damageTaken->HpNow())) damageTaken->SetHpNow(1);
  for (const FightingActionDefer& record : deferList) {
    if (attack.damageTaken) attack.damageTaken->AddArmorPow(record.hurtNumber);
    Emit(record);
  }
}

void FightingRole::CountDeferDataIntoList(DeferList& deferList, const FightingActionDefer& defer, int32_t atk,
                                          int32_t def, ElementType type) {
  if (atk == 0) return;
  FightingActionDefer& d = deferList.Next(defer);
  d.elementType = static_cast<int32_t>(type);
  // At least 1 point however high the defence (and for a negative attack).
  const int64_t damage = std::max<int64_t>(int64_t{atk} - def, 1);
  d.hurtNumber = static_cast<int32_t>(std::min<int64_t>(damage, INT32_MAX));
  if (bufferCtr.IsSubstitute()) {
    d.Set(HurtType::Substitute, damageTaken);
    Emit(d);
    return;
  }
  d.Set(HurtType::Hurt, damageTaken);
  originalValue->armor = damageTaken->ArmorNow();
  deferList.Keep();
}

template <class R>
void FightingRole::Emit(const R& record) {
  bool wanted = !actionEvent.Empty();
  for (const SinkRef& ref : recordSinks_)
    if (!ref.alive.expired() && ref.sink->WantsRecords()) wanted = true;
  if (!wanted) {
    for (const SinkRef& ref : recordSinks_)
      if (!ref.alive.expired()) ref.sink->OnRecordUnmade(record.damageTaken);
    return;
  }
  auto made = MakeFightingRecord<R>(record);
  // The actor's buffers, as they are now, on an attacker record.
  if constexpr (std::is_same_v<R, FightingActionAtker>) made->bufferIds = bufferCtr.BufferIds();
  const FightingActionPtr shared = std::move(made);
  actionEvent.Raise(shared);
  for (const SinkRef& ref : recordSinks_)
    if (auto sink = ref.alive.lock()) sink->OnRecord(shared);
}

float FightingRole::CountNextActionSec(float atkSpeed) {
  // No speed (or a negative one) is the slowest, as any speed of 5 or less.
  if (!(atkSpeed > 0)) return 2.0f;
  // The speed counts actions per ten seconds: 20 gives 0.5 s, and speeds above 1000 are held at
  // 0.01 s. The negated test above also sends NaN to the slowest delay.
  const float d = 10.0f / atkSpeed;
  if (d < 0.01f) return 0.01f;
  if (d > 2.0f) return 2.0f;
  return d;
}

float FightingRole::GetNextActionSec(int32_t count) {
  const UseWeaponType t = weaponType;
  if (t == UseWeaponType::None || !IsPlayer()) return CountNextActionSec(atkSpeed);
  if (t == UseWeaponType::ReloadShell) {
    const float reloadSec = EquipService::LoadAmmunition();
    weaponType = EquipService::UseWeapon(UseWeaponType::Gun);
    return reloadSec;
  }
  // The weapon that fires: the equipped item of the type in use. At a boss
  // without a special weapon the type is Special but another weapon fires;
  // its values then give the delay.
  std::shared_ptr<ItemSchema> fired = EquipService::GetEquip(t);
  if (!fired) fired = EquipService::GetEquip(EquipService::useWeaponType());
  int32_t rounds = count;
  weaponType = EquipService::SubArms(rounds);
  const BufferValue& w = WeaponRowValues(fired);
  const UseWeaponType now = weaponType;
  float s = atkSpeed;
  if (now == UseWeaponType::Gun || now == UseWeaponType::Special) {
    s = atkSpeed + w.roundsPerMinute;
    s = s + s * roundsPerMinuteRate;
  } else if (now == UseWeaponType::ReloadShell) {
    s = atkSpeed + w.reload;
    s = s + s * magazineSpeedRate;
  } else {
    s = atkSpeed + w.atkSpeed;
  }
  return CountNextActionSec(s);
}

const BufferValue& FightingRole::WeaponRowValues(const std::shared_ptr<ItemSchema>& item) {
  static const BufferValue none;
  if (!item) return none;
  // A weapon fires many times in a row: its row's values are summed once.
  if (!weaponRow_ || weaponRow_->itemId != item->itemId || weaponRow_->generation != Engine::Runtime::dataGeneration)
    weaponRow_ = WeaponRow{item->itemId, Engine::Runtime::dataGeneration,
                           TableManager::item().Find(item->itemId).ToBufferValue()};
  return weaponRow_->values;
}

std::string FightingRole::ToJson() const {
  std::string out = Engine::Json::ToJson(static_cast<const EnemyTableData&>(*this));
  // Each added field starts with a comma, which relies on the base object having at least one
  // field.
  out.pop_back();  // reopen the object for the fighter's own fields
  out += ",\"careerId\":";
  Engine::Json::WriteValue(out, careerId);
  out += ",\"damageTaken\":";
  Engine::Json::WriteValue(out, *damageTaken);
  out += ",\"actionSubSec\":";
  Engine::Json::WriteValue(out, actionSubSec);
  out += ",\"atkCount\":";
  Engine::Json::WriteValue(out, atkCount);
  out += ",\"weaponType\":";
  Engine::Json::WriteValue(out, weaponType);
  out += '}';
  return out;
}

}  // namespace Tolvane
