/*
 * Declares the steps that a script can ask of a battle scene: speech, focus on a unit or cell, a
 * shaken screen and a walking unit. A script can chain its steps by starting the next one from the
 * callback of the last. StartCutscene and EndCutscene take no callback.
 */
#pragma once

#include "Engine/Lua/LuaEngine.h"
#include "Library/QVLib/Point2D.h"
#include "Library/QVLib/String.h"

#include <functional>

class cBattleSystem;
enum class eConversationDirection;

/// Carries out the steps of a scripted scene; each takes a Lua function reference to call when it has finished.
class cBattleCutsceneManager
{
public:
    explicit cBattleCutsceneManager(cBattleSystem* battle);

    void StartCutscene();
    void EndCutscene();

    void ShowConversation(engine::LuaFunction callback, const QVLib::cBasicString& portrait,
                          const QVLib::cBasicString& nameKey, const QVLib::cBasicString& textKey,
                          eConversationDirection direction);
    // The target is a unit's ID here and a cell in the overload below.
    void FocusBattleCharacter(engine::LuaFunction callback, unsigned battleCharacterID);
    void FocusBattleCharacter(engine::LuaFunction callback, const QVLib::sPoint2D<int>& cell);
    void ShakeScreen(engine::LuaFunction callback);
    void MoveBattleCharacter(engine::LuaFunction callback, unsigned battleCharacterID,
                             const QVLib::sPoint2D<int>& goal);

private:
    std::function<void()> MakeCallback(engine::LuaFunction callback) const;
    template <class Handler>
    void CallBackAt(engine::LuaFunction callback);

    // Not owned, so the battle must outlive every use made of this pointer.
    cBattleSystem* _BattleSystem;
};
