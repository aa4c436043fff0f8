/*
 * Holds the list of language keys that the screens use by fixed name, each with the number of
 * arguments its text is given and a note on where it appears. UiTextKeys hands out the whole list
 * for walking through it, and FindUiTextKey looks up a single entry by key. Both give access to
 * the same constant array, which has no state that changes, so calls may come in any order.
 */
#include "App/tolvane-data/UiTextKeys.h"

namespace Tolvane::DataCheck {
namespace {

// An entry is the key, the number of arguments and a description that explains each placeholder.
// The number is a count, not the highest index: placeholders run from {0}, so bv_up_info_val with
// {0}, {1} and {2} has 3, fighting_arms with {0} alone has 1, and 0 marks a text without
// arguments. Change the number and the description together when a text gains or loses an
// argument. Keep each key unique, since FindUiTextKey would never reach a second entry under the
// same key. The order serves the reader; the lookup does not depend on it while keys are unique.
constexpr UiTextKey kKeys[] = {
    // Attribute names: the attribute lists and the career description.
    {"bv_armor", 0, "attribute name: armor"},
    {"bv_hp_max", 0, "attribute name: hpMax"},
    {"bv_physics_atk", 0, "attribute name: physicsAtk"},
    {"bv_physics_def", 0, "attribute name: physicsDef"},
    {"bv_rounds_per_minute_rate", 0, "attribute name: roundsPerMinuteRate"},
    {"bv_magazine_speed_rate", 0, "attribute name: magazineSpeedRate"},
    {"bv_crit_rate", 0, "attribute name: critRate"},
    {"bv_crit_harm_rate", 0, "attribute name: critHarmRate"},
    {"bv_hit_rate", 0, "attribute name: hitRate"},
    {"bv_miss_rate", 0, "attribute name: missRate"},
    {"bv_def_rate", 0, "attribute name: defRate"},
    {"bv_magazine", 0, "attribute name: magazine"},
    {"bv_rounds_per_minute", 0, "attribute name: roundsPerMinute"},
    {"bv_reload", 0, "attribute name: reload"},
    {"bv_atk_speed", 0, "attribute name: atkSpeed"},
    {"bv_fire_atk", 0, "attribute name: fireAtk"},
    {"bv_metal_atk", 0, "attribute name: metalAtk"},
    {"bv_wood_atk", 0, "attribute name: woodAtk"},
    {"bv_soid_atk", 0, "attribute name: soilAtk"},
    {"bv_water_atk", 0, "attribute name: waterAtk"},
    {"bv_fire_def", 0, "attribute name: fireDef"},
    {"bv_metal_def", 0, "attribute name: metalDef"},
    {"bv_wood_def", 0, "attribute name: woodDef"},
    {"bv_soid_def", 0, "attribute name: soilDef"},
    {"bv_water_def", 0, "attribute name: waterDef"},
    {"bv_up_info_val", 3, "career description line: {0} attribute name, {1} value, {2} value x 99"},
    {"skill_study", 0, "career description: heading of the skills taught"},
    // Fight screen.
    {"fighting_walk", 2, "kilometre text: {0} distance to walk, {1} kilometre reached"},
    {"fighting_reload", 0, "weapon text while the magazine is empty"},
    {"fighting_magazine", 1, "weapon text: {0} rounds in the magazine"},
    {"fighting_arms", 1, "ammunition text: {0} rounds in stock"},
    {"fighting_end", 0, "end message, first line"},
    {"fighting_end_over", 0, "end message: distance covered"},
    {"fighting_end_hurt", 0, "end message: the player died"},
    {"fighting_end_leave", 0, "end message: the player left"},
    {"fight_text_miss", 1, "fight log, a miss: {0} attacker name"},
    {"fight_text_normal_atk", 0, "fight log: normal attack"},
    {"fight_text_skill_atk", 1, "fight log, skill attack: {0} skill name"},
    {"fight_text_crit", 0, "fight log: critical hit"},
    {"fight_text_hit_player", 2, "fight log, the player was hit: {0} defender name, {1} damage"},
    {"fight_text_hit_enemy", 2, "fight log, the enemy was hit: {0} defender name, {1} damage"},
    {"fight_text_move", 1, "fight log, new kilometre: {0} kilometre"},
    {"fight_text_enemy_encounter", 1, "fight log, enemy met: {0} enemy name"},
    {"fight_text_enemy_dead", 1, "fight log, enemy killed: {0} enemy name"},
    {"fight_text_role_hp", 2, "fighter state: {0} hit points, {1} hpMax"},
    {"fight_text_role_armor", 1, "fighter state: {0} armor"},
    {"fight_text_skill_title", 0, "fighter state: skills heading"},
    {"fight_text_buff_title", 0, "fighter state: buffers heading"},
    {"fight_text_magazine", 1, "weapon lines: {0} rounds in the magazine"},
    {"fight_armor_level", 2, "armour line: {0} armour left, {1} armour at most"},
    {"fight_enemy_exp", 2, "enemy name: {0} name, {1} experience it gives"},
    // Levels and the screens built on them.
    {"ui_level_short", 1, "item, skill and career levels: {0} level"},
    {"ui_level_spaced", 1, "career cards and title: {0} level"},
    {"ui_credits_text", 0, "credits panel: who made the game, the licences, where to read more"},
    {"login_name_undrawable", 1, "login page, a character no font draws: {0} its code"},
    {"login_name_marks", 0, "login page, a character of more than ten code points"},
    {"ui_skill_level_up", 0, "skill page: the button of a skill already learned"},
    {"shop_ads_seconds", 1, "shop page: the advertisement button while it waits, {0} seconds left"},
    // Career screen.
    {"career_check_title", 0, "career switch question: title"},
    {"career_check_content", 1, "career switch question: {0} career name"},
    {"career_check_need", 2, "career switch question: {0} cost 10, {1} free skill points"},
    {"career_check_need_lack", 0, "career switch: too few skill points"},
    // Equipment screen.
    {"equip_check_title", 0, "equip question: title"},
    {"equip_check_content", 1, "equip question: {0} item name"},
    {"equip_sell_title", 0, "sell question: title"},
    {"equip_sell_content", 1, "sell question: {0} money"},
    {"equip_sell_get", 1, "sell message: {0} money"},
    {"equip_merge_title", 0, "merge question: title"},
    {"equip_merge_content", 2, "merge question: {0} number of items, {1} first item's name"},
    {"equip_merge_check", 0, "merge preview question: title"},
    // Quest screen.
    {"message_quest_progress", 2, "quest progress: {0} count, {1} needed"},
    {"message_quest_title", 0, "quest reward heading"},
    {"message_gain", 0, "quest receive button"},
    {"message_gained", 0, "quest receive button, reward collected"},
    // Shop screen.
    {"message_title", 0, "shop message: title"},
    {"message_lack_money", 0, "shop message: too little money"},
    {"message_lack_diamond", 0, "shop message: too few diamonds"},
};

}  // namespace

// The span views kKeys itself, in the order written above. The array lives as long as the program,
// so the span and pointers into it stay valid and may be kept; a new entry is included without a
// change here.
std::span<const UiTextKey> UiTextKeys() { return kKeys; }

// Returns the entry whose key equals the argument, or null when there is none, so callers must
// test the result. The comparison is exact, case included: fight_text_crit is found,
// Fight_Text_Crit and fight_text are not. The pointer leads into kKeys and must not be deleted.
const UiTextKey* FindUiTextKey(std::string_view key) {
  // Walks from the front and stops at the first match; a key that is not in the list costs a full
  // pass and ends at the null below.
  for (const UiTextKey& k : kKeys)
    if (k.key == key) return &k;
  return nullptr;
}

}  // namespace Tolvane::DataCheck
