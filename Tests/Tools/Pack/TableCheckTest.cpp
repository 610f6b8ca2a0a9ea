/*
 * Checks that CheckTables finds no fault in a small set of tables that agree, and names the file
 * and line of a fault put into them. Each case builds a new fixture, whose constructor writes the
 * agreeing tables, then adds or replaces files and looks for one complaint in the set that Check
 * returns. Contains lets further complaints stand beside the expected one; only the first test
 * demands an empty set. EndsWith leaves out the start of the path, which differs with the
 * temporary folder.
 */
#include "Tools/Pack/TableCheck.h"

#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::EndsWith;

namespace
{

constexpr char TEXTS[] = "Key,Text\nSKILL_NAME_1,Slash\nINFO,Cuts\nWEAPON_NAME_1010,Sword Lv.%d\nLEVEL_DESC_1,Win\n"
                         "WEAPON_GRADE_NAME_0,%s\nWEAPON_GRADE_NAME_1,Fine %s\nWEAPON_GRADE_NAME_2,Rare %s\n"
                         "WEAPON_GRADE_NAME_3,Epic %s\nWEAPON_GRADE_NAME_4,%s\n";

/// A few tables that agree with each other.
class cTables : public cTemporaryFolder
{
public:
    // Every reference here has its match: skill 1 names effect 1, the text INFO and the picture
    // a.png, and weapon 1010 names base 10, which names skill 1. A change to one table can break
    // the agreement that all the cases start from.
    cTables()
    {
        Write("Text/en/Test.csv", TEXTS);
        Write("Data/active_skill.csv",
              "ActiveSkillDataID,HitType,TargetType,EffectID,InfoID,IconPath\n1,1,2,1,INFO,a.png");
        Write("Data/skill_effect.csv", "EffectDataID,Handler,InfoID\n1,poison,INFO");
        Write("Data/weapon_base.csv", "WeaponBaseID,NSkillID,ModelType\n10,1,2");
        Write("Data/weapon.csv", "WeaponDataID,WeaponBaseID,Level\n1010,10,1");
        Write("Data/level.csv", "LevelID\n1");
        // An empty file is enough, since the tables are accepted with it.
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
        {"class", "ClassID\n64", R"(ClassID "64" is a class type's number, whose name the class would show)"},
        {"active_skill", "EffectID\n9", R"(EffectID "9" is not in the table skill_effect)"},
        {"active_skill", "InfoID\nNONE", R"(InfoID "NONE" needs the English text NONE)"},
        {"passive_skill", "IconPath\nb.png", R"(IconPath "b.png" is not among the game's files)"},
        {"skill_effect", "Handler\ndef_mod_up", R"(Handler "def_mod_up" is no handler)"},
        {"weapon", "WeaponDataID\n1010", R"(WeaponDataID "1010" is given twice)"},
        {"level", "WeaponType6,WeaponWeight6\n3,1", R"(WeaponType6 "3" is a grade without art)"},
        {"level", "WeaponID2,WeaponType2,WeaponWeight2\n1010,4,1",
         R"(WeaponType2 "4" is the grade of the gods' weapons alone)"},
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

TEST(TableCheck, RefusesWeaponNamesThatDoNotTellTheGradesApart)
{
    // A shown name is the grade's text with the weapon's name in place of %s. With "Fine %s" for
    // grade 1, weapon 1010 reads "Fine Sword Lv.1" there, which is just what weapon 1020 of the
    // third case reads in grade 0. In the second case IsGod puts weapon 1011 into grade 4, whose
    // bare "%s" makes it read like weapon 1010 in grade 0.
    const struct
    {
        std::string texts;
        std::string weapons;
        std::string complaint;
    } cases[] = {
        {"WEAPON_GRADE_NAME_1,%s", "",
         R"(Test.csv:4: Text "Sword Lv.%d" reads "Sword Lv.1" in grade 1, as WEAPON_NAME_1010 does in grade 0)"},
        {"WEAPON_NAME_1011,Sword Lv.%d", "1011,10,1,1",
         R"(Test.csv:11: Text "Sword Lv.%d" reads "Sword Lv.1" in grade 4, as WEAPON_NAME_1010 does in grade 0)"},
        {"WEAPON_NAME_1020,Fine Sword Lv.%d", "1020,10,1,0",
         R"(Test.csv:11: Text "Fine Sword Lv.%d" reads "Fine Sword Lv.1" in grade 0, as WEAPON_NAME_1010 does in grade 1)"},
        {"WEAPON_GRADE_NAME_2,Rare", "",
         R"(Test.csv:8: Text "Rare" must hold the weapon's name as %s, and no other marker)"},
        {"WEAPON_GRADE_NAME_2,Rare %s of %d", "",
         R"(Test.csv:8: Text "Rare %s of %d" must hold the weapon's name as %s, and no other marker)"},
    };
    for (const auto& [texts, weapons, complaint] : cases)
    {
        const cTables tables;
        // A changed text takes the place of the fixture's own, on its line; a new one comes last.
        std::string file = TEXTS;
        const std::string key = texts.substr(0, texts.find(','));
        // The line feed in front and the comma behind make the whole key match, not a part of a
        // longer one. The replaced stretch starts after that line feed and includes the one at the
        // line's end, which the new text brings back, so the later lines keep their numbers.
        if (const std::size_t old = file.find("\n" + key + ","); old != std::string::npos)
            file.replace(old + 1, file.find('\n', old + 1) - old, texts + "\n");
        else
            file += texts + "\n";
        tables.Write("Text/en/Test.csv", file);
        if (!weapons.empty())
            tables.Write("Data/weapon.more.csv", "WeaponDataID,WeaponBaseID,Level,IsGod\n" + weapons);
        EXPECT_THAT(tables.Check(), Contains(EndsWith(complaint))) << texts;
    }

    const cTables tables;
    // Cut off before grade 3, the texts lack grades 3 and 4. The complaint falls on the weapon
    // that needs the text, not on the text file.
    tables.Write("Text/en/Test.csv", std::string(TEXTS).substr(0, std::string(TEXTS).find("WEAPON_GRADE_NAME_3")));
    EXPECT_THAT(tables.Check(),
                Contains(EndsWith(R"(weapon.csv:2: WeaponDataID "1010" needs the English text WEAPON_GRADE_NAME_3)")));
}

}
