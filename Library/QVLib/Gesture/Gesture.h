#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Input/Touch.h"
#include "Library/QVLib/Event.h"

namespace engine
{
class Node;
}

namespace QVLib::QVGesture
{

/// Turns touches into events, which it dispatches on itself while it is registered with the gesture manager.
class cGesture : public engine::Object, public engine::TouchHandler, public cEventDispatcher
{
public:
    /// In world points; the zero point for no touch.
    static engine::Point TransformTouchPoint(const engine::Touch* touch);

    /// Has the recogniser take touches as if it were drawn where the node is; otherwise every touch barrier stops it.
    /// Call it before registering.
    void TieTo(engine::Node* node) { _Place = node; }

    virtual void OnRegisterGesture() = 0;
    virtual void OnUnregisterGesture();

protected:
    void ListenAsSingleTouch(bool swallows);
    /// Multi-touch recognisers come after every other handler, and so hear only the touches that nothing swallowed.
    void ListenAsMultiTouch();
    static bool IsTracked(const engine::Touch& touch, unsigned touchIDLimit);

private:
    engine::Node* _Place = nullptr;
};

}
