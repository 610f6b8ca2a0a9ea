/*
 * Lets scripts stage scenes in a battle. StartCutscene halts the battle and hides its displays,
 * and EndCutscene reverses this. In between, a script starts one action at a time and gets its
 * callback when that action ends: conversations pass it to the command queue, while camera moves,
 * shakes and walks register it as a map event handler. Callbacks are tied to the running battle,
 * so none reaches the script after the battle has been left.
 */
#include "Classes/BattleSystem/BattleCutsceneManager.h"

#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleScheduler.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/BattleSystem/CTBManager/CTBManager.h"
#include "Classes/Command/CommandCenter.h"
#include "Classes/Command/ConversationBoxCommand.h"
#include "Classes/Misc/Timer/Timer.h"
#include "Classes/Script/ScriptCall.h"

namespace
{

/// As the duration of a camera move: whatever the distance takes at the usual speed.
constexpr float USUAL_CAMERA_SPEED = -1.0f;

}

cBattleCutsceneManager::cBattleCutsceneManager(cBattleSystem* battle) : _BattleSystem(battle) {}

void cBattleCutsceneManager::StartCutscene()
{
    // Must be matched by EndCutscene, which is what resumes the battle.
    _BattleSystem->GetBattleManager()->PauseBattle();
    _BattleSystem->GetCTBManager()->Hide();
    _BattleSystem->GetBattleUIManager()->Hide();
}

void cBattleCutsceneManager::EndCutscene()
{
    // Shown first, because the held step may open another cutscene or the report, which hide them again.
    _BattleSystem->GetCTBManager()->Show();
    _BattleSystem->GetBattleUIManager()->Show();
    _BattleSystem->GetBattleManager()->ResumeBattle();
}

void cBattleCutsceneManager::ShowConversation(engine::LuaFunction callback, const QVLib::cBasicString& portrait,
                                              const QVLib::cBasicString& nameKey, const QVLib::cBasicString& textKey,
                                              eConversationDirection direction)
{
    PushCommand<cConversationBoxCommand>(portrait, nameKey, textKey, MakeCallback(callback), direction);
}

void cBattleCutsceneManager::FocusBattleCharacter(engine::LuaFunction callback, unsigned battleCharacterID)
{
    // Registered before the move begins, so that an end announced at once still finds the handler.
    CallBackAt<cBattleScreenFocusedEventHandler>(callback);
    _BattleSystem->GetBattleMapManager()->FocusBattleCharacter(battleCharacterID);
}

void cBattleCutsceneManager::FocusBattleCharacter(engine::LuaFunction callback, const QVLib::sPoint2D<int>& cell)
{
    CallBackAt<cBattleScreenFocusedEventHandler>(callback);
    _BattleSystem->GetBattleMapManager()->FocusCoordinate(cell, USUAL_CAMERA_SPEED);
}

void cBattleCutsceneManager::ShakeScreen(engine::LuaFunction callback)
{
    // The same order as for the camera: first the listener, then the shake.
    CallBackAt<cBattleScreenShakedEventHandler>(callback);
    _BattleSystem->GetBattleMapManager()->Shake();
}

void cBattleCutsceneManager::MoveBattleCharacter(engine::LuaFunction callback, unsigned battleCharacterID,
                                                 const QVLib::sPoint2D<int>& goal)
{
    // The walk starts after this method has returned, so the arguments are captured by value.
    // WhileRunning drops it if the battle is left before then, and `this` is not touched.
    const auto walk = [this, callback, battleCharacterID, goal] {
        CallBackAt<cBattleCharacterMovedEventHandler>(callback);
        _BattleSystem->GetBattleMapManager()->MoveBattleCharacter(battleCharacterID, goal);
    };
    // A walk without a path ends at once. Asked for while the end of another is announced, that would go unheard.
    cTimer::Once(cBattleHandle(_BattleSystem).WhileRunning(walk), 0,
                 _BattleSystem->GetBattleScheduler()->GetScheduler());
}

std::function<void()> cBattleCutsceneManager::MakeCallback(engine::LuaFunction callback) const
{
    return cBattleHandle(_BattleSystem).WhileRunning(sScriptFunction{callback});
}

// Ties the callback to a kind of event, not to a unit or cell: the next event of the Handler's
// kind sets it off, whichever action caused it. Once limits it to a single call, so that later
// events do not continue the script again.
template <class Handler>
void cBattleCutsceneManager::CallBackAt(engine::LuaFunction callback)
{
    _BattleSystem->GetBattleMapManager()->RegisterEventHandler<Handler>(Once(MakeCallback(callback)));
}
