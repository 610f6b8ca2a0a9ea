/*
 * Gives each battle event a distinct type, with a handler type to match. The string is part of the
 * type: the two events of cBattleUIManager differ in nothing else. Forward declarations are enough
 * here, since the classes serve as mere type arguments.
 */
#pragma once

#include "Library/QVLib/Event.h"

class cBattleUIManager;
class cCTBManager;
class cSkillUIManager;

// What the battle's screens tell the flow and the turn handler.

using sCTBUpdatedEvent = QVLib::sEvent<"::cCTBUpdatedEvent", cCTBManager>;
using cCTBUpdatedEventHandler = QVLib::cEventHandler<sCTBUpdatedEvent>;

using sBattleUIOnTurnOverEvent = QVLib::sEvent<"::cBattleUIOnTurnOverEvent", cBattleUIManager>;
using cBattleUIOnTurnOverEventHandler = QVLib::cEventHandler<sBattleUIOnTurnOverEvent>;

using sBattleUIOnBackEvent = QVLib::sEvent<"::cBattleUIOnBackEvent", cBattleUIManager>;
using cBattleUIOnBackEventHandler = QVLib::cEventHandler<sBattleUIOnBackEvent>;

using sBattleSkillSelectedEvent = QVLib::sEvent<"::cBattleSkillSelectedEvent", cSkillUIManager>;
using cBattleSkillSelectedEventHandler = QVLib::cEventHandler<sBattleSkillSelectedEvent>;
