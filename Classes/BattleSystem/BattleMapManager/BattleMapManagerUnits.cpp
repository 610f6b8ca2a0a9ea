/*
 * Keeps the places of units on the battlefield, which are held as the unit's own position, as the
 * ID on a grid cell and as the figure on the map. A request for a place looks for a free cell,
 * then ends in AddCharacter for a newcomer or in Relocate for a unit that already stands
 * somewhere. A walk relocates the unit to its goal at once; the map's step events then lead the
 * figure along the path until FinishWalk clears the walk and reports its end.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"

#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleUnits.h"
#include "Classes/BattleSystem/BattleMapManager/Path/NodeFinder.h"
#include "Classes/BattleSystem/BattleMapManager/Path/PathFinder.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Engine/Lua/LuaEngine.h"

#include <utility>

bool cBattleMapManager::IsOnMap(unsigned battleCharacterID) const
{
    // A recorded cell is no proof, since another unit may hold it; the cell must carry this ID as
    // well.
    const GridPtr grid = GetRecordedGrid(battleCharacterID);
    return grid && grid->GetBattleCharacterID() == battleCharacterID;
}

// Does nothing when the cell is already taken, even by this very unit, so a second call cannot add
// the terrain rates twice.
void cBattleMapManager::AddCharacter(unsigned battleCharacterID)
{
    const GridPtr grid = GetRecordedGrid(battleCharacterID);
    if (!grid || grid->GetBattleCharacterID() != 0)
        return;

    grid->SetBattleCharacterID(battleCharacterID);
    FindUnit(battleCharacterID)->SetPosition(grid->GetPosition());
    _BattleMap->AddCharacter(battleCharacterID);
    ApplyTerrain(*grid);
}

void cBattleMapManager::RemoveCharacter(unsigned battleCharacterID)
{
    // A unit whose recorded cell belongs to another must not clear it; the figure goes in either
    // case.
    if (IsOnMap(battleCharacterID))
        GetRecordedGrid(battleCharacterID)->ClearCharacter();
    _BattleMap->RemoveCharacter(battleCharacterID);

    // Its figure will never report another step.
    if (IsWalking() && battleCharacterID == _MovingUnit)
        FinishWalk();
}

void cBattleMapManager::LoadBattleCharacter()
{
    for (const auto& unit : BattleCharacters().FindAllBattleCharacter())
        AddCharacter(unit->GetBattleCharacterID());
}

bool cBattleMapManager::AddMainCharacter(unsigned battleCharacterID)
{
    return PlaceOrAdd(battleCharacterID, _MainSlot);
}

// When the wanted cell is taken, the nearest free one is used, and a failed search leaves the unit
// where it was.
bool cBattleMapManager::SetBattleCharacterPosition(unsigned battleCharacterID, const sCell& cell)
{
    if (!IsOnMap(battleCharacterID))
        return false;

    // The unit's own cell counts as free while the search runs.
    const auto unit = FindUnit(battleCharacterID);
    const GridPtr home = GetRecordedGrid(battleCharacterID);
    // Without this, a unit at (3, 4) that is sent to (3, 4) would find the cell taken, by itself,
    // and be pushed elsewhere.
    home->ClearCharacter();
    const GridPtr destination = FindFreeGrid(*unit, cell);
    // Has to be back before Relocate, which finds the unit by this ID to take off its old terrain
    // rates.
    home->SetBattleCharacterID(battleCharacterID);
    if (!destination)
        return false;

    Relocate(*unit, *destination);
    _BattleMap->FlashBattleCharacter(battleCharacterID, destination->GetPosition());
    return true;
}

bool cBattleMapManager::SetBattleCharacterPosition(unsigned battleCharacterID, int slot)
{
    const auto unit = FindUnit(battleCharacterID);
    const ePartyType party = unit ? unit->GetParty() : ePartyType::None;
    if (party == ePartyType::Player)
        return PlaceOnSlot(battleCharacterID, _NPCSlots, slot);
    return party == ePartyType::Enemy && PlaceOnSlot(battleCharacterID, _EnemySlots, slot);
}

void cBattleMapManager::SetCompainionPosition(unsigned battleCharacterID, int slot)
{
    const auto unit = FindUnit(battleCharacterID);
    if (unit && unit->GetParty() == ePartyType::Player)
        PlaceOnSlot(battleCharacterID, _CompanionSlots, slot);
}

bool cBattleMapManager::PlaceOnSlot(unsigned battleCharacterID, const SlotMap& slots, int slot)
{
    return slots.contains(slot) && PlaceOrAdd(battleCharacterID, slots.at(slot));
}

// A unit that already stands on the map is moved, figure and all. A newcomer has its position set
// first, because AddCharacter looks up the cell recorded for the unit.
bool cBattleMapManager::PlaceOrAdd(unsigned battleCharacterID, const sCell& cell)
{
    if (IsOnMap(battleCharacterID))
        return SetBattleCharacterPosition(battleCharacterID, cell);

    const auto unit = FindUnit(battleCharacterID);
    const GridPtr grid = unit ? FindFreeGrid(*unit, cell) : nullptr;
    if (!grid)
        return false;

    unit->SetPosition(grid->GetPosition());
    AddCharacter(battleCharacterID);
    return true;
}

cBattleMapManager::GridPtr cBattleMapManager::FindFreeGrid(const cBattleCharacter& unit, const sCell& wanted) const
{
    const GridPtr grid = GetBattleGrid(wanted);
    if (!grid || grid->GetBattleCharacterID() == 0)
        return grid;
    return GetBattleGrid(cNodeFinder(weak_from_this()).FindNearEmptyNode(wanted, GetMovePathType(unit)));
}

// The unit must stand on the map, as its home cell is used unchecked; both callers ask IsOnMap
// first. Moving the figure is left to them.
void cBattleMapManager::Relocate(cBattleCharacter& unit, cBattleGrid& destination)
{
    const GridPtr home = GetBattleGrid(unit.GetPosition());
    RecoverTerrain(*home);
    // Clearing before the destination is set lets both be the same cell; the other way round the
    // unit would end up without one.
    home->ClearCharacter();

    destination.SetBattleCharacterID(unit.GetBattleCharacterID());
    unit.SetPosition(destination.GetPosition());
    ApplyTerrain(destination);
}

// Relocate pairs this with RecoverTerrain for the old cell, so that a unit which moves does not
// pile up the rates of the cells it has left.
void cBattleMapManager::ApplyTerrain(const cBattleGrid& grid)
{
    if (const auto unit = FindUnit(grid.GetBattleCharacterID()))
    {
        unit->AppendEvadeRate(grid.GetDodgeRate());
        unit->AppendDefRate(grid.GetNormalDefence());
        unit->AppendMenRate(grid.GetMagicDefence());
    }
}

void cBattleMapManager::RecoverTerrain(const cBattleGrid& grid)
{
    if (const auto unit = FindUnit(grid.GetBattleCharacterID()))
    {
        unit->RecoverEvadeRate(grid.GetDodgeRate());
        unit->RecoverDefRate(grid.GetNormalDefence());
        unit->RecoverMenRate(grid.GetMagicDefence());
    }
}

void cBattleMapManager::FlashBattleCharacter(unsigned battleCharacterID, const sCell& cell)
{
    SetBattleCharacterPosition(battleCharacterID, cell);
    SetIsShowSelectCursor(true, battleCharacterID);
}

// Works once for each walk: after one from (2, 3) to (5, 3) the first call sends the unit back to
// (2, 3), and the exchange makes a second call do nothing.
void cBattleMapManager::RollbackPosition(unsigned battleCharacterID)
{
    if (_RollbackCell != NO_CELL)
        FlashBattleCharacter(battleCharacterID, std::exchange(_RollbackCell, NO_CELL));
}

void cBattleMapManager::AppearBattleCharacter(unsigned battleCharacterID, const std::function<void()>& onAppeared)
{
    _BattleMap->AppearBattleCharacter(battleCharacterID, onAppeared);
}

void cBattleMapManager::MoveBattleCharacter(unsigned battleCharacterID, const sCell& cell)
{
    if (IsWalking())
        return;

    std::shared_ptr<const sPathInfo> path;
    if (const GridPtr home = GetRecordedGrid(battleCharacterID))
    {
        const ePathType type = GetMovePathType(*FindUnit(battleCharacterID));
        path = cPathFinder(weak_from_this()).FindPath(home->GetPosition(), cell, type, home->GetParty());
    }
    MoveBattleCharacter(battleCharacterID, path);
}

void cBattleMapManager::MoveBattleCharacter(unsigned battleCharacterID, const std::shared_ptr<const sPathInfo>& path)
{
    // A path needs a start and at least one step. Anything less still reports an end, so that a
    // script which waits for one can go on.
    if (!path || path->Nodes.size() < 2 || !IsOnMap(battleCharacterID))
    {
        DispatchMoveEndedEvent();
        return;
    }
    if (IsWalking())
        return;

    // For the rules the unit has arrived already; only its figure takes the steps.
    const auto unit = FindUnit(battleCharacterID);
    const sCell goal = path->Nodes.back().Cell;
    // Has to be read before Relocate overwrites the unit's position.
    _RollbackCell = unit->GetPosition();
    Relocate(*unit, *GetBattleGrid(goal));
    StartWalk(battleCharacterID, path);
}

void cBattleMapManager::StartWalk(unsigned battleCharacterID, const std::shared_ptr<const sPathInfo>& path)
{
    _MovePath = path;
    _MovingUnit = battleCharacterID;
    _Step = 0;
    _StepHandler = _BattleMap->RegisterEventHandler<cMapCharacterMovedEventHandler>([this](const cBattleMap&) {
        OnBattleCharacterMoved();
        return true;
    });

    SetCanPlayerControl(false);
    _BattleMap->SetIsShowGoalCursor(true, path->Nodes.back().Cell);
    SetIsShowSelectCursor(false, 0);
    ClearMoveableArea();
    ClearTargetableArea();
    if (const auto animator = _BattleMap->GetCharacter(battleCharacterID))
        animator->PlayMove();
    OnBattleCharacterMoved();
}

// With a path of three nodes, StartWalk sends the figure to node 1, the first event to node 2, and
// the second event finds no further node and ends the walk. A missing figure ends it at once.
void cBattleMapManager::OnBattleCharacterMoved()
{
    const sPathInfo::sPathNodeInfo* next = _MovePath ? _MovePath->Nodes.at(++_Step) : nullptr;
    if (next && _BattleMap->GetCharacter(_MovingUnit))
        _BattleMap->MoveBattleCharacter(_MovingUnit, next->Cell);
    else
        FinishWalk();
}

void cBattleMapManager::FinishWalk()
{
    _BattleMap->UnregisterEventHandler(std::exchange(_StepHandler, nullptr));
    _BattleMap->SetIsShowSelectCursor(true, BattleCharacters().GetFirstBattleCharacter());
    if (const auto animator = _BattleMap->GetCharacter(_MovingUnit))
        animator->PlayIdle(false);

    // Cleared before the event, because a listener may start the next walk, whose fields would
    // otherwise be wiped here.
    _MovingUnit = 0;
    _MovePath.reset();
    DispatchMoveEndedEvent();
}

// Control returns before the script handler runs, so the script can take it away again; listeners
// of the event hear of the end last.
void cBattleMapManager::DispatchMoveEndedEvent()
{
    _BattleMap->SetIsShowGoalCursor(false, NO_CELL);
    SetCanPlayerControl(true);
    if (_OnMoveEndedHandler)
        engine::LuaEngine::instance().call(_OnMoveEndedHandler);
    Dispatch<sBattleCharacterMovedEvent>(*this);
}

void cBattleMapManager::SetCanPlayerControl(bool canControl)
{
    if (const auto flow = _BattleSystem->GetBattleManager())
        flow->CanPlayerControl(canControl);
}

void cBattleMapManager::SetIsShowSelectCursor(bool isShow, unsigned battleCharacterID)
{
    // The ID counts only when the cursor is shown, so callers that hide it can pass 0.
    _BattleMap->SetIsShowSelectCursor(isShow, isShow ? FindUnit(battleCharacterID) : nullptr);
}

void cBattleMapManager::SetIsShowInfoSelectCursor(bool isShow, unsigned battleCharacterID)
{
    _BattleMap->SetIsShowInfoSelectCursor(isShow, isShow ? FindUnit(battleCharacterID) : nullptr);
}

void cBattleMapManager::SetSpotlight(bool isOn, unsigned activeSkillID)
{
    _BattleMap->SetSpotlight(isOn, activeSkillID);
}

void cBattleMapManager::UpdateBattleCharacterOrder()
{
    _BattleMap->UpdateBattleCharacterOrder();
}
