/*
 * Proves that progress survives a restart, a rebuilt game database and a game that ends in
 * mid-battle. The tests change state through the managers, save all, part or nothing of it, reopen
 * the data and compare. Restart does not save by itself, so what is found after it was written by
 * the calls before it. Within a cBattleSaveScope an action puts its own change onto the row as
 * last saved, and the rest of the turn waits for SaveTurn.
 */
#include "Classes/Data/BattleCheckerInfoManager.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/FlowManager.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/Data/StatusManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Generated/Settings.h"
#include "Tests/Support/GameDataTest.h"

#include <gmock/gmock.h>

namespace
{

class Save : public cGameDataTest
{
protected:
    // Gives the managers values that differ from a new game, among them an amount beyond 32 bits,
    // quotes of both kinds and empty parameters between filled ones. Whatever is added here has to
    // be written by Describe too, or the comparison cannot see it.
    static void ChangeEverything()
    {
        AddMainCharacter();
        AddRecruit(71, eRank::SSR, 4071)->SetIsDead(true);
        GameInfo()->SetTeamLevel(4);
        GameInfo()->ModifyMoney(5'000'000'000);
        GameInfo()->ModifyCoin(70);
        GameInfo()->SetBGMVolume(0.25f);
        GameInfo()->SetNextLoginRewardID(NO_LOGIN_REWARD_ID);
        GameInfo()->SetInviteCode("it's \"mine\"");
        The<cFlowManager>().MarkTag("intro");
        The<cLevelManager>().FindLevel(1)->SetIsStarted(true);
        The<cLevelManager>().SetLevelTag(1, "wave", 3);
        The<cStatisticManager>().MarkDie(22, ePartyType::Enemy, true);
        The<cPurchaseLogManager>().LogTransaction("order", "pack");
        The<cBattleCheckerInfoManager>().AddBattleCheckerInfo(
            1, eBattleCheckerType::KillCharacterWin, "boss",
            std::make_shared<cBattleCheckerParamInfo>(cBattleCheckerParamInfo{"a", "", "", "d"}), "KEY");
        const auto venomEdge = The<cSkillManager>().GenerateActiveSkill(2101, ePartyType::Enemy);
        // Ticked once, so that a status already under way is saved and not a new one.
        The<cStatusManager>().AddStatus(venomEdge->GetSkillEffect(), 7, SKILL_NAME_POISON)->OneTick();
    }

    // Prints derived numbers such as maximum HP and weapon attributes beside the plain fields, so
    // an error in the values behind them shows as well. A skill that is not equipped leaves no
    // entry, which also makes a difference in the text.
    static void DescribeCharacter(std::ostream& out, const cCharacter& character)
    {
        out << character.GetName1() << ' ' << character.GetLevel() << ' ' << character.GetMaxHP() << ' '
            << character.GetIsDead();
        for (const eAttrType attr : COMBAT_ATTRIBUTES)
            out << ' ' << character.GetAttribute(attr) << '/' << character.GetWeapon()->GetAttribute(attr);
        for (const auto type :
             {eActiveSkillType::Normal, eActiveSkillType::Status, eActiveSkillType::Super, eActiveSkillType::Ultimate})
        {
            if (const auto skill = character.GetEquippedActiveSkill(type))
                out << " skill " << skill->GetActiveSkillID() << '/' << skill->GetLevel() << '/'
                    << skill->GetMaxRange();
        }
        if (const auto skill = character.GetEquippedPassiveSkill())
            out << " passive " << skill->GetPassiveSkillID();
        out << '\n';
    }

    /// Everything that ChangeEverything touches, as the managers report it.
    static std::string Describe()
    {
        std::ostringstream out;
        // Sorting by ID keeps the text independent of the order in which the manager holds its
        // characters.
        const auto byID = [](const auto& a, const auto& b) { return a->GetCharacterID() < b->GetCharacterID(); };
        for (const auto& character : The<cCharacterManager>().FindAllCharacters(byID))
            DescribeCharacter(out, *character);
        out << GameInfo()->GetMoney() << ' ' << GameInfo()->GetCoin() << ' ' << GameInfo()->GetBGMVolume() << ' '
            << GameInfo()->GetNextLoginRewardID() << ' ' << GameInfo()->GetInviteCode() << '\n';
        out << (The<cFlowManager>().FindFlow("intro") != nullptr) << ' '
            << (The<cLevelManager>().FindStartedLevel() != nullptr) << ' '
            << The<cLevelManager>().GetLevelTagCount(1, "wave") << ' '
            << The<cStatisticManager>().GetClassDieCount(22, ePartyType::Enemy) << '\n';
        for (const auto& log : The<cPurchaseLogManager>().FindAllPurchaseLog())
            out << log->GetProductID() << ' ' << log->GetVerifyTime() << '\n';
        // The fourth parameter stands behind two empty ones, so it comes out wrong if blanks are
        // lost in saving.
        for (const auto& info : The<cBattleCheckerInfoManager>().FindAllBattleCheckerInfo())
            out << info->GetName() << ' ' << info->GetCustomParamInfo()->param4 << ' ' << info->GetDescKey() << '\n';
        for (const auto& status : The<cStatusManager>().FindAllStatus())
            out << status->GetHostID() << ' ' << status->GetHitPower() << ' ' << status->GetTickLeft() << '\n';
        return out.str();
    }

    // A failed ASSERT leaves just this method and not the test. The caller then stops at its salt
    // check, because the old file is still in place.
    void RebuildGameDatabase() const
    {
        using namespace QVLib::QVData;

        const std::string rebuilt = _DataFolder.PathOf("rebuilt.dat");
        const Connection connection = OpenDatabase(_DataFolder.PathOf("Data/zem.dat"));
        // The key has to be set before anything is read from the encrypted file.
        ASSERT_TRUE(sqlite3_key(connection, Settings::DatabasePassPhrase));
        // Attaches an empty file under the same key and copies the whole content into it, so the
        // data stays equal while the file itself is new.
        ASSERT_TRUE(Execute(connection, "ATTACH " + Quote(rebuilt) + " AS rebuilt KEY " +
                                            Quote(Settings::DatabasePassPhrase) +
                                            "; SELECT sqlcipher_export('rebuilt')"));
        std::filesystem::rename(rebuilt, _DataFolder.PathOf("Data/zem.dat"));
    }

    static std::string LoadBattleAndDescribe()
    {
        // These two managers are filled by their own Load calls, which have to come before
        // Describe for their lines to appear.
        The<cBattleCheckerInfoManager>().Load();
        The<cStatusManager>().Load();
        return Describe();
    }
};

TEST_F(Save, WhatEveryManagerChangedComesBackEqual)
{
    ChangeEverything();
    const std::string before = Describe();
    // Guards against an empty description, which would pass by being equal to another empty one.
    // 4294967295 is NO_LOGIN_REWARD_ID; the second line reads flow found, level started, tag count
    // 3 and one enemy death.
    ASSERT_THAT(before, testing::HasSubstr("5000000000 70 0.25 4294967295 it's \"mine\"\n1 1 3 1\n"));

    SaveAndRestart();

    EXPECT_EQ(LoadBattleAndDescribe(), before);
}

TEST_F(Save, OutlivesARebuiltGameDatabase)
{
    ChangeEverything();
    const std::string before = Describe();
    The<cData>().SaveEverything();
    // The data is closed before the file is replaced, so that OpenData starts with the new
    // database and the save made just before.
    CloseData();

    // A database made anew has a new salt, as after an update of the game.
    const std::string oldDatabase = _DataFolder.Read("Data/zem.dat");
    RebuildGameDatabase();
    // SQLCipher keeps the salt in the first 16 bytes of the file. If they were unchanged, the
    // rebuild would have done nothing and the comparison below would prove nothing.
    ASSERT_NE(_DataFolder.Read("Data/zem.dat").substr(0, 16), oldDatabase.substr(0, 16));
    OpenData();

    EXPECT_EQ(LoadBattleAndDescribe(), before);
}

TEST_F(Save, FlowMarksAndStoreStepsAreWrittenAtOnceButEntriesOfMoneyWaitWithTheMoney)
{
    The<cData>().SaveEverything();
    EXPECT_EQ(The<cFlowManager>().FindFlow("intro"), nullptr);
    The<cFlowManager>().MarkTag("intro");
    The<cFlowManager>().MarkTag("intro");
    The<cPurchaseLogManager>().LogVerified("order", 0, false, 0);
    The<cPurchaseLogManager>().LogValue("credited", 30);
    The<cPurchaseLogManager>().LogSystemGift(0);
    The<cPurchaseLogManager>().LogInviteReward(12);
    GameInfo()->ModifyCoin(70);

    // With no save before it, the 70 coins, the credited value, the gift and the invite reward are
    // lost, while both flow marks and the verified order are found again.
    Restart();

    EXPECT_EQ(The<cFlowManager>().FindFlow("intro")->GetCount(), 2);
    const auto purchases = The<cPurchaseLogManager>().FindAllPurchaseLog();
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases.front()->GetState(), ePurchaseState::Verified);
    EXPECT_TRUE(The<cPurchaseLogManager>().FindAllSystemGiftLog().empty());
    EXPECT_TRUE(The<cPurchaseLogManager>().FindAllInviteRewardLog().empty());
    EXPECT_EQ(GameInfo()->GetCoin(), 0);
}

TEST_F(Save, APurchaseIsRetriedUntilTheStoreHasBeenNotified)
{
    The<cPurchaseLogManager>().LogTransaction("order", "pack");
    The<cPurchaseLogManager>().LogVerified("order", 0, true, 3);
    // LogValue leaves its entry unsaved and returns it; SaveAction writes it, so the order is
    // Credited after the restart.
    The<cData>().SaveAction({The<cPurchaseLogManager>().LogValue("order", 30)});
    // An order that the log does not know still gets an entry. It counts as finished, so the retry
    // list holds one order while the full log holds two.
    The<cPurchaseLogManager>().LogNotified("never started");
    Restart();

    const auto unfinished = The<cPurchaseLogManager>().FindRetryPurchaseLog();
    ASSERT_EQ(unfinished.size(), 1u);
    EXPECT_EQ(unfinished.front()->GetState(), ePurchaseState::Credited);
    EXPECT_EQ(unfinished.front()->GetValue(), 30);
    EXPECT_EQ(unfinished.front()->GetGain(), 3);
    EXPECT_THAT(unfinished.front()->GetVerifyTime().c_str(),
                testing::MatchesRegex("[0-9]{4}(-[0-9]{2}){2}_[0-9]{2}(-[0-9]{2}){2}"));

    The<cPurchaseLogManager>().LogNotified("order");
    EXPECT_TRUE(The<cPurchaseLogManager>().FindRetryPurchaseLog().empty());
    EXPECT_EQ(The<cPurchaseLogManager>().FindAllPurchaseLog().size(), 2u);
}

TEST_F(Save, InABattleAnActionWritesOnlyItsOwnChangeOntoThePlayersRowAsLastSaved)
{
    GameInfo()->ModifyMoney(20);
    The<cData>().SaveEverything();
    // Gems won in this turn wait for the save at the next turn's start.
    GameInfo()->ModifyMoney(80);
    std::vector<std::int64_t> announced;
    // Registered after the first two changes, so the list starts with the announcement of the
    // action.
    const auto handler = QVLib::cEventDispatcherCenter::Instance()->RegisterEventHandler<cMoneyModifiedEventHandler>(
        [&](const cGameInfo& info) { return announced.push_back(info.GetMoney()), true; });

    {
        cBattleSaveScope battle;
        const auto purchase = The<cPurchaseLogManager>().FindPurchaseLogStorage("order");
        // The live money goes from 100 to 130, while the saved row goes from 20 to 50 and leaves
        // out the 80 won in this turn.
        EXPECT_TRUE(The<cGameInfoManager>().SavePlayerAction(
            [](cGameInfo& info) {
                The<cPurchaseLogManager>().LogValue("order", 30);
                info.ModifyMoney(30);
            },
            {purchase}));
        EXPECT_THAT(announced, testing::ElementsAre(130));
        // The live row could pay it; the row as saved could not, and neither it nor the entry made for it is kept. A
        // ledger row passed beside it that has never been saved stays as it was, for the turn's save.
        const auto beside = The<cPurchaseLogManager>().FindPurchaseLogStorage("beside");
        EXPECT_FALSE(The<cGameInfoManager>().SavePlayerAction(
            [](cGameInfo& info) {
                The<cPurchaseLogManager>().LogSystemGift(-60);
                info.ModifyMoney(-60);
            },
            {beside}));
        EXPECT_TRUE(beside->IsAlive() && beside->IsDirty());
        EXPECT_EQ(GameInfo()->GetMoney(), 130);
        // The refused payment is announced as 70 and then as 130 when it is taken back, so
        // listeners end up with the true amount.
        EXPECT_THAT(announced, testing::ElementsAre(130, 70, 130));
        // Brings the saved money from 50 up to the live 130.
        EXPECT_TRUE(battle.SaveTurn());
    }
    QVLib::cEventDispatcherCenter::Instance()->UnregisterEventHandler(handler);
    Restart();

    EXPECT_EQ(GameInfo()->GetMoney(), 130);
    EXPECT_EQ(The<cPurchaseLogManager>().FindAllPurchaseLog().size(), 2u);
    EXPECT_TRUE(The<cPurchaseLogManager>().FindAllSystemGiftLog().empty());
}

TEST_F(Save, InABattleAnActionsSettingIsSavedAsSetWhileAPurseMovesByItsChange)
{
    GameInfo()->SetSpeedIndex(1);
    GameInfo()->ModifyCoin(40);
    The<cData>().SaveEverything();
    // Changed in this turn, and waiting for the save at the next turn's start.
    GameInfo()->SetSpeedIndex(2);
    GameInfo()->ModifyCoin(100);
    {
        cBattleSaveScope battle;
        // The speed is saved as the value 0; moved by its change it would become 1 + (0 - 2) = -1.
        // The coins do move by their change: 40 + 5 gives 45, and the 100 from this turn are lost
        // in the restart.
        EXPECT_TRUE(The<cGameInfoManager>().SavePlayerAction([](cGameInfo& info) {
            info.SetSpeedIndex(0);
            info.ModifyCoin(5);
        }));
    }
    Restart();

    EXPECT_EQ(GameInfo()->GetSpeedIndex(), 0);
    EXPECT_EQ(GameInfo()->GetCoin(), 45);
}

TEST_F(Save, ARecordThatARowSavedAloneNamesKeepsItsUIDThoughTheGameIsKilledBeforeItIsSaved)
{
    const auto hero = AddMainCharacter();
    The<cData>().SaveEverything();
    const auto addWeapon = [] {
        return The<cWeaponManager>().AddWeapon({1020, eWeaponType::Common, ePartyType::Player, true});
    };
    unsigned lostWeaponID = 0;
    {
        cBattleSaveScope battle;
        const auto weapon = addWeapon();
        lostWeaponID = weapon->GetWeaponID();
        hero->EquipWeapon(lostWeaponID);
        // Saves the hero's row alone, which now names a weapon that is not stored yet.
        EXPECT_TRUE(The<cData>().SaveAction({hero->GetRow()}));
        // Killed here: the weapon was to be saved at the next turn's start.
    }
    Restart();

    EXPECT_EQ(The<cWeaponManager>().FindWeapon(lostWeaponID), nullptr);
    // If the ID were handed out again, the hero's saved row would point to an unrelated weapon.
    // The lost weapon is gone, but its number stays used.
    EXPECT_NE(addWeapon()->GetWeaponID(), lostWeaponID);
}

TEST_F(Save, WithoutADatabaseEveryManagerRefusesQuietly)
{
    CloseData();
    // With the data closed, these calls have to return without crashing, and the lookups below
    // then give null, false or 0.
    The<cLevelManager>().Load();
    The<cStatisticManager>().Load();
    The<cCharacterManager>().Load();
    The<cGameInfoManager>().SavePlayerAction();
    The<cPurchaseLogManager>().LogTransaction("order", "pack");
    The<cStatisticManager>().MarkDie(22, ePartyType::Enemy, true);

    EXPECT_EQ(GameInfo(), nullptr);
    EXPECT_FALSE(The<cFlowManager>().MarkTag("intro"));
    EXPECT_EQ(The<cCharacterManager>().AddCharacter({11, "name", "", eRank::C, 0, ""}), nullptr);
    EXPECT_EQ(The<cLevelManager>().FindLevelStorage(1), nullptr);
    EXPECT_EQ(The<cStatisticManager>().GetLevelDieCount(ePartyType::Enemy), 0);
}

}
