/*
 * Places, moves and lights the figures of the units on the map. Each figure is an animator kept in
 * _Animators under its battle character ID and attached to _UnitLayer, and the other methods find
 * it through that table. Drawing order follows the row of the cell, which the spotlight raises for
 * chosen figures and later restores. AddCharacter has to come first for an ID: without a figure,
 * the movement methods return quietly.
 */
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"

#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleUnits.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/GameSystem/Sound/SoundManager.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Engine/Action/Action.h"
#include "Engine/Scene/Label.h"
#include "Library/Extension/EngineObject.h"

namespace
{
// The figure's step and the map's focus both take this time, so they end together.
constexpr float STEP_SECONDS = 0.25f;
constexpr engine::Color SPOTLIGHT_COLOR{0, 0, 0, 128};
// Has to exceed the row numbers in use, or figures in the lower rows would stand in front of the
// dark layer without being lifted.
constexpr int SPOTLIGHT_DEPTH = 100;
constexpr auto DEBUG_LABEL_FONT = "Marker Felt";
constexpr float DEBUG_LABEL_SIZE = 10;
constexpr int DEBUG_LABEL_DEPTH = 100;

/// A figure's depth is its row, so that those further down the map stand in front.
void SetDrawingDepth(engine::Node& node, int depth)
{
    node.setZOrder(depth);
    node.setDepth(static_cast<float>(depth));
}

void AddDebugLabel(cAnimator& animator, unsigned battleCharacterID)
{
    auto* label = engine::make<engine::Label>(QVLib::ToString(battleCharacterID), DEBUG_LABEL_FONT, DEBUG_LABEL_SIZE);
    SetDrawingDepth(*label, DEBUG_LABEL_DEPTH);
    animator.addChild(label);
}
}

void cBattleMap::AddCharacter(unsigned battleCharacterID)
{
    const auto unit = FindUnit(battleCharacterID);
    if (!unit)
        return;
    const auto animator =
        cAnimator::CreateFromXMLFile(unit->GetClassData()->GetCharacterPath(), battleCharacterID, true);
    if (!animator)
        return;

    if (const auto scheduler = _BattleSystem->GetBattleScheduler())
        scheduler->ScheduleAnimator(animator);
    if (_BattleSystem->GetIsShowDebugInfo())
        AddDebugLabel(*animator, battleCharacterID);

    // The entry must exist before FlashBattleCharacter, which looks the figure up by its ID to
    // place it.
    _Animators[battleCharacterID] = animator;
    _UnitLayer->addChild(animator.get());
    FlashBattleCharacter(battleCharacterID, unit->GetPosition());
    animator->PlayIdle(true);
}

void cBattleMap::RemoveCharacter(unsigned battleCharacterID)
{
    if (const auto animator = GetCharacter(battleCharacterID))
        animator->removeFromParent();
    _Animators.erase(battleCharacterID);
}

std::shared_ptr<cAnimator> cBattleMap::GetCharacter(unsigned battleCharacterID) const
{
    const auto animator = _Animators.find(battleCharacterID);
    return animator ? *animator : nullptr;
}

// An unknown ID gives the default point, which cannot be told apart from a figure standing there.
engine::Point cBattleMap::GetCharacterPosition(unsigned battleCharacterID) const
{
    const auto animator = GetCharacter(battleCharacterID);
    return animator ? animator->position() : engine::Point{};
}

// Follows the drawn figure, so in the middle of a step it can differ from the cell that the unit
// has recorded.
sCell cBattleMap::GetCharacterCoordinate(unsigned battleCharacterID) const
{
    return ConvertToCoordinate(GetCharacterPosition(battleCharacterID));
}

// The depth changes to that of the target row as the step begins, while the position gets there
// only at its end. Without a figure for the ID, this call leads to no moved event, so a caller
// must not wait for one.
void cBattleMap::MoveBattleCharacter(unsigned battleCharacterID, const sCell& cell)
{
    using namespace engine::actions;

    const auto animator = GetCharacter(battleCharacterID);
    if (!animator)
        return;

    SetDrawingDepth(*animator, cell.y);
    animator->runAction(sequence({moveTo(STEP_SECONDS, ConvertToPosition(cell)), call([this] { OnMoved(); })}));
    _BattleSystem->GetBattleMapManager()->FocusCoordinate(cell, STEP_SECONDS);
    // The figure turns by comparing the column with the cell that it is leaving.
    animator->SetFacing(cell.x);
    animator->SetCell(cell);
}

void cBattleMap::OnMoved()
{
    Dispatch<sMapCharacterMovedEvent>(*this);
}

// Sets position, cell and depth together, at once and without a moved event.
void cBattleMap::FlashBattleCharacter(unsigned battleCharacterID, const sCell& cell)
{
    const auto animator = GetCharacter(battleCharacterID);
    if (!animator)
        return;

    animator->setPosition(ConvertToPosition(cell));
    animator->SetCell(cell);
    SetDrawingDepth(*animator, cell.y);
}

// If the figure or the unit is missing, onAppeared is not called.
void cBattleMap::AppearBattleCharacter(unsigned battleCharacterID, const std::function<void()>& onAppeared)
{
    const auto animator = GetCharacter(battleCharacterID);
    const auto unit = FindUnit(battleCharacterID);
    if (!animator || !unit)
        return;

    // Registered before the effect starts, so that its end cannot be missed. The callback is
    // captured by value because it runs after this method has returned.
    animator->RegisterEventHandler<FTC::cEndEffectEventHandler>([onAppeared](const auto&) {
        if (onAppeared)
            onAppeared();
        return false;
    });
    animator->PlayAppear(true, unit->GetParty());
    Sounds().PlayAppearSFX();
}

void cBattleMap::RecalculateFacing()
{
    // Cut to a whole column: a map 15 wide gives 7.
    const auto middleColumn = static_cast<int>(GetMapSize().width * 0.5f);
    for (const auto& [id, animator] : _Animators)
        animator->SetFacing(middleColumn);
}

void cBattleMap::UpdateBattleCharacterOrder()
{
    for (const auto& [id, animator] : _Animators)
        animator->UpdateOrder();
}

// The dark layer sits among the figures in _UnitLayer, so depth alone decides who is dimmed.
void cBattleMap::CreateSpotlight()
{
    _Spotlight = MakeEngineObject<engine::ColorLayer>(SPOTLIGHT_COLOR, contentSize());
    _Spotlight->setVisible(false);
    SetDrawingDepth(*_Spotlight, SPOTLIGHT_DEPTH);
    _UnitLayer->addChild(_Spotlight.get());
}

void cBattleMap::SetSpotlight(bool isOn, unsigned activeSkillID)
{
    _Spotlight->setVisible(isOn);
    if (isOn)
    {
        for (const unsigned target : BattleCharacters().GetSkillTargetingBattleCharacter(activeSkillID))
            LiftIntoSpotlight(target);
        LiftIntoSpotlight(_BattleSystem->GetBattleMapManager()->GetHostID());
        return;
    }

    // Depths are taken afresh from the units' recorded rows rather than lowered by a fixed amount,
    // so it does not matter how often a figure was lifted.
    for (const auto& [id, animator] : _Animators)
    {
        if (const auto unit = FindUnit(id))
            SetDrawingDepth(*animator, unit->GetPosition().y);
    }
}

// Adding to the current depth keeps the lifted figures in row order: rows 3 and 7 become 103 and
// 107. A figure lifted twice, such as a host that is also a target, goes up by 100 each time.
void cBattleMap::LiftIntoSpotlight(unsigned battleCharacterID)
{
    if (const auto animator = GetCharacter(battleCharacterID))
        SetDrawingDepth(*animator, SPOTLIGHT_DEPTH + animator->zOrder());
}
