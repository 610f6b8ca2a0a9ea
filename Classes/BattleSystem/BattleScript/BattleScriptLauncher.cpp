/*
 * Registers the script class, publishes the battle and then runs the level's script. This order is
 * needed because the script may use both as soon as it runs. Without a battle the constructor does
 * none of this.
 */
#include "Classes/BattleSystem/BattleScript/BattleScriptLauncher.h"

#include "Classes/BattleSystem/BattleScript/BattleScript.h"
#include "Classes/Script/Lunar.h"

cBattleScriptLauncher::cBattleScriptLauncher(cBattleSystem* battle, const QVLib::cBasicString& scriptPath)
{
    if (!battle)
        return;
    Lunar<cBattleScript>::Register(GetLuaState());
    Publish(battle);
    LoadScriptFile(scriptPath);
}

cBattleScriptLauncher::~cBattleScriptLauncher()
{
    Publish(nullptr);
}

void cBattleScriptLauncher::Publish(cBattleSystem* battle)
{
    // Both are set together, because the script class compares the pointer it gets from Lua with
    // this one.
    _LiveBattle = battle;
    SetGlobalUserData("g_Battle", battle);
}
