#pragma once

#include "Classes/Script/ScriptLauncher.h"

class cBattleSystem;

/// Shows the battle to Lua as `g_Battle` and runs the level's script, which registers its hooks.
class cBattleScriptLauncher : public cScriptLauncher
{
public:
    cBattleScriptLauncher(cBattleSystem* battle, const QVLib::cBasicString& scriptPath);
    ~cBattleScriptLauncher() override;

    /// The battle that `g_Battle` stands for; null between battles.
    static cBattleSystem* GetLiveBattle() { return _LiveBattle; }

private:
    void Publish(cBattleSystem* battle);

    static inline cBattleSystem* _LiveBattle = nullptr;
};
