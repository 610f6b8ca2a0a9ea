#pragma once

#include "Engine/Input/Touch.h"

namespace engine
{

/// Offers each new touch to its handlers: lowest priority number first, and among equals the front-most.
/// Handlers may be added and removed during a dispatch.
class TouchDispatcher
{
public:
    /// A handler that swallows keeps the touches that it claims from all later ones.
    void add(TouchHandler& handler, int priority, bool swallows);
    void remove(TouchHandler& handler);

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    /// Raw input, in the frame positions of the View.
    void begin(int id, Point framePosition);
    void move(int id, Point framePosition);
    void end(int id, Point framePosition);
    void cancel(int id);

    /// Cancels the touch for everyone else and gives it to this handler alone.
    void takeOver(const Touch& touch, TouchHandler& handler);

private:
    bool _enabled = true;
};

}
