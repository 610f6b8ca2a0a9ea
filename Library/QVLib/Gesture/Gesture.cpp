/*
 * Connects a recogniser to the director's touch dispatcher and takes it out again, so that derived
 * classes need only choose a way of listening.
 */
#include "Library/QVLib/Gesture/Gesture.h"

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"

#include <limits>

namespace QVLib::QVGesture
{

engine::Point cGesture::TransformTouchPoint(const engine::Touch* touch)
{
    return touch ? touch->location : engine::Point{};
}

void cGesture::OnUnregisterGesture()
{
    engine::director().touchDispatcher().remove(*this);
}

void cGesture::ListenAsSingleTouch(bool swallows)
{
    engine::director().touchDispatcher().add(*this, 0, swallows, _Place);
}

void cGesture::ListenAsMultiTouch()
{
    engine::director().touchDispatcher().add(*this, std::numeric_limits<int>::max(), false, _Place);
}

bool cGesture::IsTracked(const engine::Touch& touch, unsigned touchIDLimit)
{
    // A negative ID wraps to a huge unsigned number: with a limit of 5, -1 becomes 4294967295 and
    // is refused.
    return static_cast<unsigned>(touch.id) < touchIDLimit;
}

}
