#pragma once

#include "Engine/TileMap/TileLayer.h"

namespace engine
{

/// A marked rectangle of a map; it is read but not drawn.
struct MapObject
{
    std::string name;
    /// In points from the map's bottom-left corner.
    Rect rect;
    Properties properties;
};

/// An orthogonal TMX map, placed by its corner, with its tile layers as children.
class TileMap : public Node
{
public:
    /// Null, with an error logged, when the file is missing or unsound.
    static TileMap* load(std::string_view path);
    /// The first of its files that cannot be read: the map file, a tile set, or a picture of its tiles such as
    /// "Map/Tiles.png"; empty when all can. Decodes all the pictures, and logs what it cannot read.
    static std::string findUnreadableFile(std::string_view path);

    TileMap(int columns, int rows, Size tileSize, TileSet* tileSet);

    int columns() const { return _columns; }
    int rows() const { return _rows; }
    Size tileSize() const { return _tileSize; }

    /// Null when there is no such layer.
    TileLayer* layer(std::string_view name) const;
    /// Ignores the flip bits. Null when the tile has no properties.
    const Properties* tileProperties(Gid gid) const;
    /// In file order; empty when there is no such group.
    const std::vector<MapObject>& objects(std::string_view group) const;
    void addObject(const std::string& group, MapObject object);

private:
    int _columns;
    int _rows;
    Size _tileSize;
    Ref<TileSet> _tileSet;
    std::map<std::string, std::vector<MapObject>, std::less<>> _objectGroups;
};

}
