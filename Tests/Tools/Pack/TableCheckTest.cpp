#include "Tools/Pack/TableCheck.h"

#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::EndsWith;

namespace
{

/// A few tables that agree with each other.
class cTables : public cTemporaryFolder
{
public:
    cTables()
    {
        Write("Text/en/Test.csv", "Key,Text\nSKILL_NAME_1,Slash\nINFO,Cuts\nWEAPON_NAME_1010,Sword\nLEVEL_DESC_1,Win");
        Write("Data/active_skill.csv",
              "ActiveSkillDataID,HitType,TargetType,EffectID,InfoID,IconPath\n1,1,2,1,INFO,a.png");
        Write("Data/skill_effect.csv", "EffectDataID,Handler,InfoID\n1,poison,INFO");
        Write("Data/weapon_base.csv", "WeaponBaseID,NSkillID,ModelType\n10,1,2");
        Write("Data/weapon.csv", "WeaponDataID,WeaponBaseID,Level\n1010,10,1");
        Write("Data/level.csv", "LevelID\n1");
        Write("out/HD/a.png", "");
    }

    std::set<std::string> Check() const { return Pack::CheckTables(GetPath(), PathOf("out")); }
};

TEST(TableCheck, AcceptsTablesThatAgree)
{
    EXPECT_THAT(cTables().Check(), testing::IsEmpty());
}

TEST(TableCheck, RefusesABadReferenceByFileAndLine)
{
    const struct
    {
        std::string table;
        std::string rows;
        std::string complaint;
    } cases[] = {
        {"class", "Status1\n9", R"(Status1 "9" is not in the table active_skill)"},
        {"class", "USkill2\n1", R"(USkill2 "1" is not of SkillType 3)"},
        {"class", "CT\n0", R"(CT "0" is below 1)"},
        {"active_skill", "EffectID\n9", R"(EffectID "9" is not in the table skill_effect)"},
        {"active_skill", "InfoID\nNONE", R"(InfoID "NONE" needs the English text NONE)"},
        {"passive_skill", "IconPath\nb.png", R"(IconPath "b.png" is not among the game's files)"},
        {"skill_effect", "Handler\ndef_mod_up", R"(Handler "def_mod_up" is no handler)"},
        {"weapon", "WeaponDataID\n1010", R"(WeaponDataID "1010" is given twice)"},
        {"level", "WeaponType6,WeaponWeight6\n3,1", R"(WeaponType6 "3" is a grade without art)"},
        {"battle_reward", "RewardReqType,CustomParam5\n3,21", R"(CustomParam5 "21" is not in the table class)"},
        {"battle_reward", "RewardReqType,CustomParam1\n1,21", R"(CustomParam1 "21" is the type of no class)"},
        {"login_reward", "Type,Param1,Param2\n1,4,1", R"(Param2 "1" is the level of no weapon of that grade)"},
    };
    for (const auto& [table, rows, complaint] : cases)
    {
        const cTables tables;
        tables.Write("Data/" + table + ".more.csv", rows);
        EXPECT_THAT(tables.Check(), Contains(EndsWith(table + ".more.csv:2: " + complaint)));
    }
}

TEST(TableCheck, RefusesTwoClassesInOneFigure)
{
    const cTables tables;
    tables.Write("Data/class.csv", "ClassID,CharacterPath\n21,Character/swordsman/\n109,Character/swordsman/");
    EXPECT_THAT(
        tables.Check(),
        Contains(EndsWith(R"(class.csv:3: CharacterPath "Character/swordsman/" is another class's figure too)")));
}

}
