/*
 * Runs an A* search whose goal test and acceptance test come from the caller, and turns the node
 * it ends on into a path. The plain walk tests for a single cell. The skill walk tests each
 * candidate cell with a second, nested search that measures the range in steps of the targeting
 * type. Approach starts from the mover's finished flood instead, and builds its paths from nodes
 * of that flood, whose parents lead back to the mover.
 */
#include "Classes/BattleSystem/BattleMapManager/Path/PathFinder.h"

#include "Classes/BattleSystem/BattleMapManager/Path/PathCost.h"

#include <algorithm>
#include <tuple>

namespace
{
// An empty destination gives an empty path, so the result of a search can be passed in unchecked.
std::shared_ptr<sPathInfo> MakePath(const NodeInfoPtr& destination, ePathType type)
{
    if (!destination)
        return nullptr;

    auto path = std::make_shared<sPathInfo>();
    path->SetUpPathInfo(destination, type);
    return path;
}

NodeInfoTest IsAt(const sCell& cell)
{
    // The cell is captured by value, so the test does not depend on the lifetime of the argument.
    return [cell](const NodeInfoPtr& info) { return info->GetCell() == cell; };
}

// Accepts an empty pointer, so a failed lookup counts as a cell to stay away from. An occupied
// cell may be crossed on the way but is no place to end.
bool CanStopAt(const NodeInfoPtr& info, int move)
{
    return info && info->G <= move && !info->Node->IsOccupied();
}
}

std::shared_ptr<sPathInfo> cPathFinder::FindPath(const sCell& start, const sCell& goal, ePathType type,
                                                 ePathParty party) const
{
    const auto provider = _Provider.lock();
    const auto goalNode = provider ? provider->GetNode(goal) : nullptr;
    // A goal that holds a unit is refused before the search, and that includes the start itself
    // while its node reports a party.
    if (!goalNode || goalNode->IsOccupied())
        return nullptr;

    return MakePath(InternalFindPath(start, goal, type, 0, party, IsAt(goal), AcceptEveryNode), type);
}

std::shared_ptr<sPathInfo> cPathFinder::FindPath(const sCell& start, const sCell& goal, ePathType type, int move,
                                                 int minRange, int maxRange, ePathType targetingType,
                                                 ePathParty party) const
{
    // The AI asks about every unit on the map, and most are too far away to be worth a search.
    if (GetManhattanDistance(start, goal) > move + maxRange)
        return nullptr;

    // The cheap tests come first because CheckAttackRange runs a whole search. The start is
    // allowed although occupied, since the mover itself stands there. OUT_OF_RANGE is -1 and so
    // fails the lower bound for a minRange of 0 or more.
    const auto canStrikeFrom = [&](const NodeInfoPtr& info) {
        const sCell cell = info->GetCell();
        if (GetManhattanDistance(cell, goal) > maxRange || (info->Node->IsOccupied() && cell != start))
            return false;
        const int range = CheckAttackRange(cell, goal, maxRange, targetingType, party);
        return minRange <= range && range <= maxRange;
    };
    // Drops nodes from which the goal can no longer come into range, as a step shortens the
    // Manhattan distance by one at most. With move 4 and maxRange 2, a node 3 steps out and still
    // 4 away gives 7 > 6.
    const auto canStillArrive = [&](const NodeInfoPtr& info) {
        return info->G <= move && info->G + GetManhattanDistance(info->GetCell(), goal) <= move + maxRange;
    };
    return MakePath(InternalFindPath(start, goal, type, minRange, party, canStrikeFrom, canStillArrive), type);
}

int cPathFinder::CheckAttackRange(const sCell& from, const sCell& to, int range, ePathType type, ePathParty party) const
{
    // For a type without the Move bit, F is the steps taken plus the Manhattan distance left. With
    // range 3, a node after 2 steps that is still 2 away has F 4 and is dropped.
    const auto staysInRange = [range](const NodeInfoPtr& info) { return info->F <= range; };
    const NodeInfoPtr arrival = InternalFindPath(from, to, type, 1, party, IsAt(to), staysInRange);
    return arrival ? static_cast<int>(arrival->G) : OUT_OF_RANGE;
}

// Tries the target's own cell, then a neighbour of it, and only then the costlier flood back from
// the target. That last case arises when the neighbour is occupied or lies beyond the move.
std::shared_ptr<sPathInfo> cPathFinder::Approach(const sCell& target, ePathType type, ePathParty party,
                                                 const NodeInfoMap& moverCosts, int move) const
{
    if (const NodeInfoPtr onTarget = FindNodeInfo(moverCosts, target); CanStopAt(onTarget, move))
        return MakePath(onTarget, type);

    const NodeInfoPtr beside = FindTargetNearNeighbor(target, type, moverCosts);
    if (!beside)
        return nullptr;
    if (CanStopAt(beside, move))
        return MakePath(beside, type);
    return MakePath(FindNearestStop(target, type, party, moverCosts, move), type);
}

NodeInfoPtr cPathFinder::FindNearestStop(const sCell& target, ePathType type, ePathParty party,
                                         const NodeInfoMap& moverCosts, int move) const
{
    // A unit that is rooted or hemmed in would otherwise flood the map in vain for each goal that it tries.
    if (std::ranges::none_of(moverCosts, [move](const auto& entry) { return CanStopAt(entry.second, move); }))
        return nullptr;

    NodeInfoPtr nearest;
    std::tuple<int, int, int> nearestRank;
    const PathCostMap distances = cPathCost(_Provider).ComputeCombinePathCost(target, type, party, moverCosts, move);
    for (const auto& [cell, distance] : distances)
    {
        // Ties go by x, then y, so that the choice does not depend on the order of a hash map.
        const std::tuple rank{distance, cell.x, cell.y};
        // The distance from the target only ranks the cells. The node returned is the one from the
        // mover's flood, so that its path begins at the mover.
        const NodeInfoPtr info = FindNodeInfo(moverCosts, cell);
        if (CanStopAt(info, move) && (!nearest || rank < nearestRank))
        {
            nearest = info;
            nearestRank = rank;
        }
    }
    return nearest;
}

float cPathFinder::ComputeHeuristic(const NodeInfoPtr& info, const sCell& goal, ePathType type, int keptRange)
{
    if (!info || info->Node->IsBlocked())
        return INFINITE_PATH_COST;

    const int distance = GetManhattanDistance(info->GetCell(), goal);
    const bool isTooClose = distance < keptRange && IsMatchPathType(type, ePathType::Move);
    // Cells inside the kept range cost more than those on its edge, and more the closer they are.
    // With a kept range of 3, distance 3 gives 3, while distances 2, 1 and 0 give 5, 6 and 7.
    return static_cast<float>(isTooClose ? 2 * keptRange - distance + 1 : distance);
}

NodeInfoPtr cPathFinder::InternalFindPath(const sCell& start, const sCell& goal, ePathType type, int keptRange,
                                          ePathParty party, const NodeInfoTest& isGoal,
                                          const NodeInfoTest& accept) const
{
    const auto provider = _Provider.lock();
    if (!isGoal || !accept || !provider)
        return nullptr;

    sNodeSets sets(*provider, start, UNLIMITED_PATH_RANGE);
    while (const NodeInfoPtr best = sets.Open.GetBestNode())
    {
        // Tested when a node is taken out, not when it is found, so the start can be the answer
        // too and gives a path of one cell.
        if (isGoal(best))
            return best;

        sets.Open.PassFrontNode(sets.Closed);
        const float cost = best->G + 1.0f;
        for (const NodeInfoPtr& next :
             GetNeighborNodes(provider.get(), sets.Open, sets.Closed, best, start, UNLIMITED_PATH_RANGE, type, party))
        {
            if (cost >= next->G)
                continue;
            // The cost of a node already in the open set is about to change in place, so the order
            // of that set no longer holds. H depends on the cell alone and need not be computed
            // again.
            if (next->IsOpened)
                sets.Open.InvalidateOrder();
            else
                next->H = ComputeHeuristic(next, goal, type, keptRange);
            next->G = cost;
            // Both costs must be set before accept runs, because the callers' tests read G and F.
            next->F = cost + next->H;
            if (!accept(next))
                continue;
            next->Parent = best;
            if (!next->IsOpened)
                sets.Open.InsertPathGraphNodeInfo(next);
        }
    }
    return nullptr;
}
