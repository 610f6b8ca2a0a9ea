/*
 * Loads a tile map as the battle's layer, converts between cells and points, and reads what the
 * tiles and map objects say about the battle. The parse methods keep none of that data but hand it
 * to the caller, through a callback or an attribute to fill. Rows count down from the top while
 * points count up from the bottom, so the conversions flip the vertical axis. SetTile changes the
 * drawn map, reads the cell again and passes the result to the map manager, whose grids must exist
 * by then.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"

#include "Classes/BattleSystem/BattleMapManager/BattleGrid.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/SpriteBatch.h"
#include "Engine/TileMap/TileMap.h"
#include "Library/Extension/EngineObject.h"

#include <cmath>

namespace
{
// Listed from the bottom up: GetGridSprite stacks tiles in this order, and SetTile takes a
// position in this list as its layer index.
constexpr std::array<std::string_view, 5> TILE_LAYERS{"Floor", "Terrain1", "Terrain2", "Stuff", "Decoration"};
/// The last layer is only drawn.
constexpr std::size_t ATTRIBUTE_LAYER_COUNT = TILE_LAYERS.size() - 1;
constexpr std::string_view OBJECT_GROUP = "Object";

/// Flags add up over the layers, while the numbers are those of the topmost tile that has any property.
void ReadTileProperties(const engine::Properties& tile, sGridAttribute& attribute)
{
    attribute.IsBlock |= !tile.value("Block").empty();
    attribute.IsNorthWall |= !tile.value("North").empty();
    attribute.IsSouthWall |= !tile.value("South").empty();
    attribute.IsEastWall |= !tile.value("East").empty();
    attribute.IsWestWall |= !tile.value("West").empty();
    attribute.NormalDefence = QVLib::StringToFloat(tile.value("NormalDefence"));
    attribute.MagicDefence = QVLib::StringToFloat(tile.value("MagicDefence"));
    attribute.DodgeRate = QVLib::StringToFloat(tile.value("DodgeRate"));
    attribute.HPModifier = QVLib::StringToFloat(tile.value("HPModifier"));
    attribute.EffectPath = tile.value("EffectPath");
}

// Mirroring and rotation share the flip bits, so XOR joins them and a bit set by both cancels out.
// A mirrored Quarter is horizontal ^ (diagonal | horizontal), which leaves only the diagonal bit.
engine::Gid GetFlipBits(bool isMirrored, eMapRotationType rotation)
{
    const engine::Gid mirror = isMirrored ? engine::FlippedHorizontally : 0;
    switch (rotation)
    {
    case eMapRotationType::None:
        return mirror;
    case eMapRotationType::Quarter:
        return mirror ^ (engine::FlippedDiagonally | engine::FlippedHorizontally);
    case eMapRotationType::Half:
        return mirror ^ (engine::FlippedVertically | engine::FlippedHorizontally);
    case eMapRotationType::ThreeQuarters:
        return mirror ^ (engine::FlippedDiagonally | engine::FlippedVertically);
    }
    return 0;
}
}

// With 32 by 32 tiles on a 10 by 10 map, cell (2, 3) gives x = 16 + 64 = 80 and y = 288 - 96 + 16
// = 208.
engine::Point ComputePosition(const sCell& cell, engine::Size tileSize, engine::Size mapSize)
{
    const float x = tileSize.width * 0.5f + cell.x * tileSize.width;
    const float y = (mapSize.height - 1) * tileSize.height - cell.y * tileSize.height + tileSize.height * 0.5f;
    return {std::trunc(x), std::trunc(y)};
}

// Undoes ComputePosition: on the same map, point (80, 208) gives 2.5 and 10 - 6.5 = 3.5, cut to
// cell (2, 3). The result is not checked against the map's bounds.
sCell ComputeCoordinate(engine::Point point, engine::Size tileSize, engine::Size mapSize)
{
    return {static_cast<int>(point.x / tileSize.width), static_cast<int>(mapSize.height - point.y / tileSize.height)};
}

engine::Size CountCells(const engine::TileMap& tileMap)
{
    return {static_cast<float>(tileMap.columns()), static_cast<float>(tileMap.rows())};
}

std::shared_ptr<cBattleMap> cBattleMap::create(const QVLib::cBasicString& mapFile, cBattleSystem* battle)
{
    const auto tileMap = battle ? WrapEngineObject(engine::TileMap::load(mapFile)) : nullptr;
    return tileMap ? MakeEngineObject<cBattleMap>(tileMap, battle) : nullptr;
}

cBattleMap::cBattleMap(std::shared_ptr<engine::TileMap> tileMap, cBattleSystem* battle)
    : _BattleSystem(battle), _TileMap(std::move(tileMap)), _CursorLayer(MakeEngineObject<engine::Layer>()),
      _SlotLayer(MakeEngineObject<engine::Layer>()), _UnitLayer(MakeEngineObject<engine::Layer>())
{
    // The size must be set before CreateSpotlight, which makes its dark layer as large as
    // contentSize().
    setContentSize(_TileMap->contentSize());
    setAnchor({0, 0});
    _UnitLayer->setContentSize(_TileMap->contentSize());
    CreateCursors();
    CreateSpotlight();

    addChild(_TileMap.get());
    addChild(_CursorLayer.get());
    addChild(_SlotLayer.get());
    addChild(_UnitLayer.get());
    SetIsShowSlot(false);
}

engine::Size cBattleMap::GetMapSize() const
{
    return CountCells(*_TileMap);
}

// Includes the map's current scale, unlike the tile size in the conversions below, which work in
// the map's own unscaled space.
engine::Size cBattleMap::GetTileSize() const
{
    const engine::Size size = _TileMap->tileSize();
    return {size.width * scaleX(), size.height * scaleY()};
}

engine::Point cBattleMap::ConvertToPosition(const sCell& cell) const
{
    return ComputePosition(cell, _TileMap->tileSize(), GetMapSize());
}

sCell cBattleMap::ConvertToCoordinate(engine::Point point) const
{
    return ComputeCoordinate(point, _TileMap->tileSize(), GetMapSize());
}

sCell cBattleMap::GetScreenCenterCoordinate() const
{
    return ConvertToCoordinate(toLocal(engine::director().windowSize().centre()));
}

// Flags are only ever added, so the caller has to pass a fresh attribute; a reused one would keep
// the walls of an earlier cell. A layer that the map lacks is skipped.
void cBattleMap::ParseGridAttribute(int x, int y, sGridAttribute& attribute) const
{
    attribute.Position = {x, y};
    for (std::size_t index = 0; index < ATTRIBUTE_LAYER_COUNT; ++index)
    {
        const engine::TileLayer* layer = _TileMap->layer(TILE_LAYERS[index]);
        if (const engine::Properties* tile = layer ? _TileMap->tileProperties(layer->gidAt(x, y)) : nullptr)
            ReadTileProperties(*tile, attribute);
    }
}

void cBattleMap::ParseBattleMap(const std::function<void(const sGridAttribute&)>& take) const
{
    for (int x = 0; x < _TileMap->columns(); ++x)
    {
        for (int y = 0; y < _TileMap->rows(); ++y)
        {
            sGridAttribute attribute;
            ParseGridAttribute(x, y, attribute);
            take(attribute);
        }
    }
}

// Object rectangles are measured from the bottom, so the top row is counted back from the number
// of rows. With 10 rows of 32, an object 64 high with its lower edge at 192 starts at row 10 - 6 -
// 2 = 2 and covers rows 2 and 3. Sizes are cut to whole tiles, so an object narrower than one tile
// reports no cell. Cells may lie outside the map, and overlapping objects report a shared cell
// once each.
void cBattleMap::ParseObjectGroup(std::string_view key, const CellFunction<QVLib::cBasicString>& take) const
{
    const engine::Size tile = _TileMap->tileSize();
    for (const engine::MapObject& object : _TileMap->objects(OBJECT_GROUP))
    {
        const QVLib::cBasicString value = object.properties.value(key);
        if (value.empty())
            continue;

        const auto width = static_cast<int>(object.rect.size.width / tile.width);
        const auto height = static_cast<int>(object.rect.size.height / tile.height);
        const auto left = static_cast<int>(object.rect.left() / tile.width);
        const int top = _TileMap->rows() - static_cast<int>(object.rect.bottom() / tile.height) - height;
        for (int x = left; x < left + width; ++x)
        {
            for (int y = top; y < top + height; ++y)
                take({x, y}, value);
        }
    }
}

void cBattleMap::ParseNumbers(std::string_view key, const CellFunction<int>& take) const
{
    ParseObjectGroup(key,
                     [&](const sCell& cell, const QVLib::cBasicString& text) { take(cell, QVLib::StringToInt(text)); });
}

// The markers stay hidden until SetIsShowSlot(true). A second call would lay a second set over the
// first.
void cBattleMap::ParseCompainionSlot(const CellFunction<int>& take)
{
    ParseNumbers("CompainionSlot", [&](const sCell& cell, int slot) {
        AddMarker(*_SlotMarkers, cell);
        take(cell, slot);
    });
}

void cBattleMap::ParseEnemySlot(const CellFunction<int>& take) const
{
    ParseNumbers("EnemySlot", take);
}

void cBattleMap::ParseNPCSlot(const CellFunction<int>& take) const
{
    ParseNumbers("NPCSlot", take);
}

void cBattleMap::ParseMainSlot(const CellFunction<int>& take) const
{
    ParseNumbers("MainSlot", take);
}

void cBattleMap::ParseCustomName(const CellFunction<QVLib::cBasicString>& take) const
{
    ParseObjectGroup("AreaName", take);
}

void cBattleMap::ParseAreaCode(const CellFunction<unsigned>& take) const
{
    ParseNumbers("AreaCode", [&](const sCell& cell, int code) { take(cell, static_cast<unsigned>(code)); });
}

// Updates the grid of this cell only. Joining its walls with those of the neighbours is left to
// cBattleMapManager::SetTile, so a direct call leaves that step undone.
bool cBattleMap::SetTile(unsigned layerIndex, const sCell& cell, unsigned tile, bool isMirrored,
                         eMapRotationType rotation)
{
    engine::TileLayer* layer = layerIndex < TILE_LAYERS.size() ? _TileMap->layer(TILE_LAYERS[layerIndex]) : nullptr;
    const auto manager = _BattleSystem->GetBattleMapManager();
    // The grid lookup doubles as the bounds check that keeps setGid from a cell outside the map.
    if (!layer || !manager->GetBattleGrid(cell))
        return false;

    // Gids run on across the tile sets: with a firstGid of 101, tile 3 becomes 103.
    const engine::Gid gid = tile == 0 ? 0 : tile + layer->firstGid() - 1;
    layer->setGid(cell.x, cell.y, gid | GetFlipBits(isMirrored, rotation));

    // The attribute layers are all read again, since the unchanged ones still add their flags.
    sGridAttribute attribute;
    ParseGridAttribute(cell.x, cell.y, attribute);
    manager->SetUpBattleGrid(attribute);
    return true;
}

std::shared_ptr<engine::Sprite> cBattleMap::GetGridSprite(const sCell& cell) const
{
    engine::Sprite* picture = nullptr;
    for (const std::string_view name : TILE_LAYERS)
    {
        const engine::TileLayer* layer = _TileMap->layer(name);
        engine::Sprite* tile = layer ? layer->makeSprite(cell.x, cell.y) : nullptr;
        if (!picture)
        {
            // The lowest tile found carries the tiles above it as children, so one pointer holds
            // the whole picture.
            picture = tile;
        }
        else if (tile)
        {
            tile->setIgnoresAnchor(true);
            picture->addChild(tile);
        }
    }
    return WrapEngineObject(picture);
}
