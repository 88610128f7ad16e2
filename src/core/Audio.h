/*
 * Holds the string constants by which game code asks for a sound. They convert to the
 * std::string_view that AudioController takes; which loader resolves the name depends on the
 * method called, PlayUISound or PlayBattleSound for instance, not on the constant. Being inline
 * constexpr, they can be included in many source files and stay one object each. Some constants
 * share a text, so compare them as std::string_view: == on two arrays compares addresses.
 */
#pragma once

/// Names of sounds, without folder or extension, for AudioController.
namespace ember::Audio {

// From here to sound_attack each constant repeats its text letter for letter, so renaming a sound
// means changing both.
inline constexpr char ui_pan[] = "ui_pan";
inline constexpr char ui_appear[] = "ui_appear";
inline constexpr char ui_scale[] = "ui_scale";
inline constexpr char ui_item_appear[] = "ui_item_appear";
inline constexpr char ui_slide[] = "ui_slide";
inline constexpr char ui_scale_disappear[] = "ui_scale_disappear";
inline constexpr char ui_icon_scale[] = "ui_icon_scale";
inline constexpr char sound_count_down[] = "sound_count_down";
inline constexpr char sound_go[] = "sound_go";
inline constexpr char sound_heal[] = "sound_heal";
inline constexpr char sound_add_skill[] = "sound_add_skill";
inline constexpr char sound_fury[] = "sound_fury";
inline constexpr char sound_giant[] = "sound_giant";
inline constexpr char sound_speed_up[] = "sound_speed_up";
inline constexpr char sound_skill_catch[] = "sound_skill_catch";
inline constexpr char sound_skill_charge[] = "sound_skill_charge";
inline constexpr char sound_win[] = "sound_win";
inline constexpr char sound_lose[] = "sound_lose";
inline constexpr char sound_hit[] = "sound_hit";
inline constexpr char sound_hit_ground[] = "sound_hit_ground";
// A different name from sound_achieved below, which has its own text.
inline constexpr char achieved[] = "achieved";
inline constexpr char sound_jump[] = "sound_jump";
inline constexpr char sound_pick_item[] = "sound_pick_item";
inline constexpr char sound_down[] = "sound_down";
inline constexpr char sound_fever[] = "sound_fever";
inline constexpr char sound_fail[] = "sound_fail";
inline constexpr char sound_attack[] = "sound_attack";

inline constexpr char humanChildHunt[] = "";
// The constants in this group are mostly named for the occasion, so another sound can be chosen
// here without touching the callers.
inline constexpr char btn_common[] = "sound_click_ui";
inline constexpr char btn_big[] = "sound_button_click_ui";
// The text follows another pattern than the sound_ and ui_ names and cannot be derived from the
// constant.
inline constexpr char floatTips[] = "sfx_button_030";
// Not to be confused with addNum below: this one is sound_grow_ui, that one sound_yes_f.
inline constexpr char num_add[] = "sound_grow_ui";
inline constexpr char get_reward[] = "sound_get_ui";
inline constexpr char dialog_bubble[] = "sound_bubble";
inline constexpr char scene_load[] = "sound_scene_load";
inline constexpr char addNum[] = "sound_yes_f";
// Same text as sound_damage below; changing one leaves the other on the old sound. The same holds
// for guard and item_get.
inline constexpr char damage[] = "sound_damage";
inline constexpr char guard[] = "sound_guard";
inline constexpr char item_appear[] = "sound_item_appear";
inline constexpr char item_get[] = "sound_item_get";
// Shares its text with sound_win, as me_lose does with sound_lose, so each pair loads by one name.
inline constexpr char me_win[] = "sound_win";
inline constexpr char me_lose[] = "sound_lose";
inline constexpr char attack[] = "";
inline constexpr char coin_disappear[] = "";
// The text has a capital S, unlike the constant; a look-up that minds case needs it exactly so.
inline constexpr char game_start[] = "game_Start";

// From here on constant and text are equal again, as in the first group.
inline constexpr char sound_achieved[] = "sound_achieved";
inline constexpr char sound_buy_ui[] = "sound_buy_ui";
inline constexpr char sound_chicken[] = "sound_chicken";
inline constexpr char sound_coin[] = "sound_coin";
inline constexpr char sound_collapse[] = "sound_collapse";
inline constexpr char sound_damage[] = "sound_damage";
inline constexpr char sound_deny_ui[] = "sound_deny_ui";
inline constexpr char sound_dig[] = "sound_dig";
inline constexpr char sound_dog[] = "sound_dog";
inline constexpr char sound_door[] = "sound_door";
inline constexpr char sound_drill[] = "sound_drill";
inline constexpr char sound_explosion[] = "sound_explosion";
inline constexpr char sound_fire[] = "sound_fire";
inline constexpr char sound_forge[] = "sound_forge";
inline constexpr char sound_freeze[] = "sound_freeze";
inline constexpr char sound_gate_bad[] = "sound_gate_bad";
inline constexpr char sound_gold[] = "sound_gold";
inline constexpr char sound_guard[] = "sound_guard";
// Separate from sound_hit and sound_hit_ground above; each of the three has its own text.
inline constexpr char sound_hit_wall[] = "sound_hit_wall";
inline constexpr char sound_horn[] = "sound_horn";
inline constexpr char sound_iron[] = "sound_iron";
inline constexpr char sound_item_get[] = "sound_item_get";
inline constexpr char sound_pierce[] = "sound_pierce";
inline constexpr char sound_put_up[] = "sound_put_up";
inline constexpr char sound_saw[] = "sound_saw";
inline constexpr char sound_scale[] = "sound_scale";
inline constexpr char sound_shoot[] = "sound_shoot";
inline constexpr char sound_shoot_cannon[] = "sound_shoot_cannon";
inline constexpr char sound_shower[] = "sound_shower";
inline constexpr char sound_slice[] = "sound_slice";
inline constexpr char sound_slide[] = "sound_slide";
inline constexpr char sound_smelt[] = "sound_smelt";
inline constexpr char sound_splash[] = "sound_splash";
inline constexpr char sound_star_ui[] = "sound_star_ui";
inline constexpr char sound_steam[] = "sound_steam";
inline constexpr char sound_stomp[] = "sound_stomp";

}  // namespace ember::Audio
