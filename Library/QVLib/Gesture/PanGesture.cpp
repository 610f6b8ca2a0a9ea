/*
 * Gives each tracked finger a start event, an event per move and an end event through one shared
 * routine, which steps the finger's trail and exposes it only while the event is dispatched.
 */
#include "Library/QVLib/Gesture/PanGesture.h"

#include "Library/Extension/EngineObject.h"

namespace QVLib::QVGesture
{

std::shared_ptr<cPanGesture> cPanGesture::create(unsigned touchIDLimit)
{
    return MakeEngineObject<cPanGesture>(touchIDLimit);
}

void cPanGesture::OnRegisterGesture()
{
    ListenAsMultiTouch();
}

template <class Event>
void cPanGesture::Follow(const engine::Touch& touch)
{
    auto* const found = _Pans.find(touch.id);
    if (!found)
        return;
    const std::shared_ptr<sPanInfo> pan = *found;
    pan->Panning(TransformTouchPoint(&touch));
    _ActivePan = pan;
    Dispatch<Event>(*this);
    _ActivePan.reset();
}

bool cPanGesture::onTouchBegan(const engine::Touch& touch)
{
    if (!IsTracked(touch, _TouchIDLimit))
        return false;
    // The trail begins at this very point, so the start event reports a step of zero.
    _Pans[touch.id] = std::make_shared<sPanInfo>(touch.id, TransformTouchPoint(&touch));
    Follow<sPanStartEvent>(touch);
    return true;
}

void cPanGesture::onTouchMoved(const engine::Touch& touch)
{
    Follow<sPanningEvent>(touch);
}

void cPanGesture::onTouchEnded(const engine::Touch& touch)
{
    Follow<sPanEndEvent>(touch);
    // Erased after the end event, whose handlers still read the pan.
    _Pans.erase(touch.id);
}

}
