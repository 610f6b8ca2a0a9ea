/*
 * Checks how characters get their attributes and skills from class, rank, weapon and team level,
 * and what of that survives saving. Tests add a main character or recruits through the fixture,
 * sometimes after editing the game tables with SQL, and then read the character's getters.
 * Restarting drops the loaded state, so later checks fetch characters and skills again by ID or
 * tag. Several tests pair an own skill with a foreign one, or a held weapon with empty hands, to
 * show both sides of a rule.
 */
#include "Classes/Data/CharacterManager.h"

#include "Classes/Data/EquationCenter.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Tests/Support/GameDataTest.h"

#include <cmath>
#include <numeric>

namespace
{

// Class IDs as they stand in the class table.
constexpr unsigned Swordsman = 21;
constexpr unsigned Archer = 71;

using Character = cGameDataTest;

/// One letter for each kind of skill that is learnt and equipped at level 1.
std::string ListReadySkills(const cCharacter& character)
{
    // Gives an empty string for a missing skill, one not learnt or one at another level, so that
    // such a kind simply drops out of the list.
    const auto mark = [](const std::shared_ptr<cSkill>& skill, const char* letter) {
        return skill && skill->IsLearnt() && skill->GetLevel() == 1 ? letter : "";
    };
    return std::string(mark(character.GetEquippedPassiveSkill(), "P")) +
           mark(character.GetEquippedActiveSkill(eActiveSkillType::Status), "T") +
           mark(character.GetEquippedActiveSkill(eActiveSkillType::Super), "S") +
           mark(character.GetEquippedActiveSkill(eActiveSkillType::Ultimate), "U");
}

TEST_F(Character, ARecruitsAttributesVaryButSumToNothing)
{
    std::set<int> seen;
    // The points are random. With 200 recruits each value from -2 to 2 is practically certain to
    // turn up, which the comparison of the whole set needs.
    for (int recruit = 0; recruit < 200; ++recruit)
    {
        const cCreateCharacterInfo info(Swordsman, "name", "", eRank::C, 1, 0, "");
        EXPECT_EQ(std::accumulate(info.points.begin(), info.points.end(), 0), 0);
        seen.insert(info.points.begin(), info.points.end());
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));

    // Without a name, the first active skill ID stays 0.
    const cCreateCharacterInfo nameless(Swordsman, "", "", eRank::C, 1, 0, "");
    EXPECT_EQ(nameless.activeSkillDataIDs[0], 0u);
}

TEST_F(Character, ARecruitArrivesWithTheSkillsOfItsRank)
{
    // Each rank keeps the skills of the one below and adds a kind, in the order passive, status,
    // super, ultimate.
    const std::pair<eRank, std::string> cases[] = {
        {eRank::C, ""}, {eRank::B, "P"}, {eRank::A, "PT"}, {eRank::R, "PTS"}, {eRank::SR, "PTSU"}};
    for (const auto& [rank, skills] : cases)
        EXPECT_EQ(ListReadySkills(*AddRecruit(Swordsman, rank)), skills);
    EXPECT_EQ(ListReadySkills(*AddMainCharacter()), "");
}

TEST_F(Character, EquipsOnlyItsOwnSkillsAndOneOfEachKind)
{
    const auto hero = AddMainCharacter();
    const auto own = hero->GetActiveSkill(eActiveSkillType::Super);
    const auto foreign = AddRecruit(Archer, eRank::C)->GetActiveSkill(eActiveSkillType::Super).front();

    EXPECT_TRUE(hero->EquipActiveSkill(own.front()->GetActiveSkillID()));
    // Equipping a second skill of the same kind succeeds and pushes out the first. The class needs
    // at least two super skills for this to show.
    EXPECT_TRUE(hero->EquipActiveSkill(own.back()->GetActiveSkillID()));
    EXPECT_FALSE(hero->EquipActiveSkill(foreign->GetActiveSkillID()));
    EXPECT_FALSE(hero->LearnActiveSkill(foreign->GetActiveSkillID()));

    EXPECT_FALSE(own.front()->IsEquipped());
    EXPECT_EQ(hero->GetEquippedActiveSkill(eActiveSkillType::Super), own.back());
}

TEST_F(Character, GrowsWithTheTeamLevel)
{
    const auto hero = AddMainCharacter();
    const int firstHP = hero->GetMaxHP();

    GameInfo()->SetTeamLevel(3);

    // Nothing was called on the hero itself: its level follows the team's.
    EXPECT_EQ(hero->GetLevel(), 3);
    EXPECT_GT(hero->GetMaxHP(), firstHP);
}

TEST_F(Character, UpgradesStopFiveStepsAboveTheTeamLevel)
{
    GameInfo()->SetTeamLevel(4);
    const auto hero = AddMainCharacter();
    const int base = hero->GetClassData()->GetStr();
    const int strength = hero->GetStr();
    // Both an input and a result: the 99 points asked for are cut to what is still allowed. At
    // team level 4 the ceiling is 4 + 5 = 9, so a base of 6 would leave 3.
    int points = 99;
    int gain = 0;
    int price = 0;

    EXPECT_TRUE(hero->PredictUpgradeAttr(eAttrType::Str, points, gain, price));
    EXPECT_EQ(points, 9 - base);
    EXPECT_EQ(price, The<cEquationCenter>().UpgradeAttributePrice(base, points));
    // Unlike the prediction, the upgrade itself does not cut a request to fit: one point too many
    // is refused outright, as is a negative number.
    EXPECT_FALSE(hero->UpgradeAttr(eAttrType::Str, points + 1));
    EXPECT_FALSE(hero->UpgradeAttr(eAttrType::Str, -1));
    EXPECT_TRUE(hero->UpgradeAttr(eAttrType::Str, points));
    EXPECT_EQ(hero->GetStr(), strength + gain);
    // A recruit is turned down even for 0 points.
    EXPECT_FALSE(AddRecruit(Archer, eRank::C)->UpgradeAttr(eAttrType::Def, 0));
}

TEST_F(Character, AWeaponLendsItsAttributesAndSkillsOnlyWhileItIsHeld)
{
    // The tables are edited before the recruit exists, so that its weapon comes with the changed
    // skill.
    EditGameData("UPDATE weapon SET DefaultPSkillID = 1102 WHERE WeaponDataID = 1020;"
                 "UPDATE passive_skill SET EffectHitPower = 0.5 WHERE PassiveSkillDataID = 1102");
    const auto recruit = AddRecruit(Swordsman, eRank::C, 1020);
    const auto weapon = recruit->GetWeapon();
    const int armedStrength = recruit->GetStr();
    const int pace = recruit->GetClassData()->GetCTRate();
    // A power of 0.5 multiplies the rate by 1.5, written in whole numbers so that fractions are
    // dropped: 5 * 3 / 2 is 7.
    EXPECT_EQ(recruit->GetCTRate(), pace * 3 / 2);
    EXPECT_EQ(recruit->GetEquippedActiveSkill(eActiveSkillType::Normal), weapon->GetNormalSkill());
    EXPECT_TRUE(weapon->IsEquipped());

    // An ID of 0 empties the hand.
    recruit->EquipWeapon(0);

    EXPECT_EQ(recruit->GetStr(), armedStrength - weapon->GetStr());
    EXPECT_EQ(recruit->GetCTRate(), pace);
    EXPECT_EQ(recruit->GetEquippedActiveSkill(eActiveSkillType::Normal), nullptr);
    EXPECT_FALSE(weapon->IsEquipped());
}

TEST_F(Character, AnEquippedPassiveSkillShowsInItsMovementAfterLoading)
{
    const auto archer = AddRecruit(Archer, eRank::C);
    const auto pathfinder = archer->GetPassiveSkill().back();
    pathfinder->LevelUp(1);
    archer->EquipPassiveSkill(pathfinder->GetPassiveSkillID());
    // Read after equipping, yet still without the skill's step. The extra step appears once the
    // character has been loaded again.
    const int movement = archer->GetMov();

    SaveAndRestart();

    EXPECT_EQ(The<cCharacterManager>().FindAllCharacters().front()->GetMov(), movement + 1);
}

TEST_F(Character, SurvivesItsClassOrItsWeaponsSkillLeavingTheTables)
{
    const unsigned archerID = AddRecruit(Archer, eRank::SR, 1070)->GetCharacterID();
    AddMainCharacter();
    SaveAndRestart();
    // The save still refers to the class and the normal skills that are removed here, and the
    // characters must load without them.
    EditGameData("DELETE FROM class WHERE ClassID = 71; DELETE FROM active_skill WHERE SkillType = 0");

    const auto archer = The<cCharacterManager>().FindCharacter(archerID);
    // With no class left to supply figures, the values fall to 0 and nothing crashes.
    EXPECT_EQ(archer->GetMaxHP() + archer->GetMov() + archer->GetCTRate() + archer->GetUpgradedHP(1), 0);
    const auto hero = The<cCharacterManager>().FindCharacter(MAIN_CHARACTER_TAG);
    EXPECT_TRUE(hero->GetActiveSkill(eActiveSkillType::Normal).empty());
    EXPECT_TRUE(hero->RefreshSkill());
}

TEST_F(Character, DismissalAndRestorationReachTheSave)
{
    const unsigned dismissedID = AddRecruit(Archer, eRank::C)->GetCharacterID();
    AddMainCharacter()->SetIsDead(true);
    EXPECT_TRUE(The<cCharacterManager>().RemoveCharacter(dismissedID));
    // A second dismissal of the same ID finds nobody and returns false.
    EXPECT_FALSE(The<cCharacterManager>().RemoveCharacter(dismissedID));
    SaveAndRestart();
    The<cCharacterManager>().RestoreAllCharacters();
    // Restarts without saving first, so the restoration must already have been written to the
    // save.
    Restart();

    const auto company = The<cCharacterManager>().FindAllCharacters();
    ASSERT_EQ(company.size(), 1u);
    EXPECT_FALSE(company.front()->GetIsDead());
    EXPECT_TRUE(company.front()->GetIsFavorite());
}

TEST_F(Character, LearnsOnlyItsOwnSkillsAndKeepsThemAfterLoading)
{
    const auto hero = AddMainCharacter();
    const auto active = hero->GetActiveSkill(eActiveSkillType::Super).front();
    const auto passive = hero->GetPassiveSkill().front();
    const auto foreign = AddRecruit(Archer, eRank::C)->GetPassiveSkill().front();
    // If one were learnt from the start, the checks below would prove nothing.
    ASSERT_FALSE(active->IsLearnt() || passive->IsLearnt() || foreign->IsLearnt());

    EXPECT_TRUE(hero->LearnActiveSkill(active->GetActiveSkillID()));
    EXPECT_TRUE(hero->LearnPassiveSkill(passive->GetPassiveSkillID()));
    EXPECT_FALSE(hero->LearnPassiveSkill(foreign->GetPassiveSkillID()));
    EXPECT_FALSE(foreign->IsLearnt());
    SaveAndRestart();

    const auto& skills = The<cSkillManager>();
    // The old objects date from before the restart and serve only for their IDs; the learnt state
    // is read from newly loaded skills.
    EXPECT_TRUE(skills.FindActiveSkill(active->GetActiveSkillID())->IsLearnt());
    EXPECT_TRUE(skills.FindPassiveSkill(passive->GetPassiveSkillID())->IsLearnt());
    EXPECT_FALSE(skills.FindPassiveSkill(foreign->GetPassiveSkillID())->IsLearnt());
}

TEST_F(Character, AWeaponsMovementSkillLendsWholeStepsOnlyWhileItIsHeld)
{
    // Fractions are cut towards zero: 1.9 gives 1 and not 2, and -1.5 gives -1 where rounding down
    // would give -2.
    const std::pair<const char*, int> cases[] = {{"1.9", 1}, {"-1.5", -1}, {"0.5", 0}};
    for (const auto& [power, steps] : cases)
    {
        SCOPED_TRACE(power);
        // The share that grows with the skill's level is set to 0, which leaves the power alone to
        // decide the steps.
        const std::string sql = std::string("UPDATE weapon SET DefaultPSkillID = 7102 WHERE WeaponDataID = 1020;"
                                            "UPDATE passive_skill SET EffectHitPowerLevel = 0, EffectHitPower = ") +
                                power + " WHERE PassiveSkillDataID = 7102";
        EditGameData(sql.c_str());
        const auto recruit = AddRecruit(Swordsman, eRank::C, 1020);
        const int base = recruit->GetClassData()->GetMov();
        EXPECT_EQ(recruit->GetMov(), base + steps);

        recruit->EquipWeapon(0);
        EXPECT_EQ(recruit->GetMov(), base);
    }
}

TEST_F(Character, ItsAPRateIsScaledByEachRateUntilThatRateIsRecovered)
{
    const auto hero = AddMainCharacter();
    const int base = hero->GetClassData()->GetAPRate();
    ASSERT_GT(base, 0);
    // Rounds down from the exact multiplier. With a base of 25 the expected rates are 37, 18, 12
    // and 25 again; dividing the rounded 18 by 1.5 and then by 0.5 would end at 24.
    const auto floorOf = [base](float multiplier) { return static_cast<int>(std::floor(base * multiplier)); };

    hero->AppendAPRate(0.5f);
    EXPECT_EQ(hero->GetAPRate(), floorOf(1.5f));
    hero->AppendAPRate(-0.5f);
    EXPECT_EQ(hero->GetAPRate(), floorOf(0.75f));
    // Appending -1 would multiply the rate by 0, and recovering it would divide by 0, so both
    // calls are ignored.
    hero->AppendAPRate(-1);
    hero->RecoverAPRate(-1);
    EXPECT_EQ(hero->GetAPRate(), floorOf(0.75f)) << "a rate of -1 or less changes nothing";
    // Recovering divides by the same factor that appending multiplied by: 0.75 / 1.5 = 0.5. Rates
    // need not be recovered in the reverse order.
    hero->RecoverAPRate(0.5f);
    EXPECT_EQ(hero->GetAPRate(), floorOf(0.5f));
    hero->RecoverAPRate(-0.5f);
    EXPECT_EQ(hero->GetAPRate(), base);
}

}
