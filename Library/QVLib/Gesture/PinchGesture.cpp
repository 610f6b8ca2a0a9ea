/*
 * Follows the touches with IDs 0 and 1 and reports the change of their distance. A pinch starts
 * when both points are known and ends when either finger leaves. The other finger's point stays,
 * so a new partner starts another pinch with a fresh start distance.
 */
#include "Library/QVLib/Gesture/PinchGesture.h"

#include "Library/Extension/EngineObject.h"

#include <limits>

namespace QVLib::QVGesture
{
namespace
{

constexpr unsigned FINGERS = 2;

}

std::shared_ptr<cPinchGesture> cPinchGesture::create()
{
    return MakeEngineObject<cPinchGesture>();
}

void cPinchGesture::AddTouch(const engine::Touch& touch)
{
    if (!IsTracked(touch, FINGERS) || !_Points.insert(touch.id, TransformTouchPoint(&touch)))
        return;
    if (_Points.size() != FINGERS)
        return;
    // Two fingers on the same point would otherwise make the scale divide by zero.
    _StartDistance = std::max(GetDistance(), std::numeric_limits<float>::epsilon());
    _Scale = 1;
    _IsPinching = true;
    Dispatch<sPinchStartEvent>(*this);
}

void cPinchGesture::UpdateTouch(const engine::Touch& touch)
{
    auto* const found = _Points.find(touch.id);
    if (!found)
        return;
    *found = TransformTouchPoint(&touch);
    if (!_IsPinching)
        return;
    // Fingers that began 100 apart and are now 150 apart give 1.5.
    _Scale = GetDistance() / _StartDistance;
    Dispatch<sPinchEvent>(*this);
}

void cPinchGesture::RemoveTouch(const engine::Touch& touch)
{
    if (!_Points.erase(touch.id) || !_IsPinching)
        return;
    _StartDistance = 0;
    _Scale = 1;
    _IsPinching = false;
    Dispatch<sPinchEndEvent>(*this);
}

void cPinchGesture::OnRegisterGesture()
{
    ListenAsMultiTouch();
}

bool cPinchGesture::onTouchBegan(const engine::Touch& touch)
{
    AddTouch(touch);
    return IsTracked(touch, FINGERS);
}

float cPinchGesture::GetDistance()
{
    // Both points must be present, which the callers check through the size or the pinching flag.
    return (_Points[0] - _Points[1]).length();
}

}
