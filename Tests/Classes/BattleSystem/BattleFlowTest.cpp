/*
 * Plays battles in the running game, from a Lua script or the game's own first chapter to victory,
 * defeat, a kill or the return to the menu. The scripts set up the units and conditions, and the
 * tests act through taps, commands and direct calls on the battle. Tests of resuming split into
 * several runs of the game that share one save folder, and what a later run has to compare is
 * written to the test's own data folder. A killed run keeps just what was saved before the kill,
 * which is what those tests measure.
 */
#include "Classes/BattleSystem/BattleCommand.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusManager.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/ServerCommands.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/StatusManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/IAPUIManager/IAPUIManager.h"
#include "Tests/Support/BattleTest.h"

#include <gmock/gmock.h>

namespace
{

using testing::HasSubstr;

/// Units with statuses and passive skills; from its third turn on, the hooks also add and reorder units.
/// Each turn waits at its start, just after the save, until the test ends the cutscene.
constexpr char LONG_FIGHT[] = R"(
    level:OnSetup(function()
        level:SetDefaultAI(AI.Nearest)
        level:Ally { class = Class.Swordsman, slot = 2, tag = "Fencer", sta = 25, status = 1, passive = 2 }
        level:Enemy { class = Class.Brute, slot = 1, tag = "Leech", sta = 25, str = -12, passive = 2 }
        level:Enemy { class = Class.Brute, slot = 2, tag = "Hide", sta = 25, str = -12, passive = 1, status = 1 }
        level:Condition("LEVEL_1_WIN", Win.DefeatAll())
    end)
    level:OnTurnStart(function()
        level:StartCutscene()
        isWaiting = true
    end)
    level:OnTurnOver(function()
        level:MarkLevelEvent("turns")
        if level:GetLevelEventCount("turns") == 3 then
            level:Enemy { class = Class.Poacher, slot = 4, tag = "Late", str = -12 }
            level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
        end
        level:ModifyCT("Hide", 700)
    end)
)";

// There is no condition for winning and the enemy does not move, so the battle goes on until the
// hero falls or something ends it from outside. That leaves a test free to work within a turn.
constexpr char QUIET_FIELD[] = R"(
    level:OnSetup(function()
        level:Enemy { class = Class.Bandit, slot = 8, tag = "Idler", moves = false }
        level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
    end)
)";

class BattleFlow : public cBattleTest
{
protected:
    // For tests that need a single run of the game. Those that kill and resume it start their runs
    // themselves and call EnterBattle inside.
    void StartBattle(const char* script)
    {
        StartGame();
        EnterBattle(script);
    }

    // Works with LONG_FIGHT alone, as its hook for the start of a turn is what raises the flag.
    void WaitAtTurnStart()
    {
        PlayUntil([] { return Evaluate("isWaiting") == "true"; }, "a turn start");
    }

    // The flag is lowered along with the cutscene, or the next WaitAtTurnStart would return at
    // once on account of the turn that is already released.
    static void ReleaseTurn() { RunLua("isWaiting = false; level:EndCutscene()"); }

    /// Plays some turns and notes how things stand at the start of the next, which it leaves half done.
    void PlayIntoTurn(int turns)
    {
        Battle().GetBattleManager()->SetIsAutoPlay(true);
        for (int turn = 0; turn < turns; ++turn)
        {
            ReleaseTurn();
            WaitAtTurnStart();
        }
        // Written while the turn still waits, so the note matches the save made just before. A
        // later call overwrites it, and a resumed run has to match the latest.
        _DataFolder.Write("turn", DescribeBattle());
        ReleaseTurn();
        // A short stretch of the turn is played after the note, so that the kill comes in the
        // middle and the resume has something to discard.
        Game().wait(0.25f);
    }

    // Changes the money by the difference, so the result does not depend on what was held: from 6
    // to 77 it adds 71.
    static void SetMoney(int amount) { FindGameInfo()->ModifyMoney(amount - FindGameInfo()->GetMoney()); }

    static std::shared_ptr<cLevel> Level() { return QVLib::cSingleton<cLevelManager>::Instance()->FindLevel(LEVEL_ID); }
};

}

TEST_F(BattleFlow, TheFirstChapterIsWonAutomaticallyAndTheSameSeedPlaysTheSameBattle)
{
    for (const char* run : {"first", "second"})
    {
        // Without a new folder the second run would start from the progress of the first. The
        // descriptions go to another folder and outlive both runs.
        const cTemporaryFolder freshSave;
        _Options.dataFolder = freshSave.GetPath();
        RunGame([&](playtest::Driver&) {
            // Well above the chapter, so that the outcome does not hang on its balance.
            FindGameInfo()->SetTeamLevel(6);
            EnterBattle();
            EXPECT_TRUE(AutoPlayToTheEnd());
            _DataFolder.Write(run, DescribeBattle());
        });
    }
    // Two empty descriptions would also be equal, so one is checked for content first.
    EXPECT_THAT(_DataFolder.Read("first"), HasSubstr("MainCharacter"));
    EXPECT_EQ(_DataFolder.Read("first"), _DataFolder.Read("second"));
}

TEST_F(BattleFlow, AnOutmatchedHeroLosesAndIsPaidNothing)
{
    StartBattle(R"(
        level:OnSetup(function()
            level:Enemy { class = Class.Warlord, slot = 1, level = 12 }
            level:Condition("LEVEL_1_WIN", Win.DefeatAll())
            level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
        end)
        level:OnBattleEnd(note)
    )");
    // Read once the battle is running, so the comparison at the end covers just what the defeat
    // brings.
    const auto coin = FindGameInfo()->GetCoin();

    EXPECT_FALSE(AutoPlayToTheEnd());
    EXPECT_EQ(TakeNotes(), "false");
    Battle().Exit(false, false);
    WaitForMainMenu();

    EXPECT_EQ(FindGameInfo()->GetCoin(), coin);
    EXPECT_FALSE(Level()->IsClear());
    EXPECT_FALSE(Level()->GetIsStarted());
}

TEST_F(BattleFlow, AKilledGameResumesAtTheStartOfTheTurnThatItWasIn)
{
    // Makes the first note and the first save to resume from. With 0 turns it stops within the
    // opening turn.
    RunGameAndKill([&](playtest::Driver&) {
        EnterBattle(LONG_FIGHT);
        WaitAtTurnStart();
        PlayIntoTurn(0);
    });
    // A run resumes the turn in which the one before was killed. The first two runs finish three
    // turns, so the later ones also resume with the unit and the condition that the script adds
    // then.
    for (const int turns : {1, 2, 1, 7, 5, 0})
    {
        RunGameAndKill([&](playtest::Driver& game) {
            AwaitResumeOffer(LONG_FIGHT);
            game.tap("cDialogBox > OK");
            WaitAtTurnStart();
            EXPECT_EQ(DescribeBattle(), _DataFolder.Read("turn"));

            // An equal description does not prove that a passive skill still works after loading,
            // so a status is cast and its effect on the rate is checked.
            Battle().GetBattleStatusManager()->CastStatus("absorb_hp", Unit("Leech"), Unit("Leech"));
            EXPECT_GT(Unit("Leech")->GetAbsorbHPRate(), 0) << "the passive skill is gone";
            PlayIntoTurn(turns);
        });
    }
    EXPECT_THAT(_DataFolder.Read("turn"), testing::AllOf(HasSubstr("Late"), HasSubstr("partial_block")));
}

TEST_F(BattleFlow, RefusingToContinueClearsTheSavedBattle)
{
    RunGameAndKill([&](playtest::Driver&) {
        EnterBattle(QUIET_FIELD);
        PlayUntilPlayerTurn();
    });
    // The game is killed right after the refusal, so the saved battle must be cleared at once and
    // not at some later save. The third run confirms it.
    RunGameAndKill([&](playtest::Driver& game) {
        AwaitResumeOffer();
        game.tap("cDialogBox > Cancel");
    });
    RunGame([&](playtest::Driver&) { EXPECT_FALSE(Level()->GetIsStarted()); });
}

TEST_F(BattleFlow, EndingTheBattleFromAnyHookStopsTheFlowAndLeavesNothingToResume)
{
    for (const std::string hook : {"OnSetup", "OnBattleStart", "OnTurnStart", "OnTurnOver"})
    {
        SCOPED_TRACE(hook);
        const cTemporaryFolder freshSave;
        _Options.dataFolder = freshSave.GetPath();
        // The hook marks an event after ending the battle, and the last run must find its count at
        // 0. The inner brackets make a std::string first, as two character arrays cannot be added.
        const std::string script = QUIET_FIELD + ("level:OnBattleEnd(note); level:" + hook) +
                                   "(function() level:EndBattle(); level:MarkLevelEvent('late') end)";
        RunGameAndKill([&](playtest::Driver&) {
            EnterBattle(script.c_str());
            // The end of a turn is reached only if somebody plays it. The other hooks run without
            // the player.
            if (hook == "OnTurnOver")
                Battle().GetBattleManager()->SetIsAutoPlay(true);
            WaitForMainMenu();
            // The hook for the end of the battle must leave no note when the script itself has
            // ended it.
            EXPECT_EQ(TakeNotes(), "");
            EXPECT_EQ(Evaluate("level:GetTeamLevel()"), "nil") << "the script still holds the released battle";
        });
        RunGame([&](playtest::Driver&) {
            // An end called by the script counts as a victory: the level is clear and the team has
            // risen to level 2.
            EXPECT_TRUE(Level()->IsClear());
            EXPECT_FALSE(Level()->GetIsStarted());
            EXPECT_EQ(FindGameInfo()->GetTeamLevel(), 2);
            EXPECT_EQ(QVLib::cSingleton<cLevelManager>::Instance()->GetLevelTagCount(LEVEL_ID, "late"), 0);
        });
    }
}

TEST_F(BattleFlow, AnUnknownLevelAndAnEmptyBattleLeadBackToTheMenu)
{
    StartGame();
    QVLib::cSingleton<cGameSystem>::Instance()->GoBattleState(999, true);
    WaitForMainMenu();
    EXPECT_THAT(Game().takeProblems(), testing::ElementsAre(HasSubstr("999")));

    // The script adds no enemy and removes the hero, so nobody is left to act. The game must
    // return to the menu without counting this as a victory.
    EnterBattle("level:OnBattleStart(function() level:RemoveBattleCharacter(Hero) end)");
    WaitForMainMenu();
    EXPECT_FALSE(Level()->IsClear());
}

TEST_F(BattleFlow, AReinforcementBeforeTheFirstTurnIsActivatedOnce)
{
    StartBattle(R"(
        level:OnBattleStart(function()
            level:Scene { EnemyArrives { class = Class.Brute, slot = 8, passive = 1 } }
        end)
    )");
    PlayUntilPlayerTurn();
    const auto statuses = QVLib::cSingleton<cStatusManager>::Instance()->FindAllStatus();
    // The reinforcement brings a passive skill before the first turn, when the passive skills of
    // the starting units are activated too. Going through it twice would leave two such statuses.
    EXPECT_EQ(std::ranges::count(statuses, "partial_block", &cStatus::GetHandlerName), 1);
}

TEST_F(BattleFlow, TheFallenHeroIsRevivedForMoney)
{
    StartBattle(QUIET_FIELD);
    PlayUntilPlayerTurn();
    SetMoney(6);
    Hero()->DamageHPPercent(1, true);
    // The direct damage above does not make the battle look for the fallen, so the turn is ended
    // to bring up the offer.
    Battle().GetBattleUIManager()->OnTurnOver();

    Game().waitFor("cDialogBox");
    // The money changes while the dialog is open, and the text has to follow. The price of 5 is
    // then taken from the 77 held at the tap, which leaves 72, and not from the 6 held when the
    // dialog opened.
    SetMoney(77);
    EXPECT_TRUE(screen::showsText("77"));
    Game().tap("cDialogBox > OK");
    PlayUntilPlayerTurn();

    EXPECT_EQ(Hero()->GetHP(), Hero()->GetMaxHP());
    EXPECT_EQ(FindGameInfo()->GetMoney(), 72);
}

TEST_F(BattleFlow, TheCureIsOnlyForThePlayersSideAndOnlyWhenPaid)
{
    StartBattle(QUIET_FIELD);
    PlayUntilPlayerTurn();
    // Exactly the price, so the cure succeeds with nothing to spare and the third request below
    // meets an empty purse.
    SetMoney(5);
    Hero()->DamageHPPercent(1, false);
    const auto askForCure = [&] {
        PushCommand<cBattleCureCommand>(&Battle());
        // The command is queued, so the game needs a few frames before a dialog can be there, or
        // be known to be missing.
        Game().step(2);
    };

    askForCure();
    Game().tap("cDialogBox > OK");
    EXPECT_EQ(Hero()->GetHP(), Hero()->GetMaxHP());
    EXPECT_EQ(FindGameInfo()->GetMoney(), 0);

    Battle().GetBattleUIManager()->OnTurnOver();
    const unsigned idlerID = Unit("Idler")->GetBattleCharacterID();
    // During the enemy's turn both commands must be dropped, so neither the dialog nor the terrain
    // window may appear.
    PlayUntil([&] { return Battle().GetBattleManager()->GetHostBattleCharacterID() == idlerID; }, "the enemy's turn");
    askForCure();
    PushCommand<cEnterTerrainCommand>(&Battle());
    Game().step(2);
    EXPECT_FALSE(screen::shows("cDialogBox"));
    EXPECT_FALSE(screen::shows("cTerrainUI"));

    PlayUntilPlayerTurn();
    Hero()->DamageHPPercent(1, false);
    askForCure();
    Game().tap("cDialogBox > OK");
    // The dialog still opens without money. Accepting it leaves the hero at 1 HP and shows the
    // message instead.
    EXPECT_EQ(Hero()->GetHP(), 1);
    Game().waitForText(GetText("NOT_ENOUGH_MONEY"));
}

TEST_F(BattleFlow, APurchaseAndAGrantAfterACureInOneTurnAreKeptWhileTheTurnResumesUncuredAndUnpaid)
{
    constexpr int GEMS_AT_TURN_START = 5;
    constexpr int PACK = 30;
    constexpr int GIFT = 50;
    RunGameAndKill([&](playtest::Driver& game) {
        EnterBattle(QUIET_FIELD);
        SetMoney(GEMS_AT_TURN_START);
        // Money and wound are set before the player's turn begins, so the save at its start holds
        // both. The cure comes after that save and has to vanish with the kill.
        Hero()->DamageHPPercent(0.5f, false);
        PlayUntilPlayerTurn();
        PushCommand<cBattleCureCommand>(&Battle());
        game.step(2);
        game.tap("cDialogBox > OK");
        ASSERT_EQ(FindGameInfo()->GetMoney(), 0);

        QVLib::cSingleton<cGameSystem>::Instance()->GetIAPUIManager()->SetIsActive(true);
        game.tap("cIAPUI > 30");
        game.tap("cDialogBox > Cancel");
        game.waitForText("Your gems have arrived");
        // Problems reported during the purchase are taken and ignored here, so that they do not
        // count against the run.
        game.takeProblems();
        ASSERT_EQ(FindGameInfo()->GetMoney(), PACK);

        game.server().setPage("checkInfo.php", shell::granting(GIFT, /*referralMoney=*/0));
        PushCommand<cCheckInfoCommand>();
        // The answer arrives some time after the command, and a kill before that would leave no
        // grant to keep.
        game.waitUntil([] { return FindGameInfo()->GetSystemReward() > 0; }, "the grant");
    });
    RunGame([&](playtest::Driver&) {
        AwaitResumeOffer(QUIET_FIELD);
        // The 5 spent on the cure are back and the 30 bought are kept, which makes 35, although
        // the run was killed with 30 in hand. The grant is counted apart, as the system reward.
        EXPECT_EQ(FindGameInfo()->GetMoney(), GEMS_AT_TURN_START + PACK);
        EXPECT_EQ(FindGameInfo()->GetPurchaseMoney(), PACK);
        EXPECT_EQ(FindGameInfo()->GetSystemReward(), GIFT);
        EXPECT_LT(Hero()->GetHP(), Hero()->GetMaxHP());
    });
}

TEST_F(BattleFlow, BackUndoesTheWalk)
{
    StartBattle(QUIET_FIELD);
    PlayUntilPlayerTurn();
    const auto start = Hero()->GetPosition();

    Game().tapCell(start.x + 2, start.y);
    // Gives the walk time to finish, as going back is tested on a unit that has arrived.
    Game().wait(2);
    EXPECT_EQ(Hero()->GetPosition().x, start.x + 2);
    Battle().GetBattleUIManager()->OnBack();
    Game().wait(2);
    EXPECT_EQ(Hero()->GetPosition(), start);

    Game().tapCell(start.x + 1, start.y);
    // Read without a wait: the position changes with the tap, not at the end of the walk. It also
    // shows that the hero may walk again after going back.
    EXPECT_EQ(Hero()->GetPosition().x, start.x + 1);
}

TEST_F(BattleFlow, AGrantDuringATurnIsSavedAtOnceButLeavesTheTurnToBeResumedFromItsStart)
{
    constexpr int GIFT = 50;
    RunGameAndKill([&](playtest::Driver& game) {
        EnterBattle(QUIET_FIELD);
        PlayUntilPlayerTurn();
        // Unlike in the test of the cure, the wound comes after the save at the start of the turn,
        // so the resumed hero is unhurt while the grant remains.
        Hero()->DamageHPPercent(0.5f, false);
        game.server().setPage("checkInfo.php", shell::granting(GIFT, /*referralMoney=*/0));
        PushCommand<cCheckInfoCommand>();
        game.waitUntil([] { return FindGameInfo()->GetSystemReward() > 0; }, "the grant");
    });
    RunGame([&](playtest::Driver&) {
        AwaitResumeOffer(QUIET_FIELD);
        EXPECT_EQ(FindGameInfo()->GetSystemReward(), GIFT);
        EXPECT_EQ(Hero()->GetHP(), Hero()->GetMaxHP());
    });
}
