/*
 * Looks up texts by key and tiles by number; 0x80000005 finds tile 5, as flip bits are masked off.
 */
#include "Engine/TileMap/TileSet.h"

namespace engine
{

std::string Properties::value(std::string_view key) const
{
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

const Tile* TileSet::find(Gid gid) const
{
    const auto found = tiles.find(gid & ~FlipBits);
    return found == tiles.end() ? nullptr : &found->second;
}

}
