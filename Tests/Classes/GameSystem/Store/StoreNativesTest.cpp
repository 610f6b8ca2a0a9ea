#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/GameSystem/Store/Store.h"
#include "Engine/Jni/Jni.h"
#include "Tests/Support/ScriptedGameTest.h"
#include "Tools/Playtest/Stress/Disk.h"

#include <gmock/gmock.h>

using engine::jni::callStatic;
using StoreNatives = cScriptedGameTest;

namespace
{

constexpr const char* STORE_HELPER = "com/orbel/tarvo/StoreHelper";

/// What the Java side calls as the store hands a transaction on: a delivery logs it first, and an answer verifies it
/// and completes it.
void Deliver(const std::string& transaction)
{
    callStatic<void>(STORE_HELPER, "logTransaction", transaction, std::string(IAP_PACK_1_ID));
    callStatic<void>(STORE_HELPER, "transactionVerifing", std::string(IAP_PACK_1_ID), transaction);
}

void Answer(const std::string& transaction)
{
    callStatic<void>(STORE_HELPER, "logVerified", transaction, 0, false, 0);
    callStatic<void>(STORE_HELPER, "transactionCompleted", true, std::string(IAP_PACK_1_ID), transaction, false, 0);
}

}

TEST_F(StoreNatives, TheJavaSideReadsBackTheNextPurchaseTimeAtOnceAndFindsTheVerifyingPage)
{
    StartGame();
    callStatic<void>(STORE_HELPER, "setNextMMPurchaseTime", 12345);
    EXPECT_EQ(callStatic<int>(STORE_HELPER, "getNextMMPurchaseTime"), 12345);
    EXPECT_EQ(GameInfo().GetNextMMPurchaseTime(), 12345);
    EXPECT_THAT(callStatic<std::string>(STORE_HELPER, "getVerifyURL"), testing::EndsWith("/verifyGP.php"));
}

TEST_F(StoreNatives, ATransactionIsPaidOnceHoweverOftenTheStoreHandsItOn)
{
    StartGame();
    auto& ledgers = *QVLib::cSingleton<cPurchaseLogManager>::Instance();
    std::vector<bool> reported;
    GetStore()->SetTransactionCompleted([&](bool paid, auto&, auto&, bool, bool) { reported.push_back(paid); });
    GameInfo().ModifyMoney(1000 - GameInfo().GetMoney());
    cData::Instance()->SaveEverything();

    Deliver("twice");
    Answer("twice");
    // A second answer, then the delivery that a store makes again at a later start.
    Answer("twice");
    Deliver("twice");
    Answer("twice");
    // A kill between the credit and the store's notice leaves this; the store delivers it again at the next start.
    QVLib::cSingleton<cGameInfoManager>::Instance()->SavePlayerAction([](cGameInfo& info) { info.ModifyMoney(30); },
                                                                      {ledgers.LogValue("killed", 30)});
    Deliver("killed");
    Answer("killed");
    Game().step(2);

    EXPECT_EQ(GameInfo().GetMoney(), 1060);
    EXPECT_EQ(GameInfo().GetPurchaseMoney(), 30);
    EXPECT_THAT(reported, testing::ElementsAre(true));
    const auto logs = ledgers.FindAllPurchaseLog();
    ASSERT_EQ(logs.size(), 2u);
    for (const auto& log : logs)
    {
        SCOPED_TRACE(log->GetTransactionID());
        EXPECT_EQ(log->GetValue(), 30);
        EXPECT_EQ(log->GetState(), ePurchaseState::Notified);
    }
    EXPECT_EQ(logs.front()->GetProductID(), IAP_PACK_1_ID);
}

// The store may answer again at any time: its second notice must not reach the disk before the credit it notes.
TEST_F(StoreNatives, ACreditThatAFullDiskHeldBackInABattleReachesTheDiskWithTheNoticeOfASecondAnswer)
{
    RunGameAndKill([](playtest::Driver& game) {
        GameInfo().ModifyMoney(1000 - GameInfo().GetMoney());
        cBattleSaveScope battle;
        ASSERT_TRUE(battle.SaveTurn());
        Deliver("held back");
        playtest::disk::leaveRoomFor(0);
        Answer("held back");
        EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr("could not be saved")));
        playtest::disk::makeRoom();
        Answer("held back");
    });
    RunGame([](playtest::Driver&) {
        const auto logs = QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindAllPurchaseLog();
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs.front()->GetState(), ePurchaseState::Notified);
        EXPECT_EQ(GameInfo().GetMoney(), 1030);
        EXPECT_EQ(GameInfo().GetPurchaseMoney(), 30);
    });
}

TEST_F(StoreNatives, ACreditThatThePlayersRowAsSavedCannotTakeIsReportedUnpaidAndKeepsTheTransactionsLedger)
{
    auto& game = StartGame();
    std::vector<std::pair<bool, bool>> reported;
    GetStore()->SetTransactionCompleted(
        [&](bool paid, auto&, auto&, bool, bool inviting) { reported.emplace_back(paid, inviting); });
    GameInfo().ModifyMoney(20 - GameInfo().GetMoney());
    // A code typed for the purchase that is then refused: the store is not left inviting by it.
    GameInfo().SetClaimingCode("FRIEND");
    cBattleSaveScope battle;
    ASSERT_TRUE(battle.SaveTurn());
    // Gems won in this turn wait for the next turn's start, and the row as saved holds 20.
    GameInfo().ModifyMoney(1000);
    // The store hands the purchase on while the disk is full, so that its ledger row has never been saved.
    playtest::disk::leaveRoomFor(0);
    Deliver("refused");
    callStatic<void>(STORE_HELPER, "logVerified", std::string("refused"), 0, false, 0);
    game.takeProblems();
    playtest::disk::makeRoom();
    // A bonus that takes back more than the pack gives: 30 - 60 leaves the live purse at 990, the saved one below 0.
    callStatic<void>(STORE_HELPER, "transactionCompleted", true, std::string(IAP_PACK_1_ID), std::string("refused"),
                     false, -60);
    game.step(2);

    EXPECT_THAT(reported, testing::ElementsAre(std::pair(false, false)));
    EXPECT_EQ(GameInfo().GetMoney(), 1020);
    EXPECT_EQ(GameInfo().GetPurchaseMoney(), 0);
    ASSERT_TRUE(battle.SaveTurn());
    const auto logs = QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindAllPurchaseLog();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs.front()->GetProductID(), IAP_PACK_1_ID);
    EXPECT_EQ(logs.front()->GetValue(), 0);
}
