/*
 * Describes the table of saved battle units and picks the column of an equipped skill. The
 * mapper's constructor hands the table name and the typed columns to the base storage mapper, and
 * the record class in the header is built on that mapper. The three active skill columns have no
 * accessor in the record, so GetSkillColumn gives the name under which to reach them.
 */
#include "Classes/BattleSystem/BattleCharacterSO.h"

// Flags such as IsAIOn and enums such as Party and Rank are stored as integers, while Poison and
// Regen are reals to keep their fractions. Str, Def, Tec, Mag and Men have a column here but no
// accessor in the record. The skill column names must stay the same as the strings in
// GetSkillColumn.
sBattleCharacterSOMapper::sBattleCharacterSOMapper()
    : sStorageObjectMapper("`data`.`battle_character`", {Integer("BattleCharacterID"),
                                                         Integer("ClassID"),
                                                         Integer("CharacterID"),
                                                         Text("Name1"),
                                                         Text("Name2"),
                                                         Integer("Level"),
                                                         Integer("MaxHP"),
                                                         Integer("HP"),
                                                         Integer("Sta"),
                                                         Integer("Str"),
                                                         Integer("Def"),
                                                         Integer("Tec"),
                                                         Integer("Mag"),
                                                         Integer("Men"),
                                                         Integer("MaxAP"),
                                                         Integer("AP"),
                                                         Integer("TimeTick"),
                                                         Integer("PositionX"),
                                                         Integer("PositionY"),
                                                         Integer("Party"),
                                                         Integer("WeaponID"),
                                                         Integer("StatusSkillID"),
                                                         Integer("SuperSkillID"),
                                                         Integer("UltimateSkillID"),
                                                         Integer("PassiveSkillID"),
                                                         Real("Poison"),
                                                         Real("Regen"),
                                                         Text("Tag"),
                                                         Integer("IsAIOn"),
                                                         Integer("AIOnTimer"),
                                                         Integer("AIMovable"),
                                                         Integer("AIActionable"),
                                                         Text("AITargetArea"),
                                                         Integer("AIType"),
                                                         Integer("TotalDamage"),
                                                         Integer("Rank"),
                                                         Integer("Order"),
                                                         Integer("IsFacingFlip")})
{
}

// The result is a string literal, so it stays valid for the whole run and nobody has to free it.
const char* cBattleCharacterSO::GetSkillColumn(eActiveSkillType type)
{
    if (type == eActiveSkillType::Status)
        return "StatusSkillID";
    // Whatever is neither Status nor Super ends up here as the ultimate skill. The weapon's normal
    // skill would too, so the caller has to rule it out beforehand.
    return type == eActiveSkillType::Super ? "SuperSkillID" : "UltimateSkillID";
}
