/*
 * Lets the flow script steer the game: a Lua call on cFlow lands in a method that reads its
 * arguments through cScriptCall, hands them to a manager or to cGameSystem, and returns how many
 * results it leaves for Lua. The handlers that the script gives to the On... methods are set on
 * cFlowControlSystem. State changes are only requested here and happen on later ticks, so the
 * script lines after GoBattleState still run in the old state.
 */
#include "Classes/GameSystem/Flow/FlowScript.h"

#include "Classes/BattleSystem/BattleSetupManager/BattleSetupManager.h"
#include "Classes/BattleSystem/BattleSystem.h"
#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/FlowManager.h"
#include "Classes/Data/LevelManager.h"
#include "Classes/Data/WeaponManager.h"
#include "Classes/GameSystem/Flow/FlowControlSystem.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Classes/GameSystem/Platform/Analyzer.h"
#include "Classes/MainMenuSystem/BarrackUIManager/BarrackCharacterListManager.h"
#include "Classes/MainMenuSystem/MainMenuManager/MainMenuManager.h"
#include "Classes/MainMenuSystem/MainMenuSystem.h"
#include "Classes/MainMenuSystem/Mystery/MysteryManager.h"
#include "Classes/MainMenuSystem/Tavern/TavernManager.h"
#include "Classes/MainMenuSystem/WeaponEditorUIManager/WeaponEditorUIManager.h"
#include "Classes/Misc/RatingUI/RatingUI.h"
#include "Classes/Misc/Tutorial/Tutorial.h"
#include "Classes/Script/Lunar.h"

using QVLib::cBasicString;
using QVLib::cSingleton;

namespace
{

cGameSystem& Game()
{
    return *cSingleton<cGameSystem>::Instance();
}

// Gives the battle methods the running battle, or fails the script call with a message. The
// dereference counts on Fail not coming back, so the check must stay ahead of it. The battle
// system is set only after the battle state's Enter has returned, so a call made during Enter
// fails too.
cBattleSystem& RequireBattle(cScriptCall& call)
{
    if (!Game().GetBattleSystem())
        call.Fail("Not in battle state.");
    return *Game().GetBattleSystem();
}

/// 0 when every weapon is held.
unsigned FindLatestFreeWeaponID()
{
    // With free weapons 4, 9 and 7 this goes 4, 9, 9 and returns 9. The highest ID stands for the
    // newest weapon, which holds only as long as later weapons get higher IDs.
    unsigned latest = 0;
    for (const auto& weapon : cSingleton<cWeaponManager>::Instance()->FindUnequippedWeapon())
        latest = std::max(latest, weapon->GetWeaponID());
    return latest;
}

/// The Lua class "cFlow". The methods that reach into the menus do nothing outside the main-menu state.
class cFlowScript
{
public:
    static constexpr char className[] = "cFlow";
    // Lunar builds the Lua class from className and this table, so a method missing from the table
    // cannot be called by the script.
    static const sScriptMethod<cFlowScript> methods[];

    // Lunar constructs the object from the Lua state. The class has no data of its own, so there
    // is nothing to keep from it.
    explicit cFlowScript(lua_State*) {}

private:
    // One body serves all the On... methods. The setter is a template argument, so each hook
    // becomes a separate function with the plain signature that the method table needs.
    template <void (cFlowControlSystem::*Setter)(engine::LuaFunction)>
    int SetHook(cScriptCall& call)
    {
        std::invoke(Setter, cSingleton<cFlowControlSystem>::Instance(), call.Argument<sScriptFunction>().Reference);
        return 0;
    }

    int GoStoryState(cScriptCall& call)
    {
        call.Arguments<>();
        Game().GoStoryState();
        return 0;
    }

    int GoTitleState(cScriptCall& call)
    {
        call.Arguments<>();
        Game().GoTitleState();
        return 0;
    }

    int GoBattleState(cScriptCall& call)
    {
        const auto [levelID, resume] = call.Arguments<unsigned, bool>();
        Game().GoBattleState(levelID, resume);
        return 0;
    }

    int MarkFlowTag(cScriptCall& call)
    {
        if (!cSingleton<cFlowManager>::Instance()->MarkTag(call.Argument<cBasicString>()))
            call.Fail("Fail to mark tag.");
        return 0;
    }

    int GetFlowTagCount(cScriptCall& call)
    {
        // A tag without a flow entry counts as 0 and is no error, unlike an unknown level in
        // IsLevelClear, which fails the call.
        const auto flow = cSingleton<cFlowManager>::Instance()->FindFlow(call.Argument<cBasicString>());
        return call.Return(flow ? flow->GetCount() : 0);
    }

    int GetBattleLevel(cScriptCall& call)
    {
        call.Arguments<>();
        return call.Return(RequireBattle(call).GetLevelID());
    }

    int IsLevelClear(cScriptCall& call)
    {
        const auto level = cSingleton<cLevelManager>::Instance()->FindLevel(call.Argument<unsigned>());
        if (!level)
            call.Fail("Invalid Level.");
        return call.Return(level->IsClear());
    }

    int FindDeadCharacter(cScriptCall& call)
    {
        call.Arguments<>();
        // Stops at the first dead character in the manager's order, so with several dead only one
        // is reported. The script reads 0 as nobody dead.
        for (const auto& character : cSingleton<cCharacterManager>::Instance()->FindAllCharacters())
            if (character->GetIsDead())
                return call.Return(character->GetCharacterID());
        return call.Return(0);
    }

    int IsLoginRewardTimeReady(cScriptCall& call)
    {
        // One argument is let through and ignored. Outside the main menu the answer below is false
        // and no error, because the null check ends the expression before the manager is reached.
        call.ExpectAtMost(1);
        const auto& menus = Game().GetMainMenuSystem();
        return call.Return(menus && menus->GetMainMenuManager()->IsLoginRewardTimeReady());
    }

    int ShowSpotlight(cScriptCall& call)
    {
        // The types fix the order in which the script gives its arguments; the last may be left
        // out and then counts as false. The tutorial's ShowSpotlight takes the same values in
        // another order, with displayType before replaysTap and the handler last, so match them by
        // name when changing either side.
        const auto [onTapped, tag, type, replaysTap, messageKey, displayType, takesWholeScreen] =
            call.Arguments<sScriptFunction, int, eSpotlightType, bool, cBasicString, eSpotlightDisplayType,
                           std::optional<bool>>();
        // Logged before the spotlight is created, so the event is sent to the analyzer even if
        // creation then fails.
        GetAnalyzer()->LogEvent(messageKey);
        const auto tutorial = cTutorial::Create();
        if (!tutorial)
            call.Fail("Fail to create spotlight.");
        tutorial->ShowSpotlight(tag, type, displayType, replaysTap, takesWholeScreen.value_or(false), messageKey,
                                onTapped);
        return 0;
    }

    int ShowNotice(cScriptCall& call)
    {
        const auto [onRead, portraitName, nameKey, textKey] =
            call.Arguments<sScriptFunction, cBasicString, cBasicString, cBasicString>();
        // The text key doubles as the name of the analysis event, so renaming a key renames its
        // event too.
        GetAnalyzer()->LogEvent(textKey);
        const auto tutorial = cTutorial::Create();
        if (!tutorial)
            call.Fail("Fail to create notice.");
        tutorial->ShowNotice(portraitName, nameKey, textKey, onRead);
        return 0;
    }

    int ShowCharacterListHelp(cScriptCall& call)
    {
        // Read before the state is checked, so a call with a wrong argument fails in every state
        // and not only in the main menu. Outside the menu the handler is dropped and will not be
        // called.
        const auto onClosed = call.Argument<sScriptFunction>();
        if (const auto& menus = Game().GetMainMenuSystem())
            menus->GetBarrackCharacterListManager()->ShowHelp(onClosed);
        return 0;
    }

    int ShowRating(cScriptCall& call)
    {
        call.Arguments<>();
        const auto prompt = cRatingUI::Create();
        if (!prompt)
            engine::lua::raiseError(call.GetState(), "Create rating UI failed");
        prompt->Show();
        return 0;
    }

    // Value is the type read from Lua and Push the tavern method that takes it, so class IDs,
    // weapon data IDs and ranks share one body. The compiler rejects a pair that does not match.
    template <class Value, void (cTavernManager::*Push)(Value)>
    int PushToTavern(cScriptCall& call)
    {
        const auto value = call.Argument<Value>();
        if (const auto& menus = Game().GetMainMenuSystem())
            std::invoke(Push, menus->GetTavernManager(), value);
        return 0;
    }

    int SelectBarrackCharacter(cScriptCall& call)
    {
        const auto characterID = call.Argument<unsigned>();
        if (const auto& menus = Game().GetMainMenuSystem())
            menus->GetBarrackCharacterListManager()->SelectCharacter(characterID);
        return 0;
    }

    int ShowBattleSetupHelp(cScriptCall& call)
    {
        const auto onClosed = call.Argument<sScriptFunction>();
        // The two checks end differently: without a battle the call fails, but a battle without a
        // setup manager shows nothing, and onClosed is not passed on.
        if (const auto setup = RequireBattle(call).GetBattleSetupManager())
            setup->ShowBattleSetupHelp(onClosed);
        return 0;
    }

    int LogAnalysisEvent(cScriptCall& call)
    {
        GetAnalyzer()->LogEvent(call.Argument<cBasicString>());
        return 0;
    }

    int ReserveMysteryWeapon(cScriptCall& call)
    {
        const auto [weaponDataID, grade] = call.Arguments<unsigned, eWeaponType>();
        if (const auto& menus = Game().GetMainMenuSystem())
            menus->GetMysteryManager()->ReservedWeapon(weaponDataID, grade);
        return 0;
    }

    int GetRecentMysteryWeaponID(cScriptCall& call)
    {
        call.Arguments<>();
        // The script can tell two cases apart. In the main menu it gets a number, which is 0 when
        // no weapon is free; elsewhere the method leaves no result, which Lua reads as nil.
        return Game().GetMainMenuSystem() ? call.Return(FindLatestFreeWeaponID()) : 0;
    }

    int ShowLatestWeapon(cScriptCall& call)
    {
        call.Arguments<>();
        // Chooses by the same rule as GetRecentMysteryWeaponID, so both mean the same weapon
        // unless the free weapons change in between. With none free, 0 is passed on.
        if (const auto& menus = Game().GetMainMenuSystem())
            menus->GetWeaponEditorUIManager()->FirstWeapon(FindLatestFreeWeaponID());
        return 0;
    }

    int RestoreAllCharacters(cScriptCall& call)
    {
        call.Arguments<>();
        cSingleton<cCharacterManager>::Instance()->RestoreAllCharacters();
        return 0;
    }

    int SuspendEnlistAgain(cScriptCall& call)
    {
        call.Arguments<>();
        if (const auto& menus = Game().GetMainMenuSystem())
            menus->GetTavernManager()->SuspendEnlistAgain();
        return 0;
    }
};

// Pairs each Lua name with its method. The three PushTavern names differ only in value type and
// target, as the hooks differ only in their setter. The empty entry marks the end of the table, so
// new methods go above it.
const sScriptMethod<cFlowScript> cFlowScript::methods[] = {
    {"OnGameLoaded", &cFlowScript::SetHook<&cFlowControlSystem::SetOnGameLoadedHandle>},
    {"OnStoryEnded", &cFlowScript::SetHook<&cFlowControlSystem::SetOnStoryEndedHandle>},
    {"OnShowMainMenu", &cFlowScript::SetHook<&cFlowControlSystem::SetOnShowMainMenuHandle>},
    {"OnBattleSetup", &cFlowScript::SetHook<&cFlowControlSystem::SetOnBattleSetupHandle>},
    {"OnBattleStarted", &cFlowScript::SetHook<&cFlowControlSystem::SetOnBattleStartedHandle>},
    {"OnBattleEnded", &cFlowScript::SetHook<&cFlowControlSystem::SetOnBattleEndedHandle>},
    {"OnMysteryFinished", &cFlowScript::SetHook<&cFlowControlSystem::SetOnMysteryFinishedHandle>},
    {"OnTavernFinished", &cFlowScript::SetHook<&cFlowControlSystem::SetOnTavernFinishedHandle>},
    {"GoStoryState", &cFlowScript::GoStoryState},
    {"GoTitleState", &cFlowScript::GoTitleState},
    {"GoBattleState", &cFlowScript::GoBattleState},
    {"MarkFlowTag", &cFlowScript::MarkFlowTag},
    {"GetFlowTagCount", &cFlowScript::GetFlowTagCount},
    {"GetBattleLevel", &cFlowScript::GetBattleLevel},
    {"IsLevelClear", &cFlowScript::IsLevelClear},
    {"FindDeadCharacter", &cFlowScript::FindDeadCharacter},
    {"IsLoginRewardTimeReady", &cFlowScript::IsLoginRewardTimeReady},
    {"ShowSpotlight", &cFlowScript::ShowSpotlight},
    {"ShowNotice", &cFlowScript::ShowNotice},
    {"ShowCharacterListHelp", &cFlowScript::ShowCharacterListHelp},
    {"ShowRating", &cFlowScript::ShowRating},
    {"SelectBarrackCharacter", &cFlowScript::SelectBarrackCharacter},
    {"PushTavernClassID", &cFlowScript::PushToTavern<unsigned, &cTavernManager::PushReservedClassID>},
    {"PushTavernWeaponDataID", &cFlowScript::PushToTavern<unsigned, &cTavernManager::PushReservedWeaponDataID>},
    {"PushTavernRank", &cFlowScript::PushToTavern<eRank, &cTavernManager::PushReservedRank>},
    {"ShowBattleSetupHelp", &cFlowScript::ShowBattleSetupHelp},
    {"LogAnalysisEvent", &cFlowScript::LogAnalysisEvent},
    {"ReserveMysteryWeapon", &cFlowScript::ReserveMysteryWeapon},
    {"GetRecentMysteryWeaponID", &cFlowScript::GetRecentMysteryWeaponID},
    {"ShowLatestWeapon", &cFlowScript::ShowLatestWeapon},
    {"RestoreAllCharacters", &cFlowScript::RestoreAllCharacters},
    {"SuspendEnlistAgain", &cFlowScript::SuspendEnlistAgain},
    {},
};

}

cFlowScriptLauncher::cFlowScriptLauncher(const cBasicString& path)
{
    // The class must be registered before the file is loaded, because the script would otherwise
    // find no cFlow when it first uses the name.
    Lunar<cFlowScript>::Register(GetLuaState());
    LoadScriptFile(path);
}
