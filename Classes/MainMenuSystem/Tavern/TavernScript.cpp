/*
 * Lets the tavern script decide ranks: the launcher publishes its manager, registers the Lua
 * class, sets the global and only then runs the script. A cTavernScript object accepts the
 * published pointer and passes rank hooks on to the manager. Its other methods let a script read
 * the roster, the recruit counts and the team level. Objects hold the manager weakly, so calls
 * that arrive after the launcher is gone set no hook.
 */
#include "Classes/MainMenuSystem/Tavern/TavernScript.h"

#include "Classes/Data/CharacterManager.h"
#include "Classes/Data/StatisticManager.h"
#include "Classes/MainMenuSystem/Player.h"
#include "Classes/MainMenuSystem/Tavern/TavernManager.h"
#include "Classes/Script/Lunar.h"

#include <cmath>

using QVLib::cSingleton;

namespace
{

constexpr char TAVERN_GLOBAL[] = "g_Tavern";

/// The only manager that a script's pointer is trusted to stand for.
std::weak_ptr<cTavernManager> PublishedManager;

/// The getters report a bad call by their bare name.
void Require(const cScriptCall& call, bool isWellFormed)
{
    if (!isWellFormed)
        engine::lua::raiseError(call.GetState(), call.GetMethodName());
}

void RequireAtMost(const cScriptCall& call, int argumentCount)
{
    // With one argument allowed, the second has to be absent.
    Require(call, engine::lua::isAbsent(call.GetState(), argumentCount + 1));
}

/// The Lua class "cTavern", by which the tavern script decides the ranks of recruits.
class cTavernScript
{
public:
    static constexpr char className[] = "cTavern";
    static const sScriptMethod<cTavernScript> methods[];

    explicit cTavernScript(lua_State* state)
    {
        // A pointer other than the published manager leaves _Manager empty, and the hook methods
        // then do nothing.
        if (lua_touserdata(state, 1) == PublishedManager.lock().get())
            _Manager = PublishedManager;
    }

private:
    int OnCoinEnlist(cScriptCall& call)
    {
        if (const auto manager = _Manager.lock())
            manager->SetCoinRankHook(call.Argument<sScriptFunction>().Reference);
        return 0;
    }

    int OnMoneyEnlist(cScriptCall& call)
    {
        if (const auto manager = _Manager.lock())
            manager->SetMoneyRankHook(call.Argument<sScriptFunction>().Reference);
        return 0;
    }

    int GetCharacterCount(cScriptCall& call)
    {
        Require(call, engine::lua::isNumber(call.GetState(), 1));
        RequireAtMost(call, 1);
        // Kept as a double, so 2.9 counts rank 2 and a number too large for an int matches nobody
        // instead of overflowing in a cast.
        const double rank = std::trunc(lua_tonumber(call.GetState(), 1));
        const auto hasRank = [rank](const auto& character) { return static_cast<int>(character->GetRank()) == rank; };
        const auto characters = cSingleton<cCharacterManager>::Instance()->FindAllCharacters();
        return call.Return(std::ranges::count_if(characters, hasRank));
    }

    int GetMoneyEnlistedCount(cScriptCall& call)
    {
        RequireAtMost(call, 1);
        return call.Return(cSingleton<cStatisticManager>::Instance()->GetMoneyEnlistCount());
    }

    int GetCoinEnlistedCount(cScriptCall& call)
    {
        RequireAtMost(call, 1);
        return call.Return(cSingleton<cStatisticManager>::Instance()->GetCoinEnlistCount());
    }

    int GetTeamLevel(cScriptCall& call)
    {
        RequireAtMost(call, 0);
        return call.Return(PlayerInfo().GetTeamLevel());
    }

    std::weak_ptr<cTavernManager> _Manager;
};

const sScriptMethod<cTavernScript> cTavernScript::methods[] = {
    {"OnCoinEnlist", &cTavernScript::OnCoinEnlist},
    {"OnMoneyEnlist", &cTavernScript::OnMoneyEnlist},
    {"GetCharacterCount", &cTavernScript::GetCharacterCount},
    {"GetMoneyEnlistedCount", &cTavernScript::GetMoneyEnlistedCount},
    {"GetCoinEnlistedCount", &cTavernScript::GetCoinEnlistedCount},
    {"GetTeamLevel", &cTavernScript::GetTeamLevel},
    {},
};

}

// The empty deleter means that the launcher does not own the manager; the pointer exists so that
// PublishedManager expires when the launcher goes.
cTavernScriptLauncher::cTavernScriptLauncher(cTavernManager* manager, const QVLib::cBasicString& path)
    : _Manager(manager, [](cTavernManager*) {})
{
    if (!manager)
        return;
    // Has to precede the script, since cTavernScript compares the pointer it gets with this one.
    PublishedManager = _Manager;
    Lunar<cTavernScript>::Register(GetLuaState());
    SetGlobalUserData(TAVERN_GLOBAL, manager);
    LoadScriptFile(path);
}

cTavernScriptLauncher::~cTavernScriptLauncher()
{
    // Keeps later scripts from reading a pointer to a manager that may be gone.
    SetGlobalUserData(TAVERN_GLOBAL, nullptr);
}
