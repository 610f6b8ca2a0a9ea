/*
 * Decides at the release whether a press was a tap: it must have a recorded press time, be short
 * enough and be free of movement. The base class keeps the times by touch ID, while the two
 * recognisers differ in how they remember movement. The tap point is stored before the event goes
 * out, so handlers can read it from the recogniser.
 */
#include "Library/QVLib/Gesture/TapGesture.h"

#include "Engine/Core/Clock.h"
#include "Library/Extension/EngineObject.h"

#include <utility>

namespace QVLib::QVGesture
{

void cTapGestureBase::Press(const engine::Touch& touch)
{
    _PressTimes[touch.id] = engine::clock::now();
}

bool cTapGestureBase::AcceptRelease(const engine::Touch& touch)
{
    auto* const pressed = _PressTimes.find(touch.id);
    if (!pressed)
        return false;
    // Fractions of a millisecond count: with a limit of 200, a press of 200 ms passes and one of
    // 200.4 ms does not.
    const std::chrono::duration<double, std::milli> held = engine::clock::now() - *pressed;
    if (held.count() > _MaxPressMs)
        return false;
    _TapPoint = TransformTouchPoint(&touch);
    return true;
}

std::shared_ptr<cTapGesture> cTapGesture::create(unsigned, float maxPressMs)
{
    return MakeEngineObject<cTapGesture>(maxPressMs);
}

void cTapGesture::OnRegisterGesture()
{
    ListenAsSingleTouch(false);
}

bool cTapGesture::onTouchBegan(const engine::Touch& touch)
{
    Press(touch);
    return true;
}

void cTapGesture::onTouchMoved(const engine::Touch&)
{
    // One flag serves all fingers, so a move by one also spoils the release of another.
    _IsMoved = true;
}

void cTapGesture::onTouchEnded(const engine::Touch& touch)
{
    // The exchange comes first so that the flag is cleared even when the release is no tap.
    if (!std::exchange(_IsMoved, false) && AcceptRelease(touch))
        Dispatch<sTapEvent>(*this);
}

void cTapGesture::onTouchCancelled(const engine::Touch&)
{
    _IsMoved = false;
}

std::shared_ptr<cMultipleTapGesture> cMultipleTapGesture::create(unsigned touchIDLimit, float maxPressMs)
{
    return MakeEngineObject<cMultipleTapGesture>(touchIDLimit, maxPressMs);
}

cMultipleTapGesture::cMultipleTapGesture(unsigned touchIDLimit, float maxPressMs)
    : cTapGestureBase(maxPressMs), _TouchIDLimit(touchIDLimit)
{
}

void cMultipleTapGesture::OnRegisterGesture()
{
    ListenAsMultiTouch();
}

bool cMultipleTapGesture::onTouchBegan(const engine::Touch& touch)
{
    if (!IsTracked(touch, _TouchIDLimit))
        return false;
    Press(touch);
    return true;
}

void cMultipleTapGesture::onTouchMoved(const engine::Touch& touch)
{
    // Kept per finger: a moving finger 0 leaves a tap by finger 1 intact.
    _IsMoved[touch.id] = true;
}

void cMultipleTapGesture::onTouchEnded(const engine::Touch& touch)
{
    if (!std::exchange(_IsMoved[touch.id], false) && AcceptRelease(touch))
        Dispatch<sMultipleTapEvent>(*this);
}

void cMultipleTapGesture::onTouchCancelled(const engine::Touch& touch)
{
    _IsMoved[touch.id] = false;
}

}
