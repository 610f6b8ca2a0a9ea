/*
 * Looks for a saved record that points at game data this build lacks. A table pairs a column of
 * the save with the game data column it must match, and the function asks cData about one pair
 * after another until an id has no match. The loading state calls it while attaching the save,
 * once the game database is set up.
 */
#include "Classes/GameSystem/States/SavedRecords.h"

#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/BattleCheckerInfo.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/ClassData.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/PassiveSkill.h"
#include "Classes/Data/SkillEffectData.h"
#include "Classes/Data/Status.h"
#include "Classes/Data/Weapon.h"
#include "Classes/Data/WeaponData.h"
#include "Library/QVLib/Format.h"

namespace
{

/// A column of the save that names a record of the game data, and what the player calls that record.
struct sSavedName
{
    const char* record;
    QVLib::QVData::sReference reference;
};

}

QVLib::cBasicString FindUnknownSavedRecord()
{
    // The order decides what is reported when several records are unknown: a class comes before a
    // level. The two column names may differ, as in the skill effect row.
    const sSavedName names[] = {
        {"class", {cCharacterSO::_Mapper, "ClassID", cClassDO::_Mapper, "ClassID"}},
        {"class", {cBattleCharacterSO::_Mapper, "ClassID", cClassDO::_Mapper, "ClassID"}},
        {"weapon", {cWeaponSO::_Mapper, "WeaponDataID", cWeaponDO::_Mapper, "WeaponDataID"}},
        {"skill", {cActiveSkillSO::_Mapper, "ActiveSkillDataID", cActiveSkillDO::_Mapper, "ActiveSkillDataID"}},
        {"passive skill",
         {cPassiveSkillSO::_Mapper, "PassiveSkillDataID", cPassiveSkillDO::_Mapper, "PassiveSkillDataID"}},
        {"skill effect", {cStatusSO::_Mapper, "SkillEffectDataID", cSkillEffectDO::_Mapper, "EffectDataID"}},
        {"level", {cLevelSO::_Mapper, "LevelID", cLevelDO::_Mapper, "LevelID"}},
        {"level", {cLevelTagSO::_Mapper, "LevelID", cLevelDO::_Mapper, "LevelID"}},
        {"level", {cBattleCheckerInfoSO::_Mapper, "LevelID", cLevelDO::_Mapper, "LevelID"}},
    };
    for (const sSavedName& name : names)
    {
        // Tests whether there is an id, not its value, so an id of 0 would be reported as well, as
        // "class 0".
        if (const auto id = cData::Instance()->FindUnknownReference(name.reference))
            return QVLib::MakeFormatString("%s %d", name.record, *id);
    }
    return {};
}
