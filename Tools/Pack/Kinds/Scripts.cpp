#include "Tools/Pack/Kinds.h"

#include "Tools/Pack/Csv.h"

#include <lua.hpp>

#include <map>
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

/// The folder of each class's figure, by class ID.
std::map<int, std::string> ReadFigureFolders(const Path& classTable)
{
    std::map<int, std::string> folders;
    for (const sRow& row : ReadCsv(classTable))
        folders[std::stoi(row.cells.at("ClassID"))] = row.cells.at("CharacterPath");
    return folders;
}

/// A talk shows the portrait of the figure that the script's class names, and a battle the figure of the class's row:
/// the two must be the same, or a person would speak with another's face.
void CheckClassFigures(const Path& baseScript, const Path& classTable)
{
    const std::shared_ptr<lua_State> lua(luaL_newstate(), &lua_close);
    luaL_openlibs(lua.get());
    if (luaL_dofile(lua.get(), baseScript.c_str()) != 0)
        throw cContentError(baseScript, lua_tostring(lua.get(), -1));

    const std::map<int, std::string> folders = ReadFigureFolders(classTable);
    lua_getglobal(lua.get(), "Class");
    if (!lua_istable(lua.get(), -1))
        throw cContentError(baseScript, "there is no table Class");
    for (lua_pushnil(lua.get()); lua_next(lua.get(), -2) != 0; lua_pop(lua.get(), 1))
    {
        const std::string name = std::string("Class.") + lua_tostring(lua.get(), -2);
        lua_getfield(lua.get(), -1, "id");
        const int id = static_cast<int>(lua_tointeger(lua.get(), -1));
        lua_getfield(lua.get(), -2, "figure");
        const char* figure = lua_tostring(lua.get(), -1);
        lua_pop(lua.get(), 2);

        const auto folder = folders.find(id);
        if (folder == folders.end())
            throw cContentError(baseScript, name + " has no row in " + classTable.filename().string());
        if (!figure || folder->second != "Character/" + std::string(figure) + "/")
            throw cContentError(baseScript, name + " does not name its figure " + folder->second);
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

    const Path baseScript = plan.Source("Scripts/base.lua");
    const Path classTable = plan.Source("Data/class.csv");
    if (std::filesystem::exists(baseScript) && std::filesystem::exists(classTable))
        plan.Add({"class figures", {baseScript, classTable}, [=](const cOutputs&) {
                      CheckClassFigures(baseScript, classTable);
                  }});
}

}
