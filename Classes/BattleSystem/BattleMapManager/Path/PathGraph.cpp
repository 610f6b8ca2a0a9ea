/*
 * Gives the searches their link to the graph and the grid arithmetic they share. The graph is held
 * weakly, so each search has to lock it for its own run and does not keep it alive in between.
 * Rows count downwards, so South adds one to y and North takes one away.
 */
#include "Classes/BattleSystem/BattleMapManager/Path/PathGraph.h"

#include "Library/QVLib/Math.h"

cPathGraphSearch::cPathGraphSearch(std::weak_ptr<const IPathGraphDataProvider> provider)
    : _Provider(std::move(provider))
{
}

void cPathGraphSearch::SetPathGraphDataProvider(std::weak_ptr<const IPathGraphDataProvider> provider)
{
    _Provider = std::move(provider);
}

ePathBlockType GetNeighborDirection(ePathBlockType side)
{
    switch (side)
    {
    case ePathBlockType::South:
        return ePathBlockType::North;
    case ePathBlockType::West:
        return ePathBlockType::East;
    case ePathBlockType::East:
        return ePathBlockType::West;
    case ePathBlockType::North:
        return ePathBlockType::South;
    default:
        return ePathBlockType::None;
    }
}

sCell GetNeighborCell(const sCell& cell, ePathBlockType side)
{
    switch (side)
    {
    case ePathBlockType::South:
        return {cell.x, cell.y + 1};
    case ePathBlockType::West:
        return {cell.x - 1, cell.y};
    case ePathBlockType::East:
        return {cell.x + 1, cell.y};
    case ePathBlockType::North:
        return {cell.x, cell.y - 1};
    default:
        return cell;
    }
}

int GetManhattanDistance(const sCell& a, const sCell& b)
{
    return QVLib::Abs(a.x - b.x) + QVLib::Abs(a.y - b.y);
}

// Types are compared as sets of bits: 1 and 3 match, 1 and 2 do not, and 0 matches nothing, not
// even itself.
bool IsMatchPathType(ePathType a, ePathType b)
{
    return (static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)) != 0;
}
