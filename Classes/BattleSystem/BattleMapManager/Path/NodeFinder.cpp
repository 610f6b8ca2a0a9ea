/*
 * Floods outward from a cell, the cell itself included, until a free one comes up.
 */
#include "Classes/BattleSystem/BattleMapManager/Path/NodeFinder.h"

#include "Classes/BattleSystem/BattleMapManager/Path/NodeSet.h"

sCell cNodeFinder::FindNearEmptyNode(const sCell& cell, ePathType type) const
{
    const auto provider = _Provider.lock();
    if (!provider)
        return NO_CELL;

    sNodeSets sets(*provider, cell, UNLIMITED_PATH_RANGE);
    while (const NodeInfoPtr best = sets.Open.GetBestNode())
    {
        if (!best->Node->IsOccupied() && !best->Node->IsBlocked())
            return best->GetCell();

        sets.Open.PassFrontNode(sets.Closed);
        // No party is given, so units of either side can be passed on the way.
        for (const NodeInfoPtr& next : GetNeighborNodes(provider.get(), sets.Open, sets.Closed, best, cell,
                                                        UNLIMITED_PATH_RANGE, type, ePathParty::None))
        {
            // Steps all cost 1, so the first way found to a cell is already the shortest.
            if (next->IsOpened)
                continue;
            next->G = best->G + 1.0f;
            next->F = next->G;
            next->Parent = best;
            sets.Open.InsertPathGraphNodeInfo(next);
        }
    }
    return NO_CELL;
}
