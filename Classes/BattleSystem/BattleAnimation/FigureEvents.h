#pragma once

#include "Library/QVLib/Event.h"

#include <functional>

class cAnimator;

// The figure owns these registrations, so a step may hold that same figure by reference.

/// Takes the step once, when the figure's next animation that does not loop has ended.
void AfterAnimation(const cAnimator& figure, std::function<void()> step);
/// Takes the step at every marker of that name, until the handler is unregistered.
QVLib::EventHandlerPtr AtMarker(const cAnimator& figure, const char* marker, std::function<void()> step);
