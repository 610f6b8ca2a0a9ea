/*
 * Holds the handler names as string constants and gathers the caster names in one array. The names
 * ending in _up or _down are statuses and are left out of the array, while every other constant is
 * in it. A new caster therefore needs both a constant and an entry there.
 */
#pragma once

#include <array>
#include <string_view>

// The handler names that tie a skill effect to its behaviour. The tables name casters; a caster that can both raise
// and lower a value chooses between its "_up" and "_down" statuses.

inline constexpr char SKILL_NAME_POISON[] = "poison";
// These are char arrays, so comparing two of them with == would compare addresses. One side has to
// be a string type such as std::string_view.
inline constexpr char SKILL_NAME_DIZZY[] = "dizzy";
inline constexpr char SKILL_NAME_PARALYSIS[] = "paralysis";
inline constexpr char SKILL_NAME_STOP[] = "stop";
inline constexpr char SKILL_NAME_DARK[] = "dark";
inline constexpr char SKILL_NAME_WEAK[] = "weak";
inline constexpr char SKILL_NAME_REGEN[] = "regen";
inline constexpr char SKILL_NAME_PURIFY[] = "purify";
inline constexpr char SKILL_NAME_DEBUFF_PROOF[] = "debuff_proof";
inline constexpr char SKILL_NAME_FAST_CAST[] = "fast_cast";
// The plain name is the caster's and the next two are its statuses: def_mod leads to def_mod_up or
// def_mod_down, and only def_mod is in the array.
inline constexpr char SKILL_NAME_DEF_MOD[] = "def_mod";
inline constexpr char SKILL_NAME_DEF_MOD_UP[] = "def_mod_up";
inline constexpr char SKILL_NAME_DEF_MOD_DOWN[] = "def_mod_down";
// Declared with a lowering status only.
inline constexpr char SKILL_NAME_TEC_MOD[] = "tec_mod";
inline constexpr char SKILL_NAME_TEC_MOD_DOWN[] = "tec_mod_down";
inline constexpr char SKILL_NAME_MEN_MOD[] = "men_mod";
inline constexpr char SKILL_NAME_MEN_MOD_UP[] = "men_mod_up";
inline constexpr char SKILL_NAME_MEN_MOD_DOWN[] = "men_mod_down";
inline constexpr char SKILL_NAME_ALL_ATTR_MOD[] = "all_attr_mod";
inline constexpr char SKILL_NAME_ALL_ATTR_MOD_UP[] = "all_attr_mod_up";
inline constexpr char SKILL_NAME_ALL_ATTR_MOD_DOWN[] = "all_attr_mod_down";
// MakeHandler compares a definition's handler name with this one to choose cMovModHandler. The
// match is on the whole name, so mov_mod_up and mov_mod_down do not select it.
inline constexpr char SKILL_NAME_MOV_MOD[] = "mov_mod";
inline constexpr char SKILL_NAME_MOV_MOD_UP[] = "mov_mod_up";
inline constexpr char SKILL_NAME_MOV_MOD_DOWN[] = "mov_mod_down";
// Chooses cCTRateModHandler in the same way.
inline constexpr char SKILL_NAME_CT_RATE_MOD[] = "ct_rate_mod";
inline constexpr char SKILL_NAME_CT_RATE_MOD_UP[] = "ct_rate_mod_up";
inline constexpr char SKILL_NAME_CT_RATE_MOD_DOWN[] = "ct_rate_mod_down";
inline constexpr char SKILL_NAME_HIT_RATE_MOD[] = "hit_rate_mod";
inline constexpr char SKILL_NAME_HIT_RATE_MOD_UP[] = "hit_rate_mod_up";
inline constexpr char SKILL_NAME_HIT_RATE_MOD_DOWN[] = "hit_rate_mod_down";
// This name and evade_mod are declared with a raising status only.
inline constexpr char SKILL_NAME_CRI_MOD[] = "cri_mod";
inline constexpr char SKILL_NAME_CRI_MOD_UP[] = "cri_mod_up";
inline constexpr char SKILL_NAME_EVADE_MOD[] = "evade_mod";
inline constexpr char SKILL_NAME_EVADE_MOD_UP[] = "evade_mod_up";
inline constexpr char SKILL_NAME_IGNORE[] = "ignore";
// The text is one word, unlike the constant's name, and it is the text that gets compared.
inline constexpr char SKILL_NAME_LOCK_ON[] = "lockon";
inline constexpr char SKILL_NAME_GUTS[] = "guts";
inline constexpr char SKILL_NAME_PHY_BLOCK[] = "phy_block";
inline constexpr char SKILL_NAME_MAG_BLOCK[] = "mag_block";
inline constexpr char SKILL_NAME_PARTIAL_BLOCK[] = "partial_block";
inline constexpr char SKILL_NAME_ABSORB_HP[] = "absorb_hp";
inline constexpr char SKILL_NAME_REFLECT[] = "reflect";
inline constexpr char SKILL_NAME_ABSORB_CORPSE[] = "absorb_corpse";

/// The names that the skill-effect table may use.
inline constexpr auto SKILL_CASTER_NAMES = std::to_array<std::string_view>(
    {SKILL_NAME_POISON,        SKILL_NAME_DIZZY,        SKILL_NAME_PARALYSIS, SKILL_NAME_STOP,
     SKILL_NAME_DARK,          SKILL_NAME_WEAK,         SKILL_NAME_REGEN,     SKILL_NAME_PURIFY,
     SKILL_NAME_DEBUFF_PROOF,  SKILL_NAME_FAST_CAST,    SKILL_NAME_DEF_MOD,   SKILL_NAME_TEC_MOD,
     SKILL_NAME_MEN_MOD,       SKILL_NAME_ALL_ATTR_MOD, SKILL_NAME_MOV_MOD,   SKILL_NAME_CT_RATE_MOD,
     SKILL_NAME_HIT_RATE_MOD,  SKILL_NAME_CRI_MOD,      SKILL_NAME_EVADE_MOD, SKILL_NAME_IGNORE,
     SKILL_NAME_LOCK_ON,       SKILL_NAME_GUTS,         SKILL_NAME_PHY_BLOCK, SKILL_NAME_MAG_BLOCK,
     SKILL_NAME_PARTIAL_BLOCK, SKILL_NAME_ABSORB_HP,    SKILL_NAME_REFLECT,   SKILL_NAME_ABSORB_CORPSE});
