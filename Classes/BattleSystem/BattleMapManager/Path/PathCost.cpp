/*
 * Answers three questions about distances on the cell graph with one shared flood. Each public
 * query hands the flood a test for the nodes to accept and a callback that copies results out of
 * the closed set. The flood takes open nodes one at a time and gives each unopened neighbour a
 * cost one higher. The combined query compares two floods cell by cell: the mover's, passed in by
 * the caller, and one run back from the target.
 */
#include "Classes/BattleSystem/BattleMapManager/Path/PathCost.h"

#include <algorithm>

PathCostMap cPathCost::ComputePathCost(const sCell& origin, int range, ePathType type, ePathParty party) const
{
    PathCostMap costs;
    // The shared flood reads a range below 1 as unlimited, so 0 has to be stopped here.
    // ComputePathCostMap lets it through.
    if (range <= 0)
        return costs;

    const auto record = [&](const NodeInfoPtr& info) { costs.insert(info->GetCell(), static_cast<int>(info->G)); };
    InternalComputePathCost(origin, range, type, party, AcceptEveryNode,
                            [&](const cCloseNodeSet& reached) { reached.ForEachPathGraphNode(record); });
    return costs;
}

NodeInfoMap cPathCost::ComputePathCostMap(const sCell& origin, int range, ePathType type, ePathParty party) const
{
    NodeInfoMap costs;
    const auto record = [&](const NodeInfoPtr& info) { costs.insert(info->GetCell(), info); };
    InternalComputePathCost(origin, range, type, party, AcceptEveryNode,
                            [&](const cCloseNodeSet& reached) { reached.ForEachPathGraphNode(record); });
    return costs;
}

PathCostMap cPathCost::ComputeCombinePathCost(const sCell& target, ePathType type, ePathParty party,
                                              const NodeInfoMap& moverCosts, int move) const
{
    PathCostMap costs;
    const std::optional<int> distance = FindTargetCost(target, type, moverCosts);
    if (!distance)
        return costs;

    // Keeps a cell nearer to the target than the larger of distance and move, if the mover needs
    // no more steps to it than to the target, or can still walk on from it to the target. With
    // distance 3 and move 6, a cell 4 steps from the mover and 2 from the target passes, since 2
    // <= 6 - 4.
    const auto isOnTheWay = [&](const NodeInfoPtr& fromTarget) {
        const NodeInfoPtr fromMover = FindNodeInfo(moverCosts, fromTarget->GetCell());
        if (!fromMover || fromTarget->G >= std::max(*distance, move))
            return false;
        return fromMover->G <= *distance || fromTarget->G <= move - fromMover->G;
    };
    // The flood may pass through cells beyond the mover's move, but only those within it are
    // recorded.
    const auto recordWithinMove = [&](const NodeInfoPtr& fromTarget) {
        const NodeInfoPtr fromMover = FindNodeInfo(moverCosts, fromTarget->GetCell());
        if (fromMover && fromMover->G <= move)
            costs.insert(fromTarget->GetCell(), static_cast<int>(fromTarget->G));
    };
    InternalComputePathCost(target, *distance - 1, type, party, isOnTheWay,
                            [&](const cCloseNodeSet& reached) { reached.ForEachPathGraphNode(recordWithinMove); });
    return costs;
}

void cPathCost::InternalComputePathCost(const sCell& origin, int range, ePathType type, ePathParty party,
                                        const NodeInfoTest& accept,
                                        const std::function<void(const cCloseNodeSet&)>& finish) const
{
    // When this returns early, finish is not called and the callers return their empty maps.
    const auto provider = _Provider.lock();
    if (!accept || !finish || !provider || !provider->GetNode(origin))
        return;

    const int reach = range < 1 ? UNLIMITED_PATH_RANGE : range;
    sNodeSets sets(*provider, origin, reach);
    while (const NodeInfoPtr best = sets.Open.GetBestNode())
    {
        sets.Open.PassFrontNode(sets.Closed);
        const float cost = best->G + 1.0f;
        // A node at the limit stays in the closed set but opens nothing: with a reach of 3, a node
        // at 3 would give its neighbours 4.
        if (cost > static_cast<float>(reach))
            continue;

        for (const NodeInfoPtr& next :
             GetNeighborNodes(provider.get(), sets.Open, sets.Closed, best, origin, reach, type, party))
        {
            // All steps cost the same, so the first way found to a node is a shortest one.
            if (next->IsOpened)
                continue;
            next->F = cost;
            next->G = cost;
            next->Parent = best;
            if (accept(next))
                sets.Open.InsertPathGraphNodeInfo(next);
        }
    }
    // The closed set dies with this function, so the callback has to copy what it wants to keep.
    finish(sets.Closed);
}
