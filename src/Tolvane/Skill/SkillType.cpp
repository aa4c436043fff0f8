/*
 * Turns skill and trigger values into text by using the number as an index into a fixed list of
 * names. A value outside the list gives an empty string rather than an error, so callers must be
 * ready for one.
 */
#include "Tolvane/Skill/SkillType.h"

#include <array>

namespace Tolvane {

std::string EnumMemberName(SkillType value) {
  // Position is the value: 1 gives DoubleAtk and 101 gives Nirvana. A name inserted in the middle
  // shifts all that follow, and a size larger than the list would leave null pointers, from which
  // no string can be built.
  static constexpr std::array<const char*, 102> kNames = {"NULL", "DoubleAtk", "DoubleTheMagazine", "DoublingTheRateOfFire", "DoubleReload", "DoubleCriticalStrikeRate", "DoubleCritDamage", "DoubleHit", "DoubleMiss", "DoubleDefense", "PhysicalStrengthMultiplied", "StandingShot", "KneelingToShoot", "LyingDown", "LineOfSightControl", "NaturalAiming", "TriggerControl", "PrecisionShooting", "RecoilControl", "OneArmedGunShooting", "WaistShot", "TriangleGunShot", "CARShooting", "Invisibility", "Substitute", "Clone", "TurnInto", "SoilBoundCoffin", "Dungeon", "GoldTie", "FourPillarPrison", "RockPillar", "WaterPrison", "CangYan", "Blast", "Corrosion", "EarthSpear", "Foam", "Furnace", "KingKong", "WoodenWall", "DirtHill", "BubbleWall", "GreatCangyan", "BigBlast", "BigCorrosion", "BigEarthSpear", "BigBubble", "MeltingPot", "DonkeyKong", "BigWoodIngotWall", "BiGearthEarth", "BiGBubbleMembraneWall", "ChasingTeeth", "Detonate", "Weasel", "StormTree", "EarthGun", "WaterShark", "Crush", "Fire", "PurpleElectric", "WoodenMan", "FistRock", "LuxuryWrist", "IronCannon", "BigBreakthrough", "GhostFire", "VajraPalmsTogether", "WoodenDragon", "MountainSoil", "RainTiger", "ThousandKills", "Yanlong", "Thor", "FlowerTreeWorld", "AntHell", "WaterDragon", "TimeSpace", "Puppet", "Strangle", "Takitsubo", "InstantWater", "FalseDark", "BlackRain", "Regeneration", "WaterSky", "WaterMirror", "RockSubstitute", "FlowerDance", "Rixia", "NeitherFishNorFowl", "Kirin", "Kagura", "ClayMage", "ThousandHandsKill", "Nezha", "GodOfWind", "Pellumin", "LandLord", "Corvasel", "Nirvana"};
  const auto v = static_cast<int32_t>(value);
  // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
  return v >= 0 && v < static_cast<int32_t>(kNames.size()) ? kNames[static_cast<size_t>(v)] : "";
}

std::string EnumMemberName(SkillTriggerType value) {
  static constexpr std::array<const char*, 4> kNames = {"NULL", "RoundStart", "SelfAttack", "SelfHurt"};
  const auto v = static_cast<int32_t>(value);
  // The 4 repeats the array size, so both must change together when a trigger is added.
  return v >= 0 && v < 4 ? kNames[static_cast<size_t>(v)] : "";
}

}  // namespace Tolvane
