/*
 * Decides what input on the map means by switching between state objects, and turns a tapped point
 * into a selected target or displayed information. Each Go method builds a state and hands it to
 * ChangeState, which leaves the old state before entering the new one and remembers one step of
 * history for StateBack. The HUD, the terrain screen and the map's cursors are driven from here.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"

#include "Classes/BattleSystem/BattleCommand.h"
#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapState.h"
#include "Classes/BattleSystem/BattleMapManager/BattleUnits.h"
#include "Classes/BattleSystem/BattleMapManager/TerrainUI.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/Command/CommandCenter.h"
#include "Engine/Lua/LuaEngine.h"

void cBattleMapManager::ChangeState(std::shared_ptr<cBattleMapState> state)
{
    if (_State)
        _State->Exit();
    _PreviousState = _State;
    if (!state)
        return;

    // Stored before Enter, so that the new state is already the current one while it sets itself
    // up. The local pointer keeps it alive even if Enter leads to further changes.
    _State = state;
    state->Enter();
}

void cBattleMapManager::StateBack()
{
    // The history is one step deep and the two states swap: after going from normal to target, one
    // call returns to normal and a second to target. The same object is entered again, not a new
    // one.
    if (_PreviousState)
        ChangeState(_PreviousState);
}

void cBattleMapManager::GoBattleMapNormalState()
{
    ChangeState(std::make_shared<cBattleMapStateNormal>(this));
}

void cBattleMapManager::GoBattleMapMoveState(unsigned battleCharacterID, bool takesInput)
{
    ChangeState(std::make_shared<cBattleMapStateMove>(this, battleCharacterID, takesInput));
    // The script is called after the state has been entered, so it finds the move state in place.
    if (_OnMoveHandler)
        engine::LuaEngine::instance().call(_OnMoveHandler, {static_cast<int>(battleCharacterID)});
}

void cBattleMapManager::GoBattleMapTargetState(unsigned battleCharacterID)
{
    ChangeState(std::make_shared<cBattleMapStateTarget>(this, battleCharacterID));
}

void cBattleMapManager::GoBattleMapSkillState(unsigned activeSkillID, const sCell& centre)
{
    ChangeState(std::make_shared<cBattleMapStateSkill>(this, activeSkillID, centre));
}

void cBattleMapManager::GoBattleMapTerrainState()
{
    // A second terrain state would push the interrupted one out of the history, leaving no way back.
    if (!std::dynamic_pointer_cast<cBattleMapStateTerrain>(_State))
        ChangeState(std::make_shared<cBattleMapStateTerrain>(this));
}

bool cBattleMapManager::SelectPosition(engine::Point point)
{
    const GridPtr grid = GetBattleGrid(_BattleMap->ConvertToCoordinate(point));
    if (!grid)
        return false;

    const unsigned occupant = grid->GetBattleCharacterID();
    // A tap on an empty cell hides the cursor and the information, while a tap outside the map has
    // returned above and leaves both as they were.
    SetIsShowInfoSelectCursor(occupant != 0, occupant);
    SetIsShowCharacterInfo(occupant != 0, occupant);
    if (occupant == 0 || !grid->IsTargetable())
        return false;

    _SelectedTarget = occupant;
    Dispatch<sBattleTargetSelectedEvent>(*this);
    _SelectedTarget = 0;
    return true;
}

void cBattleMapManager::SetIsShowCharacterInfo(bool isShow, unsigned battleCharacterID)
{
    if (const auto hud = _BattleSystem->GetBattleUIManager())
        hud->SetIsShowCharacterInfo(isShow, battleCharacterID);
}

void cBattleMapManager::SetIsShowBack(bool isShow)
{
    if (const auto hud = _BattleSystem->GetBattleUIManager())
        hud->SetIsShowBack(isShow);
}

void cBattleMapManager::ShowTerrain()
{
    _BattleSystem->GetBattleLayer()->AddChild(_TerrainUI);
    // The screen opens on the cell in the middle of the view; if that lies outside the map, no
    // cell is shown yet.
    ShowGridInfo(_BattleMap->GetScreenCenterCoordinate());
}

void cBattleMapManager::ShowGridInfo(const sCell& cell)
{
    const GridPtr grid = GetBattleGrid(cell);
    if (!grid)
        return;

    const auto occupant = FindUnit(grid->GetBattleCharacterID());
    _BattleMap->ShowTerrainCursor(cell);
    _TerrainUI->ShowGridTerrainInfo(grid);
    _TerrainUI->SetIsShowCharacterInfo(occupant != nullptr, occupant);
}

void cBattleMapManager::HideTerrain()
{
    _BattleMap->HideTerrainCursor();
    // The manager still holds the screen, so ShowTerrain can add the same object again.
    _TerrainUI->removeFromParent(false);
}

void cBattleMapManager::OnTerrainBack()
{
    PushCommand<cExitTerrainCommand>(_BattleSystem);
}
