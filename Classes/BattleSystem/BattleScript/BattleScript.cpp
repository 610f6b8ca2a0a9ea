/*
 * Links the method names that Lua sees to their C++ methods, and implements those that install
 * hooks, set rules, drive the interface and read or change the level's state. A call arrives as a
 * cScriptCall, from which the method reads its arguments before it acts on a manager of the
 * battle. The returned number is the count of results for Lua: 0, or what Return gives. Hooks are
 * kept as references to Lua functions by the battle, its battle manager or its map manager.
 */
#include "Classes/BattleSystem/BattleScript/BattleScript.h"

#include "Classes/BattleSystem/BattleCharacter.h"
#include "Classes/BattleSystem/BattleChecker/BattleCheckerManager.h"
#include "Classes/BattleSystem/BattleManager.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMap.h"
#include "Classes/BattleSystem/BattleMapManager/BattleMapManager.h"
#include "Classes/BattleSystem/BattleOpening/BattleOpeningManager.h"
#include "Classes/BattleSystem/BattleParts.h"
#include "Classes/BattleSystem/BattleScript/BattleScriptLauncher.h"
#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/BattleSystem/BattleUIManager/BattleUIManager.h"
#include "Classes/Data/BattleCheckerInfo.h"
#include "Classes/Data/GameInfo.h"
#include "Classes/Data/Level.h"
#include "Classes/Data/LevelManager.h"

namespace
{

using Text = QVLib::cBasicString;

// Unwraps a Lua function argument to the bare reference, the form in which the hooks are stored.
engine::LuaFunction ReadHandler(cScriptCall& call)
{
    return call.Argument<sScriptFunction>().Reference;
}

// Level tags are kept by this shared manager and not by the battle, so the methods below address
// them by level ID.
cLevelManager& Levels()
{
    return *QVLib::cSingleton<cLevelManager>::Instance();
}

}

// Scripts call the names on the left, so changing one breaks the scripts that use it. A new method
// can be reached from Lua only once it has an entry here. The empty entry at the end stops the
// walk over the table and must stay last.
const sScriptMethod<cBattleScript> cBattleScript::methods[] = {
    {"OnSetup", &cBattleScript::OnSetup},
    {"OnLoad", &cBattleScript::OnLoad},
    {"OnBattleStart", &cBattleScript::OnBattleStart},
    {"OnBattleEnd", &cBattleScript::OnBattleEnd},
    {"OnTurnStart", &cBattleScript::OnTurnStart},
    {"OnTurnOver", &cBattleScript::OnTurnOver},
    {"OnEnterArea", &cBattleScript::OnEnterArea},
    {"OnMove", &cBattleScript::OnMove},
    {"OnMoveEnded", &cBattleScript::OnMoveEnded},
    {"StartCutscene", &cBattleScript::StartCutscene},
    {"EndCutscene", &cBattleScript::EndCutscene},
    {"ShowConversation", &cBattleScript::ShowConversation},
    {"FocusBattleCharacter", &cBattleScript::FocusBattleCharacter},
    {"FocusCoordinate", &cBattleScript::FocusCoordinate},
    {"ShakeScreen", &cBattleScript::ShakeScreen},
    {"MoveBattleCharacter", &cBattleScript::MoveBattleCharacter},
    {"ReinforceEnemy", &cBattleScript::ReinforceEnemy},
    {"ReinforceNPC", &cBattleScript::ReinforceNPC},
    {"PlayShakeAnimation", &cBattleScript::PlayShakeAnimation},
    {"PlayDieAnimation", &cBattleScript::PlayDieAnimation},
    {"PlayHitAnimation", &cBattleScript::PlayHitAnimation},
    {"PlayMissAnimation", &cBattleScript::PlayMissAnimation},
    {"SkipBattleOpening", &cBattleScript::SkipBattleOpening},
    {"ShowSkipButton", &cBattleScript::ShowSkipButton},
    {"SuspendIAPCure", &cBattleScript::SuspendIAPCure},
    {"ShowTutorialOnPoint", &cBattleScript::ShowTutorialOnPoint},
    {"ShowTutorialOnUI", &cBattleScript::ShowTutorialOnUI},
    {"ExpandBattleMenu", &cBattleScript::ExpandBattleMenu},
    {"SetCharacterLimit", &cBattleScript::SetCharacterLimit},
    {"SetDefaultAI", &cBattleScript::SetDefaultAI},
    {"CreateEnemy", &cBattleScript::CreateEnemy},
    {"CreateNPC", &cBattleScript::CreateNPC},
    {"AddCondition", &cBattleScript::AddCondition},
    {"RemoveCondition", &cBattleScript::RemoveCondition},
    {"IsExistCondition", &cBattleScript::IsExistCondition},
    {"GetLevelEventCount", &cBattleScript::GetLevelEventCount},
    {"MarkLevelEvent", &cBattleScript::MarkLevelEvent},
    {"GetLevelTagCount", &cBattleScript::GetLevelTagCount},
    {"SetLevelTag", &cBattleScript::SetLevelTag},
    {"EndBattle", &cBattleScript::EndBattle},
    {"RemoveBattleCharacter", &cBattleScript::RemoveBattleCharacter},
    {"SetTile", &cBattleScript::SetTile},
    {"ModifyCT", &cBattleScript::ModifyCT},
    {"TurnOnAI", &cBattleScript::TurnOnAI},
    {"TurnOnAIByID", &cBattleScript::TurnOnAIByID},
    {"GetElapsedTick", &cBattleScript::GetElapsedTick},
    {"GetHPPercentage", &cBattleScript::GetHPPercentage},
    {"GetHPPercentageByID", &cBattleScript::GetHPPercentageByID},
    {"GetParty", &cBattleScript::GetParty},
    {"GetPartyByID", &cBattleScript::GetPartyByID},
    {"GetCharacterTagByID", &cBattleScript::GetCharacterTagByID},
    {"IsDied", &cBattleScript::IsDied},
    {"IsDiedByID", &cBattleScript::IsDiedByID},
    {"GetPartyNumber", &cBattleScript::GetPartyNumber},
    {"GetAreaNumber", &cBattleScript::GetAreaNumber},
    {"GetTeamLevel", &cBattleScript::GetTeamLevel},
    {},
};

cBattleScript::cBattleScript(lua_State* state)
{
    // The Lua state outlives every battle, so a pointer from it is only trusted when it is the live one's.
    cBattleSystem* battle = cBattleScriptLauncher::GetLiveBattle();
    // The type is tested first because lua_touserdata gives null for a value that is no userdata,
    // and that would equal the null pointer that stands for no live battle. With a wrong argument
    // the handle stays empty and the object exists unattached.
    if (lua_islightuserdata(state, 1) && lua_touserdata(state, 1) == battle)
        _Battle = cBattleHandle(battle);
}

int cBattleScript::OnSetup(cScriptCall& call)
{
    // This hook is kept by the battle itself, not among the battle manager's script handlers.
    Battle().SetOnSetupHandler(ReadHandler(call));
    return 0;
}

int cBattleScript::OnLoad(cScriptCall& call)
{
    // Assigning replaces the earlier hook, so there is one function for the event and the last
    // registration wins. The other hooks kept in these handlers work the same way.
    Battle().GetBattleManager()->GetScriptHandlers().OnLoad = ReadHandler(call);
    return 0;
}

int cBattleScript::OnBattleStart(cScriptCall& call)
{
    Battle().GetBattleManager()->GetScriptHandlers().OnBattleStart = ReadHandler(call);
    return 0;
}

int cBattleScript::OnBattleEnd(cScriptCall& call)
{
    Battle().GetBattleManager()->GetScriptHandlers().OnBattleEnd = ReadHandler(call);
    return 0;
}

int cBattleScript::OnTurnStart(cScriptCall& call)
{
    Battle().GetBattleManager()->GetScriptHandlers().OnTurnStart = ReadHandler(call);
    return 0;
}

int cBattleScript::OnTurnOver(cScriptCall& call)
{
    Battle().GetBattleManager()->GetScriptHandlers().OnTurnOver = ReadHandler(call);
    return 0;
}

int cBattleScript::OnEnterArea(cScriptCall& call)
{
    Battle().GetBattleManager()->GetScriptHandlers().OnEnterArea = ReadHandler(call);
    return 0;
}

int cBattleScript::OnMove(cScriptCall& call)
{
    // Movement hooks go to the map manager, not to the battle manager's handlers.
    Battle().GetBattleMapManager()->SetOnMoveHandler(ReadHandler(call));
    return 0;
}

int cBattleScript::OnMoveEnded(cScriptCall& call)
{
    Battle().GetBattleMapManager()->SetOnMoveEndedHandler(ReadHandler(call));
    return 0;
}

int cBattleScript::SkipBattleOpening(cScriptCall& call)
{
    // The argument count is checked before the flag is set, as in the other methods that take no
    // arguments.
    call.ExpectAtMost(0);
    Battle().GetBattleOpeningManager()->SetIsSkip(true);
    return 0;
}

int cBattleScript::ShowSkipButton(cScriptCall& call)
{
    call.ExpectAtMost(0);
    Battle().GetBattleUIManager()->ShowSkipButton();
    return 0;
}

int cBattleScript::SuspendIAPCure(cScriptCall& call)
{
    call.ExpectAtMost(0);
    // On a level that has already been cleared the call is ignored without an error, so a script
    // need not test for a replay itself.
    if (!Battle().GetLevel()->IsClear())
        Battle().GetBattleUIManager()->SuspendIAPCure();
    return 0;
}

int cBattleScript::ExpandBattleMenu(cScriptCall& call)
{
    call.ExpectAtMost(0);
    Battle().GetBattleUIManager()->ExpandBattleMenu();
    return 0;
}

int cBattleScript::SetCharacterLimit(cScriptCall& call)
{
    // The limits are told apart by position alone. The arguments 2, 1, 0, 0, 1, 1, 0 give
    // swordsmen 2, priests 1, wizards 1, archers 1 and the other classes 0.
    const auto [swordsmen, priests, wingmen, knights, wizards, archers, infantry] =
        call.Arguments<int, int, int, int, int, int, int>();
    // All seven limits are written at each call, so a script cannot change one class and leave the
    // rest as they were.
    const auto setup = Battle().GetBattleSetupManager();
    setup->SetClassTypeLimitation(eClassType::Swordsman, swordsmen);
    setup->SetClassTypeLimitation(eClassType::Priest, priests);
    setup->SetClassTypeLimitation(eClassType::Wingman, wingmen);
    setup->SetClassTypeLimitation(eClassType::Knight, knights);
    setup->SetClassTypeLimitation(eClassType::Wizard, wizards);
    setup->SetClassTypeLimitation(eClassType::Archer, archers);
    setup->SetClassTypeLimitation(eClassType::Infantry, infantry);
    return 0;
}

int cBattleScript::SetDefaultAI(cScriptCall& call)
{
    // Goes to the setup manager as the default; TurnOnAI and TurnOnAIByID are separate methods.
    Battle().GetBattleSetupManager()->SetDefaultAIType(call.Argument<eAIType>());
    return 0;
}

int cBattleScript::AddCondition(cScriptCall& call)
{
    // Has to come before the arguments are read, since it affects how a failure in that reading is
    // reported.
    call.ReportFailingIndex();
    const auto [type, name, param1, param2, param3, param4, descKey] =
        call.Arguments<eBattleCheckerType, Text, Text, Text, Text, Text, Text>();
    // The four parameters stay text here, whatever the condition type; nothing in this method
    // checks them against the type.
    const auto params =
        std::make_shared<cBattleCheckerParamInfo>(cBattleCheckerParamInfo{param1, param2, param3, param4});
    // The name is the key by which RemoveCondition and IsExistCondition find the condition again.
    Battle().GetBattleCheckerManager()->CreateChecker(type, name, params, descKey);
    return 0;
}

int cBattleScript::RemoveCondition(cScriptCall& call)
{
    // Takes the name that was given to AddCondition.
    Battle().GetBattleCheckerManager()->DestoryChecker(call.Argument<Text>());
    return 0;
}

int cBattleScript::IsExistCondition(cScriptCall& call)
{
    return call.Return(Battle().GetBattleCheckerManager()->IsCheckerExist(call.Argument<Text>()));
}

int cBattleScript::GetLevelEventCount(cScriptCall& call)
{
    // Events and tags share one store, so a count written by SetLevelTag is seen here too.
    return GetLevelTagCount(call);
}

int cBattleScript::MarkLevelEvent(cScriptCall& call)
{
    // Takes no count from the script, unlike SetLevelTag. The result can be read through either of
    // the two count methods.
    Levels().MarkLevelTag(Battle().GetLevelID(), call.Argument<Text>());
    return 0;
}

int cBattleScript::GetLevelTagCount(cScriptCall& call)
{
    return call.Return(Levels().GetLevelTagCount(Battle().GetLevelID(), call.Argument<Text>()));
}

int cBattleScript::SetLevelTag(cScriptCall& call)
{
    const auto [tag, count] = call.Arguments<Text, int>();
    // The script supplies the count itself: "door" with 3 stores 3 under that tag for this
    // battle's level.
    Levels().SetLevelTag(Battle().GetLevelID(), tag, count);
    return 0;
}

int cBattleScript::EndBattle(cScriptCall& call)
{
    call.ExpectAtMost(0);
    // The handle gives no running battle from the exit on, so a script should do its remaining
    // work on the battle before this call.
    Battle().Exit(true, true);
    return 0;
}

int cBattleScript::SetTile(cScriptCall& call)
{
    // None of the six arguments is optional, so a plain tile still needs its mirror flag and
    // rotation.
    const auto [layer, x, y, tile, isMirrored, rotation] =
        call.Arguments<unsigned, int, int, unsigned, bool, eMapRotationType>();
    Battle().GetBattleMapManager()->SetTile(layer, {x, y}, tile, isMirrored, rotation);
    return 0;
}

int cBattleScript::GetElapsedTick(cScriptCall& call)
{
    call.ExpectAtMost(0);
    // The tick is the level's own count and is not taken from the battle's scheduler.
    return call.Return(Battle().GetLevel()->GetTimeTick());
}

int cBattleScript::GetTeamLevel(cScriptCall& call)
{
    call.ExpectAtMost(0);
    // Comes from the game info, so the answer does not depend on which units are in the battle.
    return call.Return(FindGameInfo()->GetTeamLevel());
}
