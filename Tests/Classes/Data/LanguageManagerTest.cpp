/*
 * Sets up the language manager for several locales and compares the finished sentences it builds
 * for the player. Most tests feed it the game's own data, so a change to a text, a format or a
 * data row shows up as a different sentence. The goal descriptions get rows of their own, which
 * cover blank and unusable parameters.
 */
#include "Classes/Data/LanguageManager.h"

#include "Classes/Data/BattleRewardDataManager.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/Data/WeaponData.h"
#include "Classes/Data/WeaponManager.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Files.h"
#include "Tests/Support/GameDataTest.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace
{

using Texts = cGameDataTest;

TEST_F(Texts, ALanguageWithoutATableIsServedInEnglish)
{
    // The code tells which language was recognised, not which table is in use: zh_TW gives zh_Hant
    // and fr_FR an empty code, yet the texts are English in both cases.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW.UTF-8", "zh_Hant"}, {"zh_CN", "zh_Hans"}, {"fr_FR", ""}, {"en_GB", "en"}};
    for (const auto& [locale, code] : cases)
    {
        engine::device::setLocale(locale);
        cLanguageManager language;
        // Has to come before SetUp, which puts an English folder for each existing path in front,
        // so that localised files are found first and the plain ones serve as fallback.
        engine::files::setSearchPaths({"P1", "P2"});

        ASSERT_TRUE(language.SetUp(_DataFolder.PathOf("Language")));
        EXPECT_EQ(language.GetCurrentLanguageCode(), code);
        EXPECT_EQ(language.GetText(SYSTEM_CANCEL), "Cancel");
        EXPECT_THAT(engine::files::searchPaths(), testing::ElementsAre("P1/en", "P2/en", "P1", "P2"));
    }
}

TEST_F(Texts, PutEachValueInItsPlace)
{
    const auto& language = The<cLanguageManager>();
    const auto recruit = AddRecruit(71, eRank::C, 4070);
    const auto skill = recruit->GetActiveSkill(eActiveSkillType::Status).front();

    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
    EXPECT_EQ(language.GetTimeString(3725), "01:02:05");
    // An empty first key gives an empty name even though the second key is set.
    EXPECT_EQ(language.GetCharacterName("", "CHARACTER_NAME_2_1"), "");
    EXPECT_EQ(language.GetActiveSkillOutOfRange(skill), "Out of range (2-4)");
    EXPECT_THAT(language.GetActiveSkillLevelPrice(skill), HasSubstr("level 1 "));
    EXPECT_THAT(language.GetCureMessage(recruit), HasSubstr("Arden Ashby"));
    EXPECT_EQ(language.GetLevelTitle(The<cLevelManager>().FindLevel(0)), "Prologue");
    EXPECT_EQ(language.GetLevelTitle(The<cLevelManager>().FindLevel(1)), "Chapter 1");
    EXPECT_THAT(language.GetReviveString(5, 1200), HasSubstr("for 5 gems?\nYou have 1,200"));
    EXPECT_THAT(language.GetSystemMoneyString(5'000'000'000), HasSubstr("5,000,000,000"));
    EXPECT_THAT(language.GetLoginRewardWeaponDesc(7, eWeaponType::Rare, 2), HasSubstr("2 Rare weapons of level 7"));
}

TEST_F(Texts, AWeaponsNameSaysItsGrade)
{
    const auto& language = The<cLanguageManager>();
    EXPECT_EQ(language.GetWeaponName(4070, eWeaponType::Common), "Yew Bow Lv.4");
    EXPECT_EQ(language.GetWeaponName(1030, eWeaponType::Fine), "Fine Iron Mace Lv.1");
    EXPECT_EQ(language.GetWeaponName(1030, eWeaponType::Rare), "Rare Iron Mace Lv.1");
    EXPECT_EQ(language.GetWeaponName(1031, eWeaponType::God), "Mercy Lv.1");
    // An ID without a text comes back as its key, underscores included.
    EXPECT_EQ(language.GetWeaponName(5, eWeaponType::Common), "WEAPON_NAME_5");

    // A god's weapon comes only in its own grade, and any other in each of the others that are handed out.
    std::map<std::string, eWeaponType> gradeByName;
    for (const auto& data : The<cWeaponManager>().FindAllWeaponData())
    {
        for (const eWeaponType grade : {eWeaponType::Common, eWeaponType::Fine, eWeaponType::Rare, eWeaponType::God})
        {
            if (data->IsGod() != (grade == eWeaponType::God))
                continue;
            const std::string name = language.GetWeaponName(data->GetWeaponDataID(), grade).c_str();
            // emplace keeps the first entry, so a repeated name is fine as long as it belongs to
            // the same grade. A clash means that the name no longer tells two grades apart.
            const auto [named, isNew] = gradeByName.emplace(name, grade);
            EXPECT_TRUE(isNew || named->second == grade) << name;
        }
    }
}

TEST_F(Texts, EveryShippedFormatFitsItsValues)
{
    const auto& language = The<cLanguageManager>();
    const auto hero = AddMainCharacter();
    for (const auto& text :
         {language.GetMMPurchaseIntervaleMsg(1), language.GetIAPRetrySuccessMessage(1),
          language.GetFireConfirmMessage(1), language.GetDiscardMessage(hero->GetWeapon()),
          language.GetReferralMoneyString(1), language.GetConfirmInviteCodeMsg("code"),
          language.GetConfirmInviteCodeMsg(""), language.GetLoginRewardMoneyDesc(1), language.GetLoginRewardCureDesc(1),
          language.GetLoginRewardCoinDesc(1), language.GetLoginRewardCharacterDesc(eRank::A, 1),
          language.GetPassiveSkillLearnPrice(hero->GetPassiveSkill().front()),
          language.GetLevelTitle(The<cLevelManager>().FindLevel(1)),
          QVLib::MakeFormatString(language.GetText(MONEY_HEAL_DESC), 5), language.GetLoadingTips()})
    {
        // A leftover % is a placeholder that was not filled, and an underscore is a key that had
        // no text; the + also rejects an empty string.
        EXPECT_THAT(text.c_str(), testing::MatchesRegex("[^%_]+"));
    }
}

TEST_F(Texts, DescribeABattlesGoalsFromTheirParameters)
{
    // Type 3 names classes by ID (21, 31, 51), while type 1 takes a class type value (2). Rewards
    // 1 and 4 have parameters that yield no text, reward 5 leaves its first slot blank, and reward
    // 3 takes the rounds from its second parameter, 6.
    EditGameData(
        "INSERT INTO battle_reward (Ready, LevelID, RewardID, RewardReqType, CustomParam1, CustomParam2, CustomParam3)"
        " VALUES (1, 99, 0, 3, '21', '31', ''), (1, 99, 1, 1, '', '', ''), (1, 99, 2, 12, '5', '', ''),"
        "(1, 99, 3, 10, '600', '6', ''), (1, 99, 4, 9, 'nobody', '', ''), (1, 99, 5, 3, '', '31', ''),"
        "(1, 99, 6, 1, '2', '', ''), (1, 99, 7, 3, '21', '31', '51')");
    // Records one enemy death, so that the running count in the goal for reward 2 reads 1.
    The<cStatisticManager>().MarkDie(22, ePartyType::Enemy, true);
    auto goals = The<cBattleRewardDataManager>().FindBattleReward(99);

    const std::string expected[] = {"Bring no Swordsman or Priest",
                                    "",
                                    "Defeat more than 5 enemies (1 so far)",
                                    "Win within 6 rounds",
                                    "",
                                    "Bring no Priest",
                                    "Bring only Swordsman companions",
                                    "Bring no Swordsman, Priest or Knight"};
    // Relies on the goals coming back in the order of their RewardID, since the position serves as
    // the ID.
    for (unsigned id = 0; id < std::size(expected); ++id)
        EXPECT_EQ(GetBattleRewardDescString(goals[id]), expected[id]) << id;

    // The goals of the shipped chapters that name classes, by an ID and by types.
    EXPECT_EQ(GetBattleRewardDescString(The<cBattleRewardDataManager>().FindBattleReward(3)[3]), "Bring no Priest");
    EXPECT_EQ(GetBattleRewardDescString(The<cBattleRewardDataManager>().FindBattleReward(6)[4]),
              "Bring only Swordsman, Knight or Infantry companions");
}

}
