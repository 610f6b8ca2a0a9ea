#include "Tools/Pack/Kinds.h"

#include <lua.hpp>

#include <memory>

// Scripts/x.lua becomes the enciphered Script/x.zem, if it compiles.
namespace Pack
{
namespace
{

void CheckSyntax(const Path& source, const std::string& script)
{
    // Under an empty chunk name, Lua's message is ":line: reason".
    const std::shared_ptr<lua_State> lua(luaL_newstate(), &lua_close);
    if (luaL_loadbuffer(lua.get(), script.data(), script.size(), "=") != 0)
    {
        throw std::runtime_error(source.string() + lua_tostring(lua.get(), -1));
    }
}

void PackScript(const Path& source, Path name, const cOutputs& outputs)
{
    const std::string script = ReadFile(source);
    CheckSyntax(source, script);
    outputs.Write("Script" / name.replace_extension(".zem"), Encipher(script));
}

}

void AddScriptJobs(cPlan& plan)
{
    plan.AddForEachFile("Scripts", ".lua", PackScript);
}

}
