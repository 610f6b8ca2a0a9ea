/*
 * Turns touches into drag, dragging and drop events, once a touch has been held for the set time.
 * Each touch gets a drag object with a timer; a move or release before the timer fires cancels it,
 * and that touch then gives no events. One gesture follows a single drag, the other keeps a drag
 * for each touch number and names the current one in `_ActiveDrag` during a dispatch.
 */
#include "Library/QVLib/Gesture/DragDropGesture.h"

#include "Engine/Action/Scheduler.h"
#include "Engine/Scene/Director.h"
#include "Library/Extension/EngineObject.h"

namespace QVLib::QVGesture
{
namespace
{

constexpr float SECONDS_PER_MILLISECOND = 0.001f;

void DeleteDrag(sDragDropInfo* drag)
{
    // The timer's callback holds a bare pointer to the drag, so it must be unscheduled before the
    // drag is deleted.
    drag->VoidDrag();
    EngineDeleter(drag);
}

}

std::shared_ptr<sDragDropInfo> sDragDropInfo::create(int touchID, engine::Point start, float holdMs)
{
    return {new sDragDropInfo(touchID, start, holdMs), DeleteDrag};
}

// Without a hold time the drag counts as started from the beginning, and no timer is set.
sDragDropInfo::sDragDropInfo(int touchID, engine::Point start, float holdMs)
    : sTouchTrail(touchID, start), _HoldMs(holdMs), _IsStarted(holdMs <= 0)
{
    if (_IsStarted)
        return;
    const auto onHeld = [this](float) { OnDragThreshold(); };
    engine::director().scheduler().scheduleTimer(this, onHeld, 0, holdMs * SECONDS_PER_MILLISECOND);
}

// Leaves `_IsStarted` as it is, so a drag cancelled before its time stays unstarted.
void sDragDropInfo::VoidDrag()
{
    engine::director().scheduler().unscheduleAll(this);
}

void sDragDropInfo::OnDragThreshold()
{
    engine::director().scheduler().unscheduleAll(this);
    // Set before the dispatch, so that listeners see a started drag.
    _IsStarted = true;
    Dispatch<sDragStartEvent>(*this);
}

// Calls the function at once for a started drag, since its start event will not come; otherwise it
// waits for that event.
void sDragDropInfo::WhenStarted(const std::function<void()>& function)
{
    if (_IsStarted)
    {
        function();
        return;
    }
    RegisterEventHandler<cDragStartEventHandler>([function](const sDragDropInfo&) {
        function();
        return true;
    });
}

std::shared_ptr<cDragDropGesture> cDragDropGesture::create(float holdMs, bool swallowsTouches)
{
    return MakeEngineObject<cDragDropGesture>(holdMs, swallowsTouches);
}

void cDragDropGesture::OnRegisterGesture()
{
    ListenAsSingleTouch(_SwallowsTouches);
}

bool cDragDropGesture::onTouchBegan(const engine::Touch& touch)
{
    // Replacing the pointer would not stop the old timer if the drag had another owner.
    if (_ActiveDrag)
        _ActiveDrag->VoidDrag();
    _ActiveDrag = sDragDropInfo::create(0, TransformTouchPoint(&touch), _HoldMs);
    // Comes after the assignment, because with no hold time the event is sent within this call.
    _ActiveDrag->WhenStarted([this] { Dispatch<sDragEvent>(*this); });
    return true;
}

void cDragDropGesture::onTouchMoved(const engine::Touch& touch)
{
    if (Follow(touch))
        Dispatch<sDraggingEvent>(*this);
}

void cDragDropGesture::onTouchEnded(const engine::Touch& touch)
{
    if (Follow(touch))
        Dispatch<sDropEvent>(*this);
}

// Needs the drag that onTouchBegan made. Tells whether the touch is a started drag and so deserves
// an event.
bool cDragDropGesture::Follow(const engine::Touch& touch)
{
    if (_ActiveDrag->_IsStarted)
        _ActiveDrag->Dragging(TransformTouchPoint(&touch));
    else
        _ActiveDrag->VoidDrag();
    return _ActiveDrag->_IsStarted;
}

std::shared_ptr<cMultipleDragDropGesture> cMultipleDragDropGesture::create(unsigned touchIDLimit, float holdMs)
{
    return MakeEngineObject<cMultipleDragDropGesture>(touchIDLimit, holdMs);
}

template <class Event>
void cMultipleDragDropGesture::DispatchFor(std::shared_ptr<sDragDropInfo> drag)
{
    if (!drag)
        return;
    _ActiveDrag = drag;
    Dispatch<Event>(*this);
    _ActiveDrag.reset();
}

void cMultipleDragDropGesture::DispatchDragEvent(const std::weak_ptr<sDragDropInfo>& drag)
{
    DispatchFor<sMultipleDragEvent>(drag.lock());
}

void cMultipleDragDropGesture::OnRegisterGesture()
{
    ListenAsMultiTouch();
}

bool cMultipleDragDropGesture::onTouchBegan(const engine::Touch& touch)
{
    if (!IsTracked(touch, _TouchIDLimit))
        return false;
    const auto drag = sDragDropInfo::create(touch.id, TransformTouchPoint(&touch), _HoldMs);
    _Drags[touch.id] = drag;
    // The drag stores this function, so a shared pointer in it would make the drag own itself and
    // never be freed.
    drag->WhenStarted([this, weakDrag = std::weak_ptr(drag)] { DispatchDragEvent(weakDrag); });
    return true;
}

void cMultipleDragDropGesture::onTouchMoved(const engine::Touch& touch)
{
    DispatchFor<sMultipleDraggingEvent>(Follow(touch));
}

void cMultipleDragDropGesture::onTouchEnded(const engine::Touch& touch)
{
    DispatchFor<sMultipleDropEvent>(Follow(touch));
    // Follows the drop event, during which the drag is still listed; harmless when Follow has
    // already removed it.
    _Drags.erase(touch.id);
}

std::shared_ptr<sDragDropInfo> cMultipleDragDropGesture::Follow(const engine::Touch& touch)
{
    auto* const found = _Drags.find(touch.id);
    if (!found)
        return nullptr;
    // A copy, because the erase below destroys the entry that `found` points to.
    const std::shared_ptr<sDragDropInfo> drag = *found;
    if (!drag->_IsStarted)
    {
        drag->VoidDrag();
        _Drags.erase(touch.id);
        return nullptr;
    }
    drag->Dragging(TransformTouchPoint(&touch));
    return drag;
}

}
