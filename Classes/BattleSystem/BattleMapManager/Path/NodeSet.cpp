/*
 * Holds the bookkeeping that grid searches share. A search takes the best node from the open set,
 * passes it to the closed set, asks GetNeighborNodes for what lies around it, sets the costs there
 * and opens what is new. Both sets are windows of the same size over the graph, indexed by cell.
 * The functions at the end read the costs that a flood has left behind.
 */
#include "Classes/BattleSystem/BattleMapManager/Path/NodeSet.h"

#include "Library/QVLib/Math.h"

#include <algorithm>
#include <array>

namespace
{
// These two orders settle every tie between equally good paths.
constexpr std::array EXPANSION_ORDER{ePathBlockType::North, ePathBlockType::East, ePathBlockType::South,
                                     ePathBlockType::West};
// The first of equals is kept, so an eastern neighbour wins a tie.
constexpr std::array NEAR_NEIGHBOR_ORDER{ePathBlockType::East, ePathBlockType::South, ePathBlockType::West,
                                         ePathBlockType::North};

// Lookups return a reference, so a miss needs an object that outlives the call.
const NodeInfoPtr NO_NODE_INFO;

bool IsWorse(const NodeInfoPtr& a, const NodeInfoPtr& b)
{
    return a->F > b->F;
}

template <typename NodeSet>
NodeSet MakeWindow(const IPathGraphDataProvider& provider, const sCell& centre, int range)
{
    const engine::Size size = provider.GetGraphSize();
    const auto width = static_cast<int>(QVLib::LRound(size.width));
    const auto height = static_cast<int>(QVLib::LRound(size.height));
    // No two cells of the map are this far apart, so a window of the map's size will do. It also
    // keeps UNLIMITED_PATH_RANGE away from the doubling below, which would overflow.
    if (range >= width + height)
        return NodeSet(width, height, {0, 0});

    // A range of 3 around (10, 5) gives 7 by 7 cells from (7, 2).
    const int side = 2 * range + 1;
    return NodeSet(side, side, {centre.x - range, centre.y - range});
}

// Only types that match both Move and Walk are stopped by an opponent, and a search without a
// party is stopped by no unit.
bool IsHeldByOpponent(const IPathGraphNode& node, ePathType type, ePathParty party)
{
    const bool isOpponent = party != ePathParty::None && node.IsOccupied() && node.GetParty() != party;
    return isOpponent && IsMatchPathType(type, ePathType::Move) && IsMatchPathType(type, ePathType::Walk);
}
}

cPathGraphNodeMap::cPathGraphNodeMap(int width, int height, const sCell& origin)
    : _Origin(origin), _Width(width), _Height(height), _Columns(width)
{
}

bool cPathGraphNodeMap::Contains(int x, int y) const
{
    return x >= _Origin.x && x < _Origin.x + _Width && y >= _Origin.y && y < _Origin.y + _Height;
}

const NodeInfoPtr& cPathGraphNodeMap::GetPathGraphNodeInfo(int x, int y) const
{
    if (!Contains(x, y))
        return NO_NODE_INFO;

    const auto& column = _Columns[x - _Origin.x];
    return column.empty() ? NO_NODE_INFO : column[y - _Origin.y];
}

bool cPathGraphNodeMap::InsertPathGraphNodeInfo(const NodeInfoPtr& info)
{
    if (!info)
        return false;
    const sCell cell = info->GetCell();
    if (!Contains(cell.x, cell.y))
        return false;

    auto& column = _Columns[cell.x - _Origin.x];
    // Allocates at the column's first insert and changes nothing later, as the height is fixed.
    column.resize(_Height);
    column[cell.y - _Origin.y] = info;
    return true;
}

bool cPathGraphNodeMap::RemovePathGraphNodeInfo(const NodeInfoPtr& info)
{
    if (!info)
        return false;
    const sCell cell = info->GetCell();
    // A different info for the same cell stays in place.
    if (GetPathGraphNodeInfo(cell.x, cell.y) != info)
        return false;

    _Columns[cell.x - _Origin.x][cell.y - _Origin.y].reset();
    return true;
}

void cPathGraphNodeMap::ForEachPathGraphNode(const std::function<void(const NodeInfoPtr&)>& visit) const
{
    if (!visit)
        return;
    for (const auto& column : _Columns)
    {
        for (const NodeInfoPtr& info : column)
        {
            if (info)
                visit(info);
        }
    }
}

bool cOpenNodeSet::InsertPathGraphNodeInfo(const NodeInfoPtr& info)
{
    if (!info)
        return false;

    info->IsOpened = true;
    // The queue runs from high F to low. A new 3 goes into 5, 3, 1 behind the old 3, giving 5, 3,
    // 3, 1, and is taken before it. An unsorted queue just grows until GetBestNode sorts it.
    _Queue.insert(_IsSorted ? std::ranges::upper_bound(_Queue, info, IsWorse) : _Queue.end(), info);
    return cPathGraphNodeMap::InsertPathGraphNodeInfo(info);
}

NodeInfoPtr cOpenNodeSet::GetBestNode()
{
    if (!_IsSorted)
        std::ranges::stable_sort(_Queue, IsWorse);
    _IsSorted = true;
    return IsEmpty() ? nullptr : _Queue.back();
}

bool cOpenNodeSet::PassFrontNode(cCloseNodeSet& closed)
{
    // The queue must not be empty. This is a reference into it, so the pop has to come last.
    const NodeInfoPtr& front = _Queue.back();
    if (!closed.InsertPathGraphNodeInfo(front) || !RemovePathGraphNodeInfo(front))
        return false;

    _Queue.pop_back();
    return true;
}

sNodeSets::sNodeSets(const IPathGraphDataProvider& provider, const sCell& start, int range)
    : Open(MakeWindow<cOpenNodeSet>(provider, start, range)), Closed(MakeWindow<cCloseNodeSet>(provider, start, range))
{
    // A start outside the graph leaves the open set empty, and a search then ends before its first
    // step.
    if (auto node = provider.GetNode(start))
        Open.InsertPathGraphNodeInfo(std::make_shared<sPathGraphNodeInfo>(sPathGraphNodeInfo{.Node = node, .G = 0.0f}));
}

std::vector<NodeInfoPtr> GetNeighborNodes(const IPathGraphDataProvider* provider, const cOpenNodeSet& open,
                                          const cCloseNodeSet& closed, const NodeInfoPtr& current, const sCell& origin,
                                          int range, ePathType type, ePathParty party)
{
    std::vector<NodeInfoPtr> neighbors;
    if (!provider || !current)
        return neighbors;

    neighbors.reserve(EXPANSION_ORDER.size());
    const sCell centre = current->GetCell();
    const bool doWallsBlock = IsMatchPathType(type, ePathType::Walk);
    for (const ePathBlockType side : EXPANSION_ORDER)
    {
        const sCell cell = GetNeighborCell(centre, side);
        if (closed.GetPathGraphNodeInfo(cell.x, cell.y) || (doWallsBlock && current->Node->HasWall(side)))
            continue;
        if (const NodeInfoPtr& known = open.GetPathGraphNodeInfo(cell.x, cell.y))
        {
            neighbors.push_back(known);
            continue;
        }

        auto node = provider->GetNode(cell);
        // Distance is counted from the origin, not along the path: with origin (2, 2) and range 3,
        // cell (4, 3) is in and (4, 4) is out.
        const bool isInRange = node && GetManhattanDistance(cell, origin) <= range;
        // A new info has infinite G and is not opened yet; the caller sets its cost and inserts
        // it.
        if (isInRange && !node->IsBlocked() && !IsHeldByOpponent(*node, type, party))
            neighbors.push_back(std::make_shared<sPathGraphNodeInfo>(sPathGraphNodeInfo{.Node = std::move(node)}));
    }
    return neighbors;
}

NodeInfoPtr FindNodeInfo(const NodeInfoMap& costs, const sCell& cell)
{
    const auto info = costs.find(cell);
    return info ? *info : nullptr;
}

NodeInfoPtr FindTargetNearNeighbor(const sCell& target, ePathType type, const NodeInfoMap& costs)
{
    NodeInfoPtr cheapest;
    for (const ePathBlockType side : NEAR_NEIGHBOR_ORDER)
    {
        const NodeInfoPtr neighbor = FindNodeInfo(costs, GetNeighborCell(target, side));
        if (!neighbor)
            continue;
        // The wall is asked of the neighbour, since the last step starts there.
        if (IsMatchPathType(type, ePathType::Walk) && neighbor->Node->HasWall(GetNeighborDirection(side)))
            continue;
        if (!cheapest || neighbor->G < cheapest->G)
            cheapest = neighbor;
    }
    return cheapest;
}

std::optional<int> FindTargetCost(const sCell& target, ePathType type, const NodeInfoMap& costs)
{
    if (const NodeInfoPtr info = FindNodeInfo(costs, target))
        return static_cast<int>(info->G);
    // A target that the flood did not enter costs one step more than its cheapest neighbour: 4
    // becomes 5.
    if (const NodeInfoPtr neighbor = FindTargetNearNeighbor(target, type, costs))
        return static_cast<int>(neighbor->G + 1.0f);
    return std::nullopt;
}
