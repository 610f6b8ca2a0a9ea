/*
 * Declares the object through which a level's script steers its battle. The static name and table
 * describe the class to Lunar, which creates an object from the Lua state and passes calls on to
 * the private methods. These share nothing but the battle handle, which also decides whether they
 * may act at all.
 */
#pragma once

#include "Classes/BattleSystem/BattleHandle.h"
#include "Classes/Data/Enums.h"
#include "Classes/Script/Lunar.h"

class cBattleCharacter;

/// The Lua class through which a level's script sets its battle up, stages scenes and asks how things stand.
class cBattleScript
{
public:
    // Lunar finds this member and the table by their C++ names, and scripts create the object by
    // the text.
    static constexpr char className[] = "cBattle";
    static const sScriptMethod<cBattleScript> methods[];

    // Expects the battle as light userdata in the first Lua argument; with anything else the
    // object stays unattached.
    explicit cBattleScript(lua_State* state);

    /// False without a battle and from its exit on; every method then does nothing.
    bool IsAttached() const { return _Battle.GetRunning() != nullptr; }

    // Static and public, so it can be used without a script object or an attached battle.
    static double GetHPPercenteage(const std::shared_ptr<const cBattleCharacter>& character);

private:
    // Hooks, rules and the interface, in BattleScript.cpp.
    int OnSetup(cScriptCall& call);
    int OnLoad(cScriptCall& call);
    int OnBattleStart(cScriptCall& call);
    int OnBattleEnd(cScriptCall& call);
    int OnTurnStart(cScriptCall& call);
    int OnTurnOver(cScriptCall& call);
    int OnEnterArea(cScriptCall& call);
    int OnMove(cScriptCall& call);
    int OnMoveEnded(cScriptCall& call);
    int SkipBattleOpening(cScriptCall& call);
    int ShowSkipButton(cScriptCall& call);
    int SuspendIAPCure(cScriptCall& call);
    int ExpandBattleMenu(cScriptCall& call);
    int SetCharacterLimit(cScriptCall& call);
    int SetDefaultAI(cScriptCall& call);
    int AddCondition(cScriptCall& call);
    int RemoveCondition(cScriptCall& call);
    int IsExistCondition(cScriptCall& call);
    int GetLevelEventCount(cScriptCall& call);
    int MarkLevelEvent(cScriptCall& call);
    int GetLevelTagCount(cScriptCall& call);
    int SetLevelTag(cScriptCall& call);
    int EndBattle(cScriptCall& call);
    int SetTile(cScriptCall& call);
    int GetElapsedTick(cScriptCall& call);
    int GetTeamLevel(cScriptCall& call);

    // Units, in BattleScriptUnits.cpp.
    int CreateEnemy(cScriptCall& call);
    int CreateNPC(cScriptCall& call);
    int ReinforceEnemy(cScriptCall& call);
    int ReinforceNPC(cScriptCall& call);
    int RemoveBattleCharacter(cScriptCall& call);
    int ModifyCT(cScriptCall& call);
    int TurnOnAI(cScriptCall& call);
    int TurnOnAIByID(cScriptCall& call);
    int GetHPPercentage(cScriptCall& call);
    int GetHPPercentageByID(cScriptCall& call);
    int GetParty(cScriptCall& call);
    int GetPartyByID(cScriptCall& call);
    int GetCharacterTagByID(cScriptCall& call);
    int IsDied(cScriptCall& call);
    int IsDiedByID(cScriptCall& call);
    int GetPartyNumber(cScriptCall& call);
    int GetAreaNumber(cScriptCall& call);
    // Not in the method table, so Lua cannot call it: party and reinforcement are fixed by the C++
    // caller, not read from the script.
    int CreateCharacter(cScriptCall& call, ePartyType party, bool isReinforcement);

    // Scenes and tutorials, in BattleScriptScenes.cpp.
    int StartCutscene(cScriptCall& call);
    int EndCutscene(cScriptCall& call);
    int ShowConversation(cScriptCall& call);
    int FocusBattleCharacter(cScriptCall& call);
    int FocusCoordinate(cScriptCall& call);
    int ShakeScreen(cScriptCall& call);
    int MoveBattleCharacter(cScriptCall& call);
    int PlayShakeAnimation(cScriptCall& call);
    int PlayDieAnimation(cScriptCall& call);
    int PlayHitAnimation(cScriptCall& call);
    int PlayMissAnimation(cScriptCall& call);
    // After the Lua function come the x and y of a map cell, then the arguments that both tutorial
    // methods share.
    int ShowTutorialOnPoint(cScriptCall& call);
    // Here one number, the tag of an interface element, stands in place of the cell.
    int ShowTutorialOnUI(cScriptCall& call);
    // Shared body of PlayHitAnimation and PlayMissAnimation, which differ only in the flag. It has
    // no entry in the method table.
    int PlayAttackAnimation(cScriptCall& call, bool isHit);

    // Dereferences without a test, so it may be called only while the handle holds a battle. The
    // methods rely on not being run otherwise.
    cBattleSystem& Battle() const { return *_Battle.Get(); }

    // A handle and not a bare pointer, because Lua may keep this object longer than the battle
    // exists.
    cBattleHandle _Battle;
};
