#pragma once

#include "Classes/BattleSystem/BattleMapManager/Path/PathGraph.h"
#include "Library/QVLib/Containers.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

inline constexpr int UNLIMITED_PATH_RANGE = std::numeric_limits<int>::max();
inline constexpr float INFINITE_PATH_COST = std::numeric_limits<float>::infinity();

/// What one search has learnt about one node; the chain of parents is the path to it.
struct sPathGraphNodeInfo
{
    std::shared_ptr<const IPathGraphNode> Node;
    std::shared_ptr<sPathGraphNodeInfo> Parent = nullptr;
    float F = 0.0f;
    float G = INFINITE_PATH_COST;
    float H = INFINITE_PATH_COST;
    bool IsOpened = false;

    sCell GetCell() const { return Node->GetPosition(); }
};

using NodeInfoPtr = std::shared_ptr<sPathGraphNodeInfo>;
using NodeInfoTest = std::function<bool(const NodeInfoPtr&)>;

inline bool AcceptEveryNode(const NodeInfoPtr&)
{
    return true;
}

/// Every cell that a flood reached, with its cost and the way there.
using NodeInfoMap = QVLib::cHashMap<sCell, NodeInfoPtr>;

/// A window of the graph that holds at most one info for each cell.
class cPathGraphNodeMap
{
public:
    cPathGraphNodeMap(int width, int height, const sCell& origin);
    virtual ~cPathGraphNodeMap() = default;

    const NodeInfoPtr& GetPathGraphNodeInfo(int x, int y) const;
    virtual bool InsertPathGraphNodeInfo(const NodeInfoPtr& info);
    bool RemovePathGraphNodeInfo(const NodeInfoPtr& info);
    /// Visits by ascending x, then ascending y.
    void ForEachPathGraphNode(const std::function<void(const NodeInfoPtr&)>& visit) const;

private:
    bool Contains(int x, int y) const;

    sCell _Origin;
    int _Width;
    int _Height;
    // A column gets its storage at first use: most searches touch a few columns of a window as wide as the map.
    std::vector<std::vector<NodeInfoPtr>> _Columns;
};

/// The nodes that a search has finished with.
class cCloseNodeSet : public cPathGraphNodeMap
{
public:
    using cPathGraphNodeMap::cPathGraphNodeMap;
};

/// The nodes that a search has yet to expand, lowest F first and the newest first among equals.
class cOpenNodeSet : public cPathGraphNodeMap
{
public:
    using cPathGraphNodeMap::cPathGraphNodeMap;

    bool IsEmpty() const { return _Queue.empty(); }
    bool InsertPathGraphNodeInfo(const NodeInfoPtr& info) override;
    /// To be called when an earlier expansion's info gets a lower F; it queues behind those that already have it.
    void InvalidateOrder() { _IsSorted = false; }
    NodeInfoPtr GetBestNode();
    /// Moves the info that GetBestNode has just returned into the closed set.
    bool PassFrontNode(cCloseNodeSet& closed);

private:
    // The front of the queue is the end of the vector, where taking and adding are cheap.
    std::vector<NodeInfoPtr> _Queue;
    bool _IsSorted = true;
};

/// The two node sets that one search works on.
struct sNodeSets
{
    /// Covers the cells within the range of the start, and opens the start at no cost when the graph has it.
    sNodeSets(const IPathGraphDataProvider& provider, const sCell& start, int range);

    cOpenNodeSet Open;
    cCloseNodeSet Closed;
};

/// The infos to relax around the current one, in the order north, east, south, west.
std::vector<NodeInfoPtr> GetNeighborNodes(const IPathGraphDataProvider* provider, const cOpenNodeSet& open,
                                          const cCloseNodeSet& closed, const NodeInfoPtr& current, const sCell& origin,
                                          int range, ePathType type, ePathParty party);

/// The info of a cell; empty when the flood did not reach it.
NodeInfoPtr FindNodeInfo(const NodeInfoMap& costs, const sCell& cell);

/// The cheapest reached cell from which one step leads to the target; empty when there is none.
NodeInfoPtr FindTargetNearNeighbor(const sCell& target, ePathType type, const NodeInfoMap& costs);

/// The steps to a cell, whose last step may be one that the flood could not take; none when it is cut off.
std::optional<int> FindTargetCost(const sCell& target, ePathType type, const NodeInfoMap& costs);
