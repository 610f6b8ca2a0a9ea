#pragma once

#include "Classes/Data/Enums.h"
#include "Engine/Core/Geometry.h"
#include "Library/QVLib/Point2D.h"

#include <cstdint>
#include <memory>

/// A cell of the battlefield: x is the column from the left, y the row from the top.
using sCell = QVLib::sPoint2D<int>;

inline constexpr sCell NO_CELL{-1, -1};

/// The four sides of a cell, as the bits of a set of walls.
enum class ePathBlockType : std::uint8_t
{
    None = 0,
    South = 1,
    West = 2,
    East = 4,
    North = 8
};

/// What a path search may know of one cell.
class IPathGraphNode
{
public:
    virtual ~IPathGraphNode() = default;

    virtual sCell GetPosition() const = 0;
    virtual bool IsBlocked() const = 0;
    /// The set of ePathBlockType sides through which no move may pass.
    virtual int GetNodeAttribute() const = 0;
    virtual ePathParty GetParty() const = 0;

    bool HasWall(ePathBlockType side) const { return (GetNodeAttribute() & static_cast<int>(side)) != 0; }
    bool IsOccupied() const { return GetParty() != ePathParty::None; }
};

/// The rectangle of nodes that the searches run over.
class IPathGraphDataProvider
{
public:
    virtual ~IPathGraphDataProvider() = default;

    virtual engine::Size GetGraphSize() const = 0;
    /// Empty for a cell outside the graph.
    virtual std::shared_ptr<const IPathGraphNode> GetNode(const sCell& cell) const = 0;
};

/// The base of the searches, which find nothing once their graph is gone.
class cPathGraphSearch
{
public:
    cPathGraphSearch() = default;
    explicit cPathGraphSearch(std::weak_ptr<const IPathGraphDataProvider> provider);

    void SetPathGraphDataProvider(std::weak_ptr<const IPathGraphDataProvider> provider);

protected:
    std::weak_ptr<const IPathGraphDataProvider> _Provider;
};

/// The opposite side; None for anything but a single side.
ePathBlockType GetNeighborDirection(ePathBlockType side);
sCell GetNeighborCell(const sCell& cell, ePathBlockType side);
int GetManhattanDistance(const sCell& a, const sCell& b);

/// Whether the two types share a bit.
bool IsMatchPathType(ePathType a, ePathType b);
