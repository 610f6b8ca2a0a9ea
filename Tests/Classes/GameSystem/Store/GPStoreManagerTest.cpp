#include "Classes/GameSystem/Store/Store.h"

#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"
#include "Engine/Jni/Jni.h"
#include "Shell/LocalServer/Pages.h"
#include "Tests/Support/ScriptedGameTest.h"
#include "Tools/Playtest/Stress/Disk.h"

#include <thread>

using Store = cScriptedGameTest;
using testing::Contains;
using testing::HasSubstr;

namespace
{

/// Gives the game a Java store class without a single method, as a shell of another build might. It must come before
/// the game first looks for the class, which would otherwise be read from the shell's own.
void DefineEmptyStoreClass()
{
    const std::string name = "com/orbel/tarvo/GPStoreHelper";
    const std::string super = "java/lang/Object";
    const auto u2 = [](std::size_t value) { return std::string{char(value >> 8), char(value & 0xff)}; };
    const auto utf8 = [&](const std::string& text) { return '\x01' + u2(text.size()) + text; };
    const auto classAt = [&](std::size_t index) { return '\x07' + u2(index); };
    constexpr std::size_t PUBLIC_FINAL_SUPER = 0x31;
    const std::string bytes = std::string("\xCA\xFE\xBA\xBE") + u2(0) + u2(52) + u2(5) + utf8(name) + classAt(1) +
                              utf8(super) + classAt(3) + u2(PUBLIC_FINAL_SUPER) + u2(2) + u2(4) + u2(0) + u2(0) +
                              u2(0) + u2(0);

    JNIEnv* env = engine::jni::environment();
    const jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    const jobject loader = env->CallStaticObjectMethod(
        loaderClass, env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;"), nullptr);
    const jclass defined = env->DefineClass(name.c_str(), loader, reinterpret_cast<const jbyte*>(bytes.data()),
                                            static_cast<jsize>(bytes.size()));
    if (env->ExceptionCheck())
        env->ExceptionDescribe();
    ASSERT_NE(defined, nullptr);
}

constexpr char THANKS[] = "Your gems have arrived";

/// Plays on while the server's thread takes real time, since the game's clock runs faster than the server's. Tells
/// whether the condition came true in ten seconds.
bool WaitAlso(playtest::Driver& game, const std::function<bool()>& condition)
{
    for (int step = 0; step < 200 && !condition(); ++step)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        game.wait(0.1f);
    }
    return condition();
}

/// Buys the pack of 30 on the purchase screen, without an invite code.
void BuyFirstPack(playtest::Driver& game)
{
    game.clearScene();
    QVLib::cSingleton<cGameSystem>::Instance()->GetIAPUIManager()->SetIsActive(true);
    game.tap("cIAPUI > _Button1");
    game.tap("cDialogBox > Cancel");
}

}

TEST(StoreProduct, ReadsItsCostFromThePriceAndIsEmptiedByBadDetails)
{
    cGPStoreProduct product("pack", 30);
    const std::pair<std::string, float> prices[] = {
        {"NT$30.00", 30}, {"1,234.56 US$", 1}, {"$0.99", 0.99f}, {"Free, so the cost stays", 0.99f}};
    for (const auto& [price, cost] : prices)
    {
        product.Update(R"({"title":"T","description":"D","price":")" + price + "\"}");
        EXPECT_EQ(product.GetPrice(), price);
        EXPECT_FLOAT_EQ(product.GetCost(), cost);
        EXPECT_EQ(product.GetCurrencyCode(), "ZEM");
    }
    product.Update(R"({"title":"T","price":"$1"})");
    EXPECT_EQ(product.GetTitle() + product.GetPrice() + product.GetCurrencyCode(), "");
    EXPECT_EQ(product.GetCost(), 0);
}

TEST_F(Store, TheBonusIsAlwaysPaidButLoggedOnlyWithTheReferralThatItRewards)
{
    struct sCase
    {
        const char* Transaction;
        const char* ClaimingCode;
        bool IsInvitePurchase;
        std::int64_t Logged;
        bool IsInviting;
        bool IsClaimed;
    };
    // Once a payment has found a code waiting, the store says so for the rest of the run.
    const sCase cases[] = {{"no code", "", true, 162, false, false},
                           {"refused code", "FRIEND", false, 162, true, false},
                           {"no code after one", "", true, 162, true, false},
                           {"accepted code", "FRIEND", true, 172, true, true}};

    StartGame();
    std::optional<bool> reported;
    GetStore()->SetTransactionCompleted([&](bool, auto&, auto&, bool, bool inviting) { reported = inviting; });
    for (const sCase& purchase : cases)
    {
        SCOPED_TRACE(purchase.Transaction);
        const auto moneyBefore = GameInfo().GetMoney();
        GameInfo().SetClaimingCode(purchase.ClaimingCode);
        engine::jni::callStatic<void>("com/orbel/tarvo/StoreHelper", "transactionCompleted", true,
                                      std::string(IAP_PACK_2_ID), std::string(purchase.Transaction),
                                      purchase.IsInvitePurchase, 10);
        EXPECT_FALSE(reported) << "the game must not run inside a call from Java";
        Game().step();

        const auto log = QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindPurchaseLog(purchase.Transaction);
        EXPECT_EQ(log->GetValue(), purchase.Logged);
        EXPECT_EQ(GameInfo().GetMoney(), moneyBefore + 172);
        EXPECT_EQ(GameInfo().GetIsReferralClaimed(), purchase.IsClaimed);
        EXPECT_EQ(GameInfo().GetClaimingCode(), "");
        EXPECT_EQ(std::exchange(reported, std::nullopt), purchase.IsInviting);
    }
    EXPECT_EQ(GameInfo().GetPurchaseMoney(), 4 * 162);
}

TEST_F(Store, AnUnlistedProductPaysNothingButItsTransactionIsClosed)
{
    StartGame();
    const auto moneyBefore = GameInfo().GetMoney();
    GetIAPDelegate()->TransactionCompleted(true, "unlisted", "T1", false, 10);

    EXPECT_EQ(GameInfo().GetMoney(), moneyBefore);
    EXPECT_EQ(QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindPurchaseLog("T1")->GetState(),
              ePurchaseState::Notified);
    const auto amountOf = [](const std::string& id) {
        return engine::jni::callStatic<int>("com/orbel/tarvo/StoreHelper", "getProductAmount", id);
    };
    EXPECT_EQ(amountOf("unlisted"), 0);
    EXPECT_EQ(amountOf(IAP_PACK_5_ID), 1968);
}

TEST_F(Store, APurchaseThatTheJavaSideRefusesFails)
{
    StartGame();
    std::string failure;
    GetStore()->SetTransactionFailed([&](const auto& message) { failure = message; });
    GetStore()->Purchase("unlisted");
    Game().step(4);
    EXPECT_EQ(failure, "The purchase was not completed.");
}

TEST_F(Store, AnUpdateFailsWhenOneProductHasNoPriceAndIsAnsweredOnce)
{
    StartGame();
    std::vector<bool> answers;
    GetStore()->UpdateProduct([&](bool succeeded) { answers.push_back(succeeded); });
    for (const auto& product : GetStore()->GetStoreProduct())
    {
        const char* fields = product->GetAmount() == 381 ? "" : R"("title":"T","description":"D","price":"$1",)";
        GetIAPDelegate()->ProductUpdated(std::string("{") + fields + R"("productId":")" + product->GetProductID() +
                                         "\"}");
    }
    GetIAPDelegate()->AllProductUpdated(true);
    // The sandbox store's own, complete answer follows.
    Game().step(4);
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

TEST_F(Store, AnUpdateThatTheJavaSideCannotTakeIsAnsweredAsFailed)
{
    Game();
    DefineEmptyStoreClass();
    StartGame();
    std::vector<bool> answers;
    GetStore()->UpdateProduct([&](bool succeeded) { answers.push_back(succeeded); });
    Game().step(4);
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_THAT(Game().takeProblems(), Contains(HasSubstr("updateProducts")));
}

TEST_F(Store, ARetryCreditsAnUnfinishedPurchaseOnceItsServerConfirmsIt)
{
    struct sCase
    {
        const char* Transaction;
        ePurchaseState State;
        shell::Reply Verdict;
        std::tuple<bool, bool, int> Answer;
        ePurchaseState StateAfter;
        std::int64_t Credited;
        std::int64_t Logged;
        const char* ClaimingCode = "";
    };
    using enum ePurchaseState;
    const sCase cases[] = {
        {"confirmed", Started, {R"({"error":0})"}, {true, true, 30}, Notified, 30, 30},
        {"bonus", Verified, {R"({"error":0,"invite":1,"bonus":4})"}, {true, true, 34}, Notified, 34, 34, "FRIEND"},
        {"bonus without a referral",
         Verified,
         {R"({"error":0,"invite":1,"bonus":4})"},
         {true, true, 34},
         Notified,
         34,
         30},
        {"refused", Started, {R"({"error":2})"}, {true, false, 0}, Notified, 0, 0},
        {"unanswered", Verified, {"", 500}, {false, false, 0}, Verified, 0, 0},
        // The player was told as the money came; the store only learns of it now.
        {"credited before", Credited, {"", 500}, {false, false, 0}, Notified, 0, 30},
        {"finished", Notified, {R"({"error":0})"}, {false, false, 0}, Notified, 0, 0},
    };

    StartGame();
    auto& ledgers = *QVLib::cSingleton<cPurchaseLogManager>::Instance();
    for (const sCase& purchase : cases)
    {
        SCOPED_TRACE(purchase.Transaction);
        ledgers.LogTransaction(purchase.Transaction, IAP_PACK_1_ID);
        if (purchase.State == Verified)
            ledgers.LogVerified(purchase.Transaction, 0, false, 0);
        if (purchase.State == Credited)
            QVLib::cSingleton<cData>::Instance()->SaveAction({ledgers.LogValue(purchase.Transaction, 30)});
        if (purchase.State == Notified)
            ledgers.LogNotified(purchase.Transaction);
        Game().server().setPage("verifyGP.php", shell::always(purchase.Verdict));
        GameInfo().SetClaimingCode(purchase.ClaimingCode);
        QVLib::cSingleton<cData>::Instance()->SaveAction({GameInfo().GetRow()});
        const auto moneyBefore = GameInfo().GetMoney();

        std::optional<std::tuple<bool, bool, int>> answer;
        GetStore()->Retry(purchase.Transaction, IAP_PACK_1_ID, [&](bool carriedOut, bool paid, int amount) {
            answer = {carriedOut, paid, amount};
        });
        EXPECT_FALSE(answer) << "the game must not run inside the call";
        Game().waitUntil([&] { return answer.has_value(); }, "the answer");

        EXPECT_EQ(answer, purchase.Answer);
        EXPECT_EQ(ledgers.FindPurchaseLog(purchase.Transaction)->GetState(), purchase.StateAfter);
        EXPECT_EQ(GameInfo().GetMoney() - moneyBefore, purchase.Credited);
        EXPECT_EQ(ledgers.FindPurchaseLog(purchase.Transaction)->GetValue(), purchase.Logged);
    }
    EXPECT_EQ(GameInfo().GetPurchaseMoney(), 3 * 30);
}

struct sRepeat
{
    const char* Name;
    /// How the sandbox store hands on its answer a second time.
    const char* Mode;
    /// How long the server takes to check a receipt.
    int CheckSeconds;
    std::size_t Checks;
};

class StoreAnsweringTwice : public cScriptedGameTest, public testing::WithParamInterface<sRepeat>
{
};

TEST_P(StoreAnsweringTwice, PaysAPurchaseOnceAndThanksOnce)
{
    const sRepeat& repeat = GetParam();
    _Options.storeRepeat = repeat.Mode;
    _Options.waitsForReplies = repeat.CheckSeconds == 0;
    _Options.serverRequests = shell::LocalServer::Requests::Kept;
    StartGame();
    Game().server().setPage("verifyGP.php", [&repeat](const shell::Form&) {
        std::this_thread::sleep_for(std::chrono::seconds(repeat.CheckSeconds));
        return shell::Reply{R"({"error":0})"};
    });
    GameInfo().ModifyMoney(1000 - GameInfo().GetMoney());
    BuyFirstPack(Game());
    ASSERT_TRUE(WaitAlso(Game(), [] { return screen::showsText(THANKS); }));
    Game().tapAt({568, 384});
    // Time enough for the second answer, and for whatever it would show.
    WaitAlso(Game(), [] { return false; });

    EXPECT_FALSE(screen::showsText(THANKS));
    EXPECT_EQ(GameInfo().GetMoney(), 1030);
    EXPECT_EQ(GameInfo().GetPurchaseMoney(), 30);
    const auto logs = QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindAllPurchaseLog();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs.front()->GetValue(), 30);
    EXPECT_EQ(logs.front()->GetState(), ePurchaseState::Notified);
    EXPECT_EQ(Game().server().requestsTo("verifyGP.php").size(), repeat.Checks);
}

const sRepeat REPEATS[] = {
    {"AtOnce", "now", 0, 1}, {"OnTheNextEvent", "event", 0, 1}, {"AfterASecondSlowCheck", "verify", 5, 2}};
INSTANTIATE_TEST_SUITE_P(Store, StoreAnsweringTwice, testing::ValuesIn(REPEATS),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Store, APurchaseWhoseNoticeAKillCutShortIsNotPaidAgainWhenTheStoreHandsItOnAtTheNextStart)
{
    const auto expectCredited = [](ePurchaseState state) {
        EXPECT_EQ(GameInfo().GetMoney(), 1030);
        EXPECT_EQ(GameInfo().GetPurchaseMoney(), 30);
        const auto logs = QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindAllPurchaseLog();
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_EQ(logs.front()->GetValue(), 30);
        EXPECT_EQ(logs.front()->GetState(), state);
    };
    _Options.storeRepeat = "restart";
    RunGameAndKill([](playtest::Driver& game) {
        GameInfo().ModifyMoney(1000 - GameInfo().GetMoney());
        game.clearScene();
        GameSystem().GetIAPUIManager()->SetIsActive(true);
        game.tap("cIAPUI > _Button1");
        // The claiming code, the store's record of the transaction and its check, then the credit.
        constexpr int COMMITS_BEFORE_THE_NOTICE = 4;
        playtest::disk::killBeforeCommit(COMMITS_BEFORE_THE_NOTICE);
        game.tap("cDialogBox > Cancel");
        game.wait(5);
    });
    // A store that does not hand it on shows what the kill left.
    _Options.storeRepeat = "";
    RunGame([&](playtest::Driver&) { expectCredited(ePurchaseState::Credited); });

    _Options.storeRepeat = "restart";
    _Options.serverRequests = shell::LocalServer::Requests::Kept;
    StartGame();
    Game().waitUntil([] { return QVLib::cSingleton<cPurchaseLogManager>::Instance()->FindRetryPurchaseLog().empty(); },
                     "the store's notice");
    Game().wait(1);
    EXPECT_EQ(Game().server().requestsTo("verifyGP.php").size(), 1u) << "the store hands the purchase on again";
    EXPECT_FALSE(screen::showsText(THANKS));
    expectCredited(ePurchaseState::Notified);
}

TEST_F(Store, AsksNoRetryOfAPurchaseWhoseCheckIsUnderWay)
{
    _Options.serverRequests = shell::LocalServer::Requests::Kept;
    _Options.waitsForReplies = false;
    StartGame();
    // A slow server: the check takes seconds, in which the main menu may try to finish the purchase.
    Game().server().setPage("verifyGP.php", [](const shell::Form&) {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        return shell::Reply{R"({"error":0})"};
    });
    const auto waitAlso = [this](const std::function<bool()>& condition) { return WaitAlso(Game(), condition); };
    auto& ledgers = *QVLib::cSingleton<cPurchaseLogManager>::Instance();
    const auto moneyBefore = GameInfo().GetMoney();
    BuyFirstPack(Game());
    ASSERT_TRUE(waitAlso([&] { return !ledgers.FindRetryPurchaseLog().empty(); }));

    std::optional<bool> carriedOut;
    GetStore()->Retry(ledgers.FindRetryPurchaseLog().front()->GetTransactionID(), IAP_PACK_1_ID,
                      [&](bool isCarriedOut, bool, int) { carriedOut = isCarriedOut; });
    ASSERT_TRUE(waitAlso([&] { return carriedOut.has_value(); }));
    EXPECT_FALSE(*carriedOut);
    EXPECT_TRUE(waitAlso([&] { return ledgers.FindRetryPurchaseLog().empty(); }));
    // Time enough for a second check to come back.
    waitAlso([] { return false; });
    Game().takeProblems();

    EXPECT_EQ(Game().server().requestsTo("verifyGP.php").size(), 1u);
    EXPECT_EQ(GameInfo().GetMoney() - moneyBefore, 30);
}
