/*
 * Creates a company with one character of each class and measures it against the shipped data and
 * the real equations. AddOneOfEachClass supplies the characters for both tests, each armed with a
 * weapon of the wanted level. One test gathers the skills and their effect handlers, the other
 * uses CountHitsToFell to see how long a fight between equals lasts. A change to the tables alone
 * can therefore make these tests fail.
 */
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Tests/Support/GameDataTest.h"

namespace
{

/// What the rest of the game relies on in the shipped tables.
class Tables : public cGameDataTest
{
protected:
    /// The main character and one of each recruitable class, of rank C and without any luck in their attributes.
    static std::vector<std::shared_ptr<cCharacter>> AddOneOfEachClass(unsigned weaponLevel)
    {
        // The main character is not among the random ones, so its class and first weapon are put
        // in front by hand.
        std::vector<sRandomCharacterInfo> classes = {{11, 1010}};
        for (const auto& info : The<cEquationCenter>().GetRandomCharacterInfos())
            classes.push_back(*info);

        std::vector<std::shared_ptr<cCharacter>> company;
        for (const auto& [classID, firstWeaponID] : classes)
        {
            // The thousands of a weapon's ID carry its level and the rest its kind: level 7 turns
            // 1010 into 7 * 1000 + 10 = 7010.
            const unsigned weaponDataID = weaponLevel * 1000 + firstWeaponID % 1000;
            // The weapon has to exist first, because the character is created with its ID.
            const auto weapon =
                The<cWeaponManager>().AddWeapon({weaponDataID, eWeaponType::Fine, ePartyType::Player, true});
            company.push_back(
                The<cCharacterManager>().AddCharacter({classID, "name", "", eRank::C, weapon->GetWeaponID(), ""}));
        }
        return company;
    }

    // Uses the attacker's normal attack with the attributes of both sides. The damage must be
    // above zero, as the hit points are divided by it.
    static int CountHitsToFell(const cCharacter& attacker, const cCharacter& target)
    {
        const auto attack = attacker.GetWeapon()->GetNormalSkill()->GetActiveSkillData();
        const auto& equations = The<cEquationCenter>();
        const float physical = equations.PhysicalPower(attacker.GetStr(), attack->GetSTR(), 0, 0);
        const float magical = equations.MagicalPower(attacker.GetMag(), attack->GetMAG(), 0, 0);
        const int damage = equations.SkillDamage(physical, magical, target.GetDef(), target.GetMen(), 1, 1, 1, false);
        // Rounds up, since a last partial hit still has to be struck: 100 HP at 30 damage give 129
        // / 30 = 4 hits.
        return (target.GetMaxHP() + damage - 1) / damage;
    }
};

TEST_F(Tables, EachOwnedClassHasEightSkillsAndTogetherTheyUseEveryHandler)
{
    std::set<std::string> handlers;
    for (const auto& character : AddOneOfEachClass(1))
    {
        const auto passiveSkills = character->GetPassiveSkill();
        std::vector<std::shared_ptr<cSkill>> skills(passiveSkills.begin(), passiveSkills.end());
        // The weapon's normal attack is not gathered here; the eight are the passive skills and
        // these three active types.
        for (const auto type : {eActiveSkillType::Status, eActiveSkillType::Super, eActiveSkillType::Ultimate})
            std::ranges::copy(character->GetActiveSkill(type), std::back_inserter(skills));

        EXPECT_EQ(skills.size(), 8u);
        EXPECT_TRUE(
            character->GetWeapon()->GetWeaponData()->CheckEquipablity(character->GetClassData()->GetClassType()));
        for (const auto& skill : skills)
        {
            // A skill may come without an effect and then has no handler to add.
            if (const auto effect = skill->GetSkillEffect())
                handlers.insert(effect->GetSkillEffectData()->GetHandlerName());
        }
    }
    // Equality works both ways: a handler name missing from SKILL_CASTER_NAMES fails, and so does
    // a listed name that no gathered skill uses.
    EXPECT_EQ(handlers, std::set<std::string>(SKILL_CASTER_NAMES.begin(), SKILL_CASTER_NAMES.end()));
}

TEST_F(Tables, AFighterFellsItsEqualInThreeOrFourPlainHits)
{
    // HP grows by a tenth of a hit at each level, so the sturdiest classes later last one more.
    for (const auto& [level, mostHits] : {std::pair{1, 4}, {7, 5}})
    {
        // The team's level and the weapons' level are raised together, so the hits are counted
        // with gear that suits the level.
        GameInfo()->SetTeamLevel(level);
        for (const auto& character : AddOneOfEachClass(level))
        {
            // The hero, whose fall loses the battle, is meant to last longer.
            if (character->GetClassData()->IsSupportCharacter() || character->IsUpgradable())
                continue;
            // The character is its own opponent, which makes both sides exactly equal.
            const int hits = CountHitsToFell(*character, *character);
            EXPECT_TRUE(hits >= 3 && hits <= mostHits)
                << hits << " hits for class " << character->GetClassData()->GetClassID() << " at level " << level;
        }
    }
}

}
