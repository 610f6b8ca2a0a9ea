#pragma once

#include "Library/QVLib/Containers.h"
#include "Library/QVLib/Gesture/Gesture.h"
#include "Library/QVLib/Gesture/TouchTrail.h"

namespace QVLib::QVGesture
{

struct sDragDropInfo;
class cDragDropGesture;
class cMultipleDragDropGesture;

using sDragStartEvent = sEvent<"QV_NS::QV_GESTURE_NS::cDragStartEvent", sDragDropInfo>;
using cDragStartEventHandler = cEventHandler<sDragStartEvent>;
using sDragEvent = sEvent<"QV_NS::QV_GESTURE_NS::cDragEvent", cDragDropGesture>;
using cDragEventHandler = cEventHandler<sDragEvent>;
using sDraggingEvent = sEvent<"QV_NS::QV_GESTURE_NS::cDraggingEvent", cDragDropGesture>;
using cDraggingEventHandler = cEventHandler<sDraggingEvent>;
using sDropEvent = sEvent<"QV_NS::QV_GESTURE_NS::cDropEvent", cDragDropGesture>;
using cDropEventHandler = cEventHandler<sDropEvent>;
using sMultipleDragEvent = sEvent<"QV_NS::QV_GESTURE_NS::cMultipleDragEvent", cMultipleDragDropGesture>;
using cMultipleDragEventHandler = cEventHandler<sMultipleDragEvent>;
using sMultipleDraggingEvent = sEvent<"QV_NS::QV_GESTURE_NS::cMultipleDraggingEvent", cMultipleDragDropGesture>;
using cMultipleDraggingEventHandler = cEventHandler<sMultipleDraggingEvent>;
using sMultipleDropEvent = sEvent<"QV_NS::QV_GESTURE_NS::cMultipleDropEvent", cMultipleDragDropGesture>;
using cMultipleDropEventHandler = cEventHandler<sMultipleDropEvent>;

/// One drag, which starts when the finger has been held still for a time.
struct sDragDropInfo : engine::Object, cEventDispatcher, sTouchTrail
{
    /// The wait for the hold ends with the last shared pointer.
    static std::shared_ptr<sDragDropInfo> create(int touchID, engine::Point start, float holdMs);

    sDragDropInfo(int touchID, engine::Point start, float holdMs);

    /// Gives up waiting for the hold, so that the drag never starts.
    void VoidDrag();
    void Dragging(engine::Point point) { StepTo(point); }
    void OnDragThreshold();
    /// Calls the function when the drag starts, which may be at once.
    void WhenStarted(const std::function<void()>& function);

    float _HoldMs;
    bool _IsStarted;
};

/// Recognises the drag and drop of the latest finger.
class cDragDropGesture : public cGesture
{
public:
    static std::shared_ptr<cDragDropGesture> create(float holdMs, bool swallowsTouches);

    cDragDropGesture(float holdMs, bool swallowsTouches) : _HoldMs(holdMs), _SwallowsTouches(swallowsTouches) {}

    /// Kept until the next touch begins; empty before the first.
    std::shared_ptr<sDragDropInfo> GetActiveDragDropInfo() const { return _ActiveDrag; }

    void OnRegisterGesture() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    bool Follow(const engine::Touch& touch);

    float _HoldMs;
    bool _SwallowsTouches;
    std::shared_ptr<sDragDropInfo> _ActiveDrag;
};

/// Recognises the drag and drop of each finger whose ID is below a limit.
class cMultipleDragDropGesture : public cGesture
{
public:
    static std::shared_ptr<cMultipleDragDropGesture> create(unsigned touchIDLimit, float holdMs);

    cMultipleDragDropGesture(unsigned touchIDLimit, float holdMs) : _TouchIDLimit(touchIDLimit), _HoldMs(holdMs) {}

    /// The drag that the present event is about; empty outside an event.
    std::shared_ptr<sDragDropInfo> GetActiveDragDropInfo() const { return _ActiveDrag.lock(); }
    void DispatchDragEvent(const std::weak_ptr<sDragDropInfo>& drag);

    void OnRegisterGesture() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    std::shared_ptr<sDragDropInfo> Follow(const engine::Touch& touch);
    template <class Event>
    void DispatchFor(std::shared_ptr<sDragDropInfo> drag);

    unsigned _TouchIDLimit;
    float _HoldMs;
    cHashMap<int, std::shared_ptr<sDragDropInfo>> _Drags;
    std::weak_ptr<sDragDropInfo> _ActiveDrag;
};

}
