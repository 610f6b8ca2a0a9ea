/*
 * Builds the grid of cells that the battle works on and answers questions about it. The
 * constructor loads the map, creates an empty grid per cell, fills the grids from the tiles, joins
 * the walls and then reads the slots and area names. That order matters, since each step uses what
 * the earlier ones left in _Grids. Later tile changes pass through cBattleMap, which calls back
 * into SetUpBattleGrid, and then have their walls joined again.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"

#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMiniMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleUnits.h"
#include "Classes/BattleSystem/BattleMapManager/TerrainUI.h"
#include "Classes/BattleSystem/RequiredScreen.h"
#include "Engine/Scene/Director.h"

namespace
{
constexpr auto UNNAMED_MAP_FILE = "Map/?.tmx";

// An object can cover several cells with one number, and try_emplace keeps the first: an object
// for slot 3 over (4, 2) to (5, 3) yields (4, 2). The returned function holds a reference, so the
// slot map must outlive it.
cBattleMap::CellFunction<int> CollectInto(cBattleMapManager::SlotMap& slots)
{
    return [&slots](const sCell& cell, int number) { slots.try_emplace(number, cell); };
}

bool IsHeldBy(const cBattleGrid& grid, ePartyType party)
{
    return grid.IsOccupied() && grid.GetParty() == PartyToPathParty(party);
}
}

cBattleMapManager::cBattleMapManager(cBattleSystem* battle, const QVLib::cBasicString& mapFile)
    : _BattleMap(cBattleMap::create(mapFile, battle)), _MiniMap(_BattleMap ? cBattleMiniMap::create(mapFile) : nullptr),
      _BattleSystem(battle), _TerrainUI(cTerrainUI::Create(this)), _ZoomCentre(engine::director().windowSize().centre())
{
    // The mini map is tried only once the battle map has loaded, so this one check covers the
    // failure of either.
    if (!_MiniMap)
        throw cUnreadableFile(mapFile.empty() ? UNNAMED_MAP_FILE : mapFile);
    RequireScreen(_TerrainUI);

    SetUpGridGraph();
    _BattleMap->ParseBattleMap([this](const sGridAttribute& attribute) { SetUpBattleGrid(attribute); });
    SetupNeighbourAttribute();
    ReadSlots();
    ReadAreas();
    SetupAreaNameCache();
}

// The states are released by hand while the manager's members still exist. Left to the implicit
// destruction, their calls back could reach members already gone.
cBattleMapManager::~cBattleMapManager()
{
    UnregisterGesture();
    // A state calls back into the manager as it goes.
    _State.reset();
    _PreviousState.reset();
    if (_BattleMap)
    {
        // The scene may keep the layer for longer than the callbacks in its actions stay valid.
        _BattleMap->cleanUp();
        _BattleMap->UnregisterEventHandler(_StepHandler);
    }
}

// Columns are the outer level, so a cell is _Grids[x][y]. Each entry gets a grid of its own, as a
// single shared one would make all cells change together.
void cBattleMapManager::SetUpGridGraph()
{
    _GraphSize = _BattleMap->GetMapSize();
    _Grids.resize(static_cast<std::size_t>(_GraphSize.width));
    for (auto& column : _Grids)
    {
        column.resize(static_cast<std::size_t>(_GraphSize.height));
        std::ranges::generate(column, [] { return std::make_shared<cBattleGrid>(); });
    }
}

void cBattleMapManager::ReadSlots()
{
    _BattleMap->ParseCompainionSlot(CollectInto(_CompanionSlots));
    _BattleMap->ParseEnemySlot(CollectInto(_EnemySlots));
    _BattleMap->ParseNPCSlot(CollectInto(_NPCSlots));
    // Unlike the numbered slots, the last cell reported wins here, and the number itself is
    // ignored.
    _BattleMap->ParseMainSlot([this](const sCell& cell, int) { _MainSlot = cell; });
}

// Objects may reach beyond the map, so cells without a grid are passed over. Where named areas
// overlap, the object read last sets the name.
void cBattleMapManager::ReadAreas()
{
    _BattleMap->ParseCustomName([this](const sCell& cell, const QVLib::cBasicString& name) {
        if (const GridPtr grid = GetBattleGrid(cell))
            grid->SetAreaName(name);
    });
    _BattleMap->ParseAreaCode([this](const sCell& cell, unsigned code) {
        if (const GridPtr grid = GetBattleGrid(cell))
            grid->SetAreaCode(code);
    });
}

// Needs the names from ReadAreas. It appends to the lists, so a second run would enter each named
// grid twice.
void cBattleMapManager::SetupAreaNameCache()
{
    ForEachGrid([this](const GridPtr& grid) {
        if (!grid->GetAreaName().empty())
            _AreaCache[grid->GetAreaName()].push_back(grid);
    });
}

void cBattleMapManager::ForEachGrid(const std::function<void(const GridPtr&)>& visit) const
{
    // The algorithm takes its function by value; std::cref spares a copy of the std::function for
    // each column.
    for (const auto& column : _Grids)
        std::ranges::for_each(column, std::cref(visit));
}

std::shared_ptr<const IPathGraphNode> cBattleMapManager::GetNode(const sCell& cell) const
{
    return GetBattleGrid(cell);
}

// The column is checked before _Grids[cell.x] is read, and the sizes are signed so that negative
// cells compare correctly. On a 10 by 10 map, (-1, 0) and (10, 0) both give null, which callers
// use as their bounds check.
cBattleMapManager::GridPtr cBattleMapManager::GetBattleGrid(const sCell& cell) const
{
    const bool isInside =
        cell.x >= 0 && cell.x < std::ssize(_Grids) && cell.y >= 0 && cell.y < std::ssize(_Grids[cell.x]);
    return isInside ? _Grids[cell.x][cell.y] : nullptr;
}

// Goes by the position recorded in the unit, not by where its figure is drawn.
cBattleMapManager::GridPtr cBattleMapManager::GetRecordedGrid(unsigned battleCharacterID) const
{
    const auto unit = FindUnit(battleCharacterID);
    return unit ? GetBattleGrid(unit->GetPosition()) : nullptr;
}

sBattleGridFeature cBattleMapManager::GetBattleGridFeature(const sCell& cell) const
{
    const GridPtr grid = GetBattleGrid(cell);
    return grid ? grid->GetFeature() : sBattleGridFeature{};
}

std::shared_ptr<engine::Sprite> cBattleMapManager::GetGridSprite(const sCell& cell) const
{
    return _BattleMap->GetGridSprite(cell);
}

QVLib::cVector<cBattleMapManager::GridPtr> cBattleMapManager::GetGridByAreaName(const QVLib::cBasicString& name) const
{
    const auto grids = _AreaCache.find(name);
    return grids ? *grids : QVLib::cVector<GridPtr>{};
}

QVLib::cBasicString cBattleMapManager::GetStandingName(unsigned battleCharacterID) const
{
    const GridPtr grid = GetRecordedGrid(battleCharacterID);
    return grid ? grid->GetAreaName() : QVLib::cBasicString{};
}

// An unknown unit gives 0, the same as a cell whose area code is 0.
unsigned cBattleMapManager::GetStandingCode(unsigned battleCharacterID) const
{
    const GridPtr grid = GetRecordedGrid(battleCharacterID);
    return grid ? grid->GetAreaCode() : 0;
}

int cBattleMapManager::GetSameGridNameBattleCharaterCount(const QVLib::cBasicString& name, ePartyType party) const
{
    int count = 0;
    // The condition adds 1 or 0 for each cell, so this counts occupied cells on a walk over the
    // whole map.
    ForEachGrid([&](const GridPtr& grid) { count += IsHeldBy(*grid, party) && grid->GetAreaName() == name; });
    return count;
}

int cBattleMapManager::GetSameGridCodeBattleCharaterCount(unsigned code, ePartyType party) const
{
    int count = 0;
    ForEachGrid([&](const GridPtr& grid) { count += IsHeldBy(*grid, party) && grid->GetAreaCode() == code; });
    return count;
}

bool cBattleMapManager::SetTile(unsigned layerIndex, const sCell& cell, unsigned tile, bool isMirrored,
                                eMapRotationType rotation)
{
    if (!_BattleMap->SetTile(layerIndex, cell, tile, isMirrored, rotation))
        return false;

    // The changed cell's own grid is already up to date, but a wall also belongs to the cell
    // across it, so the walls are joined anew.
    SetupNeighbourAttribute();
    return true;
}

// Runs for each cell as the map is read and again after a tile change. Walls are not joined here,
// so SetupNeighbourAttribute has to follow.
void cBattleMapManager::SetUpBattleGrid(const sGridAttribute& attribute)
{
    const GridPtr grid = GetBattleGrid(attribute.Position);
    if (!grid)
        return;

    // Whoever stands here trades the old ground's modifiers for the new one's.
    RecoverTerrain(*grid);
    // Overwrites the old attributes, so RecoverTerrain has to come before it and ApplyTerrain
    // after it.
    grid->SetUp(attribute);
    ApplyTerrain(*grid);
}

// A wall declared on either side of a border blocks both cells: an East wall on (3, 4) also gives
// (4, 4) a West wall. Only declared walls are consulted, not joined ones, so the order of the
// visits does not matter. At the map's edge there is no neighbour, and the cell's own declaration
// decides.
void cBattleMapManager::SetupNeighbourAttribute()
{
    ForEachGrid([this](const GridPtr& grid) {
        for (const auto side :
             {ePathBlockType::North, ePathBlockType::East, ePathBlockType::West, ePathBlockType::South})
        {
            if (const GridPtr neighbor = GetBattleGrid(GetNeighborCell(grid->GetPosition(), side)))
                grid->SetHasWall(side, grid->DeclaresWall(side) || neighbor->DeclaresWall(GetNeighborDirection(side)));
            else if (grid->DeclaresWall(side))
                grid->SetHasWall(side, true);
        }
    });
}

// A cell outside the map is ignored.
void cBattleMapManager::ResetBattleGridAttribute(const sCell& cell)
{
    if (const GridPtr grid = GetBattleGrid(cell))
        grid->ResetAttribute();
}
