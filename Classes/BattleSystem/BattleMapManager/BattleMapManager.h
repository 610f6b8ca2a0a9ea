#pragma once

#include "Classes/BattleSystem/BattleMapManager/BattleGrid.h"
#include "Engine/Action/Action.h"
#include "Engine/Lua/LuaEngine.h"
#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Event.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace engine
{
class Node;
class Sprite;
}
namespace QVLib::QVGesture
{
class cPanGesture;
class cPinchGesture;
}
class cActiveSkill;
class cBattleCharacter;
class cBattleMap;
class cBattleMapManager;
class cBattleMapState;
class cBattleMiniMap;
class cBattleSystem;
class cSkillEffect;
class cTerrainUI;
enum class eMapRotationType;
struct sPathInfo;

using sBattleCharacterMovedEvent = QVLib::sEvent<"::cBattleCharacterMovedEvent", cBattleMapManager>;
using cBattleCharacterMovedEventHandler = QVLib::cEventHandler<sBattleCharacterMovedEvent>;
using sBattleTargetSelectedEvent = QVLib::sEvent<"::cBattleTargetSelectedEvent", cBattleMapManager>;
using cBattleTargetSelectedEventHandler = QVLib::cEventHandler<sBattleTargetSelectedEvent>;
using sBattleScreenFocusedEvent = QVLib::sEvent<"::cBattleScreenFocusedEvent", cBattleMapManager>;
using cBattleScreenFocusedEventHandler = QVLib::cEventHandler<sBattleScreenFocusedEvent>;
using sBattleScreenShakedEvent = QVLib::sEvent<"::cBattleScreenShakedEvent", cBattleMapManager>;
using cBattleScreenShakedEventHandler = QVLib::cEventHandler<sBattleScreenShakedEvent>;

/// Owns the battlefield of one battle: its cells, who stands where, the camera and what a tap on the map means.
class cBattleMapManager : public IPathGraphDataProvider,
                          public QVLib::cEventDispatcher,
                          public std::enable_shared_from_this<cBattleMapManager>
{
public:
    using GridPtr = std::shared_ptr<cBattleGrid>;
    using SlotMap = QVLib::cMap<int, sCell>;

    /// The path searches find the graph only when the manager is held by a shared pointer. Throws cUnreadableFile when
    /// the map, a picture of its tiles or the terrain screen cannot be read.
    cBattleMapManager(cBattleSystem* battle, const QVLib::cBasicString& mapFile);
    ~cBattleMapManager() override;

    cBattleSystem* GetBattleSystem() const { return _BattleSystem; }
    std::shared_ptr<cBattleMap> GetBattleMap() const { return _BattleMap; }
    std::shared_ptr<cBattleMiniMap> GetMiniMap() const { return _MiniMap; }

    // The cells and their areas (BattleMapManager.cpp).

    engine::Size GetGraphSize() const override { return _GraphSize; }
    std::shared_ptr<const IPathGraphNode> GetNode(const sCell& cell) const override;
    /// Empty outside the map.
    GridPtr GetBattleGrid(const sCell& cell) const;
    sBattleGridFeature GetBattleGridFeature(const sCell& cell) const;
    std::shared_ptr<engine::Sprite> GetGridSprite(const sCell& cell) const;
    /// By ascending x, then ascending y.
    QVLib::cVector<GridPtr> GetGridByAreaName(const QVLib::cBasicString& name) const;
    QVLib::cBasicString GetStandingName(unsigned battleCharacterID) const;
    unsigned GetStandingCode(unsigned battleCharacterID) const;
    int GetSameGridNameBattleCharaterCount(const QVLib::cBasicString& name, ePartyType party) const;
    int GetSameGridCodeBattleCharaterCount(unsigned code, ePartyType party) const;
    SlotMap GetCompainionSlotMap() const { return _CompanionSlots; }
    SlotMap GetEnemySLotMap() const { return _EnemySlots; }

    bool SetTile(unsigned layerIndex, const sCell& cell, unsigned tile, bool isMirrored, eMapRotationType rotation);
    void SetUpBattleGrid(const sGridAttribute& attribute);
    /// Makes every declared wall stand for the cells on both of its sides.
    void SetupNeighbourAttribute();
    void ResetBattleGridAttribute(const sCell& cell);

    // The units (BattleMapManagerUnits.cpp).

    /// Puts a unit on the cell that it has recorded, provided that the cell is free.
    void AddCharacter(unsigned battleCharacterID);
    void RemoveCharacter(unsigned battleCharacterID);
    void LoadBattleCharacter();
    bool AddMainCharacter(unsigned battleCharacterID);
    /// Moves a unit of the map at once to the cell, or to the nearest free one.
    bool SetBattleCharacterPosition(unsigned battleCharacterID, const sCell& cell);
    /// The same for an NPC or enemy slot, by the unit's party; the unit need not be on the map yet.
    bool SetBattleCharacterPosition(unsigned battleCharacterID, int slot);
    void SetCompainionPosition(unsigned battleCharacterID, int slot);
    void FlashBattleCharacter(unsigned battleCharacterID, const sCell& cell);
    void RollbackPosition(unsigned battleCharacterID);
    void ForgetRollbackPosition() { _RollbackCell = NO_CELL; }
    void AppearBattleCharacter(unsigned battleCharacterID, const std::function<void()>& onAppeared);

    /// Ends with sBattleCharacterMovedEvent, except that a request made during another walk is dropped.
    void MoveBattleCharacter(unsigned battleCharacterID, const std::shared_ptr<const sPathInfo>& path);
    void MoveBattleCharacter(unsigned battleCharacterID, const sCell& cell);
    void DispatchMoveEndedEvent();
    /// The level script's Lua functions; 0 is none.
    void SetOnMoveHandler(engine::LuaFunction handler) { _OnMoveHandler = handler; }
    void SetOnMoveEndedHandler(engine::LuaFunction handler) { _OnMoveEndedHandler = handler; }

    void SetIsShowSelectCursor(bool isShow, unsigned battleCharacterID);
    void SetIsShowInfoSelectCursor(bool isShow, unsigned battleCharacterID);
    /// The unit whose turn it is, or 0.
    unsigned GetHostID() const;
    void SetSpotlight(bool isOn, unsigned activeSkillID);
    void UpdateBattleCharacterOrder();

    // The camera (BattleMapManagerCamera.cpp).

    static float GetDefaultZoomFactor();
    /// Puts the map on the screen and lets the player drag it.
    void Activate();
    /// Ends with sBattleScreenFocusedEvent. A negative duration asks for the camera's own speed.
    void FocusCoordinate(const sCell& cell, float seconds);
    void FocusBattleCharacter(unsigned battleCharacterID);
    /// Ends with sBattleScreenShakedEvent.
    void Shake();
    bool IsPanning() const { return _IsPanning; }
    void OnPan(engine::Point movement);
    void OnZoom(float ratio);
    /// The nearest position at which the map leaves none of the window bare, but for what covers its bottom.
    engine::Point AdjustPosition(engine::Point position) const;
    /// What may cover the display's bottom; each tells its own height, and the highest counts.
    enum class eCover
    {
        Hint,
        SkillPanel,
        Count,
    };
    /// How far up from the display's bottom this panel reaches while it is open. The map may rise above the highest,
    /// so that its last rows can be seen; when they shrink, the map glides back within its bounds.
    void SetCoveredBottom(eCover cover, float height);
    float GetCoveredBottom() const { return _CoveredBottom; }
    /// Moves the map as little as it must for the units' cells to stand wholly in view, clear of what covers the
    /// bottom; after the focus that is under way, if there is one.
    void KeepInView(std::initializer_list<unsigned> battleCharacterIDs);
    /// How far up from the display's bottom a node reaches; 0 when there is none or it is not shown.
    static float GetHeightAboveBottom(const engine::Node* node);

    // What a tap means (BattleMapManagerInput.cpp).

    void ChangeState(std::shared_ptr<cBattleMapState> state);
    /// Returns to the state before the last change.
    void StateBack();
    void GoBattleMapNormalState();
    void GoBattleMapMoveState(unsigned battleCharacterID, bool takesInput);
    void GoBattleMapTargetState(unsigned battleCharacterID);
    void GoBattleMapSkillState(unsigned activeSkillID, const sCell& centre);
    void GoBattleMapTerrainState();

    /// Shows who stands at a point of the map layer; true when that selected a target.
    bool SelectPosition(engine::Point point);
    /// The tapped unit while sBattleTargetSelectedEvent is dispatched, and 0 otherwise.
    unsigned GetSelectedTarget() const { return _SelectedTarget; }
    /// Has the HUD show the unit's information, or hide it.
    void SetIsShowCharacterInfo(bool isShow, unsigned battleCharacterID);
    /// Has the HUD show its back button, or hide it.
    void SetIsShowBack(bool isShow);
    void ShowTerrain();
    void ShowGridInfo(const sCell& cell);
    void HideTerrain();
    void OnTerrainBack();

    // Where a unit can go and whom it can hit (BattleMapManagerAreas.cpp).

    void MarkMovableArea(unsigned battleCharacterID);
    void MarkTargetableArea(unsigned battleCharacterID);
    void ClearMoveableArea();
    void ClearTargetableArea();
    /// Records whom the skill hits when it is aimed at the centre.
    void SetSkillCache(unsigned activeSkillID, const sCell& centre, bool showsAreas);
    void SetSkillCache(unsigned targetID, unsigned activeSkillID);
    void ClearSkillArea();
    void ClearEffectArea();

private:
    void SetUpGridGraph();
    void ReadSlots();
    void ReadAreas();
    void SetupAreaNameCache();
    void ForEachGrid(const std::function<void(const GridPtr&)>& visit) const;
    /// The cell that the unit has recorded; empty for no unit or a cell outside the map.
    GridPtr GetRecordedGrid(unsigned battleCharacterID) const;

    bool IsOnMap(unsigned battleCharacterID) const;
    GridPtr FindFreeGrid(const cBattleCharacter& unit, const sCell& wanted) const;
    bool PlaceOnSlot(unsigned battleCharacterID, const SlotMap& slots, int slot);
    bool PlaceOrAdd(unsigned battleCharacterID, const sCell& cell);
    void Relocate(cBattleCharacter& unit, cBattleGrid& destination);
    static void ApplyTerrain(const cBattleGrid& grid);
    static void RecoverTerrain(const cBattleGrid& grid);
    bool IsWalking() const { return _MovingUnit != 0 || _MovePath; }
    void StartWalk(unsigned battleCharacterID, const std::shared_ptr<const sPathInfo>& path);
    void OnBattleCharacterMoved();
    void FinishWalk();
    void SetCanPlayerControl(bool canControl);

    void RefineMapPosition();
    engine::Point Clamp(engine::Point position, float coveredBottom) const;
    /// The position nearest to the given one at which the cells stand wholly in the part of the display left clear.
    engine::Point BringIntoView(engine::Point position, const std::vector<sCell>& cells) const;
    /// A move that a later order to the camera cancels; it tells no one when it ends.
    void Glide(engine::Point destination);
    void StopGlide();
    void StartPanGesture();
    void PreparePinchGesture();
    void RegisterPanningEvent(QVLib::QVGesture::cPanGesture& gesture);
    void RegisterPanEndEvent(QVLib::QVGesture::cPanGesture& gesture);
    void RegisterPinchStartEvent(QVLib::QVGesture::cPinchGesture& gesture);
    void RegisterPinchEvent(QVLib::QVGesture::cPinchGesture& gesture);
    void RegisterPinchEndEvent(QVLib::QVGesture::cPinchGesture& gesture);
    void UnregisterGesture();

    void MarkTargets(const cBattleCharacter& unit, const cActiveSkill& skill);
    void MarkMainTargetingBattleCharacter(const sCell& cell, const cActiveSkill& skill);
    void MarkSkillArea(const sCell& cell, const cActiveSkill& skill, bool isShow);
    void MarkEffectArea(const sCell& cell, const cSkillEffect& effect, bool isShow);
    /// The ID of the unit on the cell, when the actor's skill or effect may hit it.
    std::optional<unsigned> FindTargetAt(const sCell& cell, ePartyTargetType partyTarget, unsigned actorID) const;

    unsigned _SelectedTarget = 0;
    std::shared_ptr<cBattleMap> _BattleMap;
    std::shared_ptr<cBattleMiniMap> _MiniMap;
    sCell _MainSlot = NO_CELL;
    engine::LuaFunction _OnMoveHandler;
    engine::LuaFunction _OnMoveEndedHandler;
    cBattleSystem* _BattleSystem;
    std::shared_ptr<cTerrainUI> _TerrainUI;

    unsigned _PanGestureID = 0;
    unsigned _PinchGestureID = 0;
    float _PinchStartZoom = 0.0f;
    engine::Point _PinchStartPosition;
    engine::Point _ZoomCentre;
    bool _IsPanning = false;
    std::array<float, static_cast<std::size_t>(eCover::Count)> _Covers{};
    float _CoveredBottom = 0.0f;
    int _RunningFocuses = 0;
    std::vector<sCell> _CellsToKeepInView;
    /// The map's glide back within its bounds, which any later order of the camera stops.
    engine::Ref<engine::Action> _Glide;

    /// Indexed [x][y].
    std::vector<std::vector<GridPtr>> _Grids;
    std::shared_ptr<cBattleMapState> _State;
    std::shared_ptr<cBattleMapState> _PreviousState;
    engine::Size _GraphSize;

    std::shared_ptr<const sPathInfo> _MovePath;
    int _Step = -1;
    unsigned _MovingUnit = 0;
    sCell _RollbackCell = NO_CELL;
    QVLib::EventHandlerPtr _StepHandler;

    SlotMap _CompanionSlots;
    SlotMap _EnemySlots;
    SlotMap _NPCSlots;
    QVLib::cHashMap<QVLib::cBasicString, QVLib::cVector<GridPtr>> _AreaCache;
};
