#pragma once

#include "Classes/BattleSystem/BattleMapManager/Path/PathGraph.h"
#include "Engine/Scene/Layer.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Event.h"

#include <array>

namespace engine
{
class Sprite;
class SpriteBatch;
class TileMap;
}
class cAnimator;
class cBattleCharacter;
class cBattleMap;
class cBattleSystem;
struct sGridAttribute;

using sMapCharacterMovedEvent = QVLib::sEvent<"::cMapCharacterMovedEvent", cBattleMap>;
using cMapCharacterMovedEventHandler = QVLib::cEventHandler<sMapCharacterMovedEvent>;

/// How far a tile is turned, clockwise.
enum class eMapRotationType
{
    None,
    Quarter,
    Half,
    ThreeQuarters
};

/// The centre of a cell, on a map whose size is given in cells.
engine::Point ComputePosition(const sCell& cell, engine::Size tileSize, engine::Size mapSize);
/// The cell under a point; up to one tile left of or above the map still counts as column or row 0.
sCell ComputeCoordinate(engine::Point point, engine::Size tileSize, engine::Size mapSize);

engine::Size CountCells(const engine::TileMap& tileMap);

/// The layer on which a battle is drawn: it reads the TMX map and shows the units and cursors on it.
class cBattleMap : public engine::Layer, public QVLib::cEventDispatcher
{
public:
    using UnitPtr = std::shared_ptr<const cBattleCharacter>;
    template <class Value>
    using CellFunction = std::function<void(const sCell&, const Value&)>;

    /// Empty when the file cannot be read.
    static std::shared_ptr<cBattleMap> create(const QVLib::cBasicString& mapFile, cBattleSystem* battle);

    cBattleMap(std::shared_ptr<engine::TileMap> tileMap, cBattleSystem* battle);

    // The tiles (BattleMap.cpp).

    /// In cells.
    engine::Size GetMapSize() const;
    engine::Size GetTileSize() const;
    engine::Point ConvertToPosition(const sCell& cell) const;
    sCell ConvertToCoordinate(engine::Point point) const;
    sCell GetScreenCenterCoordinate() const;

    void ParseGridAttribute(int x, int y, sGridAttribute& attribute) const;
    void ParseBattleMap(const std::function<void(const sGridAttribute&)>& take) const;
    /// Reports each cell under an object that has the key, with the key's value.
    void ParseObjectGroup(std::string_view key, const CellFunction<QVLib::cBasicString>& take) const;
    /// Also draws a marker on each slot.
    void ParseCompainionSlot(const CellFunction<int>& take);
    void ParseEnemySlot(const CellFunction<int>& take) const;
    void ParseNPCSlot(const CellFunction<int>& take) const;
    void ParseMainSlot(const CellFunction<int>& take) const;
    void ParseCustomName(const CellFunction<QVLib::cBasicString>& take) const;
    void ParseAreaCode(const CellFunction<unsigned>& take) const;

    /// The tile counts from 1 within the layer's tile set, and 0 clears the cell.
    bool SetTile(unsigned layerIndex, const sCell& cell, unsigned tile, bool isMirrored, eMapRotationType rotation);
    /// The tiles of a cell in one picture; empty when it has none.
    std::shared_ptr<engine::Sprite> GetGridSprite(const sCell& cell) const;

    // The cursors (BattleMapCursors.cpp).

    void ShowTerrainCursor(const sCell& cell);
    void HideTerrainCursor();
    void SetIsShowSelectCursor(bool isShow, const UnitPtr& unit);
    void SetIsShowInfoSelectCursor(bool isShow, const UnitPtr& unit);
    void SetIsShowGoalCursor(bool isShow, const sCell& cell);
    void SetIsShowSlot(bool isShow);

    void AddMoveableCursor(const sCell& cell);
    void AddTargetableCursor(const sCell& cell);
    void AddTargetingSkillCursor(const sCell& cell);
    void AddTargetingEffectCursor(const sCell& cell);
    void ClearMovableCursor();
    void ClearTargetableCursor();
    void ClearTargetingSkillCursor();
    void ClearTargetingEffectCursor();

    // The figures (BattleMapFigures.cpp).

    void AddCharacter(unsigned battleCharacterID);
    void RemoveCharacter(unsigned battleCharacterID);
    std::shared_ptr<cAnimator> GetCharacter(unsigned battleCharacterID) const;
    engine::Point GetCharacterPosition(unsigned battleCharacterID) const;
    sCell GetCharacterCoordinate(unsigned battleCharacterID) const;
    /// Walks one step, which ends with sMapCharacterMovedEvent.
    void MoveBattleCharacter(unsigned battleCharacterID, const sCell& cell);
    void FlashBattleCharacter(unsigned battleCharacterID, const sCell& cell);
    void AppearBattleCharacter(unsigned battleCharacterID, const std::function<void()>& onAppeared);
    /// Turns every figure towards the middle column.
    void RecalculateFacing();
    /// Refreshes the turn-order labels.
    void UpdateBattleCharacterOrder();
    /// Dims everything but the acting unit and those whom its skill hits.
    void SetSpotlight(bool isOn, unsigned activeSkillID);
    void OnMoved();

private:
    /// One sprite each for the player's own units, the enemies and the computer's allies.
    using SpritesBySide = std::array<std::shared_ptr<engine::Sprite>, 3>;

    void CreateCursors();
    void CreateSpotlight();
    void ParseNumbers(std::string_view key, const CellFunction<int>& take) const;
    void ShowCursor(engine::Sprite& cursor, const sCell& cell);
    void ShowArrow(engine::Sprite& arrow, const sCell& cell);
    engine::Sprite& AddMarker(engine::SpriteBatch& batch, const sCell& cell);
    engine::Sprite& AddAreaMarker(engine::SpriteBatch& batch, const sCell& cell);
    void LiftIntoSpotlight(unsigned battleCharacterID);

    cBattleSystem* _BattleSystem;
    std::shared_ptr<engine::TileMap> _TileMap;
    std::shared_ptr<engine::Layer> _CursorLayer;
    std::shared_ptr<engine::Layer> _SlotLayer;
    std::shared_ptr<engine::Layer> _UnitLayer;
    std::shared_ptr<engine::SpriteBatch> _SlotMarkers;
    std::shared_ptr<engine::Sprite> _TerrainCursor;
    std::shared_ptr<engine::Sprite> _SelectCursor;
    SpritesBySide _InfoCursors;
    SpritesBySide _Arrows;
    std::shared_ptr<engine::Sprite> _GoalCursor;
    std::shared_ptr<engine::SpriteBatch> _MovableCells;
    std::shared_ptr<engine::SpriteBatch> _TargetableUnits;
    std::shared_ptr<engine::SpriteBatch> _SkillArea;
    std::shared_ptr<engine::SpriteBatch> _EffectArea;
    std::shared_ptr<engine::ColorLayer> _Spotlight;
    QVLib::cHashMap<unsigned, std::shared_ptr<cAnimator>> _Animators;
};
