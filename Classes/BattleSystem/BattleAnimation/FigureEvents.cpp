/*
 * Registers callbacks on a figure for the end of an animation or for a named marker within it.
 */
#include "Classes/BattleSystem/BattleAnimation/FigureEvents.h"

#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/Misc/Animator/Animator.h"
#include "Library/FTC/Events.h"

void AfterAnimation(const cAnimator& figure, std::function<void()> step)
{
    figure.RegisterEventHandler<FTC::cEndAnimationEventHandler>(Once(std::move(step)));
}

QVLib::EventHandlerPtr AtMarker(const cAnimator& figure, const char* marker, std::function<void()> step)
{
    // The lambda keeps the marker pointer, not a copy of the text, so the name must outlive the
    // registration.
    return figure.RegisterEventHandler<FTC::cAnimationEventHandler>(
        [marker, step = std::move(step)](const FTC::Character& character) {
            if (character.GetCurrentMarkerName() == marker)
                step();
            return true;
        });
}
