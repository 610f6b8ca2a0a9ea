#pragma once

#include "Classes/BattleSystem/BattleMapManager/Path/PathGraph.h"

/// Finds room for a unit whose place is taken.
class cNodeFinder : public cPathGraphSearch
{
public:
    using cPathGraphSearch::cPathGraphSearch;

    /// The nearest cell that is neither occupied nor blocked, or NO_CELL.
    sCell FindNearEmptyNode(const sCell& cell, ePathType type) const;
};
