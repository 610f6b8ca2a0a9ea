#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Gesture/Gesture.h"

#include <chrono>

namespace QVLib::QVGesture
{

class cTapGesture;
class cMultipleTapGesture;

using sTapEvent = sEvent<"QV_NS::QV_GESTURE_NS::cTapEvent", cTapGesture>;
using cTapEventHandler = cEventHandler<sTapEvent>;
using sMultipleTapEvent = sEvent<"QV_NS::QV_GESTURE_NS::cMultipleTapEvent", cMultipleTapGesture>;
using cMultipleTapEventHandler = cEventHandler<sMultipleTapEvent>;

/// What the tap recognisers share: the timing of presses and the place of the last tap.
class cTapGestureBase : public cGesture
{
public:
    engine::Point _TapPoint;

protected:
    explicit cTapGestureBase(float maxPressMs) : _MaxPressMs(maxPressMs) {}

    void Press(const engine::Touch& touch);
    /// Whether the press was short enough for a tap; if so, its end is the tap point.
    bool AcceptRelease(const engine::Touch& touch);

private:
    float _MaxPressMs;
    cHashMap<int, std::chrono::microseconds> _PressTimes;
};

/// Recognises a quick press during which no finger moved.
class cTapGesture : public cTapGestureBase
{
public:
    /// Every finger can tap, whatever the first argument says.
    static std::shared_ptr<cTapGesture> create(unsigned fingers, float maxPressMs);

    explicit cTapGesture(float maxPressMs) : cTapGestureBase(maxPressMs) {}

    void OnRegisterGesture() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    bool _IsMoved = false;
};

/// Recognises a quick, unmoved press of each finger whose ID is below a limit.
class cMultipleTapGesture : public cTapGestureBase
{
public:
    static std::shared_ptr<cMultipleTapGesture> create(unsigned touchIDLimit, float maxPressMs);

    cMultipleTapGesture(unsigned touchIDLimit, float maxPressMs);

    void OnRegisterGesture() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    unsigned _TouchIDLimit;
    cHashMap<int, bool> _IsMoved;
};

}
