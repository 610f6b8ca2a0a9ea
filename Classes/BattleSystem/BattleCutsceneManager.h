#pragma once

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

    void ShowConversation(int callback, const QVLib::cBasicString& portrait, const QVLib::cBasicString& nameKey,
                          const QVLib::cBasicString& textKey, eConversationDirection direction);
    void FocusBattleCharacter(int callback, unsigned battleCharacterID);
    void FocusBattleCharacter(int callback, const QVLib::sPoint2D<int>& cell);
    void ShakeScreen(int callback);
    void MoveBattleCharacter(int callback, unsigned battleCharacterID, const QVLib::sPoint2D<int>& goal);

private:
    std::function<void()> MakeCallback(int callback) const;
    template <class Handler>
    void CallBackAt(int callback);

    cBattleSystem* _BattleSystem;
};
