#include "Tools/Playtest/Campaign/Fight.h"

#include "Classes/BattleSystem/BattleCharacterManager.h"
#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleGrid.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleUnits.h"
#include "Classes/BattleSystem/BattleMapManager/Path/PathCost.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleTurnHandler.h"
#include "Classes/Data/Character.h"
#include "Classes/Data/Level.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Tools/Playtest/Campaign/Hands.h"

#include <map>

namespace playtest
{

namespace
{

constexpr unsigned prologue = 0;
constexpr int highestSpeedIndex = 2;
constexpr int passesInARound = 100;
constexpr int mostRounds = 60;
constexpr int longestWay = 1000;
/// The detour, in steps, that is worth making to end a move off harmful ground.
constexpr int stepsToAvoidHarm = 3;

/// The cells to reach, by level. Automatic play only fights, so these levels need a walk by hand.
const std::map<unsigned, sCell> goals = {{5, {19, 6}}, {7, {9, 3}}};

std::optional<sCell> findNextStop(const cBattleSystem& battle, const cBattleCharacter& hero, const sCell& goal)
{
    const auto map = battle.GetBattleMapManager();
    const PathCostMap distances =
        cPathCost(map).ComputePathCost(goal, longestWay, GetMovePathType(hero), PartyToPathParty(hero.GetParty()));

    // Ordered by place too, so that the choice does not depend on the order of a hash map.
    std::map<std::tuple<int, int, int>, sCell> stops;
    for (const auto& [cell, distance] : distances)
    {
        const auto grid = map->GetBattleGrid(cell);
        const int detour = grid->GetFeature().HPModifier < 0 ? stepsToAvoidHarm : 0;
        if (grid->IsMovable() && !grid->IsOccupied())
            stops.emplace(std::tuple(distance + detour, cell.x, cell.y), cell);
    }
    return stops.empty() ? std::nullopt : std::optional(stops.begin()->second);
}

/// Takes one step of a turn in which only the hero moves.
void march(Hands& hands, const cBattleSystem& battle, const sCell& goal)
{
    const auto host = battle.GetBattleManager()->GetBattleTurnHandler()->GetHostBattleCharacter();
    const auto stop = host->GetTag() == MAIN_CHARACTER_TAG ? findNextStop(battle, *host, goal) : std::nullopt;
    if (stop)
        hands.driver().tapCell(stop->x, stop->y);
    else
        hands.tap("OnTurnOverButtonClicked");
}

void command(Hands& hands, const cBattleSystem& battle)
{
    const auto flow = battle.GetBattleManager();
    const auto goal = goals.find(battle.GetLevelID());
    const bool shouldMarch = goal != goals.end() && BattleCharacters().GetPartySize(ePartyType::Enemy) == 0;

    const bool isPlayersTurn = flow->GetBattleTurnHandler()->IsAwaitingPlayerInput();
    // In the prologue a tutorial's step may follow at any other time.
    if (battle.GetLevelID() == prologue && !isPlayersTurn)
        return;

    // The one thing that is not done by a tap: the game offers its button only on a level that has been cleared.
    flow->SetIsAutoPlay(!shouldMarch);
    if (battle.GetBattleScheduler()->GetSpeedIndex() != highestSpeedIndex)
        hands.tap("OnSpeedButtonClicked");
    else if (isPlayersTurn && shouldMarch)
        march(hands, battle, goal->second);
    else if (isPlayersTurn) // Automatic play takes over only from the next turn on.
        hands.tap("OnTurnOverButtonClicked");
}

/// Null while the battle is being set up or left.
const cBattleSystem* battleUnderWay()
{
    const cBattleSystem* battle = runningBattle();
    const bool isLoaded = battle && battle->GetStatusAnimationHandler();
    return isLoaded && battle->GetBattleManager()->GetIsStarted() && !battle->GetIsExiting() ? battle : nullptr;
}

}

cBattleSystem* runningBattle()
{
    return QVLib::cSingleton<cGameSystem>::Instance()->GetBattleSystem().get();
}

Outcome fight(Hands& hands, int mostTurns)
{
    Outcome outcome;
    std::pair<unsigned, int> lastTurn;
    const auto watch = [&] {
        const cBattleSystem* battle = battleUnderWay();
        if (!battle)
            return;
        const std::pair turn(battle->GetBattleManager()->GetHostBattleCharacterID(), battle->GetLevel()->GetTimeTick());
        if (std::exchange(lastTurn, turn) != turn)
        {
            ++outcome.turns;
            hands.noteProgress();
        }
        outcome.rounds = turn.second / passesInARound;
        if (const auto decisive = battle->GetBattleCheckerManager()->GetFiredChecker())
            outcome.isWin = decisive->IsWin();
    };

    hands.noteProgress();
    while (runningBattle() && outcome.turns < mostTurns)
    {
        if (outcome.rounds > mostRounds)
            throw Failure("the battle of level " + std::to_string(runningBattle()->GetLevelID()) + " does not end");
        if (hands.look(watch) == "cBattleUI" && battleUnderWay())
            command(hands, *battleUnderWay());
    }
    return outcome;
}

}
