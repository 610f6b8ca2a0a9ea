/*
 * Measures a pinch as a scale that handlers read from the recogniser during its start, change and
 * end events. The touch callbacks lean on three public methods, which add, move and remove a
 * finger.
 */
#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Gesture/Gesture.h"

namespace QVLib::QVGesture
{

class cPinchGesture;

using sPinchStartEvent = sEvent<"QV_NS::QV_GESTURE_NS::cPinchStartEvent", cPinchGesture>;
using cPinchStartEventHandler = cEventHandler<sPinchStartEvent>;
using sPinchEvent = sEvent<"QV_NS::QV_GESTURE_NS::cPinchEvent", cPinchGesture>;
using cPinchEventHandler = cEventHandler<sPinchEvent>;
using sPinchEndEvent = sEvent<"QV_NS::QV_GESTURE_NS::cPinchEndEvent", cPinchGesture>;
using cPinchEndEventHandler = cEventHandler<sPinchEndEvent>;

/// Recognises the first two fingers moving together or apart.
class cPinchGesture : public cGesture
{
public:
    static std::shared_ptr<cPinchGesture> create();

    void AddTouch(const engine::Touch& touch);
    void UpdateTouch(const engine::Touch& touch);
    void RemoveTouch(const engine::Touch& touch);

    void OnRegisterGesture() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { UpdateTouch(touch); }
    void onTouchEnded(const engine::Touch& touch) override { RemoveTouch(touch); }
    // A cancelled touch ends the pinch just as a lifted finger does.
    void onTouchCancelled(const engine::Touch& touch) override { RemoveTouch(touch); }

    /// The fingers' distance over their distance at the start; 1 outside a pinch.
    float _Scale = 1;

private:
    float GetDistance();

    // Holds no IDs but 0 and 1, and may hold one of them while no pinch is going on.
    cHashMap<int, engine::Point> _Points;
    // Above zero during a pinch, as the scale is divided by it.
    float _StartDistance = 0;
    bool _IsPinching = false;
};

}
