#pragma once

#include "Library/QVLib/Event.h"

namespace FTC
{

class Character;

/// A folder has been read into the character.
using sCharacterCreatedEvent = QVLib::sEvent<"FTC::cCharacterCreatedEvent", Character>;
using cCharacterCreatedEventHandler = QVLib::cEventHandler<sCharacterCreatedEvent>;

/// An animation starts; its first frame is not shown yet.
using sStartAnimationEvent = QVLib::sEvent<"FTC::cStartAnimationEvent", Character>;
using cStartAnimationEventHandler = QVLib::cEventHandler<sStartAnimationEvent>;

/// A marker was reached or passed. The character tells its name.
using sAnimationEvent = QVLib::sEvent<"FTC::cAnimationEvent", Character>;
using cAnimationEventHandler = QVLib::cEventHandler<sAnimationEvent>;

/// A new frame is shown, and its markers have been dispatched.
using sUpdateFrameEvent = QVLib::sEvent<"FTC::cUpdateFrameEvent", Character>;
using cUpdateFrameEventHandler = QVLib::cEventHandler<sUpdateFrameEvent>;

/// A looping animation has wrapped round.
using sLoopedAnimationEvent = QVLib::sEvent<"FTC::cLoopedAnimationEvent", Character>;
using cLoopedAnimationEventHandler = QVLib::cEventHandler<sLoopedAnimationEvent>;

/// An animation that neither loops nor has a successor has ended.
using sEndAnimationEvent = QVLib::sEvent<"FTC::cEndAnimationEvent", Character>;
using cEndAnimationEventHandler = QVLib::cEventHandler<sEndAnimationEvent>;

/// The effect that the character started last has ended and gone.
using sEndEffectEvent = QVLib::sEvent<"FTC::cEndEffectEvent", Character>;
using cEndEffectEventHandler = QVLib::cEventHandler<sEndEffectEvent>;

}
