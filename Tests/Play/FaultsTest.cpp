/*
 * Puts the game under faults and checks that it neither breaks nor loses what was saved. Some
 * tests run the playtest program with random input, kills or repeated battles and look only at its
 * exit code. Others play in process: they make the disk refuse writes, then compare the game, the
 * notices on screen and the save of the next run. The referee that judges such runs is tested as
 * well, since a judge that objects to nothing would let every other run pass. The disk stays full
 * until a test makes room again.
 */
#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/ServerCommands.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/Data.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/Weapon.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Label.h"
#include "Engine/Scene/MessageBox.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/BattleTest.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/ScriptedGameTest.h"
#include "Tools/Playtest/Driver/Company.h"
#include "Tools/Playtest/Stress/Disk.h"
#include "Tools/Playtest/Stress/Holdings.h"
#include "Tools/Playtest/Stress/Referee.h"

#include <gmock/gmock.h>

namespace
{

namespace disk = playtest::disk;

// Takes the arguments without the program, puts the program's path in front, and prints its whole
// output if the exit code is not 0.
void ExpectToHold(std::vector<std::string> command)
{
    command.insert(command.begin(), BuiltProgram("playtest"));
    const sProgramResult result = RunProgram(command);
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
}

// The order of the company does not matter here, so the comparison puts nobody before anybody
// else.
auto Company()
{
    return QVLib::cSingleton<cCharacterManager>::Instance()->FindAllCharacters(
        [](const auto&, const auto&) { return false; });
}

using Referee = cScriptedGameTest;

/// Has a save with a full company, to which a change has been made that touches many pages.
class FullDisk : public cScriptedGameTest
{
protected:
    static constexpr int SAVED_COINS = 100;
    static constexpr int UNSAVED_COINS = 7;

    static void SetState(int coins, bool isDead)
    {
        // ModifyCoin takes a difference, so the present amount is subtracted to reach the exact
        // number: from 100 to 7 it passes -93.
        GameInfo().ModifyCoin(coins - GameInfo().GetCoin());
        for (const auto& character : Company())
            character->SetIsDead(isDead);
    }

    void ExpectState(int coins, bool isDead)
    {
        // The file is checked first, as the values read from it mean little if it is damaged. The
        // company must have more than one member, or the loop below could pass while checking next
        // to nothing.
        EXPECT_TRUE(disk::isSaveIntact(_Options.dataFolder));
        EXPECT_EQ(GameInfo().GetCoin(), coins);
        EXPECT_GT(Company().size(), 1u);
        for (const auto& character : Company())
            EXPECT_EQ(character->GetIsDead(), isDead);
    }

    /// The disk fills at a later byte of the save each time.
    static void FailToSave(playtest::Driver& game)
    {
        // A full company makes the change large. The save must still fail with 2500 bytes of room,
        // which a change of the coins alone might fit into.
        playtest::company::fill();
        SetState(SAVED_COINS, false);
        // This is the state that has to survive all the failed saves that follow.
        cData::Instance()->SaveEverything();

        SetState(UNSAVED_COINS, true);
        for (const long room : {0, 600, 1500, 2500})
        {
            disk::leaveRoomFor(room);
            cData::Instance()->SaveEverything();
            // Each attempt must log exactly one problem. Taking it empties the list, so the next
            // attempt is judged by itself. The disk is left almost full, and a caller that wants a
            // later save to succeed has to make room.
            EXPECT_THAT(game.takeProblems(), testing::ElementsAre(testing::HasSubstr("could not be saved"))) << room;
        }
    }
};

/// Begins the first chapter's battle on a full disk, whose save has a full company.
class FullDiskBattle : public cBattleTest
{
protected:
    /// Everything that the save holds of the player, and whether it holds a battle.
    static std::string DescribeProgress()
    {
        const auto levels = QVLib::cSingleton<cLevelManager>::Instance();
        // Printed as text so that it can be written to a file and compared in a later run. The
        // counts of fighters and weapons show whether a battle that was given up left rows behind.
        return testing::PrintToString(std::tuple(
            FindGameInfo()->GetTeamLevel(), FindGameInfo()->GetCoin(), FindGameInfo()->GetMoney(),
            levels->FindLevel(LEVEL_ID)->IsClear(), levels->FindStartedLevel() != nullptr, Company().size(),
            cData::Instance()->Fetch<cBattleCharacterSO>().size(), cData::Instance()->Fetch<cWeaponSO>().size()));
    }

    void FailToBegin(playtest::Driver& game)
    {
        // The disk is left full on return, so the caller makes room before a battle that is meant
        // to begin.
        disk::leaveRoomFor(0);
        QVLib::cSingleton<cGameSystem>::Instance()->GoBattleState(LEVEL_ID, true);
        game.waitForText("The battle could not be set up");
        WaitForMainMenu();
        // The failure to set up must be among the problems, and beside it only failed saves are
        // accepted. The number of those is left open.
        EXPECT_THAT(game.takeProblems(),
                    testing::AllOf(testing::Contains(testing::HasSubstr("The battle could not be set up")),
                                   testing::Each(testing::AnyOf(testing::HasSubstr("The battle could not be set up"),
                                                                testing::HasSubstr("could not be saved")))));
        // The message lies over the main menu and has to be closed before the game can go on.
        game.tap("MessageBox > OK");
        EXPECT_TRUE(disk::isSaveIntact(game.dataFolder()));
    }
};

}

TEST(Faults, AMonkeyCannotBreakANewGame)
{
    ExpectToHold({"monkey", "--seed", "9", "--frames", "3000"});
}

TEST(Faults, AMonkeyCannotBreakAGameUnderWay)
{
    ExpectToHold({"monkey", "--seed", "5", "--frames", "3000"});
}

TEST_F(Referee, ObjectsToANegativeBalanceAndToAScreenThatNeverChanges)
{
    auto& game = StartOnEmptyScene();
    playtest::Referee referee(game);
    // The first look gives the referee a screen to compare with. The same screen is accepted after
    // 50 seconds and refused after 65, so its patience must end in between.
    referee.inspect();
    game.wait(50);
    EXPECT_NO_THROW(referee.inspect());
    game.wait(15);
    EXPECT_THROW(referee.inspect(), playtest::Failure);

    // The records pass before the change, which shows that the negative balance is what the
    // referee objects to afterwards.
    EXPECT_NO_THROW(playtest::expectSoundRecords());
    // Writes the encrypted value straight into the row, past the usual way of changing coins.
    GameInfo().GetRow()->SetCoin(GameInfo().Encrypt(-1));
    EXPECT_THROW(playtest::expectSoundRecords(), playtest::Failure);
}

TEST_F(Referee, TakesAClockThatRunsForNoChangeAndAnErrorBoxForAFaultUnlessItWasProvoked)
{
    auto& game = StartOnEmptyScene();
    auto* clock = engine::make<engine::Label>("00:00:00");
    engine::director().runningScene()->addChild(clock);
    playtest::Referee referee(game);
    // The label changes every second, yet a running clock must not pass for progress. The referee
    // has to lose patience within the 70 rounds, and the first exception ends the loop.
    EXPECT_THROW(
        {
            for (int second = 0; second < 70; ++second)
            {
                clock->setText("00:00:" + std::to_string(second % 60));
                game.wait(1);
                referee.inspect();
            }
        },
        playtest::Failure);

    using Provocations = playtest::Provocations;
    // Each row holds a message, the faults provoked, and whether the message is then excused. A
    // fault excuses only the message that it can cause: a broken server explains the unreachable
    // store, a full disk does not, and a missing script is not excused even by both together.
    const std::tuple<const char*, Provocations, bool> boxes[] = {
        {"The store cannot be reached. Please try again later.", {}, false},
        {"The store cannot be reached. Please try again later.", {.brokenServer = true}, true},
        {"The store cannot be reached. Please try again later.", {.fullDisk = true}, false},
        {"Script/level_05.zem is missing.", {.brokenServer = true, .fullDisk = true}, false},
        {"The battle could not be set up.", {.fullDisk = true}, true},
    };
    for (const auto& [text, provocations, isExpected] : boxes)
    {
        clock->setText(text);
        engine::showMessageBox("Error", text);
        game.wait(1);
        if (isExpected)
            EXPECT_NO_THROW(referee.inspect(provocations)) << text;
        else
            EXPECT_THROW(referee.inspect(provocations), playtest::Failure) << text;
        // Removes the box, so that the next row is judged by its own message.
        engine::director().overlay().removeAllChildren();
    }
}

TEST_F(Referee, CountsOnlyAPurchaseWhoseMoneyWasLoggedAsCredited)
{
    StartOnEmptyScene();
    using playtest::Holdings;
    const Holdings before = Holdings::fromText("bought\t100\n");
    // Builds the later holdings from the number of gems bought and the state of one purchase, so
    // each case below differs only in these two.
    const auto after = [](const char* bought, const char* purchase) {
        return Holdings::fromText(std::string("bought\t") + bought + "\npurchase 1\tcom.orbel.tarvo.gp.money2 " +
                                  purchase + "\n");
    };
    // Refused by the server, or abandoned before anything was charged: closed with no money logged.
    EXPECT_NO_THROW(after("100", "3 0 notified").expectLedgersBalancedSince(before));
    // The purchase logs 162 and the count rises from 100 to 262, so the ledgers agree.
    EXPECT_NO_THROW(after("262", "3 162 notified").expectLedgersBalancedSince(before));
    // Here 162 are logged as well, but the count stays at 100, so the gems are missing. The next
    // case has the same gap in a purchase that is marked credited.
    EXPECT_THROW(after("100", "3 162 notified").expectLedgersBalancedSince(before), playtest::Failure);
    EXPECT_THROW(after("100", "2 162 credited").expectLedgersBalancedSince(before), playtest::Failure);
}

TEST(Faults, KillsLoseNothingThatWasCommitted)
{
    ExpectToHold({"crash", "--seed", "4", "--kills", "3"});
}

/// Each action is killed before each of its changes to the files, in copies of the save, and for real before one. The
/// store's retry must credit the purchase that a kill left uncredited.
class KilledAtEachChange : public testing::TestWithParam<const char*>
{
};

TEST_P(KilledAtEachChange, LosesNothingWhereverAKillStrikes)
{
    // The parameter chooses the action to be killed, so that each action passes or fails as a test
    // of its own.
    ExpectToHold({"crash", "--action", GetParam(), "--kills", "1", "--jobs", "3"});
}

// The parameter also serves as the test's name, so a new action must be a single word of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Faults, KilledAtEachChange, testing::Values("purchase", "gift", "hire"),
                         [](const auto& info) { return std::string(info.param); });

TEST(Faults, APurchaseThatTheStoreHandsOnAtTheNextStartIsPaidOnceWhereverAKillStrikes)
{
    // Repeats the purchase with the store handing it on again at a restart, where the danger is
    // paying twice as well as not at all.
    ExpectToHold({"crash", "--action", "purchase", "--store-repeat", "restart", "--kills", "1", "--jobs", "3"});
}

TEST(Faults, BattlesGiveTheirMemoryBack)
{
    ExpectToHold({"memory", "--battles", "2"});
}

TEST_F(FullDisk, IsLoggedAndLeavesTheLastSaveWhole)
{
    // Killed while the changes are still unsaved. The next run must find the 100 coins and the
    // living company of the last save that succeeded.
    RunGameAndKill(FailToSave);
    RunGame([this](playtest::Driver&) { ExpectState(SAVED_COINS, false); });
}

TEST_F(FullDisk, OnlyPutsTheChangesOffUntilThereIsRoom)
{
    RunGameAndKill([](playtest::Driver& game) {
        FailToSave(game);
        disk::makeRoom();
        // One save after room has been made must carry everything that four failed attempts could
        // not, with no further change to prompt it.
        cData::Instance()->SaveEverything();
    });
    RunGame([this](playtest::Driver&) { ExpectState(UNSAVED_COINS, true); });
}

TEST_F(FullDisk, TellsThePlayerOnceForEachRunOfFailedSaves)
{
    auto& game = StartGame();
    // Counts the notices on screen after one step, then waits long enough for them to disappear
    // and drops the logged problems. The next count therefore begins with an empty screen.
    const auto notices = [&game] {
        game.step();
        const int shown = static_cast<int>(screen::findAll("cSaveFailedNotice").size());
        game.wait(6);
        game.takeProblems();
        return shown;
    };
    // Changes the coins each time, so that there is something to write and the save really meets
    // the disk.
    const auto save = [&] {
        GameInfo().ModifyCoin(1);
        cData::Instance()->SaveEverything();
    };

    disk::leaveRoomFor(0);
    save();
    EXPECT_TRUE(screen::showsText("Your progress cannot be saved just now"));
    EXPECT_EQ(notices(), 1);
    // Two more failures in the same run bring no further notice.
    save();
    save();
    EXPECT_EQ(notices(), 0);

    // A save that succeeds ends the run of failures, so the next failure counts as the first of a
    // new run and is announced again.
    disk::makeRoom();
    save();
    EXPECT_EQ(notices(), 0);
    disk::leaveRoomFor(0);
    save();
    EXPECT_EQ(notices(), 1);
    EXPECT_FALSE(screen::shows("cSaveFailedNotice"));
}

TEST_F(FullDisk, TellsThePlayerWhatKeepsTheSaveFromTheDisk)
{
    // The two functions are plain pointers, which lambdas without captures convert to, so both
    // kinds can stand in the table.
    struct sCause
    {
        const char* Name;
        void (*Strike)();
        void (*Mend)();
        const char* Advice;
    };
    const sCause causes[] = {
        {"a full disk", [] { disk::leaveRoomFor(0); }, &disk::makeRoom, "Free some space on your device"},
        {"a folder that cannot be written", &disk::refuseNewFiles, &disk::allowNewFiles,
         "The game's folder cannot be written to"},
    };
    auto& game = StartGame();
    for (const sCause& cause : causes)
    {
        cause.Strike();
        GameInfo().ModifyCoin(1);
        cData::Instance()->SaveEverything();
        game.step();
        EXPECT_TRUE(screen::showsText(cause.Advice)) << cause.Name;
        EXPECT_THAT(game.takeProblems(), testing::ElementsAre(testing::HasSubstr("could not be saved"))) << cause.Name;
        // The cause is removed and a save succeeds before the next one strikes. Without that the
        // second cause would continue the same run of failures and its advice would not be shown.
        // The wait then lets the old notice disappear.
        cause.Mend();
        cData::Instance()->SaveEverything();
        game.wait(6);
    }
}

TEST_F(FullDisk, TellsThePlayerOfAGrantThatCannotBeSaved)
{
    auto& game = StartGame();
    game.wait(1);
    game.server().setPage("checkInfo.php", shell::granting(/*gift=*/50, /*referralMoney=*/7));
    // The disk is filled before the command is sent, so the save that follows the grant is the one
    // that fails.
    disk::leaveRoomFor(0);
    PushCommand<cCheckInfoCommand>();
    // The grant reaches the game in memory although it cannot be saved, so the wait ends; one more
    // step brings the notice onto the screen.
    game.waitUntil([] { return GameInfo().GetSystemReward() > 0; }, "the grant");
    game.step();
    EXPECT_TRUE(screen::shows("cSaveFailedNotice"));
    EXPECT_THAT(game.takeProblems(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
}

TEST_F(FullDiskBattle, IsGivenUpWithAMessageAndCanBeBegunOnceThereIsRoom)
{
    RunGameAndKill([this](playtest::Driver& game) {
        playtest::company::fill();
        FindGameInfo()->SetTeamLevel(LEVEL_ID);
        // Saved before the progress is described, so that the description matches what the next
        // run will load.
        cData::Instance()->SaveEverything();
        // Kept in a file because the comparison is made in another run, after this one has been
        // killed.
        _DataFolder.Write("progress", DescribeProgress());
        FailToBegin(game);
    });
    RunGame([this](playtest::Driver& game) {
        // Compared before anything else happens, so a difference can only come from the battle
        // that was given up.
        EXPECT_EQ(DescribeProgress(), _DataFolder.Read("progress"));
        // Fails once more from the loaded save, then begins the same battle with room on the disk.
        // This shows that a failed start leaves nothing behind that would block a later one.
        FailToBegin(game);
        disk::makeRoom();
        EnterBattle();
        PlayUntilPlayerTurn();
        EXPECT_TRUE(Hero());
        EXPECT_GT(BattleCharacters().FindAllBattleCharacter().size(), 2u);
    });
}
