#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Texture.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine
{

/// A tile's number across all tile sets of a map; 0 is no tile. Its top bits say how the tile is turned.
using Gid = std::uint32_t;

inline constexpr Gid FlippedHorizontally = 0x80000000;
inline constexpr Gid FlippedVertically = 0x40000000;
inline constexpr Gid FlippedDiagonally = 0x20000000;
inline constexpr Gid FlipBits = FlippedHorizontally | FlippedVertically | FlippedDiagonally;

/// The named texts that the map editor attaches to a tile or an object.
struct Properties
{
    std::map<std::string, std::string, std::less<>> values;

    /// Empty for an absent key.
    std::string value(std::string_view key) const;
};

/// One picture of a tile set.
struct Tile
{
    Ref<Texture> texture;
    /// In pixels from the texture's top-left corner.
    Rect region;
    /// From the bottom-left corner of the cell.
    Point offset;
    /// Of the tile set that it comes from.
    Gid firstGid = 0;
    Properties properties;
};

/// The tiles of all tile sets of a map.
struct TileSet : Object
{
    std::map<Gid, Tile> tiles;

    /// Ignores the flip bits. Null for 0 and for an unknown number.
    const Tile* find(Gid gid) const;
};

}
