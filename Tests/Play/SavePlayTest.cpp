/*
 * Drives a running game through battles, store steps and deals, then checks what reached its save.
 * Most tests have two halves: RunGameAndKill plays up to the moment of interest and ends the
 * process there, and RunGame starts again on the same data, so its checks see what had been saved
 * by then. Others stay in one game and read the save file through a second connection, or look at
 * the problems and notices that a refused save raises. A full disk is played by leaveRoomFor(0)
 * and ended by makeRoom, and the order of those calls around the player's action decides which
 * save fails.
 */
#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/ServerCommands.h"
#include "Classes/Data/BattleCheckerInfo.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/FlowManager.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/Data/Statistic.h"
#include "Classes/Data/Status.h"
#include "Classes/Data/Weapon.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Store/Store.h"
#include "Engine/Jni/Jni.h"
#include "Generated/Settings.h"
#include "Shell/Host/Host.h"
#include "Tests/Support/BattleTest.h"
#include "Tests/Support/MainMenuTest.h"
#include "Tests/Support/MarketTest.h"
#include "Tools/Playtest/Driver/ChildProcess.h"
#include "Tools/Playtest/Stress/Disk.h"

#include <gmock/gmock.h>

namespace
{

using BattleSave = cBattleTest;
using playtest::Driver;
namespace sql = QVLib::QVData;

/// The save, opened beside the game's own connection.
sql::Connection OpenSave(const Driver& game)
{
    const sql::Connection save = sql::OpenDatabase(playtest::disk::saveFile(game.dataFolder()).string());
    // An encrypted database cannot be read until it has its key, so this comes before the first
    // query. The check is an EXPECT because ASSERT macros need a function that returns void.
    EXPECT_TRUE(sql::sqlite3_key(save, Settings::DatabasePassPhrase));
    return save;
}

// Joins the columns with single spaces and writes an SQL NULL as NULL, so a row of 1 and 0 reads
// "1 0". Rows are appended with nothing between them, so a query should yield one row at most; no
// row gives an empty string.
std::string ReadRow(const sql::Connection& save, const std::string& query)
{
    std::string row;
    sql::Select(save, query, [&](int count, char** values, char**) {
        for (int column = 0; column < count; ++column)
            row += std::string(column > 0 ? " " : "") + (values[column] ? values[column] : "NULL");
        return true;
    });
    return row;
}

/// What the save holds of a battle: its units, conditions, statuses and statistics, and the weapons of no one's.
std::string DescribeBattleRecords()
{
    // Asks the game's own data rather than the file, so it has to run inside a game. The result
    // prints as a tuple in the order of the fetches below, which makes "(0, 0, 0, 0, 0)" mean that
    // nothing of a battle is left.
    const auto data = cData::Instance();
    int unowned = 0;
    for (const auto& weapon : data->Fetch<cWeaponSO>())
        unowned += !weapon->GetIsOwned();
    int counted = 0;
    // A statistic that stands at zero is not counted, so one that was reset and one that was
    // deleted both pass as gone. Persistent ones are expected to outlive a battle and would spoil
    // the zero.
    for (const auto& statistic : data->Fetch<cStatisticSO>())
        counted += !statistic->GetIsPersistent() && statistic->GetValue() != 0;
    return testing::PrintToString(std::tuple(data->Fetch<cBattleCharacterSO>().size(),
                                             data->Fetch<cBattleCheckerInfoSO>().size(),
                                             data->Fetch<cStatusSO>().size(), unowned, counted));
}

}

TEST_F(BattleSave, WhatAWinKilledOnItsReportLeftIsGoneAtTheNextStart)
{
    RunGameAndKill([this](Driver& game) {
        EnterBattle(WALKOVER);
        game.tap("End turn");
        game.waitFor("cWinUI");
        // Proves that there was something to clear. Without it the second half would also pass for
        // a battle that had left no records at all.
        EXPECT_NE(DescribeBattleRecords(), "(0, 0, 0, 0, 0)");
    });
    RunGame([](Driver&) {
        // A level still marked as started would mean that the won battle is taken for an
        // unfinished one.
        EXPECT_EQ(QVLib::cSingleton<cLevelManager>::Instance()->FindStartedLevel(), nullptr);
        EXPECT_EQ(DescribeBattleRecords(), "(0, 0, 0, 0, 0)");
    });
}

TEST_F(BattleSave, AWinIsKeptWholeOrNotAtAll)
{
    auto& game = StartGame();
    EnterBattle(WALKOVER);
    PlayUntilPlayerTurn();
    // A second connection sees what the game has committed, not what it merely holds in memory or
    // in an open transaction.
    const sql::Connection save = OpenSave(game);
    const std::string before = ReadRow(save, "SELECT IsClear, IsStarted FROM level WHERE LevelID = 1") + " " +
                               ReadRow(save, "SELECT TeamLevel FROM game_info");
    // The player's row alone is refused, as it might be by a fault of the disk.
    ASSERT_TRUE(sql::Execute(save, "CREATE TRIGGER refuse BEFORE UPDATE ON game_info "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    game.tap("End turn");
    game.waitFor("cWinUI");
    // The player still gets the win screen; the failure shows up as a reported problem.
    EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr("could not be saved")));
    EXPECT_EQ(ReadRow(save, "SELECT IsClear, IsStarted FROM level WHERE LevelID = 1") + " " +
                  ReadRow(save, "SELECT TeamLevel FROM game_info"),
              before);

    // The trigger would outlast the connection that made it, so it must be dropped before another
    // save can succeed. The win is still held in memory, and the next save writes it.
    ASSERT_TRUE(sql::Execute(save, "DROP TRIGGER refuse"));
    cData::Instance()->SaveEverything();
    // Reads as IsClear 1, IsStarted 0 and TeamLevel 2: the level and the player's row have now
    // changed together.
    EXPECT_EQ(ReadRow(save, "SELECT IsClear, IsStarted FROM level WHERE LevelID = 1") + " " +
                  ReadRow(save, "SELECT TeamLevel FROM game_info"),
              "1 0 2");
}

TEST_F(BattleSave, AStoreNotifiedInMidTurnIsSavedAtOnce)
{
    RunGameAndKill([this](Driver&) {
        EnterBattle(WALKOVER);
        PlayUntilPlayerTurn();
        // Nothing else is called before the process is killed, so the entry has to be saved by
        // this call itself.
        QVLib::cSingleton<cPurchaseLogManager>::Instance()->LogNotified("abandoned");
    });
    RunGame([](Driver&) {
        const auto logs = QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindAllPurchaseLog();
        // An ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs.front()->GetTransactionID(), "abandoned");
        EXPECT_EQ(logs.front()->GetState(), ePurchaseState::Notified);
    });
}

// The store may answer in mid-turn, when nothing else would save before the next turn's start.
TEST_F(BattleSave, AStoreStepThatAFullDiskHeldBackInMidTurnIsSavedOnceThereIsRoomThoughTheGameIsClosed)
{
    RunGameAndKill([this](Driver& game) {
        EnterBattle(WALKOVER);
        PlayUntilPlayerTurn();
        playtest::disk::leaveRoomFor(0);
        // Enters the game by the same door as the platform's store code, instead of calling the
        // log manager directly.
        engine::jni::callStatic<void>("com/orbel/tarvo/StoreHelper", "logTransaction", std::string("held back"),
                                      std::string(IAP_PACK_1_ID));
        EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr("could not be saved")));
        playtest::disk::makeRoom();
        // Room is made first and the game then goes to the background, so this is the step that
        // has to write the entry held back above. The kill follows at once.
        game.host().enterBackground();
    });
    RunGame([](Driver&) {
        const auto logs = QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindAllPurchaseLog();
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs.front()->GetTransactionID(), "held back");
        EXPECT_EQ(logs.front()->GetProductID(), IAP_PACK_1_ID);
        EXPECT_EQ(logs.front()->GetState(), ePurchaseState::Started);
    });
}

TEST_F(BattleSave, AChangedRecordThatAnActionLeavesOutOfItsSaveIsAFaultBetweenBattlesAndInABattle)
{
    auto& game = StartGame();
    // A grant whose save names the player's row but not the ledger entry made for it.
    const auto leaveOutTheEntry = [] {
        // The gift entry is a changed record that the save below does not name. The returned text
        // holds its UID, so a message about some other record would not match.
        const auto entry = QVLib::cSingleton<cPurchaseLogManager>::Instance()->LogSystemGift(5);
        QVLib::cSingleton<cGameInfoManager>::Instance()->SavePlayerAction(
            [](cGameInfo& info) { info.IncreaseSystemReward(5); });
        return "A save left out a record that had changed: `data`.`system_gift_log` " + std::to_string(entry->GetUID());
    };
    const std::string betweenBattles = leaveOutTheEntry();
    // Taking the problems also empties the list, which is why the check in the battle does not
    // meet this message again.
    EXPECT_THAT(game.takeProblems(), testing::ElementsAre(testing::HasSubstr(betweenBattles)));

    EnterBattle(WALKOVER);
    PlayUntilPlayerTurn();
    const std::string inABattle = leaveOutTheEntry();
    // Saving everything during a battle is itself reported, so two problems are expected, in this
    // order.
    cData::Instance()->SaveEverything();
    EXPECT_THAT(game.takeProblems(), testing::ElementsAre(testing::HasSubstr(inABattle),
                                                          testing::HasSubstr("Everything was saved in a battle")));
}

namespace
{

/// A purchase in the tavern or at the shrine, from the screen on which it is made.
struct sDeal
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* Name;
    bool IsAtTheShrine;
    // Tapped in order: the first makes the deal and the second closes its result.
    std::vector<const char*> Taps;
};

class FullDiskDeal : public cMarketTest, public testing::WithParamInterface<sDeal>
{
};

const sDeal DEALS[] = {
    {"AHire", false, {"OnCoinSingleEnListButtonClicked", "cTavernAnimUI > OnCloseClicked"}},
    {"ADrawAtTheShrine", true, {"OnCoinRandomClicked", "cMysteryResultUI > OnOKClicked"}},
};

}

TEST_P(FullDiskDeal, TellsThePlayerThatItCannotBeSavedYet)
{
    auto& game = StartGame();
    const sPurse purse{1000, 0};
    if (GetParam().IsAtTheShrine)
        VisitShrine(game, purse);
    else
        VisitTavern(game, purse);
    // The disk fills up once the visit is ready, so the save that fails is that of the deal.
    playtest::disk::leaveRoomFor(0);
    for (const char* target : GetParam().Taps)
        game.tap(target);
    game.step();

    EXPECT_TRUE(screen::shows("cSaveFailedNotice"));
    EXPECT_THAT(game.takeProblems(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
    // The deal stands in memory although it could not be saved: the coins are spent and not handed
    // back.
    EXPECT_LT(Purse().Coin, purse.Coin);
}

// With the empty prefix, the first case is called
// FullDiskDeal.TellsThePlayerThatItCannotBeSavedYet/AHire.
INSTANTIATE_TEST_SUITE_P(, FullDiskDeal, testing::ValuesIn(DEALS), [](const auto& info) { return info.param.Name; });

TEST_F(BattleSave, ANewFlowTagMarkedOnAFullDiskIsWrittenByTheNextSave)
{
    RunGameAndKill([](Driver& game) {
        playtest::disk::leaveRoomFor(0);
        // Marking succeeds in memory even though its own save has no room.
        EXPECT_TRUE(QVLib::cSingleton<cFlowManager>::Instance()->MarkTag("new tag"));
        game.takeProblems();
        playtest::disk::makeRoom();
        cData::Instance()->SaveEverything();
    });
    RunGame([](Driver&) {
        const auto flow = QVLib::cSingleton<cFlowManager>::Instance()->FindFlow("new tag");
        ASSERT_NE(flow, nullptr);
        // The later save writes the one mark and does not count it a second time.
        EXPECT_EQ(flow->GetCount(), 1);
    });
}

// The two amounts differ, so a gift booked as a referral reward, or the other way round, would be
// noticed.
constexpr int GIFT = 50;
constexpr int REFERRAL_MONEY = 7;

using GiftSave = cMainMenuTest;

TEST_F(GiftSave, IsKeptByTheFirstCommitAfterTheServersAnswer)
{
    _Options.serverRequests = shell::LocalServer::Requests::Kept;
    RunGameAndKill([](Driver& game) {
        OpenMenu(game);
        game.server().setPage("checkInfo.php", shell::granting(GIFT, REFERRAL_MONEY));
        // The server grants only once: whatever the game commits after it has answered must hold the gift.
        playtest::disk::watchCommits(playtest::disk::saveFile(game.dataFolder()), [&game] {
            // Commits made before the request are let through. The first one after it ends the
            // process, so the rewards and their ledger entries must be in that very commit.
            if (!game.server().requestsTo("checkInfo.php").empty())
                playtest::killThisProcess();
        });
        PushCommand<cCheckInfoCommand>();
        game.wait(2);
        // Reached if no commit has ended the process during the wait; the test must not pass in
        // silence then.
        ADD_FAILURE() << "nothing was committed after the server's answer";
    });
    RunGame([](Driver&) {
        const auto& info = *QVLib::cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
        EXPECT_EQ(info.GetSystemReward(), GIFT);
        EXPECT_EQ(info.GetReferralReward(), REFERRAL_MONEY);
        const auto& ledgers = *QVLib::cSingleton<cPurchaseLogManager>::Instance();
        EXPECT_EQ(ledgers.FindAllSystemGiftLog().size(), 1u);
        EXPECT_EQ(ledgers.FindAllInviteRewardLog().size(), 1u);
    });
}
