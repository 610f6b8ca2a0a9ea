/*
 * Performs single player actions in a running game and counts the transactions that reach the
 * save. Each case is a pair of steps: the first leads up to the action and is flushed to the save,
 * the second is the action itself, which must be saved by exactly one commit. The same actions are
 * reused after a save that the disk refused, where the next commit must also carry the changes
 * that were left waiting. Cases from the menus and from battle have separate fixtures but share
 * the one check, so a new case is just another entry in a table.
 */
#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/ServerCommands.h"
#include "Classes/Data/ActiveSkill.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BagUI/BagUI.h"
#include "Classes/MainMenuSystem/BarrackUIManager/ShopUI/ShopUI.h"
#include "Tests/Support/BattleTest.h"
#include "Tests/Support/CommitLog.h"
#include "Tests/Support/RosterTest.h"
#include "Tools/Playtest/Driver/Company.h"
#include "Tools/Playtest/Stress/Disk.h"

#include <gmock/gmock.h>

using playtest::Driver;

namespace
{

/// One thing that a player does, from the screen on which it is done.
template <class Fixture>
struct sAction
{
    // Becomes the test's name through NameOf, so it may hold only letters, digits and underscores
    // and must be unique within its instantiation.
    const char* name;
    /// Leads the game up to the action.
    std::function<void(Fixture&)> prepare;
    // Must last until the action's save has been made, waits included, because the commits are
    // counted as soon as it returns.
    std::function<void(Fixture&)> act;
};

// Without this, the cases would be listed by index, and a failure would not tell which action it
// belongs to.
template <class Fixture>
std::string NameOf(const testing::TestParamInfo<sAction<Fixture>>& info)
{
    return info.param.name;
}

/// What the action did reaches the save in one transaction, and nothing of it is left for a later save.
template <class Fixture>
void ExpectOneCommit(Fixture& fixture, const Driver& game, const sAction<Fixture>& action)
{
    // Whatever the preparation changed is flushed before the log is opened. Otherwise those
    // changes would ride along in the action's commit, or make a commit of their own, and the
    // count would say nothing about the action.
    action.prepare(fixture);
    playtest::company::saveWhatWaits();

    // Opened between the flush and the action, so that the count covers the action alone.
    const cCommitLog log(game.dataFolder());
    action.act(fixture);
    // Zero commits means that the action was not saved by itself, and two mean that a kill between
    // them could keep half of it. The second count, after another flush, catches a change that the
    // action made but left out of its commit: that flush would then write a further transaction
    // and the size would become 2.
    EXPECT_THAT(log.Changes(), testing::SizeIs(1));
    playtest::company::saveWhatWaits();
    EXPECT_THAT(log.Changes(), testing::SizeIs(1)) << "a later save took more of it";
}

constexpr char DIALOG_OK[] = "cDialogBox > OK";

// Part of the draws themselves: accepting the prize must not add a second commit to the one that
// the draw makes.
constexpr char TAKE_PRIZE[] = "cMysteryResultUI > OnOKClicked";

// The class names itself in its parameter type while it is still incomplete. That works because
// sAction uses the fixture only by reference, inside function signatures.
class CommitsOnce : public cRosterTest, public testing::WithParamInterface<sAction<CommitsOnce>>
{
public:
    // Public, like Grants, because the instantiations at namespace scope call it.
    static std::vector<sAction<CommitsOnce>> Actions();
    /// What the store and the server grant, each saved at once with its ledger entry.
    static std::vector<sAction<CommitsOnce>> Grants();

protected:
    static void OpenMenu(Driver& game)
    {
        game.tap("cTitleScreen > OnClicked");
        game.waitFor("cMainMenu");
        game.wait(0.5f);
    }

    static void Select(Driver& game, unsigned characterID) { game.tap(Entry(characterID) + " > OnClicked"); }

    /// Opens the roster on a fallen recruit, with the means to cure him.
    void SelectFallen(sPurse purse, int draughts)
    {
        // The recruit falls before the roster opens, so the screen is built with him already dead.
        const unsigned fallen = Recruit(1).front();
        Find(fallen)->SetIsDead(true);
        // ModifyCureRemainder takes a difference, so subtracting the present number leaves exactly
        // the number of draughts asked for, whatever the save began with. With 0 draughts the cure
        // has to be paid for from the purse.
        GameInfo().ModifyCureRemainder(draughts - GameInfo().GetCureRemainder());
        SetPurse(purse);
        OpenRoster(Game());
        Select(Game(), fallen);
    }

    // Relies on the hero having at least one ultimate skill, since front() of an empty list is
    // undefined.
    static cActiveSkill& Ultimate() { return *Hero().GetActiveSkill(eActiveSkillType::Ultimate).front(); }

    /// Opens the skills of the hero, with the money to learn both of the row shown and the coin to train one once.
    void OpenSkills()
    {
        GameInfo().SetTeamLevel(3);
        const auto& data = *Ultimate().GetActiveSkillData();
        // The purse holds coin first and money second. The prices come from the skill's own data,
        // so the amounts stay sufficient if the data changes: one training in coin, and two
        // lessons in money, which EquippingASkill uses up.
        SetPurse({data.GetLevelPrice(), 2 * data.GetLearnPrice()});
        OpenRoster(Game());
        Game().tap("OnSkillButtonClicked");
    }

    /// Opens the hero's weapons, with a new spare sword selected.
    void OpenArmoury()
    {
        constexpr unsigned SILVER_SWORD = 7010;
        // Added before the screen opens, so that the list is built with the spare sword in it.
        // ExpectOneCommit flushes the new weapon before it counts.
        QVLib::cSingleton<cWeaponManager>::Instance()->AddWeapon(
            {SILVER_SWORD, eWeaponType::Common, ePartyType::Player, /*isOwned=*/true});
        OpenRoster(Game());
        Game().tap("OnWeaponButtonClicked");
        Game().waitFor("cWeaponEditorUI");
    }

    /// Shows a screen that the menus do not open, with its first weapon of a kind selected.
    template <class Screen>
    void ShowWithFirstSelected(const char* kind)
    {
        // The old scene goes first and what it leaves unsaved is written at once, so that the new
        // screen starts with nothing waiting.
        Game().clearScene();
        playtest::company::saveWhatWaits();
        Screen::Create()->Show();
        // The kind's button chooses the list, and only then does the first item belong to that
        // kind. The caller must make sure that the list is not empty.
        Tap(kind);
        Tap("_Item0 > OnClicked");
    }

    void Tap(const char* target) { Game().tap(target); }
};

std::vector<sAction<CommitsOnce>> CommitsOnce::Actions()
{
    using Self = CommitsOnce;
    // Turns a list of targets into an action that taps them in order. The list is captured by
    // value because the action runs long after this function has returned. The pointers in it stay
    // valid, as they point to string literals and constant arrays of static lifetime.
    const auto tap = [](std::vector<const char*> targets) {
        return [targets](Self& self) {
            for (const char* target : targets)
                self.Tap(target);
        };
    };
    return {
        {"ACoinDrawAtTheShrine",
         [](Self& self) {
             // Coin alone, so the draw cannot be paid for with money; the next case has it the
             // other way round.
             VisitShrine(self.Game(), {200, 0});
         },
         tap({"OnCoinRandomClicked", TAKE_PRIZE})},
        {"AMoneyDrawAtTheShrine",
         [](Self& self) {
             VisitShrine(self.Game(), {0, 10});
         },
         tap({"OnRandomClicked", TAKE_PRIZE})},
        {"ALoginReward", [](Self& self) { OpenMenu(self.Game()); },
         [](Self& self) {
             // The reward screen is given two seconds before its dialog is answered. The waits
             // belong to the action, so a commit made during them is counted.
             self.Tap("_LoginRewardButton > OnClicked");
             self.Game().waitFor("cLoginRewardUI");
             self.Game().wait(2);
             self.Tap(DIALOG_OK);
         }},
        {"ADismissal",
         [](Self& self) {
             // Twelve recruits and the hero make 13. Dismissing two leaves 11, the smallest
             // company that the screen allows, so the confirmation goes through. The hero is
             // tapped first to spend the tap that marks nobody.
             const auto recruits = Recruit(12);
             OpenRoster(self.Game());
             self.Tap("OnFireButtonClicked");
             // The first tap only ends the grid's scroll.
             for (const unsigned id : {Hero().GetCharacterID(), recruits[0], recruits[1]})
                 Select(self.Game(), id);
         },
         tap({"_ConfirmButton", DIALOG_OK})},
        {"ACureByDraught", [](Self& self) { self.SelectFallen({}, 1); }, tap({"_CureButton"})},
        {"ACureForMoney",
         [](Self& self) {
             // No draught and no coin, so money is the one means left for the cure.
             self.SelectFallen({0, 30}, 0);
         },
         tap({"_CureButton", "_MoneyButton"})},
        {"ACureForCoin",
         [](Self& self) {
             // The counterpart of the case above: coin alone, without draughts or money.
             self.SelectFallen({5000, 0}, 0);
         },
         tap({"_CureButton", "_CoinButton"})},
        {"AFavourite",
         [](Self& self) {
             const unsigned recruit = Recruit(1).front();
             OpenRoster(self.Game());
             Select(self.Game(), recruit);
         },
         tap({"OnFavoriteButtonClicked"})},
        {"LearningASkill", &Self::OpenSkills, tap({"_LearnButton"})},
        {"TrainingASkill",
         [](Self& self) {
             // Learning has a commit of its own, so it belongs to the preparation; the action is
             // then the training alone.
             self.OpenSkills();
             self.Tap("_LearnButton");
         },
         tap({"_UpgradeButton"})},
        {"EquippingASkill",
         [](Self& self) {
             // Learns the right skill and then the left one, which spends the money for both
             // lessons. The left skill is the last one chosen, so that the action's tap on the
             // right one is a real change.
             self.OpenSkills();
             for (const char* slot : {"OnUSkillRightClicked", "OnUSkillLeftClicked"})
             {
                 self.Tap(slot);
                 self.Tap("_LearnButton");
             }
         },
         tap({"OnUSkillRightClicked"})},
        {"EquippingAWeapon", &Self::OpenArmoury, tap({"_EquipButton"})},
        {"DiscardingAWeapon", &Self::OpenArmoury, tap({"_DiscardButton", DIALOG_OK})},
        {"BuyingInTheShop",
         [](Self& self) {
             // ModifyCoin adds to what the player has, so the price is covered whatever the save
             // began with.
             GameInfo().SetTeamLevel(1);
             GameInfo().ModifyCoin(1'000'000);
             self.ShowWithFirstSelected<cShopUI>("_LanceButton");
         },
         tap({"_BuyButton"})},
        {"DiscardingFromTheBag",
         [](Self& self) {
             // Gives the bag a bow to show, since the helper taps the first item of the list and
             // needs one to be there.
             constexpr unsigned ASH_BOW = 1070;
             QVLib::cSingleton<cWeaponManager>::Instance()->AddWeapon(
                 {ASH_BOW, eWeaponType::Common, ePartyType::Player, /*isOwned=*/true});
             self.ShowWithFirstSelected<cBagUI>("_BowButton");
         },
         tap({"_DiscardButton", DIALOG_OK})},
        {"LeavingTheArmoury", &Self::OpenArmoury, tap({"cWeaponEditorUI > OnCloseButtonClicked"})},
        {"AVolumeChange",
         [](Self& self) {
             OpenMenu(self.Game());
             self.Tap("OnSettingButtonClicked");
         },
         tap({"OnDownBGM"})},
        {"AGiftFromTheServer", [](Self&) { GameInfo().IncreaseSystemReward(50); },
         [](Self& self) {
             // The preparation has already saved the waiting gift of 50. Entering the main state
             // brings up its dialog, and both the handing over and the closing of the dialog must
             // fit into one commit.
             GameSystem().GoMainState();
             self.Tap(DIALOG_OK);
         }},
        {"RevivingAllForThePrologue",
         [](Self&) {
             // Three recruits and the hero are dead, so four characters change at once and still
             // have to share one transaction.
             for (const unsigned id : Recruit(3))
                 Find(id)->SetIsDead(true);
             Hero().SetIsDead(true);
         },
         [](Self&) { Lua("flow:RestoreAllCharacters()"); }},
    };
}

std::vector<sAction<CommitsOnce>> CommitsOnce::Grants()
{
    using Self = CommitsOnce;
    constexpr int GIFT = 50;
    constexpr int REFERRAL_MONEY = 7;
    return {
        {"APurchase", [](Self& self) { OpenMenu(self.Game()); },
         [](Self& self) {
             // The purchase ends when the arrival of the gems is announced, not when the shop is
             // tapped, so the action waits for that text before the commits are counted.
             self.Tap("OnIAPButtonClicked");
             self.Game().waitFor("cIAPUI > 30");
             self.Tap("cIAPUI > 30");
             self.Tap("cDialogBox > Cancel");
             self.Game().waitForText("Your gems have arrived");
             // Collects the problems noted on the way and drops them, so that they do not count
             // against the test.
             self.Game().takeProblems();
         }},
        {"AGrantFromTheServer",
         [](Self& self) {
             OpenMenu(self.Game());
             // The page must be in place before the command asks for it, so setting it is part of
             // the preparation.
             self.Game().server().setPage("checkInfo.php", shell::granting(GIFT, REFERRAL_MONEY));
         },
         [](Self& self) {
             // The answer comes some frames after the command is pushed. The wait relies on the
             // system reward being 0 before, otherwise it would end at once and the commits would
             // be counted too early.
             PushCommand<cCheckInfoCommand>();
             self.Game().waitUntil([] { return GameInfo().GetSystemReward() > 0; }, "the grant");
         }},
    };
}

TEST_P(CommitsOnce, OutOfBattle)
{
    // StartGame is evaluated as an argument, so the game is running before the preparation is
    // called.
    ExpectOneCommit<CommitsOnce>(*this, StartGame(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(, CommitsOnce, testing::ValuesIn(CommitsOnce::Actions()), NameOf<CommitsOnce>);

// A server grants once, so the first commit after its answer must hold the grant and its ledger entries.
INSTANTIATE_TEST_SUITE_P(Grant, CommitsOnce, testing::ValuesIn([] {
                             auto grants = CommitsOnce::Grants();
                             // Keeps the server's grant alone; the purchase is exercised after a
                             // refused save further down. The names are compared as string views
                             // because comparing two char pointers would compare addresses.
                             std::erase_if(grants, [](const auto& action) {
                                 return action.name != std::string_view("AGrantFromTheServer");
                             });
                             return grants;
                         }()),
                         NameOf<CommitsOnce>);

/// A save that the disk refused has left a change of coin and of the company for the next save. Then the player does
/// something that saves, and the game is killed.
class AfterARefusedSave : public CommitsOnce
{
protected:
    static constexpr int SAVED_COINS = 100;
    static constexpr int UNSAVED_COINS = 7;

    static auto Company() { return QVLib::cSingleton<cCharacterManager>::Instance()->FindAllCharacters(); }

    static void SetState(int coins, bool isDead)
    {
        // A difference again: going from 100 coins to 7 passes -93.
        GameInfo().ModifyCoin(coins - GameInfo().GetCoin());
        for (const auto& character : Company())
            character->SetIsDead(isDead);
    }

    static void FailToSave(Driver& game)
    {
        // With three recruits and the hero, the waiting change spans several records and not just
        // the coins.
        Recruit(3);
        SetState(SAVED_COINS, false);
        // Puts a known state on the disk first. If the later save lost the waiting changes, the
        // next run would find 100 coins and a living company.
        cData::Instance()->SaveEverything();

        SetState(UNSAVED_COINS, true);
        playtest::disk::leaveRoomFor(0);
        cData::Instance()->SaveEverything();
        // Room is made again before the action, so that its save can succeed. The changes of the
        // refused save are still waiting in memory at this point.
        playtest::disk::makeRoom();
        // Exactly one problem is expected, and taking it keeps the provoked failure from being
        // reported against the test.
        EXPECT_THAT(game.takeProblems(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
    }
};

TEST_P(AfterARefusedSave, TheNextActionTakesTheOthersChangesAlong)
{
    // The preparation runs before the refused save. The other way round, a save made while
    // preparing would write the waiting changes and the action would have nothing to take along.
    RunGameAndKill([this](Driver& game) {
        GetParam().prepare(*this);
        FailToSave(game);
        GetParam().act(*this);
    });
    // A new run sees only what was committed before the kill. Since it expects 7 coins and a dead
    // company, the actions chosen for this test must not themselves change coins or revive anyone.
    RunGame([](Driver&) {
        EXPECT_EQ(GameInfo().GetCoin(), UNSAVED_COINS);
        for (const auto& character : Company())
            EXPECT_TRUE(character->GetIsDead());
    });
}

INSTANTIATE_TEST_SUITE_P(, AfterARefusedSave, testing::ValuesIn([] {
                             auto actions = CommitsOnce::Actions();
                             std::erase_if(actions, [](const auto& action) {
                                 return action.name != std::string_view("AVolumeChange") &&
                                        action.name != std::string_view("AGiftFromTheServer");
                             });
                             // Makes four cases in all: the volume change, the gift and the two
                             // grants. The temporary list lives until the copy is done.
                             std::ranges::copy(CommitsOnce::Grants(), std::back_inserter(actions));
                             return actions;
                         }()),
                         NameOf<CommitsOnce>);

class CommitsOnceInBattle : public cBattleTest, public testing::WithParamInterface<sAction<CommitsOnceInBattle>>
{
public:
    static std::vector<sAction<CommitsOnceInBattle>> Actions();

protected:
    void Enter()
    {
        // An easy battle, played up to the player's turn, so that ending that turn once is enough
        // to win.
        EnterBattle(WALKOVER);
        PlayUntilPlayerTurn();
    }

    /// Taps through the report to the main menu.
    void ReadReport()
    {
        Game().waitFor("cWinUI");
        // Taps Continue only while it is shown, since the report may be between screens. The limit
        // of 20 rounds of half a second keeps a stuck report from hanging the test; the wait for
        // the main menu afterwards decides whether it was left.
        for (int screens = 0; screens < 20 && !screen::shows("cMainMenu"); ++screens)
        {
            if (screen::shows("Continue"))
                Game().tap("Continue");
            Game().wait(0.5f);
        }
        WaitForMainMenu();
    }
};

std::vector<sAction<CommitsOnceInBattle>> CommitsOnceInBattle::Actions()
{
    using Self = CommitsOnceInBattle;
    return {
        // The win is saved as its report shows it, and the battle's own records go as the player leaves the report.
        {"AWin", &Self::Enter,
         [](Self& self) {
             self.Game().tap("End turn");
             self.Game().waitFor("cWinUI");
             // One more second, so that a second commit made shortly after the report appears is
             // counted too.
             self.Game().wait(1);
         }},
        {"LeavingTheReportOfAWin",
         [](Self& self) {
             // The battle is won in the preparation, so the win's own commit is not counted and
             // only leaving the report is measured.
             self.Enter();
             self.Game().tap("End turn");
             self.Game().waitFor("cWinUI");
         },
         [](Self& self) { self.ReadReport(); }},
        {"Quitting", &Self::Enter,
         [](Self& self) {
             self.Game().tap("_PauseButton");
             self.Game().tap("Quit battle");
             // The commits are counted only after the main menu is back, so the whole way out of
             // the battle must fit into one.
             self.WaitForMainMenu();
         }},
    };
}

TEST_P(CommitsOnceInBattle, AtTheEnd)
{
    ExpectOneCommit<CommitsOnceInBattle>(*this, StartGame(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(, CommitsOnceInBattle, testing::ValuesIn(CommitsOnceInBattle::Actions()),
                         NameOf<CommitsOnceInBattle>);

}
