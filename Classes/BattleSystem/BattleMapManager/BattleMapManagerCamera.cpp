/*
 * Moves the map node under the display: focusing on a cell, gliding, shaking, dragging and
 * zooming. Clamp holds the bounds, and AdjustPosition applies it with the height now covered by
 * panels. A focus is counted in _RunningFocuses and takes control from the player; corrections
 * asked for meanwhile wait until the last focus has ended. A glide is a silent correction, which a
 * focus, a shake, a drag or another glide stops first, so that two moves do not pull at the same
 * position.
 */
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

#include <algorithm>
#include <utility>

using namespace QVLib::QVGesture;

namespace
{
using namespace engine::actions;

constexpr float DEFAULT_ZOOM = 0.75f;
constexpr float MIN_ZOOM = 0.5f;
constexpr float MAX_ZOOM = 1.0f;
constexpr unsigned PAN_FINGERS = 1;

// Sets the duration of glides and of focuses without a given time: 240 points take half a second.
constexpr float FOCUS_POINTS_PER_SECOND = 480.0f;
constexpr float AT_FOCUS_SPEED = -1.0f;

// One shake goes out and back in 0.1 seconds, so six of them last 0.6 seconds.
constexpr engine::Point SHAKE_OFFSET{25, 0};
constexpr float SHAKE_STEP_SECONDS = 0.05f;
constexpr unsigned SHAKE_COUNT = 6;

engine::Rect VisibleArea()
{
    return {engine::director().visibleOrigin(), engine::director().visibleSize()};
}

void Unregister(unsigned& gestureID)
{
    // The stored ID is already 0 when the manager receives the old one, so the same gesture is not
    // unregistered twice.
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
    // The scale must be set before the position is refined, because the bounds depend on the
    // scaled size of the map.
    _BattleMap->setScale(GetDefaultZoomFactor());
    // The set-up screen leaves the map wherever it had scrolled it.
    RefineMapPosition();
    StartPanGesture();
    PreparePinchGesture();
}

void cBattleMapManager::FocusCoordinate(const sCell& cell, float seconds)
{
    const engine::Point middle = _BattleMap->toLocal(VisibleArea().centre());
    // The difference is in the map's own units, and the scale turns it into a shift of the node.
    // At scale 0.75, a cell 200 units to the right of the middle moves the map 150 to the left.
    const engine::Point shift = (middle - _BattleMap->ConvertToPosition(cell)) * _BattleMap->scaleX();
    // Centred as if nothing covered the display, then raised only as far as a panel would hide the cell.
    const engine::Point destination = BringIntoView(Clamp(_BattleMap->position() + shift, 0), {cell});
    if (seconds < 0)
        seconds = (destination - _BattleMap->position()).length() / FOCUS_POINTS_PER_SECOND;

    StopGlide();
    // Counted rather than flagged, because a second focus may start before the first has ended;
    // only the last one to end makes the correction below.
    ++_RunningFocuses;
    SetCanPlayerControl(false);
    const auto onFocused = cCallFuncAction::create([this] {
        --_RunningFocuses;
        // During a walk, control stays with the walk even though the camera has arrived.
        if (!IsWalking())
            SetCanPlayerControl(true);
        // What was covered may have changed while the map moved.
        if (_RunningFocuses == 0)
            Glide(BringIntoView(AdjustPosition(_BattleMap->position()), std::exchange(_CellsToKeepInView, {})));
        // Sent last, so that a handler which asks for another focus stops the glide begun above
        // instead of being disturbed by it.
        Dispatch<sBattleScreenFocusedEvent>(*this);
    });
    _BattleMap->runAction(sequence({moveTo(seconds, destination), onFocused.get()}));
}

void cBattleMapManager::SetCoveredBottom(eCover cover, float height)
{
    _Covers.at(static_cast<std::size_t>(cover)) = std::max(height, 0.0f);
    // With the hint at 120 and the skill panel at 300 the map may rise by 300; once the panel
    // reports 0, the limit falls to 120 and a map above it glides down. During a focus nothing
    // moves here, as its end reads the new height.
    _CoveredBottom = *std::ranges::max_element(_Covers);
    if (_BattleMap && _RunningFocuses == 0)
        Glide(AdjustPosition(_BattleMap->position()));
}

void cBattleMapManager::KeepInView(std::initializer_list<unsigned> battleCharacterIDs)
{
    std::vector<sCell> cells;
    for (const unsigned battleCharacterID : battleCharacterIDs)
    {
        if (const auto unit = FindUnit(battleCharacterID))
            cells.push_back(unit->GetPosition());
    }
    if (!_BattleMap || cells.empty())
        return;
    if (_RunningFocuses > 0)
    {
        // Cells from several calls add up, and the end of the last running focus uses them once
        // and empties the list.
        _CellsToKeepInView.insert(_CellsToKeepInView.end(), cells.begin(), cells.end());
        return;
    }
    Glide(BringIntoView(AdjustPosition(_BattleMap->position()), cells));
}

float cBattleMapManager::GetHeightAboveBottom(const engine::Node* node)
{
    if (!node || !node->isShown() || !node->parent())
        return 0;
    // The bounding box is in the parent's coordinates, so the parent, not the node itself,
    // converts its top to the display.
    const engine::Rect box = node->boundingBox();
    const float top = node->parent()->toWorld({box.left(), box.top()}).y;
    return std::max(top - VisibleArea().bottom(), 0.0f);
}

engine::Point cBattleMapManager::BringIntoView(engine::Point position, const std::vector<sCell>& cells) const
{
    if (cells.empty())
        return position;

    // The cells' reach on the screen with the map at the given position.
    const engine::Point offset = position - _BattleMap->position();
    const engine::Point half = _BattleMap->GetTileSize().centre();
    // toWorld answers for where the map is now; the offset carries the result over to the position
    // being examined.
    engine::Point low = _BattleMap->toWorld(_BattleMap->ConvertToPosition(cells.front())) + offset;
    engine::Point high = low;
    for (const sCell& cell : cells)
    {
        const engine::Point centre = _BattleMap->toWorld(_BattleMap->ConvertToPosition(cell)) + offset;
        low = {std::min(low.x, centre.x), std::min(low.y, centre.y)};
        high = {std::max(high.x, centre.x), std::max(high.y, centre.y)};
    }
    low = low - half;
    high = high + half;

    engine::Rect clear = VisibleArea();
    // Limited to the display's height, so that the clear area cannot get a negative height.
    const float covered = std::min(_CoveredBottom, clear.size.height);
    clear.origin.y += covered;
    clear.size.height -= covered;
    // Where the cells cannot all fit, the lowest and the leftmost win.
    const auto shiftInto = [](float from, float to, float lowEdge, float highEdge) {
        // A span from 50 to 100 with a clear range of 300 to 700 gives 250, one from 650 to 750
        // gives -50, and one already inside gives 0.
        return std::max(std::min(0.0f, highEdge - to), lowEdge - from);
    };
    const engine::Point shift{shiftInto(low.x, high.x, clear.left(), clear.right()),
                              shiftInto(low.y, high.y, clear.bottom(), clear.top())};
    // The map's bounds have the last word over the wish to show the cells.
    return AdjustPosition(position + shift);
}

void cBattleMapManager::Glide(engine::Point destination)
{
    StopGlide();
    const engine::Point from = _BattleMap->position();
    // Without a distance to cover no action is started, so calling this for a map already in place
    // costs nothing.
    if (destination == from)
        return;
    _Glide = moveTo((destination - from).length() / FOCUS_POINTS_PER_SECOND, destination);
    _BattleMap->runAction(_Glide.get());
}

void cBattleMapManager::StopGlide()
{
    if (_BattleMap && _Glide)
        _BattleMap->stopAction(_Glide.get());
    _Glide = nullptr;
}

void cBattleMapManager::FocusBattleCharacter(unsigned battleCharacterID)
{
    if (const auto unit = FindUnit(battleCharacterID))
        FocusCoordinate(unit->GetPosition(), AT_FOCUS_SPEED);
}

void cBattleMapManager::Shake()
{
    // A glide under way would pull the map away from where the shake must end.
    StopGlide();
    const engine::Point offset = SHAKE_OFFSET * engine::director().resourceScale();
    // Both moves are relative and cancel out, so the map ends where it started without its
    // position being stored.
    auto* toAndFro = sequence({moveBy(SHAKE_STEP_SECONDS, offset), moveBy(SHAKE_STEP_SECONDS, -offset)});
    const auto onShaked = cCallFuncAction::create([this] { Dispatch<sBattleScreenShakedEvent>(*this); });
    _BattleMap->runAction(sequence({repeat(toAndFro, SHAKE_COUNT), onShaked.get()}));
}

void cBattleMapManager::OnPan(engine::Point movement)
{
    StopGlide();
    _BattleMap->setPosition(_BattleMap->position() + movement);
    RefineMapPosition();
}

void cBattleMapManager::OnZoom(float ratio)
{
    if (_PinchStartZoom <= 0)
        return;

    // The ratio counts from the start of the pinch, not from the last step. From 0.75 a ratio of 2
    // would give 1.5 and is cut to 1.0; the position is then stretched by 1.0 / 0.75, not by 2, to
    // match the scale really applied.
    const float zoom = std::clamp(_PinchStartZoom * ratio, MIN_ZOOM, MAX_ZOOM);
    _BattleMap->setScale(zoom);
    _BattleMap->setPosition(_ZoomCentre + (_PinchStartPosition - _ZoomCentre) * (zoom / _PinchStartZoom));
    RefineMapPosition();
}

engine::Point cBattleMapManager::AdjustPosition(engine::Point position) const
{
    return Clamp(position, _CoveredBottom);
}

engine::Point cBattleMapManager::Clamp(engine::Point position, float coveredBottom) const
{
    // What the display shows, not the whole design area: a cropped display would hide the rows along its edges.
    const engine::Rect window = VisibleArea();
    // With a window 1000 wide starting at 0 and a map 2000 wide at scale 0.75, x stays between
    // -500 and 0. A covered bottom raises only the upper limit of y.
    const engine::Size map = _BattleMap->contentSize() * _BattleMap->scaleX();
    // The lower bound wins, so a map smaller than the window sticks to the right and the top.
    return {std::max(std::min(position.x, window.origin.x), window.origin.x + window.size.width - map.width),
            std::max(std::min(position.y, window.origin.y + coveredBottom),
                     window.origin.y + window.size.height - map.height)};
}

void cBattleMapManager::RefineMapPosition()
{
    const engine::Point clamped = AdjustPosition(_BattleMap->position());
    // The pinch start takes the same correction, since OnZoom computes from it. This must come
    // before setPosition, which would make the difference zero.
    _PinchStartPosition = _PinchStartPosition + (clamped - _BattleMap->position());
    _BattleMap->setPosition(clamped);
}

void cBattleMapManager::StartPanGesture()
{
    const auto pan = cPanGesture::create(PAN_FINGERS);
    RegisterPanningEvent(*pan);
    RegisterPanEndEvent(*pan);
    // The previous pan gesture goes before the new one is registered, so that one drag does not
    // move the map twice.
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
        // Dragging is suspended during a pinch, as both would set the map's position; the end of
        // the pinch starts it anew.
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
        // Zero marks that no pinch is under way, and OnZoom then ignores any ratio.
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
