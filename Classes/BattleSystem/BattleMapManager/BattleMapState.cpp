/*
 * Puts a phase's areas and cursors on the map at Enter and takes them off again at Exit, through
 * calls on the manager. States that take taps register a gesture with the global gesture manager,
 * which turns a tap into a call of OnTap. That gesture points back at the state, so it must be
 * unregistered before the state is gone.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleMapState.h"

#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleUnits.h"
#include "Library/QVLib/Gesture/GestureManager.h"
#include "Library/QVLib/Gesture/TapGesture.h"

#include <utility>

using namespace QVLib::QVGesture;

namespace
{
constexpr unsigned TAP_FINGERS = 1;
constexpr float MAX_TAP_MILLISECONDS = 400.0f;
}

void cBattleMapTapState::StartTakingTaps()
{
    const auto gesture = cMultipleTapGesture::create(TAP_FINGERS, MAX_TAP_MILLISECONDS);
    gesture->RegisterEventHandler<cMultipleTapEventHandler>([this](const cMultipleTapGesture& tap) {
        // A finger that pans the map is not choosing a cell.
        if (!_Manager->IsPanning())
            OnTap(_Manager->GetBattleMap()->toLocal(tap._TapPoint));
        return true;
    });
    // Entering twice would otherwise overwrite the ID of the first gesture, which could then no
    // longer be unregistered.
    StopTakingTaps();
    _TapGestureID = QVLib::cSingleton<cGestureManager>::Instance()->RegisterGesture(gesture);
}

// The ID is set back to 0, so the second Exit from the destructor does not unregister the same
// gesture again.
void cBattleMapTapState::StopTakingTaps()
{
    QVLib::cSingleton<cGestureManager>::Instance()->UnregisterGesture(std::exchange(_TapGestureID, 0));
}

void cBattleMapStateNormal::Enter()
{
    _Manager->SetIsShowInfoSelectCursor(false, 0);
}

cBattleMapStateMove::cBattleMapStateMove(cBattleMapManager* manager, unsigned battleCharacterID, bool takesInput)
    : cBattleMapTapState(manager), _BattleCharacterID(battleCharacterID), _TakesInput(takesInput)
{
}

void cBattleMapStateMove::Enter()
{
    // Emptied before the areas are marked, so that they are not built from targets found in an
    // earlier phase.
    BattleCharacters().ClearTargetableCache();
    _Manager->ForgetRollbackPosition();
    if (_TakesInput)
        StartTakingTaps();
    _Manager->MarkMovableArea(_BattleCharacterID);
    _Manager->MarkTargetableArea(_BattleCharacterID);
    _Manager->SetIsShowBack(false);
}

// SelectPosition comes first: a tap that it accepts never starts a walk. Otherwise only a cell
// marked as movable does, and a tap off the map is ignored.
void cBattleMapStateMove::OnTap(engine::Point point)
{
    if (_Manager->SelectPosition(point))
        return;

    const auto grid = _Manager->GetBattleGrid(_Manager->GetBattleMap()->ConvertToCoordinate(point));
    if (grid && grid->IsMovable())
        _Manager->MoveBattleCharacter(_BattleCharacterID, grid->GetPosition());
}

void cBattleMapStateMove::Exit()
{
    _Manager->ClearMoveableArea();
    _Manager->ClearTargetableArea();
    StopTakingTaps();
}

cBattleMapStateTarget::cBattleMapStateTarget(cBattleMapManager* manager, unsigned battleCharacterID)
    : cBattleMapTapState(manager), _BattleCharacterID(battleCharacterID)
{
}

void cBattleMapStateTarget::Enter()
{
    BattleCharacters().ClearTargetableCache();
    StartTakingTaps();
    _Manager->MarkTargetableArea(_BattleCharacterID);
    _Manager->SetIsShowBack(true);
}

void cBattleMapStateTarget::OnTap(engine::Point point)
{
    // The result is not needed, as a tap that selects nothing has no second meaning here.
    _Manager->SelectPosition(point);
}

void cBattleMapStateTarget::Exit()
{
    _Manager->ClearTargetableArea();
    StopTakingTaps();
}

cBattleMapStateSkill::cBattleMapStateSkill(cBattleMapManager* manager, unsigned activeSkillID, const sCell& centre)
    : cBattleMapState(manager), _ActiveSkillID(activeSkillID), _Centre(centre)
{
}

void cBattleMapStateSkill::Enter()
{
    _Manager->SetSkillCache(_ActiveSkillID, _Centre, true);
    _Manager->SetIsShowBack(true);
}

// Also hides the cursor and the character info, which Enter itself does not ask for.
void cBattleMapStateSkill::Exit()
{
    _Manager->ClearSkillArea();
    _Manager->ClearEffectArea();
    _Manager->SetIsShowInfoSelectCursor(false, 0);
    _Manager->SetIsShowCharacterInfo(false, 0);
}

void cBattleMapStateTerrain::Enter()
{
    StartTakingTaps();
    _Manager->ShowTerrain();
}

void cBattleMapStateTerrain::OnTap(engine::Point point)
{
    _Manager->ShowGridInfo(_Manager->GetBattleMap()->ConvertToCoordinate(point));
}

void cBattleMapStateTerrain::Exit()
{
    _Manager->HideTerrain();
    StopTakingTaps();
}
