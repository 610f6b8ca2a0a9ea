/*
 * Plays a purchase, a gift and a hire, killing the game at the commits each one makes, and checks
 * after every restart that money, logs and recruits still agree. A first run sets known balances
 * and leaves the size of the company in a folder, since nothing in memory passes from one run to
 * the next. Each later run settles the menu, checks what the run before left behind, and only then
 * approaches the action again. The checks compare totals, so they hold however many attempts went
 * through.
 */
#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/ServerCommands.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfoManager.h"
#include "Classes/Data/PurchaseLogManager.h"
#include "Classes/Data/SkillManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Tests/Support/KilledRunTest.h"

using playtest::Driver;
using QVLib::cSingleton;

namespace
{

// Enough for twenty hires: 20 * 300 = 6000.
constexpr std::int64_t COINS_AT_START = 20 * 300;
constexpr int HIRE_PRICE = 300;
constexpr int GIFT = 50;
constexpr int REFERRAL_MONEY = 7;

template <class Manager>
Manager& The()
{
    return *cSingleton<Manager>::Instance();
}

cGameInfo& Player()
{
    return *The<cGameInfoManager>().GetGameInfo();
}

/// A player's action, played from the main menu.
struct sAction
{
    // Also the name of the test case, so it must be unique and made of letters and digits.
    const char* Name;
    /// Brings the game up to the action, which is not killed yet.
    void (*Approach)(Driver& game);
    void (*Take)(Driver& game);
};

const sAction ACTIONS[] = {
    {"Purchase",
     [](Driver& game) {
         game.tap("OnIAPButtonClicked");
         game.waitFor("cIAPUI > 30");
     },
     [](Driver& game) {
         game.tap("cIAPUI > 30");
         game.tap("cDialogBox > Cancel");
         game.waitForText("Your gems have arrived");
         game.takeProblems();
     }},
    {"Gift", [](Driver& game) { game.server().setPage("checkInfo.php", shell::granting(GIFT, REFERRAL_MONEY)); },
     [](Driver& game) {
         PushCommand<cCheckInfoCommand>();
         // The two rewards are separate balances, so the action counts as done only when both have
         // arrived.
         game.waitUntil([] { return Player().GetSystemReward() > 0 && Player().GetReferralReward() > 0; }, "the gift");
     }},
    {"Hire", [](Driver& game) { game.tap("OnTavernButtonClicked"); },
     [](Driver& game) {
         game.tap("OnCoinSingleEnListButtonClicked");
         game.waitFor("cTavernAnimUI > OnCloseClicked");
     }},
};

class KilledAction : public cKilledRunTest, public testing::WithParamInterface<sAction>
{
protected:
    /// Opens the menu and lets it finish earlier purchases and pay out gifts.
    static void Settle(Driver& game)
    {
        // With half a second after each round, this gives the menu at least ten seconds of game
        // time before the test gives up.
        constexpr int MOST_CHORES = 20;
        OpenMenu(game);
        for (int chore = 0; chore < MOST_CHORES; ++chore)
        {
            // A dialog that offers OK is answered first. One without it, or a blocker, is waited
            // out, and the menu counts as settled only when neither is left.
            if (screen::shows(DIALOG_OK))
                game.tap(DIALOG_OK);
            else if (!IsBlocked() && !screen::shows("cDialogBox"))
                return;
            game.wait(0.5f);
        }
        ADD_FAILURE() << "the menu's chores never ended";
    }

    static void ExpectPurchasesAndGiftsPaid()
    {
        // The logs are the reference: purchases make up the credited sum, system gifts and invite
        // rewards the granted one.
        std::int64_t credited = 0;
        for (const auto& log : The<cPurchaseLogManager>().FindAllPurchaseLog())
        {
            EXPECT_EQ(static_cast<int>(log->GetState()), static_cast<int>(ePurchaseState::Notified))
                << log->GetTransactionID() << " was left unfinished";
            credited += log->GetValue();
        }
        std::int64_t granted = 0;
        for (const auto& log : The<cPurchaseLogManager>().FindAllSystemGiftLog())
            granted += log->GetValue();
        for (const auto& log : The<cPurchaseLogManager>().FindAllInviteRewardLog())
            granted += log->GetValue();

        EXPECT_EQ(Player().GetPurchaseMoney(), credited) << "the bought total";
        // A gift may be logged but still wait in a reward balance. With gifts of 50 and 7, money 0
        // and unpaid 57 fit the logs as well as money 57 and unpaid 0.
        const std::int64_t unpaid = Player().GetSystemReward() + Player().GetReferralReward();
        EXPECT_EQ(Player().GetMoney() + unpaid, credited + granted) << "the money, paid and unpaid";
    }

    /// Each recruit is whole: paid for, with its weapon and skills.
    static void ExpectWholeRecruits(int company)
    {
        const auto characters = The<cCharacterManager>().FindAllCharacters();
        // Counted against the company before the first attempt, so one recruit must leave 6000 -
        // 300 = 5700 coins, and three must leave 5100.
        const int recruits = static_cast<int>(characters.size()) - company;
        EXPECT_EQ(Player().GetCoin(), COINS_AT_START - recruits * HIRE_PRICE) << recruits << " recruits";
        EXPECT_EQ(The<cStatisticManager>().GetCoinEnlistCount(), recruits);
        // A weapon that nobody carries would be the remainder of a hire that was only half saved.
        EXPECT_TRUE(The<cWeaponManager>().FindUnequippedWeapon().empty());
        // An ID of 0 means that the row names no skill there, which is fine. The finder is a
        // parameter because active and passive skills are looked up by different methods.
        const auto isKnown = [](const cCharacterSO& row, const char* column, auto find) {
            const unsigned skillID = row.Get<unsigned>(column);
            return skillID == 0 || (The<cSkillManager>().*find)(skillID) != nullptr;
        };
        for (const auto& character : characters)
        {
            EXPECT_TRUE(character->GetWeapon() && character->GetWeapon()->GetNormalSkill()) << character->GetName1();
            for (const char* column : {"Status1ID", "Status2ID", "SSkill1ID", "SSkill2ID", "USkill1ID", "USkill2ID"})
                EXPECT_TRUE(isKnown(*character->GetRow(), column, &cSkillManager::FindActiveSkill)) << column;
            for (const char* column : {"PSkill1ID", "PSkill2ID"})
                EXPECT_TRUE(isKnown(*character->GetRow(), column, &cSkillManager::FindPassiveSkill)) << column;
        }
    }

    /// What the runs of the game tell the test.
    cTemporaryFolder _Notes;
};

TEST_P(KilledAction, LosesNothingWhenKilledBeforeAnyOfItsCommits)
{
    RunGame([this](Driver& game) {
        Settle(game);
        // ModifyCoin takes a difference: a player with 500 coins is given 5500. Settling comes
        // first, so that no late payout shifts the balances set here.
        Player().ModifyCoin(COINS_AT_START - Player().GetCoin());
        // The money must start at zero, because the later check compares it with the sums of the
        // logs alone.
        Player().ModifyMoney(-Player().GetMoney());
        cData::Instance()->SaveEverything();
        _Notes.Write("company", std::to_string(The<cCharacterManager>().FindAllCharacters().size()));
    });
    const int company = std::stoi(_Notes.Read("company"));

    const int kills = KillAtEachCommit(
        [company](Driver& game) {
            // The checks stand before the approach, so they judge the state that the previous
            // attempt left.
            Settle(game);
            ExpectPurchasesAndGiftsPaid();
            ExpectWholeRecruits(company);
            GetParam().Approach(game);
        },
        GetParam().Take);
    // Without a single kill the test would have proved nothing about interrupted commits.
    EXPECT_GT(kills, 0);
}

INSTANTIATE_TEST_SUITE_P(, KilledAction, testing::ValuesIn(ACTIONS), [](const auto& info) { return info.param.Name; });

}
