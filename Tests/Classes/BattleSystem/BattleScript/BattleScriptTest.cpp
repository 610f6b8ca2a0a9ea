/*
 * Runs level scripts in a real battle and checks what the Lua interface does to it. Most tests
 * enter a small skirmish, then run Lua statements or evaluate expressions as text, and compare the
 * answers with the C++ objects behind them. Scripts report back through note, whose entries
 * TakeNotes returns as one line, so the order of hooks and scene steps can be compared as a
 * string. Script errors are logged as problems and do not end the battle.
 */
#include "Classes/BattleSystem/BattleScript/BattleScript.h"
#include "Classes/BattleSystem/BattleMapManager/BattleGrid.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/WeaponManager.h"
#include "Tests/Support/BattleTest.h"

#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// The battle shared by most tests: one ally "Ward" and one enemy "Foe", neither of which moves, so
// their positions stay predictable. Failure calls a method by name under pcall and drops the
// success flag, so it yields the error message of a refused call, or the method's own result when
// nothing was raised.
constexpr char SKIRMISH[] = R"(
    level:OnSetup(function()
        level:SetCharacterLimit(1, 2, 3, 4, 5, 6, 7)
        level:SetDefaultAI(AI.Weakest)
        level:Ally { class = Class.Villager, slot = 2, tag = "Ward", moves = false, acts = false }
        level:Enemy { class = Class.Bandit, slot = 1, tag = "Foe", wakesAfter = Never, moves = false, headsFor = "Camp" }
        level:Condition("LEVEL_1_WIN", Win.DefeatAll())
    end)
    function Failure(method, ...)
        local battle = cBattle(g_Battle)
        return select(2, pcall(battle[method], battle, ...))
    end
)";

class BattleScript : public cBattleTest
{
protected:
    // The hooks are appended to the same script and registered along with the setup. Since this
    // returns at the player's turn, an OnBattleStart scene has already played to its end by then.
    void StartSkirmish(const std::string& hooks = "")
    {
        StartGame();
        EnterBattle((SKIRMISH + hooks).c_str());
        PlayUntilPlayerTurn();
    }

    /// Each row is an expression and its value.
    static void ExpectValues(std::initializer_list<std::pair<std::string, std::string>> rows)
    {
        for (const auto& [expression, value] : rows)
            EXPECT_EQ(Evaluate(expression), value) << expression;
    }
};

}

TEST_F(BattleScript, SetsTheLevelUpAndAnswersQuestionsAboutIt)
{
    StartSkirmish();
    const auto foe = Unit("Foe");
    EXPECT_EQ(foe->GetPosition(), QVLib::sPoint2D<int>(11, 5));
    EXPECT_EQ(foe->GetAITargetArea(), "Camp");
    EXPECT_FALSE(foe->IsAIOn() || foe->IsAIMovable());
    EXPECT_EQ(Hero()->GetAIType(), eAIType::LowestHP);
    // The limits are given by position: 4 is the fourth argument of SetCharacterLimit in the
    // script above.
    EXPECT_EQ(Battle().GetBattleSetupManager()->GetClassTypeLimitation(eClassType::Knight), 4);

    // Brings Foe to 0 HP without removing it. To a script that is not yet death: IsDied stays
    // false below until RemoveBattleCharacter has run.
    foe->DamageHPPercent(1, true);
    // Keeps the ID in a Lua global, so that the expressions further down can use it.
    RunLua("foe = " + std::to_string(foe->GetBattleCharacterID()));
    RunLua("level:MarkLevelEvent('bell'); level:SetLevelTag('gate', 5); level:TurnOnAIByID(foe)");
    // The count set as a level tag is read as a level event and the other way round, which shows
    // that both pairs of methods work on the same counters. The player's party numbers 2 because
    // it holds the hero and Ward.
    ExpectValues({
        {"level:GetHPPercentage('Ward')", "1"},
        {"level:GetHPPercentageByID(foe)", "0"},
        {"level:GetParty('Ward')", "1"},
        {"level:GetPartyByID(foe)", "2"},
        {"level:GetCharacterTagByID(foe)", "Foe"},
        {"level:GetPartyNumber(Party.Player)", "2"},
        {"level:GetAreaNumber('Village', Party.Player)", "1"},
        {"level:GetElapsedTick()", std::to_string(Battle().GetLevel()->GetTimeTick())},
        {"level:GetTeamLevel()", "1"},
        {"level:GetLevelTagCount('bell')", "1"},
        {"level:GetLevelEventCount('gate')", "5"},
        {"level:IsExistCondition('LEVEL_1_WIN')", "true"},
        {"level:IsDied('Foe') or level:IsDiedByID(foe)", "false"},
    });
    EXPECT_TRUE(foe->IsAIOn());

    RunLua("level:RemoveBattleCharacter('Foe'); level:RemoveCondition('LEVEL_1_WIN'); level:ModifyCT('Ward', 9000)");
    ExpectValues({{"level:IsDied('Foe') and level:IsDiedByID(foe)", "true"},
                  {"level:IsExistCondition('LEVEL_1_WIN')", "false"}});
    // The 9000 added to Ward's CT puts it at the front of the turn order.
    EXPECT_EQ(BattleCharacters().GetFirstBattleCharacter(), Unit("Ward"));

    RunLua("level:Enemy { class = Class.Brute, slot = 8, tag = 'Sleeper' }; level:TurnOnAI('Sleeper')");
    EXPECT_TRUE(Unit("Sleeper")->IsAIOn());
}

TEST_F(BattleScript, EveryMethodRefusesAWrongArgumentAndDoesNothingWithoutTheLiveBattle)
{
    StartSkirmish();
    int count = 0;
    // The method table ends with an entry whose name is null, and the loop relies on that to stop.
    for (const auto* method = cBattleScript::methods; method->Name; ++method, ++count)
    {
        const std::string name = method->Name;
        EXPECT_THAT(Evaluate("Failure('" + name + "', {})"), testing::StartsWith(name + " - Invalid parameter."));
        // io.stdout is a userdata but not the live battle. A call through it must return no values
        // at all, not even nil, hence the count of "0", and must not raise an error for the bad
        // argument either.
        EXPECT_EQ(Evaluate("select('#', cBattle(io.stdout):" + name + "({}))"), "0") << name;
    }
    // Guards against a table that ends early, and has to be changed whenever a method is added or
    // removed.
    EXPECT_EQ(count, 56);
}

TEST_F(BattleScript, SaysWhatIsWrongAndLeavesNothingHalfMade)
{
    StartSkirmish();
    // Taken before the refused calls, since building a unit can also create a weapon. A call that
    // fails halfway must not leave that weapon behind.
    const auto weaponCount = Weapons().FindAllWeapons().size();
    RunLua("unit = { class = Class.Brute, slot = 2 }");
    // Messages with an index come from the check of argument types, those without from a later
    // check of the value. CreateEnemy shows both: -1 is refused as argument 1, while 999 passes as
    // a number and is then refused as a class. The unit arguments fill indexes 1 to 23, so index
    // 24 is the callback for ReinforceEnemy and one too many for CreateNPC. Slot 99 raises no
    // error but creates nobody, and 0 / 0 gives a NaN, which must not reach the CT.
    ExpectValues({
        {"Failure('ReinforceEnemy', UnitArguments(unit))",
         "ReinforceEnemy - Invalid parameter. (Index 24 expected function)"},
        {"Failure('CreateNPC', UnitArguments(unit, 1))", "CreateNPC - Invalid parameter. (Index 24 expected no value)"},
        {"Failure('AddCondition', 1008, 'name', 3)", "AddCondition - Invalid parameter. (Index 3 expected string)"},
        {"Failure('CreateEnemy', 999, select(2, UnitArguments(unit)))", "CreateEnemy - Invalid parameter."},
        {"Failure('CreateEnemy', -1, select(2, UnitArguments(unit)))",
         "CreateEnemy - Invalid parameter. (Index 1 expected number)"},
        {"Failure('ReinforceEnemy', UnitArguments({ class = Class.Brute, slot = 2, weapon = -1 }, note))",
         "ReinforceEnemy - Invalid parameter. (Index 12 expected number)"},
        {"Failure('CreateEnemy', UnitArguments { class = Class.Brute, slot = 99 })", "nil"},
        {"Failure('ModifyCT', 'Foe', 0 / 0)", "ModifyCT - Invalid parameter."},
        {"Failure('FocusBattleCharacter', note, 'Nobody')", "FocusBattleCharacter - Invalid tag."},
        {"Failure('MoveBattleCharacter', note, 'Nobody', 1, 1)", "MoveBattleCharacter - Invalid tag."},
        {"Failure('TurnOnAIByID', 999)", "TurnOnAIByID - Invalid ID."},
        {"Failure('TurnOnAIByID', -1)", "TurnOnAIByID - Invalid parameter."},
        {"Failure('IsDiedByID', -1)", "IsDiedByID - Invalid parameter."},
        {"Failure('GetParty', 'Nobody')", "GetParty - Invalid battle character."},
        {"Failure('GetPartyNumber', 3)", "GetPartyNumber - Invalid party."},
        {"Failure('PlayDieAnimation', note, 'Nobody')", "PlayDieAnimation - Battle Character is not found."},
        {"Failure('PlayHitAnimation', note, 'Foe', Skill.Super)", "PlayHitAnimation - Invalid skill type."},
        {"Failure('PlayMissAnimation', note, 'Foe', 0, 'Nobody')", "PlayMissAnimation - Defender is not found."},
    });
    EXPECT_EQ(BattleCharacters().GetPartySize(ePartyType::Enemy), 1);
    EXPECT_EQ(Weapons().FindAllWeapons().size(), weaponCount);
}

TEST_F(BattleScript, HooksRunInTheOrderOfATurn)
{
    StartGame();
    // Scout gets the first turn through its CT, and Win.Now ends the battle after it, so every
    // hook is noted once. Lua makes a new hook variable for each round of the loop, so each
    // function notes its own name.
    EnterBattle(R"(
        level:OnSetup(function()
            level:Enemy { class = Class.Bandit, slot = 1, tag = "Scout", headsFor = "Bridge" }
            level:ModifyCT("Scout", 9000)
            level:Condition("LEVEL_1_WIN", Win.Now())
        end)
        for hook in ("OnBattleStart OnTurnStart OnMoveEnded OnTurnOver OnBattleEnd"):gmatch("%w+") do
            level[hook](level, function(...) note(hook, ...) end)
        end
        level:OnMove(function(id) note("OnMove", level:GetCharacterTagByID(id)) end)
        level:OnEnterArea(function(area, id) note("OnEnterArea", area, level:GetCharacterTagByID(id)) end)
    )");
    AutoPlayToTheEnd();
    // OnMove comes before the walk is over, and entering the area is reported after OnMoveEnded
    // but before OnTurnOver.
    EXPECT_EQ(
        TakeNotes(),
        "OnBattleStart OnTurnStart OnMove Scout OnMoveEnded OnEnterArea Bridge Scout OnTurnOver OnBattleEnd true");
}

TEST_F(BattleScript, ASceneHoldsTheBattleUntilItsLastStep)
{
    // Several steps have nothing left to do: a second Focus on the same unit, a second Walk to the
    // same cell and a Walk off the map. They must still report that they are done, or the scene
    // would hang before its last step. The plain function gets that report as its done argument
    // and hands it to the animation as a callback.
    StartSkirmish(R"(
        level:OnBattleStart(function()
            level:Scene {
                Say(Tarvo, "LEVEL_1_TALK_ANSWER"), Focus("Foe"), Focus("Foe"), FocusCell(3, 3), Quake(),
                Walk(Hero, 8, 5), Walk(Hero, 8, 5), Walk(Hero, -4, 99),
                EnemyArrives { class = Class.Brute, slot = 1, tag = "Late", moves = false },
                AllyArrives { class = Class.Knight, slot = 1, tag = "Help", moves = false },
                Strike("Foe", Skill.Normal, Hero), Miss(Hero, Skill.Normal, "Foe"), Tremble("Ward"),
                function(_, done) level:PlayShakeAnimation(done, "Ward", true) end,
                Fall("Foe"), Leave("Foe"),
                Do(function() note("scene", level:GetElapsedTick()) end),
            }
        end)
        level:OnTurnStart(function() if level:Once("turn") then note("turn") end end)
    )");
    // Tick 0 shows that no battle time passed during the scene, and "turn" after it that the first
    // turn waited.
    EXPECT_EQ(TakeNotes(), "scene 0 turn");
    EXPECT_EQ(Hero()->GetPosition(), QVLib::sPoint2D<int>(8, 5));
    // Strike plays the animation of a hit without dealing its damage.
    EXPECT_EQ(Hero()->GetTotalDamage(), 0);
    EXPECT_TRUE(Unit("Late") && Unit("Help") && !Unit("Foe"));
}

TEST_F(BattleScript, AnErrorIsLoggedWithItsPlaceAndTheBattleGoesOn)
{
    StartGame();
    EnterBattle("level:OnSetup(function() level:Enemy { class = Class.Brute, slot = 8 }\n"
                "    level:TurnOnAI('Nobody') end)\n"
                "level:OnBattleStart(function() level:Scene { Quake(), Do(function()\n"
                "    missing() end) } end)");
    PlayUntilPlayerTurn();

    EXPECT_THAT(Game().takeProblems(), ElementsAre(HasSubstr("test_level:2"), HasSubstr("test_level:4")));
    EXPECT_TRUE(Battle().GetLevel()->GetIsStarted());
}

TEST_F(BattleScript, TutorialsWaitForTheirTapAndAreSkippedOnAClearedLevel)
{
    StartSkirmish();
    // The second tutorial is opened from the callback of the first, so "button" can be noted only
    // after "cell".
    const auto showTutorials = R"(
        level:ShowTutorialOnPoint(function()
            note("cell")
            level:ShowTutorialOnUI(function() note("button") end, 987654, 0, false, "LEVEL_1_WIN", 3)
        end, 6, 5, 0, false, "LEVEL_1_WIN", 3, true)
    )";
    RunLua(showTutorials);
    Game().wait(1);
    // Nothing may be noted before the tap. After it, one tap is enough for both notes.
    EXPECT_EQ(TakeNotes(), "");
    Game().tapAt(screen::centreOf(Game().waitFor("cTutorial")));
    Game().wait(1);
    EXPECT_EQ(TakeNotes(), "cell button");
    Game().takeProblems();

    // From here the level counts as cleared, and the same script must show no tutorial.
    Battle().GetLevel()->Clear();
    RunLua(showTutorials);
    Game().wait(1);
    EXPECT_FALSE(screen::shows("cTutorial"));
}

TEST_F(BattleScript, ChangesTheMapAndTheInterface)
{
    StartSkirmish();
    // Looks the grid up again on each call, so it reports the map as it is after every change.
    const auto isBlocked = [] { return Battle().GetBattleMapManager()->GetBattleGrid({2, 2})->IsBlocked(); };
    ASSERT_TRUE(isBlocked());
    // A tile number or layer below 0 is no tile at all, rather than a very large one.
    ExpectValues({{"Failure('SetTile', MapLayer.Stuff, 2, 2, -1, false, 0)", "SetTile - Invalid parameter."},
                  {"Failure('SetTile', -1, 2, 2, 0, false, 0)", "SetTile - Invalid parameter."}});
    ASSERT_TRUE(isBlocked());
    RunLua("level:SetTile(MapLayer.Stuff, 2, 2, 0, false, 0)");
    EXPECT_FALSE(isBlocked());

    // The menu is expanded first, so that a failed tap tells of the button and not of a closed
    // menu.
    RunLua("level:ExpandBattleMenu(); level:SuspendIAPCure()");
    Game().wait(1);
    EXPECT_FALSE(Game().tryTap("OnCureButtonClicked"));

    // Without this check, the tap below could hit a button that had been there before
    // ShowSkipButton.
    ASSERT_FALSE(screen::shows("OnSkipClicked"));
    RunLua("level:ShowSkipButton()");
    Game().tap("OnSkipClicked");
    WaitForMainMenu();
}
