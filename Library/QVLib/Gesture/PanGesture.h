/*
 * Reports the paths of several fingers at once as events that carry the recogniser itself. A
 * handler asks it for the active pan, which tells the finger's ID, its start, its present place
 * and its latest step. Touches with IDs at or above the limit are refused when they begin.
 */
#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Gesture/Gesture.h"
#include "Library/QVLib/Gesture/TouchTrail.h"

namespace QVLib::QVGesture
{

class cPanGesture;

using sPanStartEvent = sEvent<"QV_NS::QV_GESTURE_NS::cPanStartEvent", cPanGesture>;
using cPanStartEventHandler = cEventHandler<sPanStartEvent>;
using sPanningEvent = sEvent<"QV_NS::QV_GESTURE_NS::cPanningEvent", cPanGesture>;
using cPanningEventHandler = cEventHandler<sPanningEvent>;
using sPanEndEvent = sEvent<"QV_NS::QV_GESTURE_NS::cPanEndEvent", cPanGesture>;
using cPanEndEventHandler = cEventHandler<sPanEndEvent>;

/// One pan.
struct sPanInfo : sTouchTrail
{
    using sTouchTrail::sTouchTrail;

    // Opens the protected step to the recogniser: going from (3, 4) to (5, 9) leaves a delta of
    // (2, 5).
    void Panning(engine::Point point) { StepTo(point); }
};

/// Follows each finger whose ID is below a limit from its beginning to its end.
class cPanGesture : public cGesture
{
public:
    static std::shared_ptr<cPanGesture> create(unsigned touchIDLimit);

    explicit cPanGesture(unsigned touchIDLimit) : _TouchIDLimit(touchIDLimit) {}

    /// The pan that the present event is about; empty outside an event.
    std::shared_ptr<sPanInfo> GetActivePanInfo() const { return _ActivePan.lock(); }

    void OnRegisterGesture() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    template <class Event>
    void Follow(const engine::Touch& touch);

    unsigned _TouchIDLimit;
    // Owns each pan until its end event is over; a handler that needs one longer must keep the
    // shared pointer.
    cHashMap<int, std::shared_ptr<sPanInfo>> _Pans;
    std::weak_ptr<sPanInfo> _ActivePan;
};

}
