/*
 * Loads a map and answers questions about its layers, tile properties and objects. Both static
 * methods go through one helper that turns the reader's exception into a value: either the map, or
 * the path of the file at fault once that is logged. The map and its layers share one tile set,
 * while objects are kept by group name and added one at a time as the map is read.
 */
#include "Engine/TileMap/TileMap.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"
#include "Engine/TileMap/TmxReader.h"

#include <set>
#include <variant>

namespace engine
{

namespace
{

/// The map, or else the file that keeps it from being read, with the fault logged.
std::variant<TileMap*, std::string> read(std::string_view path)
{
    try
    {
        return readTmx(std::string(path));
    }
    catch (const UnreadableMapFile& error)
    {
        logError("Bad map " + std::string(path) + ", in " + error.file() + ": " + error.what());
        return error.file();
    }
}

}

TileMap* TileMap::load(std::string_view path)
{
    const auto map = read(path);
    return std::holds_alternative<TileMap*>(map) ? std::get<TileMap*>(map) : nullptr;
}

TileMap::TileMap(int columns, int rows, Size tileSize, TileSet* tileSet)
    : _columns(columns), _rows(rows), _tileSize(tileSize), _tileSet(tileSet)
{
    Node::setContentSize({tileSize.width * static_cast<float>(columns), tileSize.height * static_cast<float>(rows)});
}

std::string TileMap::findUnreadableFile(std::string_view path)
{
    // The qualifier is needed because the new variable already hides the function inside its own
    // initializer.
    const auto read = engine::read(path);
    if (const auto* unreadable = std::get_if<std::string>(&read))
        return files::nameOf(*unreadable);
    std::set<Texture*> images;
    for (const auto& [gid, tile] : std::get<TileMap*>(read)->_tileSet->tiles)
    {
        // Tiles cut from one sheet share its texture, so the set has each picture decoded once: a
        // sheet of 100 tiles costs one test, not 100.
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
    // Static, since the caller gets a reference that must outlive this call.
    static const std::vector<MapObject> none;
    const auto found = _objectGroups.find(group);
    return found == _objectGroups.end() ? none : found->second;
}

void TileMap::addObject(const std::string& group, MapObject object)
{
    _objectGroups[group].push_back(std::move(object));
}

}
