/*
 * Finds, deciphers and runs Lua scripts in the one shared state. LoadLuaScript does the work both
 * for a launcher and for scripts that call cBase's LoadHeader. A launcher registers cBase before
 * it runs the base script, so that script can already load others.
 */
#include "Classes/Script/ScriptLauncher.h"

#include "Classes/Script/Lunar.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Library/QVLib/ByteArray.h"

namespace
{

/// The Lua class "cBase", by which one script runs another.
class cBaseScript
{
public:
    static constexpr char className[] = "cBase";
    static const sScriptMethod<cBaseScript> methods[];

    explicit cBaseScript(lua_State*) {}

    int LoadHeader(cScriptCall& call)
    {
        // The result is dropped: a header that cannot be read is logged, the calling script goes
        // on, and the launcher's HasReadAll stays as it was.
        LoadLuaScript(call.Argument<QVLib::cBasicString>());
        return 0;
    }
};

// The empty row has a null Name, which ends the loop in Lunar's Register.
const sScriptMethod<cBaseScript> cBaseScript::methods[] = {{"LoadHeader", &cBaseScript::LoadHeader}, {}};

}

std::optional<QVLib::cBasicString> ReadLuaScript(const QVLib::cBasicString& path)
{
    const std::string fullPath = engine::files::find(path);
    if (fullPath.empty())
    {
        engine::log(path + ": no such script");
        return std::nullopt;
    }
    QVLib::cByteArray script;
    if (!script.LoadFile(fullPath, QVLib::eByteArrayFileMode::Binary, /*decrypt=*/true))
    {
        engine::logError(path + ": the script cannot be deciphered");
        return std::nullopt;
    }
    return script.ToString();
}

bool LoadLuaScript(const QVLib::cBasicString& path)
{
    const auto script = ReadLuaScript(path);
    if (!script)
        return false;
    engine::LuaEngine& lua = engine::LuaEngine::instance();
    const std::string fullPath = engine::files::find(path);
    // The script's folder joins the search path before the script runs, so that it can already
    // find its neighbors: ".../Script/base.zem" adds ".../Script".
    lua.addSearchPath(fullPath.substr(0, fullPath.rfind('/')));
    lua.executeString(*script, path);
    // True says that the script was read and handed over, not that it ran without errors.
    return true;
}

cScriptLauncher::cScriptLauncher()
{
    Lunar<cBaseScript>::Register(GetLuaState());
    LoadScriptFile(BASE_SCRIPT_FILE);
}

cScriptLauncher::~cScriptLauncher()
{
    engine::LuaEngine::instance().collectGarbage();
}

lua_State* cScriptLauncher::GetLuaState() const
{
    return engine::LuaEngine::instance().state();
}

// Lua does not own a light userdata, so the pointer must stay valid for as long as scripts use the
// global, which outlives this launcher in the shared state.
void cScriptLauncher::SetGlobalUserData(const QVLib::cBasicString& name, void* pointer)
{
    lua_pushlightuserdata(GetLuaState(), pointer);
    lua_setglobal(GetLuaState(), name.c_str());
}

void cScriptLauncher::LoadScriptFile(const QVLib::cBasicString& path)
{
    // The flag is cleared but not set again, so one failure is remembered through later successes.
    if (!LoadLuaScript(path))
        _HasReadAll = false;
}
