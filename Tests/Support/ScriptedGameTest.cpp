/*
 * Puts enciphered scripts into an overlay folder that is handed to the game in its options, and
 * gives tests short ways into the running game. The constructor writes a main script that only
 * creates the flow; SetFlowScript writes to the same path, so a later call replaces it.
 */
#include "Tests/Support/ScriptedGameTest.h"

#include "Classes/Data/GameInfoManager.h"
#include "Classes/GameSystem/GameSystem.h"
#include "Engine/Lua/LuaEngine.h"
#include "Generated/Settings.h"
#include "Library/QVLib/ByteArray.h"

#include <lua.hpp>

cScriptedGameTest::cScriptedGameTest()
{
    _Options.overlayFolder = _Overlay.GetPath();
    SetFlowScript("");
}

void cScriptedGameTest::SetFlowScript(const std::string& source)
{
    AddScript("Script/main.zem", "flow = cFlow()\n" + source);
}

void cScriptedGameTest::AddScript(const std::string& path, const std::string& source)
{
    QVLib::cByteArray key;
    key.AssignData(Settings::ContentKey, Settings::ContentKeyLength, /*decrypt=*/false);
    QVLib::cByteArray script;
    script.AssignData(source.data(), static_cast<int>(source.size()), /*decrypt=*/false);
    // On failure this returns before the write, so a script that is not enciphered never reaches
    // the overlay.
    ASSERT_TRUE(script.AESEncrypt(key));
    _Overlay.Write(path, script.GetView());
}

std::string cScriptedGameTest::Lua(const std::string& source)
{
    lua_State* state = engine::LuaEngine::instance().state();
    // Pushed first, so that it lies under whatever comes next: the chunk's first result, nil if it
    // has none, or the message of a failed load or call. The source "return 1 + 1" gives "2".
    lua_getglobal(state, "tostring");
    if (luaL_loadstring(state, source.c_str()) == 0)
        lua_pcall(state, 0, 1, 0);
    lua_call(state, 1, 1);
    // Copied before the pop, after which Lua may collect the string.
    std::string result = lua_tostring(state, -1);
    lua_pop(state, 1);
    return result;
}

cGameSystem& cScriptedGameTest::GameSystem()
{
    return *QVLib::cSingleton<cGameSystem>::Instance();
}

cGameInfo& cScriptedGameTest::GameInfo()
{
    return *QVLib::cSingleton<cGameInfoManager>::Instance()->GetGameInfo();
}

std::string cScriptedGameTest::Caption(std::string_view target)
{
    const engine::Node* node = screen::find(target);
    return node ? screen::captionOf(*node) : "(not shown)";
}
