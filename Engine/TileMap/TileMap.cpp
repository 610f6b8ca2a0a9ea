#include "Engine/TileMap/TileMap.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"
#include "Engine/TileMap/TmxReader.h"

#include <set>

namespace engine
{

TileMap* TileMap::load(std::string_view path)
{
    try
    {
        return readTmx(std::string(path));
    }
    catch (const std::exception& error)
    {
        logError("Bad map " + std::string(path) + ": " + error.what());
        return nullptr;
    }
}

TileMap::TileMap(int columns, int rows, Size tileSize, TileSet* tileSet)
    : _columns(columns), _rows(rows), _tileSize(tileSize), _tileSet(tileSet)
{
    Node::setContentSize({tileSize.width * static_cast<float>(columns), tileSize.height * static_cast<float>(rows)});
}

std::string TileMap::findUnreadableFile(std::string_view path)
{
    const TileMap* map = load(path);
    if (!map)
        return std::string(path);
    std::set<Texture*> images;
    for (const auto& [gid, tile] : map->_tileSet->tiles)
    {
        if (!images.insert(tile.texture.get()).second || tile.texture->canDecode())
            continue;
        return files::nameOf(tile.texture->file());
    }
    return {};
}

TileLayer* TileMap::layer(std::string_view name) const
{
    for (const Ref<Node>& child : children())
    {
        if (child->name() == name)
            return dynamic_cast<TileLayer*>(child.get());
    }
    return nullptr;
}

const Properties* TileMap::tileProperties(Gid gid) const
{
    const Tile* tile = _tileSet->find(gid);
    return tile && !tile->properties.values.empty() ? &tile->properties : nullptr;
}

const std::vector<MapObject>& TileMap::objects(std::string_view group) const
{
    static const std::vector<MapObject> none;
    const auto found = _objectGroups.find(group);
    return found == _objectGroups.end() ? none : found->second;
}

void TileMap::addObject(const std::string& group, MapObject object)
{
    _objectGroups[group].push_back(std::move(object));
}

}
