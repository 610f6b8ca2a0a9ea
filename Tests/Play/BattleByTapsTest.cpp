/*
 * Plays battles through the user interface, by taps on named buttons and map cells, and checks
 * both the screen and the battle's own state. Most tests run a small scripted duel, in which the
 * hero's first turn is reached before the test changes health, skills or money. The script counts
 * finished turns, and that count tells the helpers when an action is over. Later tests repeat the
 * duel at two game speeds: first through a table of possible outcomes, then with pauses and random
 * taps at awkward moments.
 */
#include "Classes/BattleSystem/BattleCharacterSO.h"
#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleGrid.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleStatus/BattleStatusManager.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/SkillEffect.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widget/ControlButton.h"
#include "Tests/Support/BattleTest.h"
#include "Tools/Playtest/Driver/Company.h"

#include <random>

namespace
{

using playtest::company::teach;

/// A change of a chance that leaves next to nothing of it.
constexpr float HARDLY_EVER = -0.99999f;

constexpr unsigned FIREBALL = 6103;
constexpr unsigned RALLY = 1101;
constexpr unsigned POMMEL_STRIKE = 1102;
constexpr unsigned VALIANT_SLASH = 1103;
constexpr unsigned DAWNBREAKER = 1106;

/// The hero begins beside a sturdy foe who does nothing; another keeps the battle going when that one falls.
constexpr char DUEL[] = R"(
    level:OnSetup(function()
        level:SetDefaultAI(AI.Nearest)
        level:Enemy { class = Class.Bandit, slot = 1, tag = "Foe", sta = 40, moves = false, acts = false }
        level:Enemy { class = Class.Bandit, slot = 8, tag = "Idler", moves = false, acts = false }
        level:Condition("LEVEL_1_WIN", Win.DefeatAll())
        level:Condition("CONDITION_HERO_FALLS", Lose.HeroFalls())
    end)
    level:OnBattleStart(function() level:Scene { Walk(Hero, 10, 5) } end)
    turns = 0
    level:OnTurnOver(function() turns = turns + 1 end)
)";

class BattleByTaps : public cBattleTest
{
public:
    using cBattleTest::Battle;
    using cBattleTest::Hero;
    using cBattleTest::RunLua;

    // Looks the foe up anew at each call and gives null once he has fallen, so keep the pointer
    // when his last health is still needed.
    static std::shared_ptr<cBattleCharacter> Foe() { return Unit("Foe"); }

protected:
    /// Up to the hero's first turn, in which every blow hits and none is critical.
    void EnterDuel()
    {
        EnterBattle(DUEL);
        PlayUntilPlayerTurn();
        // The hero's rates are set again for each duel, after his first turn has been reached, so
        // the tests start from the same odds.
        Hero()->AppendHitRate(9);
        Hero()->AppendCriticalRate(HARDLY_EVER);
    }

    playtest::Driver& StartDuel()
    {
        // Starts the game as well; a test that is already in the main menu calls EnterDuel alone.
        StartGame();
        EnterDuel();
        return Game();
    }

    void TapUnit(const std::shared_ptr<cBattleCharacter>& unit)
    {
        Game().tapCell(unit->GetPosition().x, unit->GetPosition().y);
    }

    /// Taps a button that must end the turn, and waits for the hero's next.
    void EndTurnWith(std::string_view button)
    {
        // The count is read before the tap, so a turn that ends at once is not missed. Use this
        // helper with a button that really ends the turn: one that merely opens a dialog would
        // leave it waiting.
        const int turns = CountTurns();
        Game().tap(button);
        Game().waitUntil([&] { return CountTurns() > turns; }, "the end of the turn");
        PlayUntilPlayerTurn();
    }

    /// Attacks an enemy in reach; or else walks towards the first, or ends the turn when it has walked.
    void TakeStep()
    {
        const auto map = Battle().GetBattleMapManager();
        const auto enemies = BattleCharacters().FindBattleCharacter(ePartyType::Enemy);
        for (const auto& enemy : enemies)
        {
            // An enemy out of reach is passed over. The first one in reach is attacked and ends
            // the step, so at most one attack is made per call.
            if (!map->GetBattleGrid(enemy->GetPosition())->IsTargetable())
                continue;
            TapUnit(enemy);
            EXPECT_GT(std::stoi(Text("_PowerLabel")), 0);
            return Game().tap("Confirm");
        }
        // Relies on an enemy being left; the caller takes a step only while no checker has fired.
        const auto stop = FindStopNear(enemies.front()->GetPosition());
        if (!stop)
            return Game().tap("End turn");
        Game().tapCell(stop->x, stop->y);
        // The way back appears once the walk can be undone, which shows that the hero has moved
        // and can act from the new cell.
        Game().waitFor("_BackButton");
    }

    static std::optional<sCell> FindStopNear(const sCell& goal)
    {
        constexpr int SEARCH_RADIUS = 20;
        // Searches in diamonds of growing size, so the first free cell found is among the nearest.
        // At distance 2 with dx = -1 the two cells tried are one above and one below the goal's
        // row. The goal itself is never tried, since distance starts at 1.
        for (int distance = 1; distance <= SEARCH_RADIUS; ++distance)
        {
            for (int dx = -distance; dx <= distance; ++dx)
            {
                for (const int side : {-1, 1})
                {
                    const sCell cell{goal.x + dx, goal.y + side * (distance - std::abs(dx))};
                    const auto grid = Battle().GetBattleMapManager()->GetBattleGrid(cell);
                    if (grid && grid->IsMovable() && !grid->IsOccupied())
                        return cell;
                }
            }
        }
        return std::nullopt;
    }

    static std::shared_ptr<cLevel> Level() { return QVLib::cSingleton<cLevelManager>::Instance()->FindLevel(LEVEL_ID); }
    // Reads the script's global variable, so it works in battles that were started with DUEL.
    static int CountTurns() { return std::stoi(Evaluate("turns")); }
    static std::string Text(std::string_view target) { return screen::captionOf(*screen::find(target)); }
    static bool IsEnabled(std::string_view target)
    {
        return dynamic_cast<engine::ControlButton&>(*screen::find(target)).isEnabled();
    }
    // Money is changed by a difference: to get from 1000 to 10 it passes -990.
    static void SetMoney(int amount) { FindGameInfo()->ModifyMoney(amount - FindGameInfo()->GetMoney()); }
};

}

TEST_F(BattleByTaps, TheFirstChapterIsWonFromItsBriefingToItsRewards)
{
    auto& game = StartGame();
    EnterBattle(nullptr, /*skipInfo=*/false);
    const auto coin = FindGameInfo()->GetCoin();
    game.tap("cBattleInfoUI > _SetupButton");
    game.tap("cBattleSetupUI > _StartButton");
    game.waitFor("cBattleOpening");
    // So that the outcome does not hang on the chapter's balance.
    Hero()->AppendStrRate(9);
    Hero()->AppendDefRate(9);

    PlayUntilPlayerTurn();
    const sCell start = Hero()->GetPosition();
    // Throws if no free cell is near, which fails the test here instead of tapping at a
    // meaningless place.
    const sCell detour = FindStopNear(start).value();
    game.tapCell(detour.x, detour.y);
    game.tap("cBattleUI > Back");
    game.wait(1);
    EXPECT_EQ(Hero()->GetPosition(), start);

    const auto checkers = Battle().GetBattleCheckerManager();
    // The frame test comes first, so the search of the screen is skipped on nine frames out of ten
    // while the battle plays.
    const auto isPlayersMove = [&] { return game.frameCount() % 10 == 0 && screen::shows("_TurnOverButton"); };
    for (int step = 0; step < 100 && !checkers->GetFiredChecker(); ++step)
    {
        // The battle may be decided while the enemies move, so the wait also ends on a fired
        // checker, and that is asked again before a step is taken. The limit of 100 steps ends the
        // loop if the battle never does.
        PlayUntil([&] { return checkers->GetFiredChecker() || isPlayersMove(); }, "the player's move");
        if (!checkers->GetFiredChecker())
            TakeStep();
    }

    PlayUntil([] { return screen::shows("cWinUI"); }, "the victory");
    game.tap("cLevelUpUI > OnOKButtonClicked");
    game.tap("cLevelRewardUI > OnOKButtonClicked");
    WaitForMainMenu();
    EXPECT_TRUE(Level()->IsClear());
    EXPECT_GT(FindGameInfo()->GetCoin(), coin);
}

TEST_F(BattleByTaps, RefusingToReviveTheHeroLosesTheBattle)
{
    auto& game = StartDuel();
    // The whole of the hero's health is taken, so ending the turn brings up the offer to revive
    // him, which is then refused.
    Hero()->DamageHPPercent(1, true);
    game.tap("End turn");
    game.tap("cDialogBox > Cancel");
    game.tap("cLoseUI > OnBackButtonClicked");
    WaitForMainMenu();
    EXPECT_FALSE(Level()->IsClear());
}

TEST_F(BattleByTaps, BackUndoesTheTargetAndThenTheWalk)
{
    auto& game = StartDuel();
    const auto start = Hero()->GetPosition();
    // With nothing done yet there is nothing to undo, so the button has to be absent.
    EXPECT_FALSE(screen::shows("Back"));

    game.tapCell(start.x - 2, start.y);
    game.tap("cBattleUI > Back");
    game.wait(1);
    EXPECT_EQ(Hero()->GetPosition(), start);

    TapUnit(Foe());
    EXPECT_TRUE(screen::shows("cSkillUI"));
    EXPECT_TRUE(screen::shows("cBattleUI > cCharacterInfoBox"));
    EXPECT_FALSE(screen::shows("_PauseButton"));
    // Going back from the target closes the skill panel and clears the previewed cost, but does
    // not end the turn.
    game.tap("cSkillUI > Back");
    EXPECT_FALSE(screen::shows("cSkillUI"));
    EXPECT_FALSE(screen::shows("_APCostBar"));

    game.tapCell(start.x - 1, start.y);
    game.waitFor("_BackButton");
    // Ending the turn makes the walk final: the hero stays one cell to the left, and the foe is
    // unhurt because no attack was confirmed.
    EndTurnWith("cBattleUI > End turn");
    EXPECT_EQ(Hero()->GetPosition().x, start.x - 1);
    EXPECT_EQ(Foe()->GetTotalDamage(), 0);
}

TEST_F(BattleByTaps, ThePredictedPowerIsWhatAPlainHitDeals)
{
    auto& game = StartDuel();
    teach(*Hero(), VALIANT_SLASH);
    teach(*Hero(), DAWNBREAKER);

    for (const char* button : {"_SkillButton1", "_SkillButton4", "_SkillButton3"})
    {
        SCOPED_TRACE(button);
        // The AP is refilled for each skill, or the cost of the one before could leave too little
        // for the next.
        Hero()->GetStorageObject()->SetAP(Hero()->GetMaxAP());
        EndTurnWith("_TurnOverButton");
        const int hpBefore = Foe()->GetHP();
        TapUnit(Foe());
        game.tap(button);
        EXPECT_EQ(Text("_HitRateLabel"), "100%");
        EXPECT_TRUE(screen::shows("cBattleUI > cCharacterInfoBox")) << "the target's box has gone";
        // The prediction has to be read before the action is confirmed, and the foe's health
        // before that. With hits certain and criticals all but ruled out, the loss must equal the
        // number shown.
        const int power = std::stoi(Text("_PowerLabel"));

        EndTurnWith("_OKButton");
        EXPECT_GT(power, 0);
        EXPECT_EQ(hpBefore - Foe()->GetHP(), power);
    }
}

TEST_F(BattleByTaps, ASkillThatCannotBeUsedSaysWhy)
{
    auto& game = StartDuel();
    teach(*Hero(), POMMEL_STRIKE);
    teach(*Hero(), DAWNBREAKER);
    Hero()->GetStorageObject()->SetAP(Hero()->GetMaxAP());
    // Two cells from the foe, a skill with a range of 1-1 cannot reach him while a longer one can.
    game.tapCell(Foe()->GetPosition().x - 2, Foe()->GetPosition().y);
    game.waitFor("_BackButton");
    TapUnit(Foe());

    EXPECT_EQ(Text("_SkillNameLabel"), "Dawnbreaker") << "the first skill that reaches is chosen";
    // The button of the chosen skill is the disabled one. A skill that cannot be used keeps an
    // active button, so the player can tap it and read the reason.
    EXPECT_FALSE(IsEnabled("_SkillButton3"));
    game.tap("_SkillButton2");
    EXPECT_EQ(Text("_WarningLabel"), "Out of range (1-1)");
    EXPECT_FALSE(IsEnabled("_OKButton"));
    EXPECT_FALSE(screen::shows("_PowerLabel"));

    Hero()->GetStorageObject()->SetAP(0);
    Battle().GetCTBManager()->RefreshBattleCharacterInfo(true);
    game.tap("_SkillButton2");
    // The skill is still out of range as well, so the lack of AP is the reason that takes
    // precedence.
    EXPECT_EQ(Text("_WarningLabel"), "Not enough AP");
    EXPECT_EQ(screen::find("_APCostBar")->scaleX(), 0);
    EndTurnWith("OnTurnOverClicked");
    EXPECT_FALSE(screen::shows("cSkillUI"));
}

TEST_F(BattleByTaps, TheHeroIsCuredAndRevivedForMoney)
{
    auto& game = StartDuel();
    SetMoney(10);
    // Health is displayed as current/maximum, so equal numbers on both sides mean full health.
    const std::string fullHP = std::to_string(Hero()->GetMaxHP()) + "/" + std::to_string(Hero()->GetMaxHP());
    Hero()->DamageHPPercent(0.5f, false);
    EndTurnWith("_TurnOverButton");
    EXPECT_FALSE(screen::showsText(fullHP));

    game.tap("OnMaxClicked");
    game.tap("_CureButton");
    game.tap("cDialogBox > OK");
    EXPECT_TRUE(screen::shows("cCTBView > " + fullHP));
    // The cure costs 5 of the 10, which leaves exactly enough for the revival below to bring the
    // money to 0.
    EXPECT_EQ(FindGameInfo()->GetMoney(), 5);

    Hero()->DamageHPPercent(1, true);
    // With a fallen hero this tap opens the revival dialog and does not finish the turn, so the
    // wait for the next turn belongs to the OK button.
    game.tap("_TurnOverButton");
    EndTurnWith("cDialogBox > OK");
    EXPECT_TRUE(screen::shows("cCTBView > " + fullHP));
    EXPECT_EQ(FindGameInfo()->GetMoney(), 0);
}

TEST_F(BattleByTaps, PausingFreezesTheBattleAndQuittingGivesItUp)
{
    auto& game = StartDuel();
    SetMoney(1234);
    game.tap("_TurnOverButton");
    game.tap("_PauseButton");
    // The pause comes after the hero has handed over his turn, while the battle would otherwise
    // run on. The count must stand still for the whole wait, and the speed button must not react.
    const int turns = CountTurns();
    game.wait(10);
    EXPECT_EQ(CountTurns(), turns);
    EXPECT_EQ(Text("cPauseUI > _MoneyLabel"), "1234");
    EXPECT_FALSE(game.tryTap("OnSpeedButtonClicked"));

    game.tap("Resume");
    PlayUntilPlayerTurn();
    game.tap("_PauseButton");
    game.tap("Quit battle");
    WaitForMainMenu();
    EXPECT_FALSE(Level()->IsClear());
    // Giving up must also clear the started mark, not just leave the level unwon.
    EXPECT_FALSE(Level()->GetIsStarted());
}

TEST_F(BattleByTaps, TheBriefingOfAStartedBattleOffersOnlyToQuitIt)
{
    auto& game = StartDuel();
    TapUnit(Foe());
    game.tap("cSkillUI > OnBattleInfoButtonClicked");
    // The same briefing offers setup and start before a battle; once it is under way, neither may
    // be shown.
    EXPECT_FALSE(screen::shows("cBattleInfoUI > _StartButton"));
    EXPECT_FALSE(screen::shows("cBattleInfoUI > _SetupButton"));

    game.tap("cBattleInfoUI > Quit battle");
    WaitForMainMenu();
    EXPECT_FALSE(Level()->IsClear());
    EXPECT_FALSE(Level()->GetIsStarted());
}

TEST_F(BattleByTaps, TheSpeedIsKeptAndAutomaticPlayNeedsAClearedLevel)
{
    auto& game = StartDuel();
    // Automatic play is locked because the level has not been cleared yet. The skip below wins it,
    // so the second duel can switch it on.
    EXPECT_FALSE(IsEnabled("_AIOffButton"));
    game.tap("1x");
    game.tap("2x");
    // Two taps lead from 1x over 2x to a speed of 4.
    EXPECT_EQ(Battle().GetBattleScheduler()->GetCurrentGameSpeed(), 4);

    RunLua("level:ShowSkipButton()");
    game.tap("Skip");
    WaitForMainMenu();
    EXPECT_FALSE(screen::shows("Skip"));

    EnterDuel();
    // The new battle still shows 4x, so the speed outlived the old one. One more tap wraps around
    // to 1.
    game.tap("4x");
    EXPECT_EQ(Battle().GetBattleScheduler()->GetCurrentGameSpeed(), 1);
    game.tap("_AIOffButton");
    game.tap("_TurnOverButton");
    // No target is tapped here, so damage to the foe proves that the computer acted for the hero.
    game.waitUntil([] { return Foe()->GetTotalDamage() > 0; }, "the hero's own attack");
    game.tap("_AIOnButton");
    PlayUntilPlayerTurn();
    EXPECT_FALSE(screen::shows("cBattleUI > cCharacterInfoBox")) << "the computer's target is still shown";
}

TEST_F(BattleByTaps, TheTerrainAndTheGoalsLeadBackToTheSameStep)
{
    auto& game = StartDuel();
    game.tap("OnMaxClicked");
    game.tap("_TerrainButton");
    // The terrain view takes the place of the order bar until it is closed.
    EXPECT_FALSE(screen::shows("cCTBView"));
    game.tap("cTerrainUI > _BackButton");
    game.tap("OnMinClicked");
    game.waitUntilGone("_TerrainButton");

    TapUnit(Foe());
    game.tap("cSkillUI > OnBattleInfoButtonClicked");
    game.tap("cBattleInfoUI > _BackButton");
    // The target and skill chosen before the briefing must still be in place, as the attack is
    // confirmed without choosing them again.
    EndTurnWith("_OKButton");
    EXPECT_GT(Foe()->GetTotalDamage(), 0);
}

TEST_F(BattleByTaps, TheOrderBarGoesOnAfterAnyRemoval)
{
    StartDuel();
    const auto countWaiting = [] { return screen::findAll("_IconLayer > cCharacterIcon").size(); };
    EXPECT_EQ(countWaiting(), 2u);

    // An unknown ID must be ignored.
    Battle().GetCTBManager()->RemoveBattleCharacter(9999, true);
    Battle().GetCTBManager()->RemoveBattleCharacter(Hero()->GetBattleCharacterID(), false);
    RunLua("level:RemoveBattleCharacter('Idler')");
    // Two more full turns show that the hero still gets his move after being taken off the bar,
    // and that the order does not stall on the removed Idler.
    EndTurnWith("_TurnOverButton");
    EndTurnWith("_TurnOverButton");
    EXPECT_EQ(countWaiting(), 1u);
}

namespace
{

using Duel = BattleByTaps;

/// Gives a unit a passive effect that never fails.
void Grant(const std::shared_ptr<cBattleCharacter>& unit, unsigned effectDataID, float power = 0)
{
    const auto effect = std::make_shared<cSkillEffect>(effectDataID, 1, eSkillTargetType::Self, 1, 0, power, 0, 0, -1,
                                                       0, unit->GetParty());
    // The effect is first attached and then cast at once, so that it is in force for the action
    // that follows in the same turn.
    Duel::Battle().GetBattleStatusManager()->AddStatusCaster(effect, unit, true, false);
    Duel::Battle().GetBattleStatusManager()->CastImmediateStatus(unit, unit);
}

constexpr unsigned GUTS = 28;
constexpr unsigned PHYSICAL_BLOCK = 29;
constexpr unsigned MAGICAL_BLOCK = 30;
constexpr unsigned PARTIAL_BLOCK = 31;
constexpr unsigned ABSORB_HP = 32;
constexpr unsigned REFLECT = 33;
constexpr unsigned TWIN_FANGS = 2103;

/// What the hero's action has changed, beside the power that was predicted for it.
struct sResult
{
    int Predicted;
    int FoeLoss;
    // Signed: healing makes it positive, while reflected damage or harmful ground makes it
    // negative.
    int HeroGain;
};

/// One way in which the hero's action can turn out. The hero begins at half health.
struct sOutcome
{
    const char* Name;
    // Runs before the health of both is noted, so whatever it does to them does not count in the
    // result.
    void (*Prepare)();
    // Is asked when the hero's next turn has come, so effects that work between the turns are
    // included.
    bool (*Holds)(const sResult&);
    const char* Button = "_SkillButton1";
    std::shared_ptr<cBattleCharacter> (*Target)() = Duel::Foe;
};

void WearFoeDown()
{
    // The foe has to remain standing, since he is targeted next; the following hit then decides
    // between death and guts.
    Duel::Foe()->DamageHPPercent(1, false);
}

bool IsUnhurt(const sResult& result)
{
    return result.FoeLoss == 0;
}

bool HasHeroGained(const sResult& result)
{
    return result.HeroGain > 0;
}

// An outcome is a preparation, a button to press, a target and a test of the result. A partial
// block expects the loss to equal the prediction, so the number on the screen already has the
// block taken off. The preparations touch the current battle alone, which is why a new duel is
// entered for each row.
const sOutcome OUTCOMES[] = {
    {"hit", [] {}, [](const sResult& result) { return result.FoeLoss == result.Predicted; }},
    {"critical",
     [] {
         // Takes back the reduction made by EnterDuel before the large increase, so that the
         // critical hit does not fail because of it.
         Duel::Hero()->RecoverCriticalRate(HARDLY_EVER);
         Duel::Hero()->AppendCriticalRate(999);
     },
     [](const sResult& result) { return result.FoeLoss > result.Predicted; }},
    {"miss", [] { Duel::Hero()->AppendHitRate(HARDLY_EVER); }, IsUnhurt},
    {"physical block", [] { Grant(Duel::Foe(), PHYSICAL_BLOCK); }, IsUnhurt},
    {"magical block",
     [] {
         teach(*Duel::Hero(), FIREBALL);
         // Teaching comes first, so the blow is struck with the newly learnt skill on the third
         // button, not with the plain attack.
         Grant(Duel::Foe(), MAGICAL_BLOCK);
     },
     IsUnhurt, "_SkillButton3"},
    {"partial block", [] { Grant(Duel::Foe(), PARTIAL_BLOCK, 0.5f); },
     [](const sResult& result) { return result.FoeLoss == result.Predicted; }},
    {"reflection", [] { Grant(Duel::Foe(), REFLECT, 0.3f); },
     [](const sResult& result) { return result.HeroGain < 0; }},
    {"absorption", [] { Grant(Duel::Hero(), ABSORB_HP, 0.5f); }, HasHeroGained},
    {"guts",
     [] {
         WearFoeDown();
         // Without this effect the same blow kills, as the last row shows.
         Grant(Duel::Foe(), GUTS);
     },
     [](const sResult&) { return Duel::Foe() && Duel::Foe()->GetHP() > 0; }},
    {"healing", [] { teach(*Duel::Hero(), RALLY); }, HasHeroGained, "_SkillButton2", Duel::Hero},
    {"status", [] { teach(*Duel::Hero(), TWIN_FANGS); },
     [](const sResult&) { return screen::shows("cCTBView > cBuffAnimation"); }, "_SkillButton3"},
    {"healing ground", [] { Duel::RunLua("level:Lay(Tile.Spring, 10, 5)"); }, HasHeroGained},
    {"harmful ground", [] { Duel::RunLua("level:Lay(Tile.Embers, 10, 5)"); },
     [](const sResult& result) { return result.HeroGain < 0; }},
    {"death", WearFoeDown, [](const sResult&) { return !Duel::Foe(); }},
};

/// A button, a figure or some place near the middle of the screen.
engine::Point ChooseTap(std::mt19937& random)
{
    std::vector<engine::Point> points;
    for (const engine::Node* node : screen::nodes())
    {
        if (dynamic_cast<const engine::ControlButton*>(node) || dynamic_cast<const cAnimator*>(node))
            points.push_back(screen::centreOf(*node));
    }
    std::uniform_real_distribution<float> offset(-200, 200);
    // Four free places are added whatever the screen shows, so the list is never empty and the
    // remainder below has a divisor of at least 4.
    for (int place = 0; place < 4; ++place)
        points.push_back(engine::director().windowSize().centre() + engine::Point{offset(random), offset(random)});
    return points[random() % points.size()];
}

bool WouldQuit(engine::Point point)
{
    return std::ranges::any_of(screen::findAll("_QuitBattleButton"), [&](const engine::Node* quit) {
        // The point is brought into the button's own space, where its area runs from the origin to
        // its content size, so position and scale need no separate handling.
        return engine::Rect{{}, quit->contentSize()}.contains(quit->toLocal(point));
    });
}

/// The parameter is the index of the game speed.
class BattleAtSpeed : public BattleByTaps, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        StartGame();
        // The speed is set before a battle is entered; the tests of this class therefore call
        // EnterDuel and not StartDuel.
        FindGameInfo()->SetSpeedIndex(GetParam());
    }

    /// Closes whatever is open and ends the turn, as a player would.
    bool FindWayToEndTurn()
    {
        constexpr int MOST_ATTEMPTS = 60;
        const auto tryButton = [&](const char* button) { return screen::shows(button) && Game().tryTap(button); };
        const int turns = CountTurns();
        for (int attempt = 0; attempt < MOST_ATTEMPTS && CountTurns() == turns; ++attempt)
        {
            Game().wait(0.5f);
            // The search is used for its side effect: it taps the first button that is shown and
            // accepts the tap, then stops. One attempt thus takes one step, such as closing a
            // dialog, and the next attempt looks at the screen afresh.
            std::ranges::find_if(WAYS_ON, tryButton);
        }
        // Also false when 60 attempts of half a second were not enough.
        return CountTurns() > turns;
    }

    // The order matters: whatever may cover the battle is closed first, and the buttons that end
    // the turn come last.
    static constexpr std::array WAYS_ON{"cDialogBox > Cancel",
                                        "OnCloseButtonClicked",
                                        "cBattleInfoUI > _BackButton",
                                        "cTerrainUI > _BackButton",
                                        "Resume",
                                        "OnTurnOverClicked",
                                        "_TurnOverButton"};
};

INSTANTIATE_TEST_SUITE_P(, BattleAtSpeed, testing::Values(0, 2));

}

TEST_P(BattleAtSpeed, EveryOutcomePlaysAndEndsItsTurn)
{
    for (const sOutcome& outcome : OUTCOMES)
    {
        SCOPED_TRACE(outcome.Name);
        EnterDuel();
        // Holding the pointer keeps the foe's final health readable even after he has died and
        // Foe() gives null.
        const auto foe = Foe();
        Hero()->GetStorageObject()->SetAP(Hero()->GetMaxAP());
        // Half health leaves room in both directions, so healing and harm to the hero can both be
        // measured.
        Hero()->DamageHPPercent(0.5f, false);
        outcome.Prepare();
        // Marks the targets anew, for the skill that the hero may just have learnt.
        Battle().GetBattleMapManager()->GoBattleMapMoveState(Hero()->GetBattleCharacterID(), true);
        const int foeHP = foe->GetHP();
        const int heroHP = Hero()->GetHP();

        TapUnit(outcome.Target());
        Game().tap(outcome.Button);
        const int predicted = std::stoi(Text("_PowerLabel"));
        EndTurnWith("_OKButton");
        EXPECT_TRUE(outcome.Holds({predicted, foeHP - foe->GetHP(), Hero()->GetHP() - heroHP}));

        // Leaves the battle whether or not it was decided, so the next row can enter its own from
        // the main menu.
        Battle().Exit(false, false);
        WaitForMainMenu();
    }
}

TEST_P(BattleAtSpeed, APauseAtAnyMomentCanBeResumed)
{
    // A cleared level is what allows automatic play, and with it the turns go on without further
    // taps.
    Level()->Clear();
    EnterDuel();
    RunLua("level:Enemy { class = Class.Bandit, slot = 5, str = -12 }");
    Game().tap("_AIOffButton");
    Game().tap("End turn");

    // Touches are switched off during walks and camera moves, and a pause must never freeze one of those.
    const engine::Point pause = screen::centreOf(Game().waitFor("_PauseButton"));
    for (int attempt = 0; attempt < 2000 && CountTurns() < 6; ++attempt)
    {
        // Taps the remembered place directly, without waiting for the button to be ready, because
        // the moments when it is not are the ones of interest.
        Game().tapAt(pause);
        // Alternates between no frame and one frame, so taps fall both within the same frame and
        // in neighbouring ones. The loop ends after 6 turns or 2000 attempts, and the check below
        // tells which.
        Game().step(attempt % 2);
        if (screen::shows("cPauseUI"))
            Game().tap("Resume");
    }
    EXPECT_GE(CountTurns(), 6);
}

TEST_P(BattleAtSpeed, NoTapAtAnyMomentLeavesTheBattleStuck)
{
    constexpr int BURSTS = 30;
    constexpr int TAPS_IN_A_BURST = 25;
    constexpr int LONGEST_GAP_IN_FRAMES = 12;
    Level()->Clear();
    EnterDuel();
    teach(*Hero(), RALLY);
    teach(*Hero(), FIREBALL);
    // The speed index is the seed, so a failing run repeats with the same taps.
    std::mt19937 random(GetParam());

    for (int burst = 0; burst < BURSTS; ++burst)
    {
        // Keeps cures and revivals affordable, however many the random taps have paid for.
        SetMoney(1000);
        for (int tap = 0; tap < TAPS_IN_A_BURST; ++tap)
        {
            // The foe is restored before each tap, so that chance attacks do not wear him down.
            Foe()->HealHPPercent(1);
            // A point is drawn even when it is then skipped, for quitting would end the battle and
            // prove nothing about being stuck.
            if (const engine::Point point = ChooseTap(random); !WouldQuit(point))
                Game().tapAt(point);
            // Waits 0 to 11 frames, so some taps follow each other within a single frame.
            Game().step(random() % LONGEST_GAP_IN_FRAMES);
        }
        // After each burst an ordinary way on must still lead to the end of the turn. On failure
        // the burst number and the tree of nodes show where the battle hangs.
        ASSERT_TRUE(FindWayToEndTurn()) << "after burst " << burst << "\n" << screen::describeTree();
    }
}
