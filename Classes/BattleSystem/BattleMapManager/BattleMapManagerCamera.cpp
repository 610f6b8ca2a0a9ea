#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"

#include "Classes/BattleSystem/BattleLayer.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleUnits.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Engine/Scene/Director.h"
#include "Library/Extension/CallFuncAction.h"
#include "Library/QVLib/Gesture/GestureManager.h"
#include "Library/QVLib/Gesture/PanGesture.h"
#include "Library/QVLib/Gesture/PinchGesture.h"

#include <utility>

using namespace QVLib::QVGesture;

namespace
{
using namespace engine::actions;

constexpr float DEFAULT_ZOOM = 0.75f;
constexpr float MIN_ZOOM = 0.5f;
constexpr float MAX_ZOOM = 1.0f;
constexpr unsigned PAN_FINGERS = 1;

constexpr float FOCUS_POINTS_PER_SECOND = 480.0f;
constexpr float AT_FOCUS_SPEED = -1.0f;

constexpr engine::Point SHAKE_OFFSET{25, 0};
constexpr float SHAKE_STEP_SECONDS = 0.05f;
constexpr unsigned SHAKE_COUNT = 6;

engine::Rect VisibleArea()
{
    return {engine::director().visibleOrigin(), engine::director().visibleSize()};
}

void Unregister(unsigned& gestureID)
{
    QVLib::cSingleton<cGestureManager>::Instance()->UnregisterGesture(std::exchange(gestureID, 0));
}
}

float cBattleMapManager::GetDefaultZoomFactor()
{
    return DEFAULT_ZOOM;
}

void cBattleMapManager::Activate()
{
    if (!_BattleSystem || !_BattleMap)
        return;

    _BattleMap->removeFromParent(false);
    _BattleSystem->GetBattleLayer()->AddChild(_BattleMap);
    _BattleSystem->GetBattleScheduler()->ScheduleNode(_BattleMap);
    _BattleMap->setScale(GetDefaultZoomFactor());
    // The set-up screen leaves the map wherever it had scrolled it.
    RefineMapPosition();
    StartPanGesture();
    PreparePinchGesture();
}

void cBattleMapManager::FocusCoordinate(const sCell& cell, float seconds)
{
    const engine::Point middle = _BattleMap->toLocal(VisibleArea().centre());
    const engine::Point shift = (middle - _BattleMap->ConvertToPosition(cell)) * _BattleMap->scaleX();
    const engine::Point destination = AdjustPosition(_BattleMap->position() + shift);
    if (seconds < 0)
        seconds = (destination - _BattleMap->position()).length() / FOCUS_POINTS_PER_SECOND;

    SetCanPlayerControl(false);
    const auto onFocused = cCallFuncAction::create([this] {
        if (!IsWalking())
            SetCanPlayerControl(true);
        Dispatch<sBattleScreenFocusedEvent>(*this);
    });
    _BattleMap->runAction(sequence({moveTo(seconds, destination), onFocused.get()}));
}

void cBattleMapManager::FocusBattleCharacter(unsigned battleCharacterID)
{
    if (const auto unit = FindUnit(battleCharacterID))
        FocusCoordinate(unit->GetPosition(), AT_FOCUS_SPEED);
}

void cBattleMapManager::Shake()
{
    const engine::Point offset = SHAKE_OFFSET * engine::director().resourceScale();
    auto* toAndFro = sequence({moveBy(SHAKE_STEP_SECONDS, offset), moveBy(SHAKE_STEP_SECONDS, -offset)});
    const auto onShaked = cCallFuncAction::create([this] { Dispatch<sBattleScreenShakedEvent>(*this); });
    _BattleMap->runAction(sequence({repeat(toAndFro, SHAKE_COUNT), onShaked.get()}));
}

void cBattleMapManager::OnPan(engine::Point movement)
{
    _BattleMap->setPosition(_BattleMap->position() + movement);
    RefineMapPosition();
}

void cBattleMapManager::OnZoom(float ratio)
{
    if (_PinchStartZoom <= 0)
        return;

    const float zoom = std::clamp(_PinchStartZoom * ratio, MIN_ZOOM, MAX_ZOOM);
    _BattleMap->setScale(zoom);
    _BattleMap->setPosition(_ZoomCentre + (_PinchStartPosition - _ZoomCentre) * (zoom / _PinchStartZoom));
    RefineMapPosition();
}

engine::Point cBattleMapManager::AdjustPosition(engine::Point position) const
{
    // What the display shows, not the whole design area: a cropped display would hide the rows along its edges.
    const engine::Rect window = VisibleArea();
    const engine::Size map = _BattleMap->contentSize() * _BattleMap->scaleX();
    // The lower bound wins, so a map smaller than the window sticks to the right and the top.
    return {std::max(std::min(position.x, window.origin.x), window.origin.x + window.size.width - map.width),
            std::max(std::min(position.y, window.origin.y), window.origin.y + window.size.height - map.height)};
}

void cBattleMapManager::RefineMapPosition()
{
    const engine::Point clamped = AdjustPosition(_BattleMap->position());
    _PinchStartPosition = _PinchStartPosition + (clamped - _BattleMap->position());
    _BattleMap->setPosition(clamped);
}

void cBattleMapManager::StartPanGesture()
{
    const auto pan = cPanGesture::create(PAN_FINGERS);
    RegisterPanningEvent(*pan);
    RegisterPanEndEvent(*pan);
    Unregister(_PanGestureID);
    _PanGestureID = QVLib::cSingleton<cGestureManager>::Instance()->RegisterGesture(pan);
}

void cBattleMapManager::PreparePinchGesture()
{
    // Zooming is switched off: the recogniser is not handed to the gesture manager, so no touch reaches it.
    const auto pinch = cPinchGesture::create();
    RegisterPinchStartEvent(*pinch);
    RegisterPinchEvent(*pinch);
    RegisterPinchEndEvent(*pinch);
    Unregister(_PinchGestureID);
}

void cBattleMapManager::RegisterPanningEvent(cPanGesture& gesture)
{
    gesture.RegisterEventHandler<cPanningEventHandler>([this](const cPanGesture& pan) {
        _IsPanning = true;
        if (const auto info = pan.GetActivePanInfo())
            OnPan(info->_LastDelta);
        return true;
    });
}

void cBattleMapManager::RegisterPanEndEvent(cPanGesture& gesture)
{
    gesture.RegisterEventHandler<cPanEndEventHandler>([this](const cPanGesture&) {
        _IsPanning = false;
        return true;
    });
}

void cBattleMapManager::RegisterPinchStartEvent(cPinchGesture& gesture)
{
    gesture.RegisterEventHandler<cPinchStartEventHandler>([this](const cPinchGesture&) {
        Unregister(_PanGestureID);
        _PinchStartZoom = _BattleMap->scaleX();
        _PinchStartPosition = _BattleMap->position();
        return true;
    });
}

void cBattleMapManager::RegisterPinchEvent(cPinchGesture& gesture)
{
    gesture.RegisterEventHandler<cPinchEventHandler>([this](const cPinchGesture& pinch) {
        OnZoom(pinch._Scale);
        return true;
    });
}

void cBattleMapManager::RegisterPinchEndEvent(cPinchGesture& gesture)
{
    gesture.RegisterEventHandler<cPinchEndEventHandler>([this](const cPinchGesture&) {
        _PinchStartZoom = 0;
        StartPanGesture();
        return true;
    });
}

void cBattleMapManager::UnregisterGesture()
{
    Unregister(_PanGestureID);
    Unregister(_PinchGestureID);
}
