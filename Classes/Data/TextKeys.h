/*
 * Gives the keys of shared texts a name in code, so that a misspelt one stops the build instead of
 * failing at lookup.
 */
#pragma once

// Keys of the language table that several families of screens use.

inline constexpr char SYSTEM_OK[] = "SYSTEM_OK";
inline constexpr char SYSTEM_CANCEL[] = "SYSTEM_CANCEL";
inline constexpr char SYSTEM_BACK[] = "SYSTEM_BACK";
inline constexpr char SYSTEM_FIRE[] = "SYSTEM_FIRE";
inline constexpr char SYSTEM_DISCARD[] = "SYSTEM_DISCARD";
inline constexpr char SYSTEM_CONTINUE_BATTLE[] = "SYSTEM_CONTINUE_BATTLE";

inline constexpr char MONEY_HEAL_DESC[] = "MONEY_HEAL_DESC";
inline constexpr char NOT_ENOUGH_MONEY[] = "NOT_ENOUGH_MONEY";
inline constexpr char CURE_BOX_DESC[] = "CURE_BOX_DESC";
inline constexpr char MYSTERY_RESULT_TITLE[] = "MYSTERY_RESULT_TITLE";

inline constexpr char MAX_WEAPON_ALERT[] = "MAX_WEAPON_ALERT";
// In this line and the next, the key differs from the constant's name, so a search of the table
// must use the quoted text.
inline constexpr char MAX_CHARACTER_ALERT[] = "SYSTEM_MAX_CHARACTER";
inline constexpr char MIN_CHARACTER_ALERT[] = "SYSTEM_MIN_CHARACTER";

inline constexpr char IAP_UPDATE_FAIL[] = "IAP_UPDATE_FAIL";
inline constexpr char IAP_BUY_FAIL[] = "IAP_BUY_FAIL";
inline constexpr char IAP_BUY_SUCCESS[] = "IAP_BUY_SUCCESS";
// The two invite code keys start with SYSTEM_, which their constants leave out.
inline constexpr char INPUT_INVITE_CODE_MSG[] = "SYSTEM_INPUT_INVITE_CODE_MSG";
inline constexpr char INVALID_INVITE_CODE_MSG[] = "SYSTEM_INVALID_INVITE_CODE_MSG";
