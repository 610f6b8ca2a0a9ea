#pragma once

#include "Classes/BattleSystem/BattleMapManager/Path/NodeSet.h"

/// The number of steps to each of some cells.
using PathCostMap = QVLib::cHashMap<sCell, int>;

/// Floods the graph from one cell and reports how many steps away each reached cell is.
class cPathCost : public cPathGraphSearch
{
public:
    using cPathGraphSearch::cPathGraphSearch;

    /// The cells within the range, the origin included; nothing for a range of 0.
    PathCostMap ComputePathCost(const sCell& origin, int range, ePathType type, ePathParty party) const;
    /// The same flood with the way to each cell; a range of 0 floods the whole graph.
    NodeInfoMap ComputePathCostMap(const sCell& origin, int range, ePathType type, ePathParty party) const;
    /// The cells within a mover's move that bring it nearer to the target, each with its distance from the target.
    PathCostMap ComputeCombinePathCost(const sCell& target, ePathType type, ePathParty party,
                                       const NodeInfoMap& moverCosts, int move) const;

private:
    void InternalComputePathCost(const sCell& origin, int range, ePathType type, ePathParty party,
                                 const NodeInfoTest& accept,
                                 const std::function<void(const cCloseNodeSet&)>& finish) const;
};
