/*
 * Builds the texts shown for a career from its id, its per-level attributes and the skill types it
 * teaches. Names and descriptions are language keys ending in the careerId, looked up on each
 * call, so they follow the language in use. Content joins these texts with lookups in the skill
 * table and therefore needs the tables loaded.
 */
#include "Tolvane/Table/Data/CareerTableData.h"

#include <cmath>

#include "Tolvane/Table/TableManager.h"
#include "Vexlo/Stageworks/Language/VxLanguageManager.h"

namespace Tolvane {

using Vexlo::VxLanguageManager;

std::string CareerTableData::Name() const {
  return VxLanguageManager::GetLanguageText("career_" + std::to_string(careerId));
}
std::string CareerTableData::Text() const {
  return VxLanguageManager::GetLanguageText("career_content_" + std::to_string(careerId));
}

// The digits before the first 0 give the depth: 120000 has its first 0 at position 2, so it
// returns 2. By that rule 100000 would give 1, which is why the root is handled first.
int32_t CareerTableData::Index() const {
  if (careerId == 100000) return 0;
  const std::string digits = std::to_string(careerId);
  const auto zero = digits.find('0');
  return zero == std::string::npos ? -1 : static_cast<int32_t>(zero);
}

std::string CareerTableData::Content() const {
  std::string out = "[" + Text() + "]\n";
  const auto line = [&](const char* key, float v) {
    // Attributes that are zero or negative get no line, so the text lists only what the career
    // raises.
    if (v <= 0) return;
    // The total at level 99 to three decimals, so 0.1 shows 9.9, not 9.900001.
    const float at99 = std::round(v * 99.0f * 1000.0f) / 1000.0f;
    out += VxLanguageManager::GetLanguageText("bv_up_info_val", VxLanguageManager::GetLanguageText(key), v, at99);
    out += "\n";
  };
  // Lets the integer attributes share the float helper. The order of the calls below is the order
  // of the lines in the text.
  const auto f = [](int32_t v) { return static_cast<float>(v); };
  line("bv_armor", f(armor));
  line("bv_hp_max", f(hpMax));
  line("bv_physics_atk", f(physicsAtk));
  line("bv_physics_def", f(physicsDef));
  line("bv_rounds_per_minute_rate", roundsPerMinuteRate);
  line("bv_magazine_speed_rate", magazineSpeedRate);
  line("bv_crit_rate", critRate);
  line("bv_crit_harm_rate", critHarmRate);
  line("bv_hit_rate", hitRate);
  line("bv_miss_rate", missRate);
  line("bv_def_rate", defRate);
  line("bv_magazine", f(magazine));
  line("bv_rounds_per_minute", roundsPerMinute);
  line("bv_reload", reload);
  line("bv_atk_speed", atkSpeed);
  line("bv_fire_atk", f(fireAtk));
  line("bv_fire_def", f(fireDef));
  line("bv_metal_atk", f(metalAtk));
  line("bv_metal_def", f(metalDef));
  line("bv_wood_atk", f(woodAtk));
  line("bv_wood_def", f(woodDef));
  line("bv_soid_atk", f(soilAtk));
  line("bv_soid_def", f(soilDef));
  line("bv_water_atk", f(waterAtk));
  line("bv_water_def", f(waterDef));
  out += VxLanguageManager::GetLanguageText("skill_study") + "\n";
  for (int64_t type : skillTypes) {
    // Takes the first row of the type in table order, so one name is printed for each type taught.
    const SkillTableData* skill = TableManager::skill().Find(
        [type](const SkillTableData& row) { return static_cast<int64_t>(row.skillType) == type; });
    // A type without a row ends the whole description with an error, whereas
    // SkillService::UnlockCareerSkills warns and skips it.
    if (!skill)
      throw Engine::Error(Engine::Format("Can not find skill, skillType = {0}, careerId = {1}", type, careerId));
    out += skill->Name() + "\n";
  }
  return out;
}

}  // namespace Tolvane
