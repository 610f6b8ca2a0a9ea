#pragma once

#include "Classes/BattleSystem/BattleMapManager/Path/NodeSet.h"
#include "Classes/BattleSystem/BattleMapManager/Path/PathInfo.h"

/// Finds the walks of units; an empty pointer means that there is no path.
class cPathFinder : public cPathGraphSearch
{
public:
    static constexpr int OUT_OF_RANGE = -1;

    using cPathGraphSearch::cPathGraphSearch;

    /// The shortest path to a free cell.
    std::shared_ptr<sPathInfo> FindPath(const sCell& start, const sCell& goal, ePathType type, ePathParty party) const;
    /// A path of at most `move` steps to a cell from which a skill with the given ranges reaches the goal.
    std::shared_ptr<sPathInfo> FindPath(const sCell& start, const sCell& goal, ePathType type, int move, int minRange,
                                        int maxRange, ePathType targetingType, ePathParty party) const;
    /// The steps of the shortest path between two cells, or OUT_OF_RANGE.
    int CheckAttackRange(const sCell& from, const sCell& to, int range, ePathType type, ePathParty party) const;
    /// A path of at most `move` steps that brings the mover, whose flood is given, as near to the target as it can get.
    std::shared_ptr<sPathInfo> Approach(const sCell& target, ePathType type, ePathParty party,
                                        const NodeInfoMap& moverCosts, int move) const;

    /// The distance to the goal; a mover that wants to keep a range finds cells inside that range farther still.
    static float ComputeHeuristic(const NodeInfoPtr& info, const sCell& goal, ePathType type, int keptRange);

private:
    /// An A* search that returns the first node to pass the goal test.
    NodeInfoPtr InternalFindPath(const sCell& start, const sCell& goal, ePathType type, int keptRange, ePathParty party,
                                 const NodeInfoTest& isGoal, const NodeInfoTest& accept) const;
    NodeInfoPtr FindNearestStop(const sCell& target, ePathType type, ePathParty party, const NodeInfoMap& moverCosts,
                                int move) const;
};
